#include <gmock/gmock.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <csignal>

#include "game/core/common_method.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/u_player_prefs.h"
#include "support/board_player.h"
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

/// The disk is full while it lives: no file of the process may grow, as `ulimit -f` makes it.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);  // a write then fails, instead of ending the process
    rlimit none = before_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit before_{};
  void (*previous_)(int) = nullptr;
};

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

}  // namespace
}  // namespace zg::test
