#pragma once

namespace zg {

/// One prop button of the level page.
class UiPropItem {
 public:
  void UseProp(bool isFreeProp, bool isAdFlyIcon);
};

}  // namespace zg
