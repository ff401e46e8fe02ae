#pragma once

#include <functional>

#include "game/ui/page_base.h"
#include "game/ui/ui_name.h"

namespace zg {

/// "ProgressSync_Confirm": the picked side once more. Opened with six ints: level id, daily puzzles, coins, themes,
/// medals and login days.
class UISyncUserBaseConfirm : public PageBase {
  Q_OBJECT

 public:
  static constexpr auto kName = UiName::UI_SYNC_USERBSASE_CONFIRM;

  /// Hears true for the confirmation and false for choosing again.
  void Init(std::function<void(bool isConfirm)> action, bool isSlectedCloud);

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;

  std::function<void(bool)> action_;
};

}  // namespace zg
