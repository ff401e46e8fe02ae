#pragma once

#include <QPoint>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace zg::test {

/// What a driver throws when the player could not do what was asked.
class DriverError : public std::runtime_error {
 public:
  explicit DriverError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Plays whatever is on the stage as a player would, headless and on the stepped clock.
///
/// Every step throws when a defect (such as a QML warning) or an exception has been logged. The stage stays for the
/// whole process; a driver starts with an empty scene and leaves one.
class StageDriver : public Mortal {
 public:
  StageDriver();
  virtual ~StageDriver();

  static Stage& TheStage();
  /// How the stage is drawn: `Stage::Mode::Headless` unless this is called before the first driver.
  static void UseMode(Stage::Mode mode);

  // Time. No frame begins while a request waits for its reply, unless the server is meant to be silent.

  void Step(int frames = 1);
  void Advance(double seconds);
  /// Throws, naming `what`, when the condition does not come true within that much game time.
  void WaitUntil(const std::function<bool()>& condition, const QString& what = "the condition", double seconds = 30);
  void SetWaitForReplies(bool wait) { waitForReplies_ = wait; }
  /// Minimises the window for that long, and brings it back.
  void Suspend(double seconds);

  // The pointer. Positions are in world space.

  /// Why a press on the middle of the node would not reach it (gone, hidden, off screen, covered, not interactable);
  /// empty when it would.
  [[nodiscard]] static QString Obstacle(const Node& node);
  [[nodiscard]] static bool CanTap(const Node& node) { return Obstacle(node).isEmpty(); }
  [[nodiscard]] static Vec2 Middle(const Node& node);
  /// Where a world position lies in the window, in its pixels.
  [[nodiscard]] static QPoint WindowPoint(Vec2 world);
  /// Throws when the tap would not reach the node.
  void Tap(const Node& node);
  /// Waits until the node can be tapped, and taps it.
  void TapWhenReady(const Node& node);
  /// The same for the node that `find` finds, which may be made only later.
  void TapWhenReady(const std::function<Node()>& find);
  void TapAt(Vec2 position);
  void Press(Vec2 position);
  void MoveTo(Vec2 position);
  void Release();
  /// As if that many fingers touched the screen, for what a second finger must not set off; the mouse is one.
  static void SetTouchCount(int fingers);
  /// Presses at the first point, moves through the others and lets go.
  void Swipe(const std::vector<Vec2>& points, int framesPerLeg = 4);
  /// Drags the scroll view around the node until the node is in view.
  void ScrollIntoView(const Node& node);
  /// Types into the field that is being edited; "\n" is Enter and "\b" Backspace.
  void Type(const QString& text);

  // Looking

  /// Every node that a tap would reach now.
  [[nodiscard]] static std::vector<Node> Tappables();
  /// The texts that show in and below `root`.
  [[nodiscard]] static QStringList VisibleTexts(const Node& root);
  /// 540 x 960 unless resized.
  void SavePicture(const QString& path);
  void ResizeWindow(int width, int height);

  /// Everything logged as an error so far.
  [[nodiscard]] const QStringList& Errors() const { return errors_; }
  /// For tests that provoke a defect or an exception: takes them before the next step would throw.
  QStringList TakeFaults();
  void ThrowOnFault();

 private:
  /// For a driver with a server: to keep its clock, and to name the requests that no frame should wait for.
  virtual void OnTimePassed() {}
  virtual bool IsHeldBack(const QUrl& /*url*/) { return false; }
  void AwaitReplies();

  QStringList errors_;
  QStringList faults_;
  Vec2 pointer_;
  bool waitForReplies_ = true;
};

}  // namespace zg::test
