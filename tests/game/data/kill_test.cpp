#include <gmock/gmock.h>
#include <sys/prctl.h>

#include <QProcess>
#include <QRandomGenerator>
#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/base/text.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr auto kVictimFolder = "ZG_VICTIM_FOLDER";
constexpr int kEarned = 7;
constexpr int kSpent = 3;

/// What the player has after some number of steps. Each step changes one of these, in turn.
struct Savings {
  int coins = 0;
  int endlessIndex = 0;
  int notes = 0;

  static Savings Now() {
    // The note is long, so that kills also meet the preference file while it is being rewritten.
    return {DataManager::Player().GetBalance(), DataManager::Player().EndlessLevelIndex,
            UPlayerPrefs::GetString("Note").trimmed().toInt()};
  }

  [[nodiscard]] Savings After(int steps) const {
    const auto times = [steps](int turn) { return (steps + 3 - turn) / 4; };
    return {coins + kEarned * times(0) - kSpent * times(1), endlessIndex + times(2), notes + times(3)};
  }

  [[nodiscard]] QString Text() const { return Format("{0} coins, index {1}, note {2}", coins, endlessIndex, notes); }
};

// Prints a mark after each step.
[[noreturn]] void EarnAndSpendForever(const QString& folder) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const GameDriver game({.offline = true, .dataDir = folder});
  PlayerData& player = DataManager::Player();
  const std::array<std::function<void()>, 4> steps = {
      [&] { player.CreditBalance(kEarned, PropFrom::Command); },
      [&] { player.DebitBalance(kSpent); },
      [&] { player.AddEndlessLevelIndex(); },
      [] { UPlayerPrefs::SetString("Note", ToText(Savings::Now().notes + 1).leftJustified(40'000)); },
  };
  while (true) {
    for (const auto& step : steps) {
      step();
      std::putchar('\a');
      std::fflush(stdout);
    }
  }
}

/// Runs this test again in a child process and kills that. Gives the number of steps that the child had completed.
int PlayUntilKilled(const QString& folder) {
  QProcess victim;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kVictimFolder, folder);
  victim.setProcessEnvironment(environment);
  victim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  victim.start("/proc/self/exe", {"--gtest_filter=Kill.*"});

  QByteArray marks;
  const int wanted = QRandomGenerator::global()->bounded(1, 120);
  while (marks.count('\a') < wanted && victim.waitForReadyRead(120'000)) marks += victim.readAll();
  std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(3000)));
  EXPECT_GE(marks.count('\a'), wanted) << marks.toStdString();
  victim.kill();
  victim.waitForFinished();
  EXPECT_EQ(victim.exitCode(), SIGKILL);
  return static_cast<int>((marks + victim.readAll()).count('\a'));
}

TEST(Kill, LosesNothingThatWasEarnedOrSpent) {
  if (qEnvironmentVariableIsSet(kVictimFolder)) EarnAndSpendForever(qEnvironmentVariable(kVictimFolder));

  GameDriver game({.offline = true});
  for (int round = 0; round < 6; ++round) {
    const Savings before = Savings::Now();
    game.Quit();
    const int steps = PlayUntilKilled(game.DataDir());
    game.Start();
    game.FinishLaunch();

    // The step that was under way has happened whole or not at all.
    ASSERT_THAT(Savings::Now().Text(), testing::AnyOf(before.After(steps).Text(), before.After(steps + 1).Text()));
    ASSERT_EQ(DataManager::Instance().LocalSQLite3Operate().SelectColumn("PRAGMA integrity_check"), QVariantList{"ok"});
  }
  EXPECT_THAT(QDir(game.DataDir()).entryList({"*damaged*"}), testing::IsEmpty());
}

}  // namespace
}  // namespace zg::test
