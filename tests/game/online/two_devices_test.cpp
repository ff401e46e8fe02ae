// The cloud copy between two devices: two data folders on one backend, played one after the other.
#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "app/stand_ins.h"
#include "backend/operator/operator.h"
#include "backend/state/cloud_tree.h"
#include "engine/widgets/widgets.h"
#include "game/achievements/achiviment_manager.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/core/local_language.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/u_player_prefs.h"
#include "game/events/chest/personal_treasure_chest_manager.h"
#include "game/events/daily/daily_manager.h"
#include "game/home/themes/theme_manager.h"
#include "game/level/guide/guide_manager.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/account/user_profile.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/tournament/championship_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr int kCoin = 10010;
constexpr int kHint = 10002;
constexpr int kTakeoverText = 70115;
constexpr int kEndlessTheme = 100;
constexpr int kMedal = 23;
constexpr int kFrame = 503;  // ten chips
constexpr int kIcon = 103;   // six chips

FirebaseSyncManager& Sync() { return FirebaseSyncManager::Instance(); }
PlayerData& Player() { return DataManager::Player(); }

// A snapshot of what the wallet tests compare. Now() reads the running game's managers, so it has
// to be taken while the device in question is the one being played.
struct Progress {
  int level = 0;
  int coins = 0;
  int hints = 0;
  std::vector<int> themes;

  // Compares the themes as well, in their order, although PrintTo leaves them out: two values that
  // print alike may still differ in themes.
  bool operator==(const Progress&) const = default;
  static Progress Now() {
    return {Player().CurrentLevel, Player().GetPropCount(kCoin), Player().GetPropCount(kHint),
            ThemeManager::Instance().HasTheme()};
  }
};

// GoogleTest finds this through the argument's namespace and uses it in failure messages, so it
// must stay in the same namespace as Progress.
void PrintTo(const Progress& progress, std::ostream* out) {
  *out << "level " << progress.level << ", coins " << progress.coins << ", hints " << progress.hints;
}

// The folder is declared before the server because the server's path is built from it. Members are
// destroyed in reverse order, so the server is gone before its directory is removed.
struct TwoDevices : testing::Test {
  QTemporaryDir folder;
  backend::Server server{(folder.path() + "/backend").toStdString()};

  // The name picks the data folder, so two names give two separate devices while both talk to the
  // fixture's one server.
  GameOptions Device(const QString& name, SavedState state) {
    GameOptions options{.state = std::move(state), .dataDir = folder.path() + "/" + name};
    options.settings.UseServer(QString::fromStdString(server.Url()));
    return options;
  }

  /// Waits until this device may write, and until all it queued has left.
  static void Settle(GameDriver& game) {
    // The state comes first: before sync is ready the queue may be empty just because nothing has
    // been queued yet.
    game.WaitUntil([] { return Sync().state() == SyncState::SyncPreparedOk; }, "sync ready");
    game.WaitUntil([] { return Sync().UploadQueue().empty(); }, "the queue to empty");
    game.Advance(1);
  }

  static void Connect(GameDriver& game, const QString& account) {
    game.GetStandIns().socialLogin->SetAccount(account, kTestPassword);
    game.OpenPage("ProgressSync_Connect");
    game.Tap("ProgressSync_Connect", "Panel/Group/Connect");
    game.WaitForPageClosed("ProgressSync_Connect");
  }

  // Reads the backend's database directly, past the game's own copy, so it shows what really
  // arrived. The path uses the user who is current at the time of the call; for example,
  // UserData/Coin is looked up below that user's Android node.
  backend::Json CloudValue(const std::string& relative) {
    backend::Database database(server.DataDir());
    return backend::CloudTree(database).Get("Product/Users/" + Sync().CurrentUserId().toStdString() + "/Android/" +
                                            relative);
  }

  /// Plays device A to level 12 with a rich wallet, and connects it to the social account "Anna".
  Progress PlayDeviceA() {
    GameDriver a(Device("a", PlayerAtLevel(12)));
    Settle(a);
    Connect(a, "Anna");
    a.WaitForPage("GameReward");
    a.Tap("GameReward", "ClaimButton");
    a.WaitForPageClosed("GameReward");
    // These come after the connection and its reward, so they must reach the connected account's
    // cloud copy by an ordinary upload. The Settle below waits for that; without it the game could
    // end with writes still queued.
    Player().AddProp(kHint, 4, PropFrom::Shop);
    ThemeManager::Instance().UnlockTheme(kEndlessTheme, /*isJump=*/true);
    Settle(a);
    // The snapshot is taken before the local game is destroyed, so it still reads device A's
    // managers.
    return Progress::Now();
  }

  /// Connects device B to "Anna", which makes it choose between the two copies.
  static void ConnectAndChoose(GameDriver& b, const char* side) {
    // The side is the path of a button on the choice page: EventLeft takes the cloud's copy and
    // EventRight keeps the local one. The caller should have settled the device first, and any
    // snapshot of its own state has to be taken before this call.
    Connect(b, "Anna");
    b.WaitUntil([] { return Sync().AutoShowTipsWindow; }, "the choice");
    // The flag only says that a choice is due; this call opens the window.
    Sync().ShowTipsWindow();  // As the home page does when it refreshes.
    b.Tap("UIWindowTips", "Button");
    b.Tap("ProgressSync_Choose", side);
    b.WaitForPage("ProgressSync_Confirm");
    // The left button confirms the choice, while the right one goes back to the choice page.
    b.Tap("ProgressSync_Confirm", "Panel/ButtonLeft");
    b.WaitForPageClosed("ProgressSync_Choose");
  }
};

TEST_F(TwoDevices, TakingTheCloudsCopyBringsTheProgressBack) {
  const Progress onA = PlayDeviceA();
  // Level ids start at 40000 for level 1, so level 12 is 40011 and level 3 is 40002.
  ASSERT_EQ(onA.level, 40011);

  GameDriver b(Device("b", PlayerAtLevel(3)));
  Settle(b);
  // Read before the choice, to prove below that the coins really changed and did not match by
  // chance.
  const int coinsBefore = Player().GetPropCount(kCoin);
  ConnectAndChoose(b, "Panel/EventLeft/Button");

  EXPECT_EQ(Progress::Now(), onA);
  EXPECT_FALSE(GameDriver::IsOpen("GameReward")) << "the reward is for the first device only";
  EXPECT_NE(Player().GetPropCount(kCoin), coinsBefore);
  Settle(b);
  // Confirming the choice makes this device the owner: the cloud now names B's id instead of A's.
  EXPECT_EQ(CloudValue("PreCheck/Device"), DataManager::Instance().GetString("User_ID").toStdString());
  EXPECT_EQ(CloudValue("UserData/Theme"), backend::Json(onA.themes)) << "the device's themes must not win";

  // Play goes on from the restored copy, and reaches the cloud.
  Player().AddProp(kCoin, 7, PropFrom::Shop);
  Settle(b);
  // If the restored count had not become the base for new changes, the cloud would hold some other
  // sum than A's coins plus 7.
  EXPECT_EQ(CloudValue("UserData/Coin"), onA.coins + 7);
}

/// What the features beside the wallet keep: medals, daily stars, the chest's staged task, frames and icons.
struct Keepsakes {
  int medals = 0;
  int dailyDays = 0;
  bool todaySolved = false;
  int chestId = 0;
  int chestStage = 0;
  int chestDone = 0;
  QString wornFrame;
  // The braces give the state a defined starting value, which the defaulted comparison needs.
  HeadFrameTaskState frameState{};
  int wornIcon = 0;
  HeadIconState iconState{};

  bool operator==(const Keepsakes&) const = default;
  static Keepsakes Now() {
    // The values are matched to the members by position, so a new member has to be added at the
    // same place in both lists.
    return {AchivimentManager::Instance().GetMedalCount(kMedal),
            DailyManager::Instance().CompletedLevelCount(),
            DailyManager::Instance().TodayLevelCompleted(),
            UPlayerPrefs::GetInt("ChestCurrentId"),
            PersonalTreasureChestManager::CurrentProgress(),
            PersonalTreasureChestManager::CurrentProgressLength(),
            DataManager::Instance().GetString(HeadFrameManager::kWornKey),
            HeadFrameManager::Instance().Task(QString::number(kFrame))->taskState,
            GameAuthManager::Instance().GUserProfile().CustomHeadIconId(),
            HeadIconManager::Instance().GetHeadIconInfo(kIcon)->state};
  }
};

// The states are printed as numbers, since the cast turns each enum into its integer value.
void PrintTo(const Keepsakes& k, std::ostream* out) {
  *out << "medals " << k.medals << ", daily days " << k.dailyDays << (k.todaySolved ? " (today)" : "") << ", chest "
       << k.chestId << " stage " << k.chestStage << " done " << k.chestDone << ", frame " << k.wornFrame.toStdString()
       << " state " << static_cast<int>(k.frameState) << ", icon " << k.wornIcon << " state "
       << static_cast<int>(k.iconState);
}

TEST_F(TwoDevices, TakingTheCloudsCopyBringsMedalsDailyStarsTheChestFramesAndIconsBack) {
  // Declared outside the block because it must outlive device A's game, which ends with the block
  // before device B starts. The managers are shared by the whole process, so the two devices are
  // played in turn.
  Keepsakes onA;
  {
    // Starting without a saved chest makes the home page open the first one, so its task begins
    // inside this test.
    GameDriver a(Device(
        "a", PlayerAtLevel(13).Without("chest").With([] { UPlayerPrefs::SetInt(GuideManager::kMedalShowed, 2); })));
    Settle(a);
    // The home page opens the first chest, and introduces it.
    a.Tap("UIPersonalTreasureChestDescription", "CloseButton");
    a.WaitForPageClosed("UIPersonalTreasureChestDescription");
    Connect(a, "Anna");
    a.WaitForPage("GameReward");
    a.Tap("GameReward", "ClaimButton");
    a.WaitForPageClosed("GameReward");

    // The level of the first chest; a level moves its task on, and today's daily puzzle is solved.
    ASSERT_EQ(PersonalTreasureChestManager::Instance().CurrentChestState(), PersonalTreasureChestState::Open);
    BoardPlayer board(a);
    board.StartLevel();
    board.WinLevel();
    // With no progress the chest would look the same on a fresh device, and restoring it would
    // prove nothing.
    ASSERT_GT(PersonalTreasureChestManager::CurrentProgressLength(), 0);
    a.OpenPage("DailyCalendar");
    a.Tap("DailyCalendar", "Panel/Play");
    board.WinLevel();
    ASSERT_TRUE(DailyManager::Instance().TodayLevelCompleted());

    // Rewards that brought a medal and the chips of a frame and of an icon, which the player wears.
    Player().AddProp(kMedal, 2, PropFrom::Achievement);
    // The chips come before the wearing, in the amounts noted at the constants: ten for the frame
    // and six for the icon.
    HeadFrameManager::Instance().ChipTask(QString::number(kFrame), 10, PropFrom::HeadFrame);
    HeadFrameManager::Instance().WearHeadFrame(kFrame);
    HeadIconManager::Instance().GetHeadIconChip(kIcon, 6, PropFrom::Shop);
    HeadIconManager::Instance().WearHeadIcon(kIcon, PropFrom::Shop);
    // The uploads have to be through before the snapshot and the end of this game, or B would be
    // offered an older copy.
    Settle(a);
    onA = Keepsakes::Now();
    // Makes sure that the snapshot holds the medals, the frame and the icon; otherwise B could
    // match it without anything having been restored.
    ASSERT_EQ(onA.medals, 2);
    ASSERT_EQ(onA.wornFrame, QString::number(kFrame));
    ASSERT_EQ(onA.wornIcon, kIcon);
  }

  GameDriver b(Device("b", PlayerAtLevel(3)));
  Settle(b);
  // Taken after B has settled but before it connects, so this is the device's own state.
  const Keepsakes before = Keepsakes::Now();
  // Each of them differs on this device before the choice.
  ASSERT_NE(before.medals, onA.medals);
  ASSERT_NE(before.dailyDays, onA.dailyDays);
  ASSERT_NE(before.chestDone, onA.chestDone);
  ASSERT_NE(before.wornFrame, onA.wornFrame);
  ASSERT_NE(before.wornIcon, onA.wornIcon);
  ConnectAndChoose(b, "Panel/EventLeft/Button");
  // One comparison covers the counts, the chest, and both the worn items and their states, so
  // restoring a worn frame without its state would fail.
  EXPECT_EQ(Keepsakes::Now(), onA);

  // The report of the choice names the cloud's solved days and medals, which the device now holds.
  b.Step();
  const auto rows = backend::Operator(server.DataDir()).ListRows("OverwriteData");
  // Calling back() on an empty list is undefined, so the test has to stop here if no report was
  // written.
  ASSERT_FALSE(rows.empty());
  const Json& report = rows.back().row;
  EXPECT_EQ(JsonText(report, "fbDailyLevel"), DailyManager::Instance().GetCompleteLevelIDs());
  // The medal ids form one text separated by spaces. Empty parts are skipped, so extra spaces do
  // not matter.
  EXPECT_THAT(JsonText(report, "fbBadgeId").split(' ', Qt::SkipEmptyParts), testing::Contains(ToText(kMedal)));

  // They are the device's own from now on.
  b.Restart();
  // After a restart the values have to come from what the device saved, not from what the choice
  // left in memory.
  EXPECT_EQ(Keepsakes::Now(), onA);
}

// The mirror case: the cloud starts with A's level 40011 and must end with B's 40002, although B
// is far behind.
TEST_F(TwoDevices, TakingTheLocalCopyPutsItInTheCloud) {
  PlayDeviceA();

  GameDriver b(Device("b", PlayerAtLevel(3)));
  Settle(b);
  // Has to be taken before the choice, to show that keeping the local copy leaves the device
  // unchanged.
  const Progress onB = Progress::Now();
  ConnectAndChoose(b, "Panel/EventRight/Button");

  EXPECT_EQ(Progress::Now(), onB);
  Settle(b);
  EXPECT_EQ(CloudValue("UserData/Level"), onB.level);
  EXPECT_EQ(CloudValue("UserData/Coin"), onB.coins);
  // The version in the cloud must match the one this device remembers, so that both sides agree on
  // which copy is current.
  EXPECT_EQ(CloudValue("PreCheck/GlobalVersion"), Sync().LocalGlobalVer());
}

/// The text and the colour of one value on a choice page.
struct Shown {
  QString text;
  QString colour;
};

// The colour is returned as text, which lets the test compare colours with each other without
// knowing their values.
Shown ValueOn(const QString& page, const QString& path) {
  const Node label = GameDriver::Find(page, path);
  return {Label(label).Text(), label.Value("color").toString()};
}

// The choice shows both copies side by side, the greater of each pair in red; choosing again writes nothing, and
// the confirmation shows the side that was picked last.
TEST_F(TwoDevices, TheChoicePagesShowBothCopiesAndChoosingAgainWritesNothing) {
  const Progress onA = PlayDeviceA();
  GameDriver b(Device("b", PlayerAtLevel(20)));
  Settle(b);
  // The coins must favour the cloud while the level favours the device, 12 against 20. Red then
  // has to appear once on each side, which a page that always marks one column would fail.
  ASSERT_LT(Player().GetPropCount(kCoin), onA.coins);

  Connect(b, "Anna");
  b.WaitUntil([] { return Sync().AutoShowTipsWindow; }, "the choice");
  // Remembered before the windows open, to show later that looking and going back did not change
  // the owner.
  const backend::Json cloudDevice = CloudValue("PreCheck/Device");
  Sync().ShowTipsWindow();
  b.Tap("UIWindowTips", "Button");
  b.WaitForPage("ProgressSync_Choose");
  // Builds the label's path: EventLeft and Coin give Panel/EventLeft/Text/Coin/Text.
  const auto side = [](const char* column, const char* row) {
    return ValueOn("ProgressSync_Choose", QString("Panel/%1/Text/%2/Text").arg(column, row));
  };
  // The date serves as the sample of the plain colour and the cloud's greater coin count as the
  // sample of red. The check that they differ keeps the comparisons below from passing when
  // everything has one colour.
  const QString black = side("EventLeft", "Date").colour;
  const QString red = side("EventLeft", "Coin").colour;
  EXPECT_NE(red, black);
  EXPECT_EQ(side("EventRight", "Date").colour, black);
  EXPECT_EQ(side("EventLeft", "Level").text, "12");
  EXPECT_EQ(side("EventLeft", "Level").colour, black);
  EXPECT_EQ(side("EventRight", "Level").text, "20");
  EXPECT_EQ(side("EventRight", "Level").colour, red);
  EXPECT_EQ(side("EventLeft", "Coin").text, QString::number(onA.coins));
  EXPECT_EQ(side("EventRight", "Coin").colour, black);

  const auto confirmLevel = [] { return ValueOn("ProgressSync_Confirm", "Panel/TextInfo/Level/Text"); };
  const auto tip = [] { return Label(GameDriver::Find("ProgressSync_Confirm", "Panel/TipText")).Text(); };
  b.Tap("ProgressSync_Choose", "Panel/EventRight/Button");
  b.WaitForPage("ProgressSync_Confirm");
  EXPECT_EQ(confirmLevel().text, "20");
  // The level keeps its red on the confirmation page, as the greater of the two.
  EXPECT_EQ(confirmLevel().colour, red);
  // The tip depends on the side: this text belongs to the local copy, and 70087 below to the
  // cloud's.
  EXPECT_TRUE(tip().contains(LocalLanguage::Item(70088))) << tip().toStdString();
  // Goes back without confirming, so the choice page must still be open underneath.
  b.Tap("ProgressSync_Confirm", "Panel/ButtonRight");
  b.WaitForPageClosed("ProgressSync_Confirm");
  EXPECT_TRUE(GameDriver::IsOpen("ProgressSync_Choose"));
  // Gives a mistaken write the time to reach the cloud; checked at once, it could go unnoticed.
  b.Advance(2);
  EXPECT_EQ(CloudValue("PreCheck/Device"), cloudDevice);
  EXPECT_EQ(CloudValue("UserData/Level"), onA.level);

  b.Tap("ProgressSync_Choose", "Panel/EventLeft/Button");
  b.WaitForPage("ProgressSync_Confirm");
  // The page was filled with 20 a moment ago, so 12 shows that it is filled anew for each pick.
  EXPECT_EQ(confirmLevel().text, "12");
  EXPECT_TRUE(tip().contains(LocalLanguage::Item(70087))) << tip().toStdString();
  b.Tap("ProgressSync_Confirm", "Panel/ButtonLeft");
  b.WaitForPageClosed("ProgressSync_Choose");
  EXPECT_EQ(Progress::Now(), onA);
}

// Level 3 is early enough for the tutorials to matter, so taking such a copy on a level 30 device
// must switch them back on.
TEST_F(TwoDevices, AnEarlyCloudCopyTurnsTheTutorialsOnAgain) {
  {
    GameDriver a(Device("a", PlayerAtLevel(3)));
    Settle(a);
    Connect(a, "Anna");
    Settle(a);
  }
  GameDriver b(Device("b", PlayerAtLevel(30)));
  Settle(b);
  // Switched off by hand, so that the true value checked below can only have been set after this
  // point.
  DataManager::Instance().SetBool("GuideLevelsActive", false);
  ConnectAndChoose(b, "Panel/EventLeft/Button");
  EXPECT_EQ(Player().CurrentLevel, 40002);
  EXPECT_TRUE(DataManager::Instance().GetBool("GuideLevelsActive"));
}

TEST_F(TwoDevices, AnotherDeviceTakingOverStopsThisOneWriting) {
  GameDriver a(Device("a", PlayerAtLevel(12)));
  Settle(a);
  // The baseline is read once the queue is empty; an upload still under way could change it and
  // spoil the comparison at the end.
  const backend::Json coins = CloudValue("UserData/Coin");
  {
    // Changes the owner directly in the database, as a second device would. Device A gets no call
    // from the test and has to notice the change by itself.
    backend::Database database(server.DataDir());
    backend::CloudTree(database).Set(
        "Product/Users/" + Sync().CurrentUserId().toStdString() + "/Android/PreCheck/Device", "other-device");
  }
  a.WaitForPage("UIWindowTips");
  EXPECT_TRUE(GameDriver::Shows(LocalLanguage::Item(kTakeoverText)));
  EXPECT_FALSE(Sync().CanSync());

  // This id has to name the same user as the baseline above, or the comparison would look at
  // another record.
  const QString uid = FirebaseSyncManager::Instance().FirebaseUserId();
  Player().AddProp(kCoin, 50, PropFrom::Shop);
  // Leaves time for an upload to go out, so the unchanged coins mean that the 50 were held back
  // and not merely late.
  a.Advance(2);
  backend::Database database(server.DataDir());
  EXPECT_EQ(backend::CloudTree(database).Get("Product/Users/" + uid.toStdString() + "/Android/UserData/Coin"), coins);
}

TEST_F(TwoDevices, TheTakeoverIsToldOnceAndNotAgainAfterTheNetworkComesBack) {
  GameDriver a(Device("a", PlayerAtLevel(12)));
  Settle(a);
  {
    backend::Database database(server.DataDir());
    backend::CloudTree(database).Set(
        "Product/Users/" + Sync().CurrentUserId().toStdString() + "/Android/PreCheck/Device", "other-device");
  }
  a.WaitForPage("UIWindowTips");
  // The first notice has to be dismissed, so that a window found open at the end can only be a new
  // one.
  a.Tap("UIWindowTips", "Button");
  a.WaitForPageClosed("UIWindowTips");

  a.SetOffline(true);
  // The offline time has to last long enough for the game to notice the cut; coming back then
  // makes it read the owner again.
  a.Advance(3);
  a.SetOffline(false);
  a.Advance(3);
  EXPECT_FALSE(GameDriver::IsOpen("UIWindowTips")) << "the owning device has not changed again";
}

// Choosing changes the owner in the cloud, just as a takeover does, but the new owner is B itself.
// The game has to tell the two apart by the device's id, not by the mere change.
TEST_F(TwoDevices, ConfirmingAChoiceIsNoTakeover) {
  PlayDeviceA();
  GameDriver b(Device("b", PlayerAtLevel(3)));
  Settle(b);
  ConnectAndChoose(b, "Panel/EventLeft/Button");
  // The change of owner may come back from the cloud a little later, so the window's absence is
  // checked after a wait.
  b.Advance(3);
  EXPECT_TRUE(Sync().CanSync());
  EXPECT_FALSE(GameDriver::IsOpen("UIWindowTips"));
}

TEST_F(TwoDevices, NeitherANetworkCutNorAKillLosesWhatTheDeviceHolds) {
  GameDriver a(Device("a", PlayerAtLevel(12)));
  Settle(a);
  Player().AddProp(kCoin, 25, PropFrom::Shop);
  // The coins are added online and the hints offline, so the restart meets one change that could
  // be uploaded and one that could not.
  a.SetOffline(true);
  Player().AddProp(kHint, 2, PropFrom::Shop);
  a.Advance(1);
  const Progress played = Progress::Now();
  a.Restart();
  // Still offline, so the 25 coins and the 2 hints can only come from the device's own storage.
  EXPECT_EQ(Progress::Now(), played);

  a.SetOffline(false);
  a.Restart();
  // Checked before settling, to separate what the device loads at the start from what syncing does
  // to it afterwards.
  EXPECT_EQ(Progress::Now(), played);
  Settle(a);  // Same device and level: it goes on silently.
  EXPECT_EQ(Progress::Now(), played);
}

// The devices never run together. Each plays and joins within its own turn of the loop, and the
// room on the server is what connects them.
TEST_F(TwoDevices, MeetInOneTournamentRoomWhereEachActsOnlyForItself) {
  const QDateTime saturday(QDate(2026, 6, 13), QTime(10, 0), Qt::UTC);  // The weekend tournament runs.
  // The server and the game have separate clocks. Both are set to the same Saturday, the server
  // here and the device through its options, so that they agree that the tournament is running.
  server.SetTime(saturday.toMSecsSinceEpoch());
  for (const QString& name : {"a", "b"}) {
    GameOptions options = Device(name, PlayerAtLevel(40));
    options.date = saturday;
    GameDriver game(options);
    BoardPlayer(game).WinLevelInTheTournament(2);
    // Joining has to finish before the game is destroyed at the end of this turn, or its entry
    // might be missing from the table.
    game.WaitUntil([] { return ChampionshipManager::Instance().HaveJoinChampion(); }, "a room");
  }
  backend::Database database(server.DataDir());
  const std::vector<backend::Json> entries = database.Run("SELECT device, roomId, score FROM tournament_entries");
  // Exactly two rows also means that no device was entered twice. The test stops here otherwise,
  // since the checks below index both rows.
  ASSERT_EQ(entries.size(), 2);
  EXPECT_NE(entries[0]["device"], entries[1]["device"]);
  // Same room but different devices: the second player joined the first one's room as a separate
  // entry, and neither score replaced the other.
  EXPECT_EQ(entries[0]["roomId"], entries[1]["roomId"]);
  EXPECT_GT(entries[0]["score"].get<int>(), 0);
  EXPECT_GT(entries[1]["score"].get<int>(), 0);
}

}  // namespace
}  // namespace zg::test
