#include "goals.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <iostream>
#include <map>
#include <vector>

#include "backend_load.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/scene/stage.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/data/config/level_tables.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/home/themes/theme_manager.h"
#include "probe.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::bench {
namespace {

using test::BoardPlayer;
using test::GameDriver;
using test::PlayerAtLevel;
using test::SavedState;
using test::StageDriver;

using Figures = std::map<QString, double>;

constexpr int kRuns = 5;               // Of each process; the median of each figure counts.
constexpr double kLaunchBarMs = 1000;  // The launch bar takes at least this long to fill.
constexpr int kReturningPlayerLevel = 60;
constexpr int kBusyLevel = 500;  // Its board is full.
constexpr int kEarlyLevel = 50;
constexpr int kLongStillSeconds = 20;

// The processes

/// Plays a few answers of a level headless, and reports the peak memory.
int RunLevel(int levelNumber) {
  GameDriver game({.state = PlayerAtLevel(levelNumber), .offline = true});
  BoardPlayer player(game);
  player.StartLevel();
  for (int i = 0; i < 3; ++i) player.SwipeAnswer();
  game.Advance(1);
  (void)StageDriver::TheStage().Window().grabWindow();
  probe::Report("peak_mb", probe::PeakMegabytes());
  return 0;
}

QString ProgramDir() { return QFileInfo("/proc/self/exe").canonicalPath(); }

/// Starts a process on the software renderer and the offscreen platform, or on a display of its own (a virtual
/// frame buffer, as a desktop's), and reads its figures. Times that it reports become milliseconds since its start.
Figures Run(const QString& program, const QStringList& arguments, bool onDisplay = false) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", onDisplay ? "xcb" : "offscreen");
  environment.insert("QT_QUICK_BACKEND", "software");
  environment.insert("QSG_RENDER_LOOP", "basic");
  // This process's own headless stage turns the QML disk cache off; the game's window keeps one, as for a player.
  environment.remove("QML_DISABLE_DISK_CACHE");
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const double start = probe::MonotonicMs();
  if (onDisplay) {
    if (QStandardPaths::findExecutable("xvfb-run").isEmpty()) throw std::runtime_error("xvfb-run is missing");
    process.start("xvfb-run",
                  QStringList{"-a", "-s", "-screen 0 1280x1024x24", ProgramDir() + '/' + program} + arguments);
  } else {
    process.start(ProgramDir() + '/' + program, arguments);
  }
  if (!process.waitForFinished(120'000) || process.exitCode() != 0) {
    throw std::runtime_error(Format("{0} {1} failed", program, arguments.join(' ')).toStdString());
  }
  Figures figures;
  for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
    const QStringList parts = line.split(' ');
    if (parts.size() != 2) continue;
    double value = parts[1].toDouble();
    if (parts[0].endsWith("_at_ms")) value -= start;
    figures[parts[0]] = value;
  }
  return figures;
}

/// The median of each figure over a few runs of each program, taken in turn so that both meet the same load.
std::vector<Figures> RunSideBySide(const std::vector<std::pair<QString, QStringList>>& programs) {
  std::vector<std::map<QString, std::vector<double>>> values(programs.size());
  for (int run = 0; run < kRuns; ++run) {
    for (std::size_t i = 0; i < programs.size(); ++i) {
      for (const auto& [name, value] : Run(programs[i].first, programs[i].second)) values[i][name].push_back(value);
    }
  }
  std::vector<Figures> medians(programs.size());
  for (std::size_t i = 0; i < programs.size(); ++i) {
    for (auto& [name, list] : values[i]) {
      std::ranges::sort(list);
      medians[i][name] = list[list.size() / 2];
    }
  }
  return medians;
}

/// Grants the theme of that name (its `BgName`, as in UI/Theme/BgEffect/) and puts it in use.
void UseTheme(const QString& name) {
  for (const ThemeConfig& theme : DataManager::Instance().SelectConfigArrayT<ThemeConfig>()) {
    if (theme.BgName != name) continue;
    ThemeManager::Instance().UnlockTheme(theme.Id, /*isJump=*/true);
    ThemeManager::Instance().SetCurrentUseTheme(theme.Id, /*switchByUser=*/false);
    return;
  }
  throw std::runtime_error(Format("There is no theme '{0}'.", name).toStdString());
}

/// A data folder with a returning player, for the game's process; an empty theme keeps the one of the level.
void MakeReturningPlayer(const QString& dataDir, const QString& theme = {}) {
  SavedState state = PlayerAtLevel(kReturningPlayerLevel);
  if (!theme.isEmpty()) state = state.With([theme] { UseTheme(theme); });
  // On today's date, so that no pop-up of a new day covers the home page.
  const GameDriver game({.state = state,
                         .dataDir = dataDir,
                         .date = QDateTime::currentDateTimeUtc(),
                         .zone = QTimeZone::systemTimeZone()});
}

// Frames

struct FrameFigures {
  double logicMs = 0;  ///< A frame's update, QML's animations and layout included, at the 99th percentile.
  double wholeMs = 0;  ///< The same with drawing the frame.
  int tiles = 0;
};

double Percentile99(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() * 99 / 100];
}

/// Starts a level with a full board and finds some answers: the tiles fall in, the found letters fly to their
/// place and the tiles above fall into the gap. Each frame is drawn, as the window would.
FrameFigures MeasureBusyFrames() {
  GameDriver game({.state = PlayerAtLevel(kBusyLevel), .offline = true});
  QQuickWindow& window = StageDriver::TheStage().Window();
  std::vector<double> logic;
  std::vector<double> whole;
  const auto timeFrame = [&] {
    const double start = probe::MonotonicMs();
    game.Step();
    const double updated = probe::MonotonicMs();
    (void)window.grabWindow();
    logic.push_back(updated - start);
    whole.push_back(probe::MonotonicMs() - start);
  };

  const auto row = DataManager::Instance().LevelCfgSQL().SelectTbyId<LevelConfig>(DataManager::Player().CurrentLevel);
  if (!row) throw std::runtime_error("The busy level is missing.");
  DataManager::Player().PlayLevel = row->Id;
  GameSceneController::Instance().InitLevel(*row, !GameDriver::IsOpen("UIGameMenu"), false);
  for (int frame = 0; frame < 300 && !BoardPlayer::IsPlayable(); ++frame) timeFrame();
  BoardPlayer player(game);
  const int tiles = static_cast<int>(BoardPlayer::Board().Tiles().AllCells().size());
  for (int answer = 0; answer < 3; ++answer) {
    player.SwipeAnswer();
    for (int frame = 0; frame < Time::kFrameRate * 1.5; ++frame) timeFrame();
  }
  return {.logicMs = Percentile99(logic), .wholeMs = Percentile99(whole), .tiles = tiles};
}

// The table

struct Goal {
  QString what;
  double figure;
  QString unit;
  QString against;  ///< What the figure is compared with.
  double reference;
  bool met;
  QString rule;
};

QString Number(double value) { return QString::number(value, 'f', value < 10 ? 2 : 1); }

void Print(const std::vector<Goal>& goals) {
  std::cout << "\nSpeed goals (software renderer, 540 x 960, offscreen; each process run " << kRuns
            << " times, medians; on a display: a virtual frame buffer, one run; the backend alone on loopback, with "
               "signed-in clients)\n";
  for (const Goal& goal : goals) {
    const QString ratio = goal.reference > 0.05 ? "x" + QString::number(goal.figure / goal.reference, 'f', 2) : "-";
    const QString line =
        Format("{0} {1} {2}   {3} {4} {5}   {6} {7}   {8}", goal.what.leftJustified(34),
               Number(goal.figure).rightJustified(8), goal.unit.leftJustified(3), goal.against.leftJustified(12),
               (goal.reference > 0 ? Number(goal.reference) : QString()).rightJustified(7),
               (goal.reference > 0 ? goal.unit : QString()).leftJustified(3), ratio.rightJustified(6),
               goal.rule.leftJustified(18), goal.met ? "met" : "MISSED");
    std::cout << line.toStdString() << '\n';
  }
}

}  // namespace

bool MeasureGoals() {
  const QTemporaryDir dataDir;
  MakeReturningPlayer(dataDir.path());
  const FrameFigures frames = MeasureBusyFrames();
  const std::vector<Figures> runs =
      RunSideBySide({{"zeilgrund-bare-window", {}}, {"zeilgrund-game-probe", {dataDir.path()}}});
  const Figures& bare = runs[0];
  const Figures& game = runs[1];
  // Once each, in turn: long enough that the figure is steady.
  const QStringList stillFor{"--still", ToText(kLongStillSeconds)};
  const Figures bareOnDisplay = Run("zeilgrund-bare-window", stillFor, /*onDisplay=*/true);
  const Figures gameOnDisplay = Run("zeilgrund-game-probe", QStringList{dataDir.path()} + stillFor, /*onDisplay=*/true);
  const Figures early = Run("zeilgrund-bench", {"--probe", "level", ToText(kEarlyLevel)});
  const Figures late = Run("zeilgrund-bench", {"--probe", "level", ToText(kBusyLevel)});

  const double bareFrame = bare.at("frame_p99_ms");
  const double firstFrame = game.at("first_frame_at_ms");
  const double bareFirstFrame = bare.at("first_frame_at_ms");
  const double playable = game.at("playable_at_ms");
  const double peak = game.at("peak_mb");
  const double barePeak = bare.at("peak_mb");
  const double still = game.at("still_cpu_percent");
  const double minimised = game.at("minimised_cpu_percent");
  const double stillOnDisplay = gameOnDisplay.at("still_display_cpu_percent");
  const LoadGoals backend = MeasureLoadGoals();
  const std::vector<Goal> goals = {
      {"first frame", firstFrame, "ms", "bare window", bareFirstFrame, firstFrame <= 2 * bareFirstFrame, "<= x2"},
      {"playable", playable, "ms", "bare window", bareFirstFrame, playable <= kLaunchBarMs + 300, "<= 1300 ms"},
      {Format("game logic, p99 ({0} tiles)", frames.tiles), frames.logicMs, "ms", "bare frame", bareFrame,
       frames.logicMs < 1, "< 1 ms"},
      {"whole frame, p99", frames.wholeMs, "ms", "bare frame", bareFrame, frames.wholeMs < 1000 / 60.0, "< 16.7 ms"},
      {"peak memory", peak, "MB", "bare window", barePeak, peak <= 3 * barePeak, "<= x3"},
      {Format("peak memory, level {0}", kBusyLevel), late.at("peak_mb"), "MB", Format("level {0}", kEarlyLevel),
       early.at("peak_mb"), late.at("peak_mb") <= 1.05 * early.at("peak_mb"), "<= x1.05"},
      {"still home page, CPU", still, "%", "bare window", bare.at("still_cpu_percent"), still < 5, "< 5 %"},
      {"minimised, CPU", minimised, "%", "bare window", bare.at("minimised_cpu_percent"), minimised < 1, "< 1 %"},
      {Format("still home page, {0} s on a display", kLongStillSeconds), stillOnDisplay, "%", "bare window",
       bareOnDisplay.at("still_display_cpu_percent"), stillOnDisplay < 1.5, "< 1.5 %"},
      {"rank list, 100,000 players", backend.rankListMs, "ms", "login", backend.loginMs,
       backend.rankListMs <= 3 * backend.loginMs, "<= x3"},
      {"p99 of every endpoint, 32 clients", backend.worstP99Ms, "ms", QString::fromStdString(backend.worstEndpoint), 0,
       backend.worstP99Ms < 50, "< 50 ms"},
  };
  Print(goals);
  std::cout << Format(
                   "On the display the still home page drew {0} frames a second in {1} steps of its loop; the "
                   "bare window drew {2}.\n",
                   Number(gameOnDisplay.at("still_display_frames_per_second")),
                   Number(gameOnDisplay.at("still_display_ticks_per_second")),
                   Number(bareOnDisplay.at("still_display_frames_per_second")))
                   .toStdString();
  return std::ranges::all_of(goals, &Goal::met);
}

int RunProbe(const QString& name, const QString& argument, const QString& extra) {
  if (name == "level") return RunLevel(argument.toInt());
  if (name == "player") {  // For measuring or profiling the game's process by hand, on a theme of one's choice.
    MakeReturningPlayer(argument, extra);
    return 0;
  }
  std::cerr << "zeilgrund-bench: there is no probe '" << name.toStdString() << "'\n";
  return 2;
}

}  // namespace zg::bench
