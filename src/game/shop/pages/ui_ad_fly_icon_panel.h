#pragma once

#include "game/ui/page_base.h"

namespace zg {

enum class AdAddress;

/// What the fly icon offers.
struct AdFlyIconParam {
  int propID = 0;
  bool showByECPM = false;
};

/// "UIAdFlyIconPanel": a video for one free use of the icon's prop in the running level.
class UIAdFlyIconPanel : public PageBase {
  Q_OBJECT
  ZG_PART(Button, useButton)
  ZG_PART(Image, propIcon)

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void RegisterEvents() override;
  void OnClickUseButton();
  void OnClickCloseButton();
  void OnClosedVideo(AdAddress address);

  AdFlyIconParam mParam;
  bool mADVideoWatched = false;
};

}  // namespace zg
