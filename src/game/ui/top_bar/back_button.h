#pragma once

namespace zg {

/// What the top bar's back button does on the current page.
void GoBack();

}  // namespace zg
