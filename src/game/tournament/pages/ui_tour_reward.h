#pragma once

#include <vector>

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

/// The page "UITourReward": the final rank of a finished tournament and its award, claimed with one tap.
class UITourReward : public PageBase {
  Q_OBJECT
  ZG_PART(Button, pageClose)
  ZG_PART(Button, claimBtn)
  ZG_PART(Label, rewardDes)
  ZG_PART(Label, rankNum)
  ZG_PART(Node, propUI)

 public:
  /// "Du bist auf Platz {0} von {1}."
  static constexpr int kRankText = 70129;

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;

 private:
  void OnClaimBtnClicked();

  std::vector<Node> uIProps_;
};

}  // namespace zg
