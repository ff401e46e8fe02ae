#pragma once

#include <functional>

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

}  // namespace zg
