#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace zg {

/// The item that holds the scene in design pixels and is scaled to fit the window, with the QML engine that fills it.
class Canvas {
 public:
  /// Starts loading `firstScene`'s templates at once, so that they load while the window is being made.
  explicit Canvas(const QString& firstScene = {});
  ~Canvas();

  /// Shows the scene in `window`, which the canvas then always fills.
  void Show(QQuickWindow& window);

  /// Throws when there is no stage.
  static Canvas& Get();

  [[nodiscard]] QQuickItem* Item() const { return canvas_.get(); }
  [[nodiscard]] QQmlEngine& Engine() { return engine_; }
  [[nodiscard]] QQuickItem* Root() const { return root_; }
  /// Behind the scene and as wide as the window, so that what it holds also fills the bars beside the scene.
  [[nodiscard]] QQuickItem* Backdrop() const { return backdrop_; }

  [[nodiscard]] Vec2 ToWorld(const QQuickItem* item, QPointF point) const;
  [[nodiscard]] QPointF FromWorld(const QQuickItem* item, Vec2 world) const;

  /// The compiled template in a resource file, kept for the next time.
  QQmlComponent& Template(const QString& file);
  /// Starts loading a template and those that it uses on the QML engine's own thread; `Template` then waits for it.
  void Preload(const QString& file);
  Node Instantiate(QQmlComponent& component, const Node& parent, const QString& name);

  /// Takes a destroyed item out of the scene. It is deleted at the frame's end, when no code runs on it any more.
  void Bury(QObject* object);
  void AtFrameEnd(std::function<void()> action) { frameEnd_.push_back(std::move(action)); }
  void EndFrame();
  void LayOut();
  /// Whether something changed in the scene since the window last drew it, while the window is on the screen.
  [[nodiscard]] bool HasChangesToDraw() const;

  std::function<QString(int)> textLookup;
  bool quitRequested = false;
  int touchCount = 1;
  bool pointerHeld = false;
  double lastPointerChange = -1e9;  ///< Real time.

 private:
  void FitToWindow();

  QQuickWindow* window_ = nullptr;
  QQmlEngine engine_;
  std::map<QString, std::unique_ptr<QQmlComponent>> templates_;
  std::unique_ptr<QQuickItem> canvas_;
  QQuickItem* backdrop_;
  QQuickItem* root_;
  std::vector<std::function<void()>> frameEnd_;
  std::vector<QPointer<QObject>> buried_;
};

}  // namespace zg
