#pragma once

#include <QString>
#include <functional>

#include "game/ui/page_base.h"

namespace zg {

/// The content of a message box.
struct WindowTipsParam {
  /// As `tipsFrom`, sends a trail to the top bar's gift before the box closes.
  static constexpr auto kBreakIce = "breakIce";

  QString title;
  QString content;
  QString btnText;
  QString iconStr;  ///< A picture in assets/Atlas/Tips/.
  QString tipsFrom;
  std::function<void()> callBack;  ///< Runs for the action button only. Wrap it in `WhileAlive` if it needs an object.
  bool showCloseButton = false;
};

/// The message box "UIWindowTips". Open or queue it with a `WindowTipsParam`.
class UIWindowTips : public PageBase {
  Q_OBJECT
  ZG_PART(Label, title)
  ZG_PART(Label, contentTips)
  ZG_PART(Image, iconImage)
  ZG_PART(Button, claimButton)

 public:
  /// Fills a box that is open.
  void Init(WindowTipsParam tips);

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnReopen() override { OnBeginOpen(/*isBack=*/false); }

  void OnClickClaimButton();
  Task FlyToGiftTip();

  WindowTipsParam tips_;
};

}  // namespace zg
