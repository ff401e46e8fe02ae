#pragma once

#include <string>

namespace zg::backend {

/// The photo of a computer rival: a head and shoulders on a colour of its id, as a PNG file. The same id always gives
/// the same picture.
std::string RivalPicture(const std::string& uuid, int size);

}  // namespace zg::backend
