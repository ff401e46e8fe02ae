#pragma once

namespace zg {

/// Which buttons the top bar shows: `{.back = true, .shop = true}`.
struct TopBarButtons {
  bool setting = false;
  bool back = false;
  bool shop = false;  ///< The coin counter.
  bool map = false;
  bool info = false;
  bool cup = false;  ///< The tournament score.
  bool medal = false;
};

}  // namespace zg
