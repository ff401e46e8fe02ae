#pragma once

#include "engine/scene/component.h"

namespace zg {

/// Keeps its element out of the banner's way. The element is laid out for a screen with a banner; without one it
/// moves down by the banner's height, and back up when the banner may show again.
class BannerAdapter : public Component {
  Q_OBJECT
  ZG_SETTING(bool, scale, false)  ///< For a layout at a smaller scale, which moves less.

 public:
  [[nodiscard]] float Offset() const { return offset_; }
  [[nodiscard]] bool CanShowBanner() const { return mCanShowBanner; }

 private:
  void OnCreate() override;
  void Refresh();

  float offset_ = 150;
  bool mCanShowBanner = false;
};

}  // namespace zg
