/*
 * Runs the scene frame by frame and plays the user's part with synthetic pointer and key events.
 * All waiting comes down to `Step`, which lets Qt handle its events, moves game time on by one
 * frame, ticks the stage and throws if a fault was logged. Input goes from world points to window
 * points to QTest events, each followed by a frame in which the game can react. Drivers on one
 * thread share one stage, so a driver's destructor makes it quit.
 */
#include "support/stage_driver.h"

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include "engine/base/clock.h"
#include "engine/base/engine_log.h"
#include "engine/net/http.h"
#include "engine/quick/canvas.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"

namespace zg::test {
namespace {

constexpr double kFrame = 1.0 / Time::kFrameRate;
constexpr int kFrameMs = 17;  // QTest adds it to the events' time stamps, from which scroll views take their speed.

QQuickWindow* Window() { return &StageDriver::TheStage().Window(); }

QPoint ToWindow(Vec2 world) {
  const auto* root = static_cast<QQuickItem*>(Scene::Root().Object());
  const Vec2 local = Scene::Root().ToLocal(world);
  // World y grows upwards and item y downwards, hence the minus. In an item of 540 by 960, the
  // local point (100, 200) lands at (370, 280).
  return root->mapToScene(root->boundingRect().center() + QPointF(local.x, -local.y)).toPoint();
}

Stage::Mode stageMode = Stage::Mode::Headless;

// Looks up through the parents, as a faded ancestor hides a node whose own alpha is 1. The null
// parent above the root ends the search.
bool IsTransparent(const Node& node) { return node && (node.Alpha() < 0.01f || IsTransparent(node.Parent())); }

void ForShown(const Node& node, const std::function<void(const Node&)>& visit) {
  if (!node.IsActiveInHierarchy()) return;
  visit(node);
  for (const Node& child : node.Children()) ForShown(child, visit);
}

}  // namespace

Stage& StageDriver::TheStage() {
  // Not static: the main thread's own objects are destroyed first, while Qt's statics still stand.
  thread_local Stage stage(stageMode);
  return stage;
}

// Has to come before the thread's first call of `TheStage`, which reads the mode just once, when
// it makes the stage.
void StageDriver::UseMode(Stage::Mode mode) { stageMode = mode; }

StageDriver::StageDriver() {
  EngineLog::Listen(this, [this](LogLevel level, const QString& message) {
    if (level == LogLevel::Error) errors_ += message;
    if (level >= LogLevel::Defect) faults_ += message;
  });
  ResizeWindow(540, 960);
}

StageDriver::~StageDriver() {
  TheStage().Quit();
  // The time scale is shared by the process, and would otherwise carry over into the next test.
  Time::SetScale(1);
}

void StageDriver::AwaitReplies() {
  const auto isHeld = [this](const QUrl& url) { return IsHeldBack(url); };
  // The client keeps a few connections to a host, so a request may queue behind held ones. While any is held back,
  // time passes for all, and their time-outs free the connections.
  const auto isWaiting = [&] {
    return !Http::IsWaitingForReply([&](const QUrl& url) { return !isHeld(url); }) && Http::IsWaitingForReply(isHeld);
  };
  if (!waitForReplies_ || !isWaiting()) return;
  QTimer wake;
  // `WaitForMoreEvents` sleeps until something happens; the timer wakes it every 50 ms, so that
  // the deadline is looked at.
  wake.start(50);
  for (const QDeadlineTimer patience(std::chrono::seconds(30)); isWaiting();) {
    if (patience.hasExpired()) throw DriverError("A request got no reply. Is the server meant to be silent?");
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void StageDriver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    QCoreApplication::processEvents();
    // `processEvents` leaves deferred deletions alone when no event loop is running, so they are
    // sent by hand. Otherwise objects given to `deleteLater` would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AwaitReplies();
    Time::Pass(kFrame);
    OnTimePassed();
    TheStage().Tick(kFrame);
    ThrowOnFault();
  }
}

void StageDriver::Advance(double seconds) { Step(qRound(seconds / kFrame)); }

void StageDriver::WaitUntil(const std::function<bool()>& condition, const QString& what, double seconds) {
  // The condition is tested before the first frame, so one that holds already costs no time. A
  // limit of three frames means four tests with three steps between them.
  for (int frames = qRound(seconds / kFrame); !condition(); --frames) {
    if (frames == 0) throw DriverError(QString("Waited %1 s in vain for %2").arg(seconds).arg(what));
    Step();
  }
}

void StageDriver::Suspend(double seconds) {
  TheStage().SetFocused(false);
  TheStage().SetPaused(true);
  AwaitReplies();
  // All the time goes by in one leap, without a tick, as for a game that the system has put to
  // sleep.
  Time::Pass(seconds);
  OnTimePassed();
  TheStage().SetPaused(false);
  TheStage().SetFocused(true);
  Step();
}

QPoint StageDriver::WindowPoint(Vec2 world) { return ToWindow(world); }

Vec2 StageDriver::Middle(const Node& node) {
  // Local coordinates start at the pivot. With pivot (0, 1) and size 100 by 40, the middle is at
  // (50, -20).
  const Vec2 fromPivot = Vec2{0.5f, 0.5f} - node.Pivot();
  return node.ToWorld({fromPivot.x * node.Size().x, fromPivot.y * node.Size().y});
}

QString StageDriver::Obstacle(const Node& node) {
  if (!node) return "it does not exist";
  if (!node.IsActiveInHierarchy()) return "it is hidden";
  const Node hit = Scene::TopmostAt(Middle(node));
  if (!hit) return "nothing takes touches there";
  // A touch area has to be hit itself, or through something inside it. For other nodes, such as
  // the label on a button, a hit on a node around them counts too.
  const bool isTouchArea = node.Object()->inherits("zg::TouchArea");
  if (!node.Contains(hit) && (isTouchArea || !hit.Contains(node))) return "the touch goes to " + hit.Path();
  // A node without this property gives an invalid variant, and counts as tappable.
  const QVariant interactable = hit.Object()->property("interactable");
  return interactable.isValid() && !interactable.toBool() ? "it is not interactable" : "";
}

void StageDriver::Tap(const Node& node) {
  if (const QString obstacle = Obstacle(node); !obstacle.isEmpty()) {
    throw DriverError("Cannot tap " + node.Path() + ": " + obstacle);
  }
  TapAt(Middle(node));
}

void StageDriver::TapWhenReady(const Node& node) {
  TapWhenReady([&node] { return node; });
}

void StageDriver::TapWhenReady(const std::function<Node()>& find) {
  // Asks `find` anew each frame, as the node may not exist yet or may be replaced. When 30 s run
  // out, the `Tap` below is tried all the same, so that its error names the obstacle.
  for (int frames = 30 * Time::kFrameRate; frames > 0 && !CanTap(find()); --frames) Step();
  Tap(find());
}

void StageDriver::TapAt(Vec2 position) {
  Press(position);
  Release();
}

void StageDriver::Press(Vec2 position) {
  // Remembered because `Release` takes no position, and has to let go where the pointer last was.
  pointer_ = position;
  QTest::mousePress(Window(), Qt::LeftButton, {}, ToWindow(position), kFrameMs);
  Step();
}

void StageDriver::MoveTo(Vec2 position) {
  pointer_ = position;
  QTest::mouseMove(Window(), ToWindow(position), kFrameMs);
  Step();
}

void StageDriver::Release() {
  QTest::mouseRelease(Window(), Qt::LeftButton, {}, ToWindow(pointer_), kFrameMs);
  Step();
}

void StageDriver::Swipe(const std::vector<Vec2>& points, int framesPerLeg) {
  Press(points.at(0));
  for (std::size_t leg = 1; leg < points.size(); ++leg) {
    for (int frame = 1; frame <= framesPerLeg; ++frame) {
      // With 8 frames to a leg the fractions run from 1/8 to 8/8, so the end is met exactly. A leg
      // between equal points holds the pointer still.
      MoveTo(Lerp(points[leg - 1], points[leg], static_cast<float>(frame) / static_cast<float>(framesPerLeg)));
    }
  }
  Release();
}

void StageDriver::ScrollIntoView(const Node& node) {
  ScrollView view = node;
  while (view && !view.Object()->inherits("QQuickFlickable")) view = view.Parent();
  if (!view) throw DriverError(node.Path() + " is in no scroll view");

  const auto along = [&](Vec2 vector) { return view.IsHorizontal() ? vector.x : vector.y; };
  const float reach = along(view.Size()) * 0.4f;
  // Stops when a swipe no longer changes the offset, which is the end of the content; the node may
  // then still lie off the middle.
  for (float before = -1; std::exchange(before, view.Offset()) != view.Offset();) {
    const float away = along(view.ToLocal(Middle(node)) - view.ToLocal(Middle(view)));
    if (std::abs(away) <= reach) return;
    // For a view 1000 high, `reach` is 400 and the pull 320. The swipe runs from one side of the
    // middle to the other, and so drags the content by 640.
    const float pull = std::copysign(reach * 0.8f, away) * along(view.WorldScale()) / Node::kPixelsPerUnit;
    const Vec2 start = Middle(view) + (view.IsHorizontal() ? Vec2{pull, 0} : Vec2{0, pull});
    const Vec2 end = Middle(view) * 2 - start;
    Swipe({start, end, end, end}, 8);  // Resting at the end keeps it from flicking.
    WaitUntil([&] { return !view.IsMoving(); }, "the scrolling to end");
  }
}

void StageDriver::Type(const QString& text) {
  for (const QChar letter : text) {
    // Only Return and Backspace get a key code. Other characters travel as the event's text, so an
    // umlaut needs no key of its own.
    const Qt::Key key = letter == '\n' ? Qt::Key_Return : letter == '\b' ? Qt::Key_Backspace : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, Window(), key, QString(letter), {});
  }
  Step();
}

std::vector<Node> StageDriver::Tappables() {
  std::vector<Node> found;
  ForShown(Scene::Root(), [&](const Node& node) {
    if (node.Object()->inherits("zg::TouchArea") && CanTap(node)) found.push_back(node);
  });
  return found;
}

QStringList StageDriver::VisibleTexts(const Node& root) {
  QStringList texts;
  ForShown(root, [&](const Node& node) {
    if (node.Object()->inherits("QQuickText") && !IsTransparent(node)) texts += Label(node).Text();
  });
  texts.removeAll("");
  return texts;
}

void StageDriver::SavePicture(const QString& path) {
  if (!Window()->grabWindow().save(path)) throw DriverError("Cannot write " + path);
  ThrowOnFault();
}

void StageDriver::ResizeWindow(int width, int height) {
  Window()->resize(width, height);
  QCoreApplication::processEvents();
}

QStringList StageDriver::TakeFaults() { return std::exchange(faults_, {}); }

void StageDriver::ThrowOnFault() {
  // Taking the faults empties the list, so a test that catches this error can go on stepping.
  if (!faults_.isEmpty()) throw DriverError(TakeFaults().join('\n'));
}

void StageDriver::SetTouchCount(int fingers) { Canvas::Get().touchCount = fingers; }

}  // namespace zg::test
