// Plays the first levels of a new game with the real mouse, on the display there is. The driver steps the game's
// clock and reads its pages; xdotool moves and presses the pointer, so every press travels through the display
// server as a player's would. Each next-level button is pressed in the frame that first draws it, and must lead on.
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <cstdlib>
#include <iostream>

#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/board/view/tile_grid.h"
#include "game/core/common_method.h"
#include "game/ui/page_base.h"
#include "game/ui/page_manager.h"
#include "support/board_player.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr int kLevels = 3;
constexpr double kMostSecondsALevel = 120;  ///< of game time
/// What the player taps on a page that asks for an answer, in the order of preference: take what is offered, go on.
const QStringList kAnswers{"ClaimButton", "Next", "Done", "Thanks", "Button", "CloseButton"};

/// The pointer of the display, over the game's window.
class RealMouse {
 public:
  explicit RealMouse(GameDriver& game) : game_(game) {
    window_ = Run({"search", "--sync", "--onlyvisible", "--name", "^Zeil Grund$"}).section('\n', 0, 0);
    if (window_.isEmpty()) throw DriverError("The game's window is not on the display");
  }

  void Click(Vec2 world) {
    MoveTo(world);
    Run({"click", "1"});
    game_.Step(3);
  }

  /// Presses at the first point, passes through the others and lets go, a few frames a leg.
  void Swipe(const std::vector<Vec2>& points) {
    MoveTo(points.front());
    Run({"mousedown", "1"});
    game_.Step(3);
    for (const Vec2& point : points) {
      MoveTo(point);
      game_.Step(3);
    }
    Run({"mouseup", "1"});
    game_.Step(3);
  }

 private:
  void MoveTo(Vec2 world) {
    const QPoint at = StageDriver::WindowPoint(world);
    Run({"mousemove", "--window", window_, QString::number(at.x()), QString::number(at.y())});
    game_.Step();
  }

  static QString Run(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    if (!xdotool.waitForFinished(10000) || xdotool.exitCode() != 0) {
      throw DriverError("xdotool " + arguments.join(' ') + " failed: " + xdotool.readAllStandardError());
    }
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
  }

  GameDriver& game_;
  QString window_;
};

class Player {
 public:
  explicit Player(GameDriver& game) : game_(game), mouse_(game) {}

  void PlayLevel() {
    const int level = CommonMethod::GetLatestLevelNumber();
    const double start = Time::Real();
    while (!GameSceneController::Instance().IsInGameSucceed) {
      if (Time::Real() - start > kMostSecondsALevel) throw DriverError(Format("Level {0} takes too long", level));
      if (!Answer()) game_.Step(6);
    }
    TakeTheNextLevelButton(level);
  }

 private:
  /// Deals with what is on the screen. False when there is nothing to do now.
  bool Answer() {
    const PageBase* top = PageManager::Instance().GetCurrentPage();
    const bool tutorial = top && top->Name().startsWith("UIGuide");
    if (BoardPlayer::IsPlayable() && top && (top->IsFullPage() || tutorial)) {
      const TileGrid& tiles = BoardPlayer::Board().Tiles();
      std::vector<Vec2> points;
      for (const Slot& slot : WordAnswer(BoardPlayer::Board().NextAnswer().value()).Slots()) {
        points.push_back(tiles.CellRoot().ToWorld(tiles.Layout().PositionOf(slot)));
      }
      mouse_.Swipe(points);
      return true;
    }
    if (!top || !top->IsOpened() || top->IsFullPage()) return false;
    for (const QString& name : kAnswers) {
      const Node button = top->node().Find("Panel").FindDescendant(name);
      if (!button || !GameDriver::CanTap(button)) continue;
      game_.Advance(0.5);  // to read it
      if (GameDriver::CanTap(button)) mouse_.Click(GameDriver::Middle(button));
      return true;
    }
    return false;
  }

  void TakeTheNextLevelButton(int level) {
    const auto drawn = [] {
      if (!GameDriver::IsOpen("UIGameMenu")) return Node();
      const Node next = GameDriver::Find("UIGameMenu").FindDescendant("LevelButton");
      return next && !GameDriver::VisibleTexts(next).isEmpty() ? next : Node();
    };
    game_.WaitUntil([&] { return bool(drawn()); }, "the next-level button", 60);
    const Node next = drawn();
    const QString text = GameDriver::VisibleTexts(next).join(' ');
    if (!text.contains(QString::number(level + 1))) {
      throw DriverError(Format("The next-level button after level {0} reads \"{1}\"", level, text));
    }
    mouse_.Click(GameDriver::Middle(next));
    game_.WaitUntil([] { return !GameSceneController::Instance().IsInGameSucceed; },
                    Format("the next-level button of level {0} to take the press", level), 0.5);
    std::cout << "real-mouse: level " << level << " won, and its next-level button took the press at once.\n";
  }

  GameDriver& game_;
  RealMouse mouse_;
};

}  // namespace
}  // namespace zg::test

int main() {
  using namespace zg::test;
  StageDriver::UseMode(zg::Stage::Mode::HeadlessOpenGl);
  try {
    GameDriver game;
    Player player(game);
    game.WaitForPage("UIGameMenu");
    for (int level = 0; level < kLevels; ++level) player.PlayLevel();
  } catch (const std::exception& failure) {
    std::cerr << "real-mouse: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
