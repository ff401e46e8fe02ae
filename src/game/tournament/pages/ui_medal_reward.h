#pragma once

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

/// The page "UIMedalReward": the final rank, coins and crown points of the active tournament's award, and its claim.
class UIMedalReward : public PageBase {
  Q_OBJECT
  ZG_PART(Button, pageClose)
  ZG_PART(Label, rewardDes)
  ZG_PART(Node, goldGO)
  ZG_PART(Node, rewardIcon)  ///< left as the template shows it
  ZG_PART(Label, rewardNum)
  ZG_PART(Node, pointGO)
  ZG_PART(Label, winPoitsNum)
  ZG_PART(Label, rankNum)
  ZG_PART(Button, claimBtn)

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;

 private:
  void OnPageCloseBtnClicked();
  void OnClaimBtnClicked();
};

}  // namespace zg
