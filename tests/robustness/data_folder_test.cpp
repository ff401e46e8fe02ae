#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "backend/state/database.h"
#include "engine/base/clock.h"
#include "engine/base/engine_log.h"
#include "engine/base/json.h"
#include "engine/scene/scene.h"
#include "game/core/common_method.h"
#include "game/core/g_application.h"
#include "game/core/game_manager.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/u_player_prefs.h"
#include "game/ui/page_base.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"
#include "support/full_disk.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr int kCoin = 10010;

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

/// Waits for the message box about the player's files, checks its title, and closes it.
void ExpectNotice(GameDriver& game, const QString& title) {
  game.WaitForPage("UIWindowTips");
  EXPECT_TRUE(GameDriver::Shows(title));
  game.Tap("UIWindowTips", "Button");
  game.WaitForPageClosed("UIWindowTips");
}

TEST(DataFolder, ADamagedDatabaseIsKeptAsItWasAndThePlayerIsTold) {
  GameDriver game(PlayerAtLevel(12));
  game.Quit();
  const QString database = QDir(game.DataDir()).filePath("Dynamic.db");
  QByteArray damaged = ReadFile(database);
  ASSERT_GT(damaged.size(), 100);
  damaged.replace(0, 100, QByteArray(100, 'x'));  // no longer a database's header
  WriteFile(database, damaged);

  game.Start();
  game.FinishLaunch();
  ExpectNotice(game, "Spielstand beschädigt");
  EXPECT_EQ(ReadFile(database + ".damaged-1"), damaged);
  BoardPlayer player(game);
  player.StartLevel();
  player.SwipeAnswer();

  // Told once: the next start finds the new database sound.
  game.Restart();
  game.Advance(12);
  EXPECT_FALSE(GameDriver::IsOpen("UIWindowTips"));
}

TEST(DataFolder, ADamagedPreferenceFileKeepsWhatIsReadableAndThePlayerIsTold) {
  GameDriver game(PlayerAtLevel(12));
  UPlayerPrefs::SetString("Probe", "kept");
  UPlayerPrefs::Save();
  game.Quit();
  const QString file = QDir(game.DataDir()).filePath("preferences.jsonl");
  WriteFile(file, ReadFile(file) + "{\"broken\": \n{\"Later\":\"also kept\"}\n");

  game.Start();
  game.FinishLaunch();
  ExpectNotice(game, "Einstellungen beschädigt");
  EXPECT_EQ(UPlayerPrefs::GetString("Probe"), "kept");
  EXPECT_EQ(UPlayerPrefs::GetString("Later"), "also kept");
  EXPECT_EQ(QDir(game.DataDir()).entryList({"preferences.jsonl.damaged-*"}).size(), 1);
}

TEST(DataFolder, AFullDiskIsToldAndWhatWasSavedBeforeIsKept) {
  GameDriver game(PlayerAtLevel(12));
  BoardPlayer player(game);
  player.StartLevel();
  player.WinLevel();
  const int saved = CommonMethod::GetLatestLevelNumber();
  player.StartLevel();
  {
    const FullDisk full;
    DataManager::Player().AddProp(kCoin, 10, PropFrom::Shop);
    UPlayerPrefs::SetString("Probe", "unsaved");
    UPlayerPrefs::Save();
    ExpectNotice(game, "Speicher voll");
    player.SwipeAnswer();  // play goes on
    player.SwipeAnswer();
    game.Quit();
  }

  game.Start();
  game.FinishLaunch();
  EXPECT_EQ(CommonMethod::GetLatestLevelNumber(), saved);
  EXPECT_TRUE(QDir(game.DataDir()).entryList({"*.damaged-*"}).isEmpty());
  game.Advance(12);
  EXPECT_FALSE(GameDriver::IsOpen("UIWindowTips"));
  player.StartLevel();
  player.WinLevel();
  EXPECT_EQ(CommonMethod::GetLatestLevelNumber(), saved + 1);
}

TEST(DataFolder, AFullDiskLeavesThePreferenceFileAsItWas) {
  GameDriver game(PlayerAtLevel(12));
  BoardPlayer player(game);
  player.StartLevel();
  player.SwipeAnswer();
  const QStringList remaining = BoardPlayer::RemainingAnswers();
  UPlayerPrefs::Save();
  const QString file = QDir(game.DataDir()).filePath("preferences.jsonl");
  const QByteArray before = ReadFile(file);
  ASSERT_FALSE(before.isEmpty());

  int failuresLogged = 0;
  const Mortal listener;
  EngineLog::Listen(&listener, [&](LogLevel, const QString& message) {
    if (message.contains("preferences.jsonl")) ++failuresLogged;
  });
  {
    // Room for the start of a file, and not for the preferences.
    const FullDisk full(100);
    for (int save = 0; save < 5; ++save) {
      UPlayerPrefs::SetInt("Probe", save);  // the first save appends, the ones after it rewrite the file
      EXPECT_EQ(ReadFile(file), before) << save;
    }
    ExpectNotice(game, "Speicher voll");
    game.Quit();
    EXPECT_EQ(ReadFile(file), before);
  }
  EXPECT_EQ(failuresLogged, 1);
  EXPECT_EQ(QDir(game.DataDir()).entryList({"preferences.jsonl*"}, QDir::Files | QDir::Hidden),
            QStringList{"preferences.jsonl"});

  game.Start();
  game.FinishLaunch();
  player.StartLevel();
  EXPECT_THAT(BoardPlayer::RemainingAnswers(), testing::UnorderedElementsAreArray(remaining));
}

/// Answers what pops up over the home page, after a page over it has closed, until two seconds pass quietly.
QStringList UncoverTheHomePage(GameDriver& game) {
  game.Tap("UIHomePage", "ThemeButton");
  game.WaitForPage("UITheme");
  game.Tap("UITheme", "CloseButton");
  game.WaitForPageClosed("UITheme");
  QStringList shown;
  for (double quiet = 0; quiet < 2 && shown.size() < 5;) {
    const PageBase* top = PageManager::Instance().GetCurrentPage();
    if (!top || top->Name() == "UIHomePage" || !top->IsOpened()) {
      game.Advance(0.1);
      quiet += 0.1;
      continue;
    }
    const QString name = top->Name();
    shown << name;
    const Node claim = top->node().FindDescendant("ClaimButton");
    game.Tap(name, name == "UIWindowTips"               ? "Button"
                   : claim && GameDriver::CanTap(claim) ? "ClaimButton"
                                                        : "CloseButton");
    game.WaitForPageClosed(name);
    quiet = 0;
  }
  return shown;
}

TEST(DataFolder, OnAFullDiskWhatThePlayerHasSeenHoldsForTheRun) {
  GameDriver game(PlayerAtLevel(25));
  game.WaitForPage("UIHomePage");
  const FullDisk full;
  // The journal of the player's database has room left from before, which other writes use up.
  for (int i = 0; i < 2000; ++i) DataManager::Instance().SetString(QString("Filler %1").arg(i), QString(2000, 'f'));
  // A new wheel begins while the disk is full: it introduces itself once, unsaved as all that is.
  const QDateTime nextWheel(QDate(2026, 6, 22), QTime(10, 0), QTimeZone::utc());
  DeviceClock::Set(nextWheel);
  game.SetBackendTime(nextWheel);
  GameManager::Instance().UpdateTimeStamp(nextWheel.toMSecsSinceEpoch());
  UPlayerPrefs::SetString("LastSignTime", nextWheel.date().toString("MM/dd/yyyy"));  // the day's gift is taken
  EXPECT_THAT(UncoverTheHomePage(game), testing::Contains("UIWheelBegin"));
  EXPECT_THAT(UncoverTheHomePage(game), testing::Not(testing::Contains("UIWheelBegin")));
}

TEST(DataFolder, ADamagedBackendDatabaseIsSetAsideAndTheBackendServesAfresh) {
  const QTemporaryDir folder;
  const QString database = folder.filePath("backend/backend.db");
  {
    GameDriver game(GameOptions{.state = PlayerAtLevel(12), .dataDir = folder.path()});
  }
  QByteArray damaged = ReadFile(database);
  ASSERT_GT(damaged.size(), 3 * 4096);
  for (qsizetype at = 4096; at < damaged.size(); ++at) damaged[at] = static_cast<char>(at * 7);  // all but its header
  WriteFile(database, damaged);

  GameDriver game(GameOptions{.dataDir = folder.path()});
  BoardPlayer player(game);
  player.StartLevel();
  player.WinLevel();
  EXPECT_TRUE(ReadFile(database + ".damaged-1") == damaged);  // as it was, and not printed
  // What the game sent went into the new database.
  backend::Database fresh(game.Backend().DataDir());
  EXPECT_EQ(fresh.Value("SELECT COUNT(*) FROM players"), 1);
}

TEST(DataFolder, HostileSizesAreRefusedAsDamageAndPlayGoesOn) {
  GameDriver game(PlayerAtLevel(12));
  BoardPlayer player(game);
  player.StartLevel();
  const QStringList answers = BoardPlayer::RemainingAnswers();
  player.SwipeAnswer();
  // A save of more tiles than a board holds, as a foreign hand may leave it.
  Json save = ParseJson(UPlayerPrefs::GetString("NormalArchiveProgress")).value();
  const Json cell = save["cellsData"][0];
  for (int i = 0; i < 2'000; ++i) save["cellsData"].push_back(cell);
  UPlayerPrefs::SetString("NormalArchiveProgress", DumpJson(save));
  UPlayerPrefs::SetString("Probe", "kept");
  game.Quit();
  // And a line far longer than any of the store's, amid sound ones.
  const QString file = QDir(game.DataDir()).filePath("preferences.jsonl");
  WriteFile(file, ReadFile(file) + "{\"Huge\":\"" + QByteArray(16 << 20, 'h') + "\"}\n{\"Later\":\"also kept\"}\n");

  game.Start();
  game.FinishLaunch();
  ExpectNotice(game, "Einstellungen beschädigt");
  EXPECT_EQ(UPlayerPrefs::GetString("Probe"), "kept");
  EXPECT_EQ(UPlayerPrefs::GetString("Later"), "also kept");
  EXPECT_FALSE(UPlayerPrefs::HasKey("Huge"));
  player.StartLevel();
  EXPECT_THAT(BoardPlayer::RemainingAnswers(), testing::UnorderedElementsAreArray(answers));  // afresh
  player.WinLevel();
}

TEST(DataFolder, AFreshFolderWithoutRoomForTheTablesSaysWhyTheGameCannotStart) {
  const QTemporaryDir folder;
  StageDriver::TheStage();  // Qt's script engine needs room in memory files of its own
  {
    const FullDisk full(1 << 20);  // less than the lexicon needs
    GameDriver game(GameOptions{.dataDir = folder.path(), .stopAtLaunchScreen = true});
    game.TapWhenReady([] { return Scene::Root().Find("Game/LaunchScreen/UICanvas/UIPrivacyNotice/Panel/Enter"); });
    game.WaitUntil([] { return GameDriver::Shows("MB freien Speicher"); }, "the notice that the game cannot start");
    game.Advance(5);
    EXPECT_TRUE(GameDriver::Shows("MB freien Speicher"));
    EXPECT_FALSE(GApplication::Initialized());
    EXPECT_EQ(QDir(folder.path()).entryList({"*.part"}, QDir::Files | QDir::Hidden), QStringList());
    game.Quit();
  }
  // With room again, the same folder starts.
  GameDriver game(GameOptions{.dataDir = folder.path()});
  BoardPlayer player(game);
  player.StartLevel();
  player.SwipeAnswer();
}

}  // namespace
}  // namespace zg::test
