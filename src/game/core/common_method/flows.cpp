/*
 * Carries out what spans several pages: showing rewards, telling the player there is no network,
 * granting the login reward and running delayed actions. Rewards shown by id pass through
 * RewardOf, which picks a theme or a prop, and then open the reward page that
 * WaitForRewardPageClose waits on. The theme lookup is shared state and has to be set through
 * SetThemeLookup before themes can be recognised.
 */
#include "game/core/common_method.h"
#include "game/core/core_texts.h"
#include "game/core/files/network_check_utility.h"
#include "game/core/host/native_bridge.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/ui/messages/ui_window_tips.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "game/ui/reward/pending_rewards.h"

namespace zg {
namespace {

constexpr int kThemeRewardText = CoreText::kThemeUnlocked;
constexpr int kNoNetworkTitle = CoreText::kNotice;
constexpr int kNoNetworkText = CoreText::kOffline;
constexpr int kOkText = CoreText::kOkay;

constexpr int kLoginRewardCoins = 300;
constexpr double kLoginRewardDelay = 0.5;

std::function<const ThemeConfig*(int id)>& ThemeLookup() {
  // Built on the first call, so start-up code can set it whatever the order of static
  // construction.
  static std::function<const ThemeConfig*(int id)> lookup;
  return lookup;
}

}  // namespace

void CommonMethod::SetThemeLookup(std::function<const ThemeConfig*(int id)> lookup) {
  ThemeLookup() = std::move(lookup);
}

GameRewardParam CommonMethod::RewardOf(int id, int count, PropFrom source) {
  if (!ThemeLookup()) Log::Error(Format("No one tells the themes yet: {0} is rewarded as a prop", id));
  // A count above 1 skips the lookup, so id 5 with count 1 may become a theme while id 5 with
  // count 3 stays a prop.
  const ThemeConfig* theme = count <= 1 && ThemeLookup() ? ThemeLookup()(id) : nullptr;
  return theme ? GameRewardParam(*theme, source, LocalLanguage::Item(kThemeRewardText))
               : GameRewardParam(id, count, source);
}

void CommonMethod::ShowReward(GameRewardParam reward) {
  PageManager::Instance().OpenUI(UiName::UI_GAME_REWARD_S, std::move(reward));
}

void CommonMethod::ShowReward(int id, int count, PropFrom source) { ShowReward(RewardOf(id, count, source)); }

Task CommonMethod::WaitForRewardPageClose() { return PageManager::WaitForClose(UiName::UI_GAME_REWARD_S); }

bool CommonMethod::CheckNetWorkAvailableAndPopTips() {
  if (NetworkCheckUtility::Reachable()) return true;
  const WindowTipsParam tips{
      .title = LocalLanguage::Item(kNoNetworkTitle),
      .content = LocalLanguage::Item(kNoNetworkText),
      .btnText = LocalLanguage::Item(kOkText),
      .iconStr = "HD_Texture_Tips",
      .tipsFrom = "NoNetWork",
  };
  PageManager::Instance().OpenUI(UiName::UI_WINDOW_TIPS, tips);
  return false;
}

bool CommonMethod::CheckAddFBAndAppleLoginReward(PropFrom source) {
  // The default of true makes the reward due until the flag below is stored as false.
  if (!DataManager::Instance().GetBool(kLoginRewardDueKey, true)) return false;
  GameRewardParam reward(ConfigData::GOLD_ID, kLoginRewardCoins, source);
  DataManager::Instance().LocalSQLite3Operate().Transaction([&] {  // the reward is kept and marked given at once
    PendingRewards::Keep(reward);
    DataManager::Instance().SetBool(kLoginRewardDueKey, false);
    return true;
  });
  // Captured by value, as the local reward is gone when the timer fires half a second later.
  DoAfterTime(kLoginRewardDelay, [reward] { ShowReward(reward); }, Owner::Scene());
  return true;
}

bool CommonMethod::CheckAddFBLoginReward() { return CheckAddFBAndAppleLoginReward(PropFrom::FbLogin); }

// With no positive delay the action runs before this returns, the owner is not consulted and the
// handle is empty.
TimerHandle CommonMethod::DoAfterTime(double delay, std::function<void()> action, Owner owner) {
  if (delay > 0) return TimerTrigger::Run(delay, std::move(action), std::move(owner));
  action();
  return {};
}

bool CommonMethod::IsGuiding() {
  static const QStringList kTutorials = {UiName::UI_GUIDE_SWIPE_S, UiName::UI_GUIDE_HINT_S, UiName::UI_GUIDE_SHUFFLE_S,
                                         UiName::UI_GUIDE_SHOP_S, UiName::UI_GUIDE_EXTRA_WORD_S};
  return kTutorials.contains(PageManager::Instance().GetCurrentUIName());
}

void CommonMethod::OpenAppStore() { NativeBridge::OpenURL(ConfigData::GoogleStoreURL()); }

}  // namespace zg
