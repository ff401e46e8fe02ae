#include "game/events/gifts/ui_daily_reward.h"

#include "engine/base/random.h"
#include "engine/scene/register.h"
#include "game/core/common_method.h"
#include "game/core/files/network_check_utility.h"
#include "game/core/game_manager.h"
#include "game/core/log.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/shop/ad_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

constexpr auto kTotalRegister = "TotalRegister";
constexpr auto kGiftIsGet = "GiftIsGet";
constexpr auto kLastSignTime = "LastSignTime";
constexpr int kCycle = 30;
constexpr double kRewardDelay = 0.6;

QDate ServerDate() { return GameManager::Instance().ServerTime().toUTC().date(); }

void UploadRecord() { FirebaseSyncManager::Instance().UpdateDailyReward(); }

}  // namespace

ZG_REGISTER(UIDailyReward)

std::pair<int, bool> UIDailyReward::DayOfCycle(int totalSignCount) {
  if (totalSignCount > kCycle) return {(totalSignCount - 1) % kCycle + 1, true};
  return {totalSignCount, false};
}

std::optional<DailyGiftConfig> UIDailyReward::Draw(const std::vector<DailyGiftConfig>& rows, int r) {
  int sum = 0;
  for (const DailyGiftConfig& row : rows) {
    sum += row.Probability;
    if (sum >= r) return row;
  }
  return std::nullopt;
}

void UIDailyReward::OnAwake() {
  for (int i = 0; i < std::ssize(giftBtns); ++i) OnClick(giftBtns[i], [this, i] { GetDailyReward(i); });
}

void UIDailyReward::OnBeginOpen(bool /*isBack*/) {
  totalSignCount = UPlayerPrefs::GetInt(kTotalRegister, 1);
  taken_ = false;
  rewardTimer_ = {};
  for (const Button& box : giftBtns) box.SetInteractable(true);
  Animator(gifts).SetTrigger("Idle");
}

void UIDailyReward::OnOpened(bool /*isBack*/) { ADManager::Instance().SetBannerActive(false); }

void UIDailyReward::GetDailyReward(int index) {
  // One gift an opening, whichever box is tapped and however often.
  if (taken_) return;
  const auto [day, laterCycle] = DayOfCycle(totalSignCount);
  sigininArray = DataManager::Instance().SelectConfigArrayT<DailyGiftConfig>(
      {{"days", "=", day}, {"Rewardtype", "=", laterCycle ? 1 : 0}});
  if (sigininArray.empty()) {
    // A day without gifts leaves today's gift to be taken once the table has them.
    Log::Error(Format("DailyGiftConfig has no row for day {0}, Rewardtype {1}", day, laterCycle ? 1 : 0));
    return;
  }
  taken_ = true;
  for (const Button& box : giftBtns) box.SetInteractable(false);
  Animator(gifts).SetTrigger(giftKey + QString::number(index));
  UPlayerPrefs::SetInt(kTotalRegister, totalSignCount + 1);

  int total = 0;
  for (const DailyGiftConfig& row : sigininArray) total += row.Probability;
  const int r = total > 0 ? Random::Range(0, total) : 0;
  const DailyGiftConfig gift = *Draw(sigininArray, r);
  rewardIndex = static_cast<int>(std::ranges::find(sigininArray, gift.id, &DailyGiftConfig::id) - sigininArray.begin());
  rewardItemCount = gift.number;

  UPlayerPrefs::SetInt(kGiftIsGet, 1);
  UPlayerPrefs::SetString(kLastSignTime, ServerDate().toString("MM/dd/yyyy"));
  rewardTimer_ = CommonMethod::DoAfterTime(
      kRewardDelay,
      [gift] {
        GameRewardParam reward(gift.prop, gift.number, PropFrom::DailyReward);
        reward.canDouble = true;
        PageManager::Instance().OpenUI(UiName::UI_GAME_REWARD_S, reward);
      },
      WhileOpen());
  UploadRecord();
}

}  // namespace zg
