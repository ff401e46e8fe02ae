#pragma once

#include "engine/widgets/widgets.h"
#include "game/core/timer.h"
#include "game/ui/page_base.h"
#include "game/ui/ui_name.h"

namespace zg {

/// "UIAppAdTrace": says why the game asks for consent to tracking, before the system asks. Opened with the
/// `ATTPromptRecord` of the moment.
class UIAppAdTrace : public PageBase {
  Q_OBJECT
  ZG_PART(Button, button)
  ZG_PART(Label, content)

 public:
  static constexpr auto kName = UiName::UI_APPADTRACE;
  /// The name under which the analytics tables know this page.
  static constexpr auto kPageName = "ATTPrompt";
  /// Preference key: the prompt was answered and the platform's own question is awaited.
  static constexpr auto kWaitingKey = "AppAdTraceWaittingAuthState";

  [[nodiscard]] bool IsOpen() const { return isOpen_; }
  /// `allow`: the player wants to allow tracking.
  void OnClick(bool allow);

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnClosed() override { isOpen_ = false; }

  bool isOpen_ = false;
};

/// "UIAppAdTrace3": offers a reward for allowing tracking in the system's settings.
class UIAppAdTrace3 : public PageBase {
  Q_OBJECT
  ZG_PART(Button, agreeButton)

 public:
  static constexpr auto kName = UiName::UI_APPADTRACE3;
  static constexpr double kCloseDelaySeconds = 1.5;

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnBeginClose() override { timer_.Cancel(); }

  TimerHandle timer_;
};

}  // namespace zg
