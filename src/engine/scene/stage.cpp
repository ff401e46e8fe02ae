#include "engine/scene/stage.h"

// The private header says `emit`, which the build leaves undefined.
#define emit Q_EMIT
#include <private/qabstractanimationjob_p.h>
#undef emit

#include <QAnimationDriver>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QVariantAnimation>
#include <thread>

#include "engine/anim/beat.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio_output.h"
#include "engine/base/clock.h"
#include "engine/base/engine_log.h"
#include "engine/base/environment.h"
#include "engine/base/frame_demand.h"
#include "engine/base/scheduler.h"
#include "engine/net/http.h"
#include "engine/quick/canvas.h"
#include "engine/quick/lifecycle.h"
#include "engine/quick/qml_module.h"
#include "engine/quick/raster_item.h"
#include "engine/scene/scene.h"

namespace zg {
namespace {

constexpr QSize kWindowSize(540, 960);
constexpr double kLongestFrame = 0.1;  // After a stall the game slows down; it does not leap.
constexpr double kFullRate = 1.0 / Time::kFrameRate;
constexpr double kShortestRest = 0.001;  // the timer's step

/// Whether QML's animations (its transitions and behaviours too) run, or are about to start.
bool QmlAnimationsRun() {
  QQmlAnimationTimer* timer = QQmlAnimationTimer::instance(false);
  return timer && (timer->runningAnimationCount() > 0 || timer->hasStartAnimationPending());
}

bool IsHeadless(Stage::Mode mode) { return mode != Stage::Mode::Window; }

/// Moves QML's own animations by the frame clock.
class FrameDriver : public QAnimationDriver {
 public:
  FrameDriver() {
    install();
    // Without a running animation Qt stops the driver, and the next animation would jump to its end.
    keepAlive_.setLoopCount(-1);
    keepAlive_.start();
  }
  void Advance(double seconds) {
    if (!isRunning()) return;
    seconds_ += seconds;
    advance();
  }
  [[nodiscard]] qint64 elapsed() const override { return qRound64(seconds_ * 1000); }

 private:
  QVariantAnimation keepAlive_;
  double seconds_ = 0;
};

class GameWindow : public QQuickWindow {
 public:
  explicit GameWindow(Stage::Mode mode) : mode_(mode) {
    setTitle("Zeil Grund");
    setColor(QColor(0x14, 0x17, 0x33));
    setMinimumSize(kWindowSize / 2);
    const qreal room = screen()->availableSize().height() * 0.92 / kWindowSize.height();
    resize(IsHeadless(mode) ? kWindowSize : kWindowSize * std::min(room, 1.0));
  }

 private:
  bool event(QEvent* event) override {
    // Headless, only the pictures that are asked for are drawn.
    if (IsHeadless(mode_) && event->type() == QEvent::UpdateRequest) return true;
    if (event->isPointerEvent() || event->isInputEvent()) FrameDemand::Ask();  // a resting loop answers at once
    NotePointer(*event);
    if (const auto* touch = dynamic_cast<QTouchEvent*>(event)) {
      const auto down = std::ranges::count_if(
          touch->points(), [](const QEventPoint& point) { return point.state() != QEventPoint::Released; });
      Canvas::Get().touchCount = std::max(static_cast<int>(down), 1);
    }
    return QQuickWindow::event(event);
  }

  // Whether a press is held, for code that must not cut into what the player is doing.
  static void NotePointer(const QEvent& event) {
    bool held = false;
    switch (event.type()) {
      case QEvent::MouseButtonPress:
      case QEvent::TouchBegin:
        held = true;
        break;
      case QEvent::MouseButtonRelease:
      case QEvent::TouchEnd:
      case QEvent::TouchCancel:
        break;
      case QEvent::WindowDeactivate:  // a press that the window will never see end
        Canvas::Get().pointerHeld = false;
        return;
      default:
        return;
    }
    Canvas& canvas = Canvas::Get();
    canvas.pointerHeld = held;
    canvas.lastPointerChange = Time::Real();
  }

  Stage::Mode mode_;
};

void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) std::fprintf(stderr, "zeilgrund: %s\n", qPrintable(message));
  const bool inAssets = QByteArray(context.category) == "qt.svg" || message.contains(".qml:");
  const auto write = [=] { EngineLog::Write(inAssets ? LogLevel::Defect : LogLevel::Info, message); };
  if (!qApp || QThread::currentThread() == qApp->thread()) return write();
  QMetaObject::invokeMethod(qApp, write);
}

std::unique_ptr<QGuiApplication> StartQt(Stage::Mode mode) {
  const QString assets = Environment::ShareDir() + "/assets.rcc";
  if (!QResource::registerResource(assets)) throw std::runtime_error("cannot read " + assets.toStdString());

  qInstallMessageHandler(&LogQtMessage);
  qputenv("QSG_RENDER_LOOP", "basic");  // The threaded loop brings its own animation driver.
  // Headless runs write nothing to the user's cache. The window keeps its compiled templates there, which saves a
  // start most of the time that compiling them takes; the cache knows a template by its time in the asset pack.
  if (IsHeadless(mode)) qputenv("QML_DISABLE_DISK_CACHE", "1");
  if (mode == Stage::Mode::Headless) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
  }
  if (IsHeadless(mode)) Time::UseSteppedClock();
  static char name[] = "zeilgrund";
  static char* arguments[] = {name, nullptr};
  static int argumentCount = 1;
  auto application = std::make_unique<QGuiApplication>(argumentCount, arguments);
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());
  QGuiApplication::setDesktopFileName("zeilgrund");
  if (mode == Stage::Mode::HeadlessOpenGl) QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
  RegisterQmlModule();
  return application;
}

}  // namespace

struct Stage::Parts {
  Parts(Mode mode, const QString& firstScene) : application(StartQt(mode)), canvas(firstScene) {
    window = std::make_unique<GameWindow>(mode);
    canvas.Show(*window);
  }

  std::unique_ptr<QGuiApplication> application;
  // Reading the system's font list takes a good part of the first frame. It is read beside the window's and the
  // scene's making, which meet it at their first text.
  std::jthread fonts{[] { (void)QFontDatabase::families(); }};
  FrameDriver driver;
  // The canvas is made before the window, so that the first scene loads while the window is being made, and goes
  // before the window.
  std::unique_ptr<GameWindow> window;
  Canvas canvas;
  bool focused = true;
  bool paused = false;
  bool moved = false;  // Whether the last frame changed what is drawn, besides the beat.
};

bool Stage::HasDisplay() {
  return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                             [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

Stage::Stage(Mode mode, const QString& firstScene) : parts_(std::make_unique<Parts>(mode, firstScene)) {
  QObject::connect(parts_->window.get(), &QQuickWindow::sceneGraphInvalidated, &RasterItem::ForgetTextures);
  if (IsHeadless(mode)) {
    parts_->window->show();
    parts_->window->requestActivate();
  } else {
    RasterItem::KeepLargePicturesIn(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/pictures");
  }
  QCoreApplication::processEvents();
}

Stage::~Stage() {
  Scene::Unload();
  Http::Shutdown();
  RasterItem::ForgetTextures();
  parts_->window->hide();
}

void Stage::Run() {
  QQuickWindow& window = *parts_->window;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setSingleShot(true);
  double last = Time::Real();  // when the last frame ran
  double due = last;           // when the next one is meant to
  bool inFrame = false;
  const auto plan = [&](double at) {
    due = at;
    timer.start(std::max(static_cast<int>(std::ceil((at - Time::Real()) * 1000)), 0));
  };
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const double now = Time::Real();
    // A rest counts in full; a frame that comes later than that is cut short.
    const double longest = std::max(due - last, 0.0) + kLongestFrame;
    inFrame = true;
    Tick(std::min(now - std::exchange(last, now), longest));
    inFrame = false;
    if (QuitRequested()) QCoreApplication::quit();
    if (parts_->paused) return;
    const double rest = SecondsToNextFrame();
    plan(rest == kFullRate ? std::max(due + kFullRate, Time::Real()) : now + rest);
  });
  FrameDemand::SetWaker([&] {
    if (!inFrame && !parts_->paused && due > Time::Real() + kFullRate) plan(Time::Real());
  });
  QObject::connect(&window, &QWindow::activeChanged, &timer, [&] { SetFocused(window.isActive()); });
  QObject::connect(&window, &QWindow::windowStateChanged, &timer, [&](Qt::WindowState state) {
    SetPaused(state == Qt::WindowMinimized);
    plan(Time::Real());
  });
  window.show();
  plan(last);
  QGuiApplication::exec();
  FrameDemand::SetWaker({});
  Quit();
}

void Stage::Tick(double seconds) {
  if (parts_->paused) return;
  Canvas& canvas = parts_->canvas;
  Time::BeginFrame(seconds);
  Http::Deliver();
  Lifecycle::Update();
  Tween::AdvanceAll(Time::Delta());
  Scheduler::RunFrame();
  parts_->driver.Advance(Time::Delta());
  canvas.LayOut();
  Lifecycle::LateUpdate();
  Scheduler::RunFrameEnd();
  canvas.EndFrame();
  canvas.LayOut();
  // What moves on the beat comes last, so that a frame that moves nothing else is known.
  parts_->moved = canvas.HasChangesToDraw();
  if (Beat::Advance(Time::Delta())) canvas.LayOut();
}

double Stage::SecondsToNextFrame() const {
  const bool full = FrameDemand::Take() || parts_->moved || Tween::AnyRunning() || QmlAnimationsRun();
  if (full) return kFullRate;
  double rest = 1.0 / Beat::kRate;
  if (Time::Scale() > 0) rest = std::min(rest, Beat::SecondsToNext() / Time::Scale());
  return std::max(std::min(rest, Scheduler::SecondsToNextDue()), kShortestRest);
}

void Stage::SetFocused(bool focused) {
  if (std::exchange(parts_->focused, focused) != focused) Lifecycle::Focus(focused);
}

void Stage::SetPaused(bool paused) {
  if (std::exchange(parts_->paused, paused) == paused) return;
  AudioOutput::SetMuted(paused);
  Lifecycle::Pause(paused);
}

void Stage::Quit() {
  Lifecycle::Quit();
  Scene::Unload();
  parts_->canvas.EndFrame();
  Scene::Unload();  // A scene that was about to load.
  parts_->canvas.quitRequested = false;
  parts_->focused = true;
  parts_->paused = false;
}

bool Stage::QuitRequested() const { return parts_->canvas.quitRequested; }

QQuickWindow& Stage::Window() const { return *parts_->window; }

}  // namespace zg
