#include "engine/quick/canvas.h"

#include <private/qqmldata_p.h>
#include <private/qquickwindow_p.h>

#include "engine/base/engine_log.h"
#include "engine/quick/asset_path.h"
#include "engine/quick/lifecycle.h"
#include "engine/quick/lift.h"
#include "engine/quick/node_data.h"
#include "engine/scene/scene.h"

namespace zg {
namespace {

constexpr qreal kMaxHeight = 2400;

Canvas* current = nullptr;

/// The URL of a resource file, such as ":/Assets/Bundles/Scenes/Game.qml".
QUrl UrlOf(const QString& file) {
  QUrl url("qrc:");
  url.setPath(file.mid(1));
  return url;
}

}  // namespace

Canvas::Canvas(const QString& firstScene)
    : canvas_(std::make_unique<QQuickItem>()),
      backdrop_(new QQuickItem(canvas_.get())),
      root_(new QQuickItem(canvas_.get())) {
  current = this;
  engine_.addImportPath("qrc" + kAssetRoot);
  engine_.setOutputWarningsToStandardError(false);
  QObject::connect(&engine_, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& warning : warnings) EngineLog::Defect(warning.toString());
  });
  if (const QString file = FindAsset(firstScene, ".qml"); !file.isEmpty()) Preload(file);
}

void Canvas::Show(QQuickWindow& window) {
  window_ = &window;
  canvas_->setParentItem(window.contentItem());
  canvas_->setTransformOrigin(QQuickItem::TopLeft);
  root_->setClip(true);
  FitToWindow();
  for (const auto changed : {&QWindow::widthChanged, &QWindow::heightChanged}) {
    QObject::connect(&window, changed, canvas_.get(), [this] { FitToWindow(); });
  }
}

Canvas::~Canvas() {
  frameEnd_.clear();
  EndFrame();
  canvas_.reset();
  current = nullptr;
}

Canvas& Canvas::Get() { return current ? *current : throw std::logic_error("There is no stage."); }

void Canvas::FitToWindow() {
  const QSizeF room = QSizeF(window_->size()).expandedTo({1, 1});
  const qreal scale = std::min(room.width() / Scene::kDesignSize.x, room.height() / Scene::kDesignSize.y);
  const QSizeF size(Scene::kDesignSize.x, std::min(room.height() / scale, kMaxHeight));
  const QSizeF margin = (room - size * scale) / 2;
  canvas_->setScale(scale);
  canvas_->setPosition({std::round(margin.width()), std::round(margin.height())});
  canvas_->setSize(size);
  root_->setSize(size);
  const qreal side = std::round(margin.width() / scale);
  backdrop_->setPosition({-side, 0});
  backdrop_->setSize({size.width() + 2 * side, size.height()});
}

Vec2 Canvas::ToWorld(const QQuickItem* item, QPointF point) const {
  const QPointF offset = canvas_->mapFromItem(item, point) - canvas_->boundingRect().center();
  return Vec2(offset.x(), -offset.y()) / Node::kPixelsPerUnit;
}

QPointF Canvas::FromWorld(const QQuickItem* item, Vec2 world) const {
  return canvas_->mapToItem(item, canvas_->boundingRect().center() + QPointF(world.x, -world.y) * Node::kPixelsPerUnit);
}

QQmlComponent& Canvas::Template(const QString& file) {
  std::unique_ptr<QQmlComponent>& component = templates_[file];
  if (!component) {
    component = std::make_unique<QQmlComponent>(&engine_, UrlOf(file));
  } else if (component->isLoading()) {
    component->loadUrl(UrlOf(file), QQmlComponent::PreferSynchronous);
  }
  return *component;
}

void Canvas::Preload(const QString& file) {
  std::unique_ptr<QQmlComponent>& component = templates_[file];
  if (!component) component = std::make_unique<QQmlComponent>(&engine_, UrlOf(file), QQmlComponent::Asynchronous);
}

Node Canvas::Instantiate(QQmlComponent& component, const Node& parent, const QString& name) {
  QQmlContext* context = component.creationContext();
  std::unique_ptr<QObject> object(component.isReady() ? component.beginCreate(context ? context : engine_.rootContext())
                                                      : nullptr);
  auto* item = qobject_cast<QQuickItem*>(object.get());
  if (item) item->setParentItem(parent ? ItemOf(parent) : root_);
  if (object) component.completeCreate();
  if (!item || component.isError()) {
    EngineLog::Defect("The template " + component.url().path() + " cannot be made: " + component.errorString());
    return {};
  }
  object.release()->setParent(item->parentItem());
  if (item->objectName().isEmpty()) item->setObjectName(name);

  const Node node(item);
  if (item->position().isNull() && !NodeData::Of(node)->IsAnchored()) node.SetLocalPosition({});
  Lifecycle::Settle();
  return node;
}

void Canvas::Bury(QObject* object) {
  QQmlData::markAsDeleted(object);  // Silences its bindings, which would now fail on a null parent.
  if (auto* item = qobject_cast<QQuickItem*>(object)) {
    item->setVisible(false);
    item->setParentItem(nullptr);
  }
  object->setParent(nullptr);
  buried_.emplace_back(object);
}

void Canvas::EndFrame() {
  while (!frameEnd_.empty()) {
    for (const auto& action : std::exchange(frameEnd_, {})) Guarded(action);
  }
  for (const QPointer<QObject>& object : std::exchange(buried_, {})) delete object.data();
}

bool Canvas::HasChangesToDraw() const {
  return window_ && window_->isExposed() && QQuickWindowPrivate::get(window_)->dirtyItemList != nullptr;
}

void Canvas::LayOut() {
  if (window_) QQuickWindowPrivate::get(window_)->polishItems();
  Lift::FollowAll();
}

}  // namespace zg
