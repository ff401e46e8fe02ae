/*
 * Answers the CommonMethod queries with fixed values and a few id ranges, reading neither player
 * data nor pages. Showing a reward or opening the store does nothing here, while DoAfterTime
 * really runs its action. A program can link only one definition of each member, so this set and
 * the ones in levels.cpp, flows.cpp and props.cpp exclude each other.
 */
#include "game/core/common_method.h"

// PENDING(core): these wait for the data store and the page system.
namespace zg {

bool CommonMethod::IsEndlessLevel(int id) { return id > 9000000; }
// The two ranges meet at 9000000, which is daily, while 9000001 is endless; 100000 is neither.
bool CommonMethod::IsDailyLevel(int id) { return id > 100000 && id <= 9000000; }
bool CommonMethod::IsNewMainLevel(int) { return false; }
bool CommonMethod::AllCommonLevelFinish() { return false; }
bool CommonMethod::IsPlayNewMainLevel() { return false; }
bool CommonMethod::IsPlayEndlessLevel() { return false; }
bool CommonMethod::IsPlayDailyLevel() { return false; }
LevelMode CommonMethod::GetCurrentPlayLevelMode() { return LevelMode::Main; }
int CommonMethod::GetLevelNumberByID(int) { return 1; }
int CommonMethod::GetLatestLevelNumber() { return 1; }
int CommonMethod::GetCurrentLevelNumber() { return 1; }
bool CommonMethod::IsTimeLimitProp(int id) { return id > 19999; }
bool CommonMethod::HaveRemoveAdsProp() { return false; }
bool CommonMethod::IsPropUnlocked(int) { return true; }
ItemType CommonMethod::GetItemType(int) { return {}; }
bool CommonMethod::IsHeadFrame(int) { return false; }
bool CommonMethod::IsHeadFrameChip(int) { return false; }
int CommonMethod::GetFrameIDByChipID(int) { return 0; }
bool CommonMethod::IsHeadIcon(int) { return false; }
bool CommonMethod::IsHeadIconChip(int) { return false; }
int CommonMethod::GetHeadIconIDByChipID(int) { return 0; }
void CommonMethod::ShowReward(int, int, PropFrom) {}
// The co_return makes this a coroutine, which finishes without waiting for a page.
Task CommonMethod::WaitForRewardPageClose() { co_return; }
bool CommonMethod::CheckNetWorkAvailableAndPopTips() { return true; }
bool CommonMethod::CheckAddFBAndAppleLoginReward(PropFrom) { return false; }
bool CommonMethod::CheckAddFBLoginReward() { return false; }
TimerHandle CommonMethod::DoAfterTime(double delay, std::function<void()> action, Owner owner) {
  // Only a positive delay needs the timer and the owner; otherwise the action has already run when
  // the empty handle is returned.
  if (delay > 0) return TimerTrigger::Run(delay, std::move(action), std::move(owner));
  action();
  return {};
}
bool CommonMethod::IsShowAchiviment() { return false; }
bool CommonMethod::IsGuiding() { return false; }
void CommonMethod::OpenAppStore() {}

}  // namespace zg
