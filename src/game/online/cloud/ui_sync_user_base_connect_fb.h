#pragma once

#include "game/ui/page_base.h"
#include "game/ui/ui_name.h"

namespace zg {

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
