/*
 * Plays head frames and head icons through a running game and compares the state a manager holds,
 * the JSON it stores and the value that names what is worn. A GameDriver starts from a saved
 * player, chips or events move a task on, and the outcome is read back from the managers,
 * DataManager, the user profile and UPlayerPrefs. The managers are singletons: the tests create
 * the driver before they touch them, and look them up again after Restart() instead of using an
 * earlier reference. Some tests write a stored record by hand and load it through InitData() or
 * the cloud sync handler.
 */
#include <gmock/gmock.h>

#include "engine/base/json.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/prop_from.h"
#include "game/data/u_player_prefs.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/account/user_profile.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

using State = HeadFrameTaskState;

// Looks the manager up on each call, so it can be used on both sides of a restart. Pass only ids
// that have a task, because Task() returns nullptr for an unknown one and the result is
// dereferenced at once.
State FrameState(const QString& id) { return HeadFrameManager::Instance().Task(id)->taskState; }

// The worn frame is kept under its own key, apart from the task states, so a test has to check
// both to see that they agree.
QString Worn() { return DataManager::Instance().GetString(HeadFrameManager::kWornKey); }

TEST(HeadFrames, ChipsCompleteAFrameThatIsThenWornAndKeptOverARestart) {
  GameDriver game(PlayerAtLevel(12));
  HeadFrameManager& frames = HeadFrameManager::Instance();
  EXPECT_FALSE(UPlayerPrefs::HasKey(HeadFrameManager::kArchiveKey));  // nothing is stored before a change
  EXPECT_EQ(frames.GetTargetNumByFrameID("503"), 10);

  frames.ChipTask("503", 3, PropFrom::HeadFrame);
  EXPECT_EQ(frames.GetLeftNumByFrameID("503"), 7);
  EXPECT_EQ(frames.GetCompleteNumByFrameID("503"), 3);
  EXPECT_FALSE(frames.HasTobeUnlockFrame());
  frames.WearHeadFrame(503);  // still locked: nothing happens
  EXPECT_EQ(FrameState("503"), State::E_NotUnlocked);

  frames.ChipTask("503", 9, PropFrom::HeadFrame);
  EXPECT_EQ(FrameState("503"), State::E_ToBeUnlocked);
  // The raw count keeps the surplus, 3 + 9 = 12, while the two getters stay within the target of
  // 10: nothing is left and 10 are complete.
  EXPECT_EQ(frames.Task("503")->completeXnum, 12);
  EXPECT_EQ(frames.GetLeftNumByFrameID("503"), 0);
  EXPECT_EQ(frames.GetCompleteNumByFrameID("503"), 10);
  EXPECT_TRUE(frames.HasTobeUnlockFrame());

  // Chips of a counter frame, and of a frame that is done, change nothing.
  frames.ChipTask("505", 50, PropFrom::HeadFrame);
  frames.ChipTask("503", 1, PropFrom::HeadFrame);
  EXPECT_EQ(FrameState("505"), State::E_NotUnlocked);
  EXPECT_EQ(frames.Task("503")->completeXnum, 12);

  int refreshed = 0;
  // Counts the refresh events. The count must still be 1 after the second WearHeadFrame(503),
  // which shows that wearing the worn frame again raises no event.
  EventDispatcher::AddEventListener(EventKey::E_RefreshHeadFrameIcon, &game, [&] { ++refreshed; });
  frames.WearHeadFrame(503);
  EXPECT_EQ(FrameState("503"), State::E_Selected);
  EXPECT_EQ(Worn(), "503");
  EXPECT_EQ(refreshed, 1);
  frames.WearHeadFrame(503);  // worn already
  EXPECT_EQ(refreshed, 1);

  // A second completed frame takes the place of the first.
  frames.ChipTask("501", 1, PropFrom::BattlePass);
  frames.WearHeadFrame(501);
  // The frame that was worn falls back to unlocked, not to locked, so it can be worn again without
  // new chips.
  EXPECT_EQ(FrameState("503"), State::E_Unlocked);
  EXPECT_EQ(FrameState("501"), State::E_Selected);

  game.Restart();
  EXPECT_EQ(FrameState("501"), State::E_Selected);
  EXPECT_EQ(FrameState("503"), State::E_Unlocked);
  EXPECT_EQ(Worn(), "501");
  // The cloud form is a second, smaller record beside the archive. Its entries hold just the frame
  // id and the state as a number, 3 for the worn frame, and no chip count.
  const std::optional<Json> cloud = ParseJson(UPlayerPrefs::GetString(HeadFrameManager::kCloudFormKey));
  ASSERT_TRUE(cloud);
  EXPECT_EQ(DumpJson((*cloud)["taskList"][0]), R"({"taskFrameId":"501","taskState":3})");
}

TEST(HeadFrames, CounterTasksUnlockOnceEveryTargetIsMet) {
  struct Case {
    int level;
    State state;
  };
  // Frame 505 needs 30 passed main levels; level number 31 has passed 30.
  for (const Case& run : {Case{30, State::E_NotUnlocked}, Case{31, State::E_ToBeUnlocked}}) {
    // Each case gets a game of its own, so the archive key that the second case writes cannot show
    // up in the first.
    GameDriver game(PlayerAtLevel(run.level));
    EventDispatcher::TriggerEvent(EventKey::E_HeadFrameCheckTask);
    HeadFrameManager& frames = HeadFrameManager::Instance();
    EXPECT_EQ(FrameState("505"), run.state) << run.level;
    // Progress is the number of passed levels, one less than the level reached: level 30 gives 29
    // of 30 and stays locked, level 31 gives 30 and completes the task.
    EXPECT_EQ(frames.Task("505")->completeXnum, run.level - 1);
    EXPECT_EQ(FrameState("506"), State::E_NotUnlocked);  // seven login days are not reached
    // The archive is written when a state changes, not when a counter merely moves. At level 30
    // the task already counts 29, yet there is still no stored key.
    EXPECT_EQ(UPlayerPrefs::HasKey(HeadFrameManager::kArchiveKey), run.state != State::E_NotUnlocked);
  }
}

TEST(HeadFrames, ARestoreCopiesTheCloudsStatesOnlyAndUnreadableRecordsCountAsAbsent) {
  GameDriver game(PlayerAtLevel(12));
  HeadFrameManager& frames = HeadFrameManager::Instance();
  frames.ChipTask("503", 10, PropFrom::HeadFrame);
  frames.ChipTask("504", 4, PropFrom::HeadFrame);
  frames.WearHeadFrame(503);

  // The cloud copy wears frame 501, has 504 locked and does not name 503, which the device keeps as it is.
  UPlayerPrefs::SetString(HeadFrameManager::kCloudFormKey, R"({"taskList":[{"taskFrameId":"501","taskState":3},)"
                                                           R"({"taskFrameId":"504","taskState":0},)"
                                                           R"({"taskFrameId":"999","taskState":3}]})");
  EventDispatcher::TriggerEvent(EventKey::E_FIREBASE_SYNC_SUCCESS);
  EXPECT_EQ(FrameState("501"), State::E_Selected);
  // Two frames are selected at this point: 501 from the cloud, and 503 because the cloud list does
  // not mention it. The worn key settles which of them is shown.
  EXPECT_EQ(FrameState("503"), State::E_Selected);
  EXPECT_EQ(frames.Task("504")->completeXnum, 4);  // progress stays on the device
  EXPECT_EQ(Worn(), "501");                        // the first worn frame in list order
  // A cloud entry whose id has no task is skipped; it does not create one.
  EXPECT_EQ(frames.Task("999"), nullptr);

  UPlayerPrefs::SetString(HeadFrameManager::kArchiveKey, "{not json");
  UPlayerPrefs::SetString(HeadFrameManager::kCloudFormKey, "[");
  // With both records unreadable the handler rebuilds the list from the configuration, one task
  // for each row, all progress gone. That is why 501, selected a moment ago, is locked again.
  frames.OnFirebaseSyncSuccess();
  EXPECT_EQ(frames.HeadFrameArchiveCacheData.taskList.size(), frames.HeadFrameTaskConfigs().size());
  EXPECT_EQ(FrameState("501"), State::E_NotUnlocked);
}

// A stored task counts against what its row asks now, whichever way the row has changed since it was stored.
// A chip task follows its row's chip need; a counter task keeps the target that it was made with.
TEST(HeadFrames, AStoredChipTaskFollowsItsChangedRowACounterTaskKeepsItsTarget) {
  struct Case {
    const char* frame;
    int storedTarget;
    int stored;  ///< chips or counter value
    State state;
    int target;
    int left;
  };
  // Frame 503 needs 10 chips now, frame 505 thirty main levels (the player has passed 11, and unlocks it at 30).
  for (const Case& run :
       {Case{"503", 20, 12, State::E_ToBeUnlocked, 10, 0}, Case{"503", 5, 3, State::E_NotUnlocked, 10, 7},
        Case{"503", 20, 4, State::E_NotUnlocked, 10, 6}, Case{"505", 10, 11, State::E_NotUnlocked, 10, 0}}) {
    GameDriver game(PlayerAtLevel(12));
    HeadFrameManager& frames = HeadFrameManager::Instance();
    // A fresh game has no archive yet, so one is saved first; otherwise there would be no text to
    // parse and value() would throw.
    frames.SaveHeadFrameArchiveCacheData();
    Json archive = ParseJson(UPlayerPrefs::GetString(HeadFrameManager::kArchiveKey)).value();
    for (Json& task : archive["taskList"]) {
      if (task["taskFrameId"] != run.frame) continue;
      task["targetXNum"] = run.storedTarget;
      task["completeXnum"] = run.stored;
    }
    UPlayerPrefs::SetString(HeadFrameManager::kArchiveKey, DumpJson(archive));
    // Editing the preferences does not touch the tasks in memory. InitData() reads the edited
    // archive as a start of the game would.
    frames.InitData();
    // For the chip frame 503 the row's need of 10 replaces the stored target: 12 chips complete it
    // although 20 were asked before, 3 chips leave 7 and 4 chips leave 6. Frame 505 keeps its
    // stored target of 10, so 11 leaves 0, yet its state stays locked.
    EXPECT_EQ(FrameState(run.frame), run.state) << run.frame << " " << run.storedTarget;
    EXPECT_EQ(frames.GetTargetNumByFrameID(run.frame), run.target) << run.frame;
    EXPECT_EQ(frames.GetLeftNumByFrameID(run.frame), run.left) << run.frame << " " << run.storedTarget;
  }
}

// A cloud copy without frames keeps the device's: its worn frame is named again and the avatars are told.
TEST(HeadFrames, ARestoreWithoutACloudFormStillNamesTheWornFrame) {
  GameDriver game(PlayerAtLevel(12));
  HeadFrameManager& frames = HeadFrameManager::Instance();
  frames.ChipTask("503", 10, PropFrom::HeadFrame);
  frames.WearHeadFrame(503);
  int refreshed = 0;
  EventDispatcher::AddEventListener(EventKey::E_RefreshHeadFrameIcon, &game, [&] { ++refreshed; });

  // Clears just the name while the task stays selected, so the name checked below can come only
  // from the task states.
  DataManager::Instance().SetString(HeadFrameManager::kWornKey, {});
  UPlayerPrefs::SetString(HeadFrameManager::kCloudFormKey, {});
  EventDispatcher::TriggerEvent(EventKey::E_FIREBASE_SYNC_SUCCESS);
  EXPECT_EQ(FrameState("503"), State::E_Selected);
  EXPECT_EQ(Worn(), "503");
  // The avatars are told once even though no state changed, because the name had to be set again.
  EXPECT_EQ(refreshed, 1);
}

UserProfile& Profile() { return GameAuthManager::Instance().GUserProfile(); }

TEST(HeadIcons, AFreshPlayerWearsTheProfilesIconAndChipsUnlockTheOthers) {
  GameDriver game(PlayerAtLevel(12));
  HeadIconManager& icons = HeadIconManager::Instance();
  // The starting icon is taken from the profile and not fixed here, which is why the expected JSON
  // below is built with its id.
  const int own = Profile().CustomHeadIconId();
  EXPECT_EQ(icons.GetHeadIconInfo(own)->state, HeadIconState::Equiped);
  // Only icons that have left the locked state are stored: the worn one has state 3, and 103 is
  // missing because it is locked.
  EXPECT_EQ(UPlayerPrefs::GetString(HeadIconManager::kStatesKey), QString(R"({"%1":3})").arg(own));
  EXPECT_EQ(UPlayerPrefs::GetString(HeadIconManager::kChipsKey), "{}");
  EXPECT_EQ(icons.GetHeadIconInfo(103)->state, HeadIconState::Locked);

  icons.GetHeadIconChip(103, 4, PropFrom::Shop);
  // Icon 103 needs 6 chips, so 4 leave 2.
  EXPECT_EQ(icons.GetLackChipCount(103), 2);
  EXPECT_EQ(icons.GetCurrentChipCount(103), 4);
  EXPECT_EQ(UPlayerPrefs::GetString(HeadIconManager::kChipsKey), R"({"103":4})");
  EXPECT_FALSE(icons.HaveIconTobeUnlocked());
  icons.GetHeadIconChip(103, 3, PropFrom::Shop);
  EXPECT_EQ(icons.GetHeadIconInfo(103)->state, HeadIconState::ToBeUnlock);
  EXPECT_EQ(icons.GetLackChipCount(103), 0);
  // 4 + 3 = 7 chips are one too many, and the count stops at the 6 needed. The chip entry is then
  // removed, since the stored state 1 alone says that the icon is complete.
  EXPECT_EQ(icons.GetCurrentChipCount(103), 6);
  EXPECT_TRUE(icons.HaveIconTobeUnlocked());
  EXPECT_EQ(UPlayerPrefs::GetString(HeadIconManager::kChipsKey), "{}");
  EXPECT_EQ(UPlayerPrefs::GetString(HeadIconManager::kStatesKey), QString(R"({"%1":3,"103":1})").arg(own));
  icons.GetHeadIconChip(103, 1, PropFrom::Shop);  // dropped
  EXPECT_EQ(icons.GetCurrentChipCount(103), 6);

  icons.WearHeadIcon(103, PropFrom::Shop);
  EXPECT_EQ(Profile().CustomHeadIconId(), 103);
  // Wearing an icon also updates the profile and releases the one worn before, which stays
  // unlocked.
  EXPECT_EQ(icons.GetHeadIconInfo(own)->state, HeadIconState::Unlocked);
  game.Restart();
  EXPECT_EQ(HeadIconManager::Instance().GetHeadIconInfo(103)->state, HeadIconState::Equiped);
  EXPECT_EQ(GameAuthManager::Instance().GUserProfile().CustomHeadIconId(), 103);
}

TEST(HeadIcons, AStoredWornIconLeadsTheProfileAndUnknownIdsAreDropped) {
  GameDriver game(PlayerAtLevel(12));
  UPlayerPrefs::SetString(HeadIconManager::kStatesKey, R"({"77":2,"102":3})");
  // Unreadable chips must not keep the stored states from loading.
  UPlayerPrefs::SetString(HeadIconManager::kChipsKey, "not json");
  HeadIconManager& icons = HeadIconManager::Instance();
  icons.InitData();
  // When the stored states name a worn icon, the profile is changed to match it, not the other way
  // round.
  EXPECT_EQ(Profile().CustomHeadIconId(), 102);
  EXPECT_EQ(icons.GetHeadIconInfo(77), nullptr);
  // Icon 77 is ignored on loading but remains in the stored text until the next save writes the
  // known icons alone.
  icons.SaveHeadIconInfos();
  EXPECT_EQ(UPlayerPrefs::GetString(HeadIconManager::kStatesKey), R"({"102":3})");
}

}  // namespace
}  // namespace zg::test
