/*
 * Runs the daily gift and the login medal, two flows that share the page but not their state. A
 * tap on a box draws a gift, stores it and the day's record, and after a short delay opens the
 * reward page, which takes this page away with it. That delay and the wait for the reward page are
 * held in static handles, so a reopened page still knows that a gift is on its way. The medal flow
 * starts once the page is open: RefreshTask locks the input, and UpdateProgress fills the bar and
 * claims the earned rewards one after another, each with its own medal page or chest and flight.
 */
#include "game/events/gifts/ui_daily_reward.h"

#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/scene/register.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/model/achiviment_tasks.h"
#include "game/achievements/model/medal_records.h"
#include "game/achievements/page_params.h"
#include "game/achievements/pages/ui_achiviment.h"
#include "game/achievements/ui_medal.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/files/network_check_utility.h"
#include "game/core/game_manager.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/core/resources/resources_manager.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/shop/ad_manager.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "game/ui/reward/pending_rewards.h"
#include "game/ui/ui_name.h"
#include "game/ui/widgets/animated_slider.h"

namespace zg {
namespace {

constexpr int kCycle = 30;
constexpr double kRewardDelay = 0.6;
constexpr auto kTrail = "Effect/EFF_XunZhang_PromptTrail";
constexpr float kFlightSeconds = 1;
constexpr double kChestSeconds = 0.8;

// The day turns at midnight UTC of the server clock, whatever the device says; for a player at
// UTC-5 that is 19:00 local time.
QDate ServerDate() { return GameManager::Instance().ServerTime().toUTC().date(); }

void UploadRecord() { FirebaseSyncManager::Instance().UpdateDailyReward(); }

}  // namespace

ZG_REGISTER(UIDailyReward)

UIDailyRewardViewHelper::UIDailyRewardViewHelper(const Node& page)
    : ani_slider(page.Find("Panel/Slider").Get<AnimatedSlider>()),
      tex_text(page.Find("Panel/Slider/Text")),
      trans_medal(page.Find("Panel/Medal")),
      trans_flyTarget(page.Find("Panel/FlyTarget")) {}

std::pair<int, bool> UIDailyReward::DayOfCycle(int totalSignCount) {
  // Taking one off before the modulo and adding it back keeps the last day at 30 instead of 0. So
  // 30 gives day 30 of the first cycle, 31 gives day 1 of a later one, and 60 gives day 30 again.
  if (totalSignCount > kCycle) return {(totalSignCount - 1) % kCycle + 1, true};
  return {totalSignCount, false};
}

std::optional<DailyGiftConfig> UIDailyReward::Draw(const std::vector<DailyGiftConfig>& rows, int r) {
  if (rows.empty()) return std::nullopt;
  // With weights 10, 0 and 30, an r of 0 to 9 gives the first row and 10 to 39 the third. If no
  // index comes back, the first row stands in.
  const auto drawn = Random::IndexByWeight(rows, [](const DailyGiftConfig& row) { return row.Probability; }, r);
  return rows[drawn.value_or(0)];
}

void UIDailyReward::OnAwake() {
  for (int i = 0; i < std::ssize(giftBtns); ++i) OnClick(giftBtns[i], [this, i] { GetDailyReward(i); });
  // The medal methods dereference viewHelper without a check, so it has to be filled here, before
  // the page first opens.
  viewHelper.emplace(node());
}

void UIDailyReward::OnBeginOpen(bool /*isBack*/) {
  // The stored number is that of the gift to be taken next, not of gifts already taken, so a
  // player without a record starts at 1.
  totalSignCount = UPlayerPrefs::GetInt(kTotalRegister, 1);
  // A page that comes back while the gift of an earlier opening is on its way, reopened or restored before that
  // gift's reward page has gone, offers no boxes.
  taken_ = !rewardTimer_.IsDone() || rewardShown_.IsRunning();
  for (const Button& box : giftBtns) box.SetInteractable(!taken_);
  Animator(gifts).SetTrigger("Idle");
  ShowLoginMedal();
}

void UIDailyReward::OnOpened(bool /*isBack*/) {
  // A page opened again while a refresh still runs must not start a second one, or both would
  // claim rewards and move the same bar.
  if (!isRrefreshing) Run(RefreshTask());
  ADManager::Instance().SetBannerActive(false);
}

void UIDailyReward::GetDailyReward(int index) {
  // One gift an opening, whichever box is tapped and however often.
  if (taken_) return;
  const auto [day, laterCycle] = DayOfCycle(totalSignCount);
  // A count of 33, for example, asks for days 3 with Rewardtype 1, while a count of 3 asks for
  // days 3 with Rewardtype 0.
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
  // Only the stored count moves on. The member keeps the number of the gift just taken until
  // OnBeginOpen reads the preference again.
  UPlayerPrefs::SetInt(kTotalRegister, totalSignCount + 1);

  int total = 0;
  for (const DailyGiftConfig& row : sigininArray) total += row.Probability;
  // If the weights add up to 0 there is no range to draw from, so r stays 0 and Draw falls back to
  // the first row.
  const int r = total > 0 ? Random::Range(0, total) : 0;
  // Draw gives no value only for an empty list, which the check above has ruled out, so the result
  // can be dereferenced.
  const DailyGiftConfig gift = *Draw(sigininArray, r);
  rewardIndex = static_cast<int>(std::ranges::find(sigininArray, gift.id, &DailyGiftConfig::id) - sigininArray.begin());
  rewardItemCount = gift.number;

  // The gift is kept before the day is marked as taken: a kill in between may give it twice, but never loses it.
  GameRewardParam reward(gift.prop, gift.number, PropFrom::DailyReward);
  reward.canDouble = true;
  PendingRewards::Keep(reward);
  UPlayerPrefs::SetInt(kGiftIsGet, 1);
  UPlayerPrefs::SetString(kLastSignTime, ServerDate().toString("MM/dd/yyyy"));
  // The delay is the game's, not this opening's: a page that closes, or opens again, in the meantime takes the
  // gift with it no more.
  rewardTimer_ = CommonMethod::DoAfterTime(kRewardDelay, [reward] { ShowGift(reward); }, Owner::Scene());
  // Comes after the count, the flag and the date are stored, so that an upload reading them finds
  // today's values.
  UploadRecord();
}

void UIDailyReward::ShowGift(const GameRewardParam& reward) {
  PageManager& pages = PageManager::Instance();
  pages.OpenUI(UiName::UI_GAME_REWARD_S, reward);
  // Takes over from rewardTimer_ inside that timer's own callback, so OnBeginOpen, which checks
  // both handles, finds the gift under way from the tap until the reward page has closed.
  rewardShown_ = zg::StartTask(Owner::Scene(), PageManager::WaitForClose(UiName::UI_GAME_REWARD_S));
  // The page that is open now, the one tapped or the one that came back, goes with the reward.
  auto* page = pages.GetActivePage<UIDailyReward>(UiName::UI_DailyReward);
  if (page && page->IsOpen()) page->Run(page->CloseAfterReward());
}

// Today's gift is taken, and the boxes that are left hold nothing: the page goes with the reward, so that it does
// not ask for another pick.
Task UIDailyReward::CloseAfterReward() {
  co_await PageManager::WaitForClose(UiName::UI_GAME_REWARD_S);
  Close();
}

// The login medal

AchivimentEndlessTask* UIDailyReward::LoginTask() const {
  // The task is looked up by id on each call. Callers fetch it again after a claim or a wait, and
  // check for null, instead of holding on to an old pointer.
  AchivimentTaskBase* found = AchivimentManager::Instance().GetAchivimentTask(task);
  return found && found->IsEndless() ? static_cast<AchivimentEndlessTask*>(found) : nullptr;
}

void UIDailyReward::ShowLoginMedal() {
  AchivimentManager& missions = AchivimentManager::Instance();
  const std::vector<AchivimentTaskBase*> tasks = missions.GetAchivimentTaskList2(TaskType::Task_Login);
  // Back to 0, the value for no task, so that an empty list does not leave the id of an earlier
  // opening behind.
  task = 0;
  if (tasks.empty()) {
    Log::Error("NO Task_Login");
    return;
  }
  task = tasks.front()->Id();
  const AchivimentEndlessTask* login = LoginTask();
  if (!login) return;

  // A page that opens again shows a fresh icon.
  for (const Node& child : viewHelper->trans_medal.Children()) child.DestroyImmediate();
  // Both handles may point at the icon destroyed just above, so they are emptied before a new one
  // is placed.
  chest = {};
  medal = {};
  Node placed;
  // At most one of chest and medal gets set, and a chest reward comes first. Later steps tell the
  // two kinds apart by these handles: SetNumber does nothing without a medal, and ShowReward opens
  // the lid only with a chest. A chest id without a config leaves both empty.
  if (login->GetChestRewardId() > 0) {
    if (DataManager::Instance().GetChestConfig(login->GetChestRewardId())) {
      placed = missions.AchivimentIconInstance(task, viewHelper->trans_medal, -1);
      chest = placed;
    }
  } else if (login->GetMedalRewardId() > 0) {
    placed = missions.AchivimentIconInstance(task, viewHelper->trans_medal, -1);
    medal = placed;
  }
  if (placed) placed.SetScale(0.8F);

  const auto& progress = login->GetProgressInStage(0);
  // An earned reward that is still unclaimed sets the end of the bar before the next one to be
  // earned does. SetNumber follows the same rule, so the number on the medal matches the bar.
  const int total = login->IsHaveUnclaimReward() ? login->GetFirstCanRewardPosAtNow() : login->GetNextRewardPos();
  // One short of the count, so that the refresh fills in the last day.
  if (viewHelper->ani_slider)
    viewHelper->ani_slider->SetProgress(progress.empty() ? 0 : progress.front().Cur - 1, total);
  SetNumber();
}

void UIDailyReward::SetNumber() const {
  const AchivimentEndlessTask* login = LoginTask();
  UIMedal* face = medal ? medal.GetInChildren<UIMedal>() : nullptr;
  if (!login || !face) return;
  const int position = login->IsHaveUnclaimReward() ? login->GetFirstCanRewardPosAtNow() : login->GetNextRewardPos();
  face->SetText(QString::number(position));
}

bool UIDailyReward::IsNeedRefresh() const {
  const AchivimentEndlessTask* login = LoginTask();
  if (!login) return false;
  if (login->IsHaveUnclaimReward()) return true;
  const auto& opened = AchivimentManager::Instance().NewOpenedTaskList();
  if (std::ranges::find(opened, task) != opened.end()) return true;
  const auto& progress = login->GetProgress();
  // Covers a login day that earned nothing yet: a bar left at 6 by ShowLoginMedal with a count of
  // 7 still has one step to fill.
  return viewHelper->ani_slider && !progress.empty() && viewHelper->ani_slider->CurrentTarget() < progress.front().Cur;
}

Task UIDailyReward::RefreshTask() {
  isRrefreshing = true;
  {
    // Held across both waits and released at the end of the inner block, so the input is free
    // again before the refresh counts as finished.
    const InputLock lock;
    if (IsNeedRefresh()) {
      co_await Wait(0.5);
      co_await UpdateProgress();
    }
  }
  isRrefreshing = false;
}

Task UIDailyReward::UpdateProgress() {
  AchivimentManager& missions = AchivimentManager::Instance();
  AnimatedSlider* bar = viewHelper->ani_slider;
  AchivimentEndlessTask* login = LoginTask();
  if (!login) co_return;
  // Read once, before the loop. A count that fell by one with each claim would end the loop early
  // if read afresh: starting from 3, the third pass would compare 2 with 1 and stop.
  const int unclaimed = login->GetUnclaimRewardCount();
  for (int u = 0; u < unclaimed; ++u) {
    login = LoginTask();
    if (!login) co_return;
    const int target = login->GetFirstCanRewardPosAtNow();
    const std::vector<int> positions = login->GetAllRawardPos(target);
    // The last position but one is where the previous reward was earned, and the bar starts from
    // there. Positions 5, 10 and 15 make it run from 10 to 15; a single position 5 makes it run
    // from 0.
    const int from = positions.size() >= 2 ? positions.at(positions.size() - 2) : 0;
    if (bar) bar->SetProgress(from, target);
    UIMedal* face = medal ? medal.GetInChildren<UIMedal>() : nullptr;
    // This copy is claimed only in DoReward below, so the count owned is still one short of it:
    // with 2 owned the face gets 3.
    if (face) face->Refresh(missions.GetMedalCount(login->GetMedalRewardId()) + 1);
    if (bar) co_await bar->SetProgressWithAni(target, target, AudioName::mission_progress);
    // Waits for the whole claim, flight included, so that the next reward does not reset the bar
    // under a medal still on show.
    co_await DoReward();
    co_await Wait(0.5);
    SetNumber();
  }
  // With the claims done, the face turns to the next copy and the bar moves on to the current
  // count.
  login = LoginTask();
  if (!login) co_return;
  if (UIMedal* face = medal ? medal.GetInChildren<UIMedal>() : nullptr)
    face->Refresh(missions.GetMedalCount(login->GetMedalRewardId()) + 1);
  SetNumber();
  const auto& progress = login->GetProgress();
  if (bar && !progress.empty())
    co_await bar->SetProgressWithAni(progress.front().Cur, progress.front().Total, AudioName::mission_progress);
}

Task UIDailyReward::DoReward() {
  AchivimentManager& missions = AchivimentManager::Instance();
  AchivimentEndlessTask* login = LoginTask();
  if (!login || !login->IsHaveUnclaimReward()) co_return;
  // Points, title and condition are read before the claim, so the report describes the reward
  // being claimed even if the claim moves the task on. The medals owned and the stage are read
  // after it, and the stage numbers fall back to 0 if the task is gone.
  const int badgePoints = AchivimentManager::MedalPoints(login->GetMedalRewardId());
  const QString title = LocalLanguage::Item(CommonMethod::TryParseInt(login->Config().missionTitle));
  const QString condition = login->GetTaskConditionStr();
  missions.DoReward(login);
  login = LoginTask();
  BQAnalyReport::PutBadgeRewardClaim(
      missions.GetAchivimentLoginDays(), task, title, static_cast<int>(missions.GetOwnMedals().size()),
      AchivClaimAddressName(missions.achivClaimAddress), badgePoints, condition, missions.MedalOwnedPoint(),
      login ? login->CurStage() : 0, login ? login->TotalStage() : 0);
  // The refresh holds the input; the player answers the medal page.
  const InputUnlock unlock;
  co_await ShowReward(0);
}

Task UIDailyReward::ShowReward(int stage) {
  UIAchiviment::isNeedRebuild = false;
  const AchivimentEndlessTask* login = LoginTask();
  if (!login) co_return;
  // A chest reward whose icon was not placed falls through to the medal branch. Whichever branch
  // runs, the flight follows and checks for itself whether there is a medal to fly.
  if (login->GetChestRewardId() > 0 && chest) {
    const InputLock lock;
    Animator(chest).SetTrigger("open");
    co_await Wait(kChestSeconds);
  } else if (login->GetMedalCountInStage(stage) > 0) {
    if (const MedalOwned* owned = AchivimentManager::Instance().GetMedalOwned(login->GetMedalRewardId())) {
      co_await PageManager::Instance().OpenAndWait(
          UiName::UI_BADGE_SHOW, UIBadeDetailData{owned->Id, PickTimeList(*owned), owned->Extral, owned->Count, true});
    }
  }
  // The claim has credited the props of a login stage, and this page shows none.
  co_await FlyMedalAni(stage);
}

Task UIDailyReward::FlyMedalAni(int stage) {
  const InputLock lock;
  AchivimentManager& missions = AchivimentManager::Instance();
  const AchivimentEndlessTask* login = LoginTask();
  const ItemConfig* item = login ? DataManager::Instance().GetItemConfig(login->GetMedalRewardId()) : nullptr;
  if (login && login->GetMedalCountInStage(stage) > 0 && item && !item->Icon.isEmpty()) {
    const Node page = node();
    const Node from = viewHelper->trans_medal;
    const Node to = viewHelper->trans_flyTarget;
    UIMedal* flyingMedal =
        UIMedal::CreateMedal(login->GetMedalRewardId(), missions.GetMedalCount(login->GetMedalRewardId()), page);
    const Node trail = ResourcesManager::Instantiate(kTrail, page);
    // The trail's callback and the wait below each hold a share of the flag, so it stays valid for
    // one if the other goes first.
    auto arrived = std::make_shared<bool>(false);
    if (flyingMedal) {
      if (const MedalOwned* owned = missions.GetOwnedLoginMedal()) flyingMedal->SetText(owned->Extral);
      const Node flying = flyingMedal->node();
      flying.SetSize(from.Size());
      flying.SetPosition(from.Position());
      const Vec2 start = flying.LocalPosition();
      // Moved to the target only to read that place in the medal's own local coordinates, then put
      // back at the start. Nothing waits in between, so the jump is not drawn.
      flying.SetPosition(to.Position());
      // The target's upper edge: y-up, half its height above its centre.
      const Vec2 end = flying.LocalPosition() + Vec2{0, to.Size().y / 2};
      flying.SetLocalPosition(start);
      // The middle point lies straight above or below the start at half the height, so the medal
      // leaves vertically and then bends towards the target. From (0, 0) to (200, 300) it passes
      // (0, 150).
      const Vec2 middle{start.x, (start.y + end.y) / 2};
      Tween::Sequence(flying)
          .Append(Tween::LocalPath(flying, {middle, end}, kFlightSeconds, Tween::Curve::CatmullRom)
                      .SetEase(QEasingCurve::InCubic))
          .Join(Tween::Scale(flying, 0.3F, kFlightSeconds).SetEase(QEasingCurve::InCubic))
          .AppendCallback([flying] { flying.Destroy(); });
      // The trail follows the same path in the same time, and its landing is what ends the wait
      // below. Without a trail the flag is set at once, and the medal finishes its flight and
      // destroys itself on its own.
      if (trail) {
        trail.SetLocalPosition(start);
        Tween::LocalPath(trail, {middle, end}, kFlightSeconds, Tween::Curve::CatmullRom)
            .SetEase(QEasingCurve::InCubic)
            .OnComplete([trail, arrived] {
              AudioManager::Instance().PlaySound(AudioName::open_ui1);
              // The trail lingers for 5 seconds after landing; the timer runs apart from this
              // task, which does not wait for it.
              TimerTrigger::Run(delayDestroyEffectTime, [trail] { trail.Destroy(); }, trail);
              *arrived = true;
            });
      } else {
        *arrived = true;
      }
    } else {
      // With no medal to follow, the trail is removed and the flag set, so the wait ends at once.
      if (trail) trail.Destroy();
      *arrived = true;
    }
    // Each path above has to set the flag sooner or later, or the refresh would hang here with the
    // input locked.
    co_await WaitUntil([arrived] { return *arrived; });
  }
  co_await Wait(0.2);
}

}  // namespace zg
