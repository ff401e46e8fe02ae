/*
 * Declares a page on which videos are watched for gifts; it keeps the handle of its close delay as
 * a member, so that the delay's task can still be reached after it was started.
 */
#pragma once

#include "game/ui/page_base.h"

namespace zg {

class RewardList;
enum class AdAddress;

/// "UIAdTVFreeGift": each video gives the next free gift.
class UIAdTVFreeGift : public PageBase {
  Q_OBJECT
  ZG_PART(Node, rewardsPreviewRoot)
  ZG_PART(Node, getRewardRoot)
  ZG_PART(Ref<RewardList>, reward)
  ZG_PART(Button, watchButton)
  ZG_PART(Button, watchAgainButton)
  ZG_PART(Button, thanksButton)
  ZG_PART(Button, exitButton)

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void RegisterEvents() override;
  void OnClickWatchButton();
  void OnReward(AdAddress address);
  void RestartCloseDelay();
  Task CloseDelay();

  TaskHandle closeDelay_;
};

}  // namespace zg
