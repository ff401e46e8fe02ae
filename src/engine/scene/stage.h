#pragma once

#include <QString>
#include <memory>

class QQuickWindow;

namespace zg {

/// The window with its canvas and the frame loop. There is one to a process; the application or a driver makes it.
class Stage {
 public:
  enum class Mode {
    Window,    ///< On the desktop, in real time.
    Headless,  ///< Off screen on the software renderer. Time moves only by `Tick`.
    /// As `Headless`, but drawn by OpenGL on the display that is there (such as a virtual frame buffer), so that
    /// pictures of both renderers can be compared.
    HeadlessOpenGl,
  };

  /// Whether the desktop has a display that a window could open on.
  static bool HasDisplay();

  /// Also makes Qt's application object, and starts loading `firstScene`, if given, for the first `Scene::Load`.
  /// Throws std::runtime_error when the assets are not installed.
  explicit Stage(Mode mode, const QString& firstScene = {});
  ~Stage();

  /// Shows the window and runs frames until it is closed; then `Quit`.
  void Run();

  /// One frame: first-frame hooks, updates, tasks, tweens, QML animations, late updates, the frame's end, and the
  /// beat (anim/beat.h) if it has come.
  void Tick(double seconds);

  /// After a frame, how long the frame loop waits for the next one: a frame at the full rate (exactly 1/60 s) while
  /// anything moves or is about to, and otherwise until the next beat or the end of a task's wait, whichever comes
  /// first.
  [[nodiscard]] double SecondsToNextFrame() const;

  /// These reach the components only when they change something. No frames run during a pause.
  void SetFocused(bool focused);
  void SetPaused(bool paused);

  /// Runs the quit hooks and unloads the scene.
  void Quit();
  /// Whether `Scene::Quit` was called since the last `Quit`.
  [[nodiscard]] bool QuitRequested() const;

  [[nodiscard]] QQuickWindow& Window() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace zg
