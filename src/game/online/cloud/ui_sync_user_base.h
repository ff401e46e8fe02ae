#pragma once

#include <functional>
#include <vector>

#include "game/ui/page_base.h"
#include "game/ui/ui_name.h"

namespace zg {

/// "ProgressSync_Choose": the cloud's copy beside the device's progress. The player leaves it only by confirming a
/// side.
class UISyncUserBaseChoose : public PageBase {
  Q_OBJECT

 public:
  static constexpr auto kName = UiName::UI_SYNC_USERBSASE_CHOOSE;

  /// Hears `isLocal` for the side that the player picked.
  void Init(std::function<void(bool isLocal)> action) { action_ = std::move(action); }

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;

  std::function<void(bool)> action_;
};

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

/// "ProgressSync_Connect": the offer to connect a social account, so that the progress can move between devices.
class UISyncUserBaseConnectFB : public PageBase {
  Q_OBJECT

 public:
  static constexpr auto kName = UiName::UI_SYNC_USERBSASE_CONNECT_FB;

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
};

}  // namespace zg
