/*
 * Checks what the game reports about play, purchases and errors, and which segment it puts the
 * player in. Tests act through the board or call a reporting class directly, then read back the
 * rows that reached the backend or the events recorded for the other channels. Segment tests read
 * the tag from UserTypeManager after letting time pass or restarting, since attribution answers
 * late and a stored pay band is read at the start. Anything that must be observed from its
 * beginning, such as the order of rows, has to be set up before the level starts.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <array>

#include "app/stand_ins.h"
#include "engine/base/clock.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/level_analy_data.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/analytics/user_type_manager.h"
#include "game/analytics/vld_sdk_manager.h"
#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player_database.h"
#include "game/data/records/user_pay_data.h"
#include "game/data/sql/sqlite3_operate.h"
#include "game/data/u_player_prefs.h"
#include "support/board_player.h"
#include "support/reports.h"

namespace zg::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The tables of the rows sent from now on, in the order of their arrival.
struct RowOrder {
  // Switches on the recording of requests, so it has to be built before the play it should
  // observe. It keeps a reference to the driver and must not outlive it.
  explicit RowOrder(GameDriver& game) : game_(game) { game.Backend().RecordRequests(); }

  QStringList Tables() const {
    QStringList tables;
    for (const backend::Request& request : game_.Backend().Requests("/functions/")) {
      const auto row = request.fields.find("row");
      // The row arrives as JSON text inside a form field, so it is parsed a second time to get at
      // its table. Requests without such a field are passed over.
      if (row != request.fields.end()) tables << QString::fromStdString(backend::Parse(row->second)["table"]);
    }
    return tables;
  }

 private:
  GameDriver& game_;
};

TEST(Analytics, ALevelPlayedWithAPropSendsEntryPropUseAndPassInOrder) {
  GameDriver game(PlayerAtLevel(27).With([] {
    PlayerData& player = DataManager::Player();
    // Adds the difference to bring the stock to exactly 1: a player with 3 gets -2, a player with
    // none gets 1. The row sent after the prop is used can then be expected to report 0 left.
    player.AddProp(ConfigData::HINT_ID1, 1 - player.GetPropCount(ConfigData::HINT_ID1), PropFrom::Unknown);
  }));
  BoardPlayer player(game);
  const RowOrder order(game);
  player.StartLevel();
  // Taken before the first swipe, while all answers are still open, so its size is the level's
  // full number of answers.
  const QStringList answers = BoardPlayer::RemainingAnswers();
  player.SwipeAnswer();
  player.SwipeWrongWord();
  game.Tap("UIGameMenu", "Panel/Props/Root/10002");
  game.Advance(0.8);
  player.WinLevel();
  game.Step();

  const QStringList levelRows = {"LevelEntry", "HintConsumeNew", "LevelPass"};
  QStringList sent = order.Tables();
  // Drops the other tables but keeps the order, so a row that is missing, doubled or out of turn
  // makes the comparison fail.
  sent.removeIf([&](const QString& table) { return !levelRows.contains(table); });
  EXPECT_EQ(sent, levelRows);

  const Json entry = LastReportedRow(game, "LevelEntry");
  const Json hint = LastReportedRow(game, "HintConsumeNew");
  const Json pass = LastReportedRow(game, "LevelPass");
  for (const Json& row : {hint, pass}) EXPECT_EQ(JsonInt(row, "levelNum"), JsonInt(entry, "levelNum"));
  for (const Json& row : {entry, hint, pass}) EXPECT_EQ(JsonText(row, "userType"), "campaign");
  EXPECT_EQ(JsonText(hint, "hintType").toStdString(), "hint11");  // a spyglass from stock
  EXPECT_EQ(JsonInt(hint, "answerRight"), answers.size());
  EXPECT_EQ(JsonInt(hint, "answerFound"), 1);
  EXPECT_EQ(JsonInt(hint, "endurance"), 1);  // the wrong swipe since the last answer
  // The fallback of -1 keeps a missing field from passing as a real 0.
  EXPECT_EQ(JsonInt(hint, "leftHint1", -1), 0);
  EXPECT_EQ(JsonInt(hint, "shuffleal", -1), 0);

  EXPECT_EQ(JsonInt(pass, "customsState"), 1);
  EXPECT_EQ(JsonInt(pass, "answerRight"), answers.size());
  EXPECT_EQ(JsonInt(pass, "AnswerThisTime"), answers.size());
  EXPECT_EQ(JsonInt(pass, "conjunction"), answers.size() + 1);  // and the wrong word
  EXPECT_THAT(answers, Contains(JsonText(pass, "WordMax1")));
  EXPECT_THAT(answers, Contains(JsonText(pass, "WordMax2")));
  EXPECT_GE(JsonInt(pass, "playTimes", -1), 0);
}

TEST(Analytics, EachPropButtonCountsItsUseAndItsPriceForTheLevel) {
  constexpr std::array kProps = {ConfigData::HINT_ID1, ConfigData::SHUFFLE_ID, ConfigData::HINT_ID2};
  GameDriver game(PlayerAtLevel(27).With([&] {
    PlayerData& player = DataManager::Player();
    // One of each in stock is enough for the single use that follows.
    for (const int id : kProps) player.AddProp(id, 1 - player.GetPropCount(id), PropFrom::Unknown);
  }));
  BoardPlayer player(game);
  player.StartLevel();
  int prices = 0;
  for (const int id : kProps) {
    // The prop buttons are nodes named after the prop's id, so the path can be built from the
    // number.
    game.Tap("UIGameMenu", "Panel/Props/Root/" + QString::number(id));
    game.Advance(2);
    prices += DataManager::Instance().GetItemConfig(id)->Price;
  }
  const LevelAnalyData& counters = LevelAnalyData::Instance();
  EXPECT_EQ(counters.UseHint1Count(), 1);
  EXPECT_EQ(counters.UseShuffCount(), 1);
  EXPECT_EQ(counters.UseHint2Count(), 1);
  // The counter adds up the prices of the props used, even though each of them was taken from
  // stock here.
  EXPECT_EQ(counters.TotalSpendCoin(), prices);
}

TEST(Analytics, RowsNameTheSceneThatTheHomePageAndTheLevelStartMark) {
  GameDriver game(PlayerAtLevel(4));
  game.WaitForPage("UIHomePage");
  // Sent before the level starts, because the scene named in a row is the one marked last.
  BQAnalyReport::PutBlackSpot("Wort");
  EXPECT_EQ(JsonText(LastReportedRow(game, "BlackSpot"), "sceneName"), "login");
  BoardPlayer player(game);
  player.StartLevel();
  game.Step();
  EXPECT_EQ(JsonText(LastReportedRow(game, "LevelEntry"), "sceneName"), "normal");
}

TEST(Analytics, AnInstallFromACampaignGetsItsSegmentAfterTheAttributionAnswers) {
  // The segment's name is found inside a longer campaign name: sommer_highiap_de gives highiap,
  // and user_free_test gives user_free.
  for (const auto& [campaign, tag] : {std::pair{"sommer_highiap_de", PlayerTag::highiap},
                                      {"user_free_test", PlayerTag::user_free},
                                      {"", PlayerTag::campaign}}) {
    GameOptions options;
    options.settings.installCampaign = campaign;
    GameDriver game(std::move(options));
    // The attribution answers some time after the launch, so the tag is not read until that time
    // has passed.
    game.Advance(31);
    EXPECT_EQ(UserTypeManager::Instance().GetUserTag(), tag) << campaign;
  }
}

TEST(Analytics, AttributionThatIsNoJsonObjectIsLoggedAndDropped) {
  // Stops before the launch is finished, so that the attribution data can be replaced before the
  // game asks for it.
  GameDriver game({.stopAtLaunchScreen = true});
  // This is valid JSON, but an array and not an object. It contains the word highiap, so a reader
  // that merely searched the text would give the wrong segment below.
  game.GetStandIns().attribution->SetConversionData("[\"sommer_highiap\"]");
  game.FinishLaunch();
  game.Advance(31);
  EXPECT_EQ(UserTypeManager::Instance().GetUserTag(), PlayerTag::campaign);
  EXPECT_THAT(game.Errors().filter("The attribution data is no JSON object"), testing::SizeIs(1));
  EXPECT_EQ(game.GetStandIns().dataSdk->GetAttributionData("appsflyer"), "");
}

TEST(Analytics, AStoredPayBandThatIsNoTagCountsAsPayLow) {
  GameDriver game(PlayerAtLevel(6));
  PlayerBehaiverData::Instance().UserBuy("coins_small", 499);
  game.Restart();
  ASSERT_EQ(UserTypeManager::Instance().GetUserTag(), PlayerTag::pay_low);
  // Overwrites the stored band with a word that names no tag; the restart that follows makes the
  // game read it.
  UPlayerPrefs::SetString("FSMUserPayTag", "pay_gold");
  game.Restart();
  EXPECT_EQ(UserTypeManager::Instance().GetUserTag(), PlayerTag::pay_low);
  // The error has to name the bad value, so the fallback to pay_low does not go unnoticed.
  EXPECT_THAT(game.Errors().filter("pay_gold"), testing::Not(testing::IsEmpty()));
}

TEST(Analytics, APurchaseMovesThePlayerToAPayBandThatSurvivesARestart) {
  GameDriver game(PlayerAtLevel(6));
  game.Advance(31);
  // Relies on the order of the tags: those of players who have not paid come before pay_low.
  ASSERT_LT(UserTypeManager::Instance().GetUserTag(), PlayerTag::pay_low);
  // 2499 leads to pay_mid, whereas the 499 of the test above leads to pay_low.
  PlayerBehaiverData::Instance().UserBuy("coins_medium", 2499);
  game.Restart();
  game.WaitForPage("UIHomePage");
  EXPECT_EQ(UserTypeManager::Instance().GetUserTag(), PlayerTag::pay_mid);
  game.Restart(3600);
  // Gives the attribution time to answer again after the restart; its answer must not replace the
  // pay band.
  game.Advance(31);
  EXPECT_EQ(UserTypeManager::Instance().GetUserTag(), PlayerTag::pay_mid);
}

// An older installation kept its purchases in another table, which the game reads but never writes.
TEST(Analytics, PurchasesOfAnOlderInstallationCountTowardsThePayBand) {
  GameDriver game(PlayerAtLevel(6));
  // The game has to let go of its database before the test opens the same file to write to it.
  game.Quit();
  {
    // Lives in a block of its own, so that this connection is closed before the game starts and
    // reads the file.
    SQLite3Operate old(QDir(game.DataDir()).filePath(PlayerDatabase::kFileName), SQLite3OpenFlags::ReadWriteCreate);
    ASSERT_TRUE(old.CreateTable<UserPayData>(false));
    UserPayData purchase("coins_medium", 2499, "shop");
    purchase.SetIndex(1);
    purchase.PayTime = "2025-11-02";
    ASSERT_TRUE(old.InsertT(purchase));
  }
  game.Start();
  game.FinishLaunch();
  game.WaitForPage("UIHomePage");
  EXPECT_TRUE(PlayerBehaiverData::Instance().PlayerHasPay());
  // The purchase was written by the test alone, so this sum can come from nowhere but the older
  // table.
  EXPECT_EQ(PlayerBehaiverData::Instance().PlayerCost(), 2499);
  EXPECT_EQ(UserTypeManager::Instance().GetUserTag(), PlayerTag::pay_mid);
}

TEST(Analytics, MilestonesReachTheChannelsThatTheirRowsSelect) {
  GameDriver game;
  BoardPlayer player(game);
  player.StartLevel();
  player.WinLevel();
  game.Advance(3);
  // level_1_finish goes to every channel; level_2_enter only to Firebase.
  EXPECT_THAT(FirebaseEvents(), Contains("level_1_finish"));
  EXPECT_THAT(AppsFlyerEvents(), Contains("level_1_finish"));
  EXPECT_THAT(FacebookEvents(), Contains("level_1_finish"));
  // The first level has been won, so this starts the second one and sends level_2_enter.
  player.StartLevel();
  game.Advance(1);
  EXPECT_THAT(FirebaseEvents(), Contains("level_2_enter"));
  EXPECT_THAT(AppsFlyerEvents(), Not(Contains("level_2_enter")));
  EXPECT_THAT(FacebookEvents(), Not(Contains("level_2_enter")));
}

TEST(Analytics, BiEventsCarryTheirExactJson) {
  GameDriver game(PlayerAtLevel(3));
  // The key a is given twice: the later value 2 wins and the key appears once in the result. The
  // umlaut is sent as an escape, so the text stays plain ASCII.
  VLDSdkManager::Instance().LogCustom("Stufe", "Stufe", {{"a", "1"}, {"wort", "Bär"}, {"a", "2"}});
  VLDSdkManager::Instance().LogCustom("leer", "leer");
  const QStringList events = BiEvents();
  ASSERT_GE(events.size(), 2);
  // Counted from the end, because the launch may have sent events of its own before these two.
  EXPECT_EQ(events.at(events.size() - 2), R"({"id":"Stufe","name":"Stufe","params":{"a":"2","wort":"B\u00e4r"}})");
  // Without parameters the params key is left out altogether instead of being sent as an empty
  // object.
  EXPECT_EQ(events.last(), R"({"id":"leer","name":"leer"})");
}

TEST(Analytics, ALoggedExceptionBecomesAnErrorRow) {
  GameDriver game(PlayerAtLevel(3));
  Log::Exception(std::runtime_error("Kaputte Kachel"));
  game.TakeFaults();
  // The table's name comes from the settings in force, so the test holds whatever name they give.
  const Json row = LastReportedRow(game, Settings::Current().errorLogTable);
  EXPECT_THAT(DumpJson(row).toStdString(), testing::HasSubstr("Kaputte Kachel"));
}

TEST(Analytics, WithTheServerDownNoCallerFailsOrWaits) {
  GameDriver game(PlayerAtLevel(4));
  // Set once the game is running, so the launch itself still had a server that answers.
  game.Backend().faults().Set(backend::Fault::Silent);
  BoardPlayer player(game);
  // Real time, not game time: the test is about a caller being blocked, which the game's own clock
  // might not show.
  const double before = Time::Real();
  player.StartLevel();
  // Read before the win, since winning moves the player on and the check below expects exactly one
  // level more.
  const int level = CommonMethod::GetCurrentLevelNumber();
  player.WinLevel();
  Log::Exception(std::runtime_error("Noch eine"));
  VLDSdkManager::Instance().LogCustom("offline", "offline");
  game.TakeFaults();
  EXPECT_LT(Time::Real() - before, 20);  // A held row would hold the level for a minute.
  EXPECT_EQ(CommonMethod::GetLatestLevelNumber(), level + 1);
  EXPECT_EQ(BiEvents().last(), R"({"id":"offline","name":"offline"})");
}

}  // namespace
}  // namespace zg::test
