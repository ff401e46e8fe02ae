/*
 * Turns Qt's mouse events into presses, drags, releases and clicks, and finds the frontmost item
 * that takes input at a point. A press sets holding_, which lets moves through until a release or
 * a lost grab clears it. Each report carries the world position and the node found there at that
 * moment.
 */
#include "engine/quick/touch_area.h"

#include <private/qquickflickable_p.h>
#include <private/qquickitem_p.h>
#include <private/qquicktextinput_p.h>

#include <ranges>

#include "engine/base/engine_log.h"
#include "engine/quick/canvas.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"

namespace zg {

ZG_REGISTER(TouchArea)

QQuickItem* TouchArea::Topmost(QQuickItem* item, QPointF point) {
  const bool inside = item->contains(point);
  // Children may stick out of an item that does not clip, so missing such an item does not end the
  // search.
  if (!item->isVisible() || !item->isEnabled() || (item->clip() && !inside)) return nullptr;
  const bool takesIt = inside && (qobject_cast<TouchArea*>(item) || qobject_cast<QQuickFlickable*>(item) ||
                                  qobject_cast<QQuickTextInput*>(item));
  const QList<QQuickItem*> children = QQuickItemPrivate::get(item)->paintOrderChildItems();
  for (QQuickItem* child : std::views::reverse(children)) {
    // Children with a negative z are painted behind their parent. The list runs from front to
    // back, so from here on the item itself wins.
    if (takesIt && child->z() < 0) break;
    if (!child->isVisible()) continue;
    QTransform toParent;
    QQuickItemPrivate::get(child)->itemToParentTransform(toParent);
    if (!toParent.isInvertible()) continue;
    if (QQuickItem* hit = Topmost(child, toParent.inverted().map(point))) return hit;
  }
  return takesIt ? item : nullptr;
}

void TouchArea::mousePressEvent(QMouseEvent* event) {
  // An area that is not interactable still accepts the press, and so keeps it from what lies
  // behind.
  event->setAccepted(!passive_);
  if (passive_ || !interactable_) return;
  holding_ = true;
  SetPressed(true);
  Q_EMIT touched(event->position().x(), event->position().y());
  Report(onPress, event->position());
}

void TouchArea::mouseMoveEvent(QMouseEvent* event) {
  if (!holding_) return;
  SetPressed(contains(event->position()));
  Q_EMIT touched(event->position().x(), event->position().y());
  Report(onDrag, event->position());
}

void TouchArea::mouseReleaseEvent(QMouseEvent* event) {
  // Clearing the flag first keeps an ungrab that follows from reporting a second release.
  if (!std::exchange(holding_, false)) return;
  // Something may have come over the area since the press, such as the input lock.
  const Node self(this);
  const Node hit = Scene::TopmostAt(Canvas::Get().ToWorld(this, event->position()));
  // This must be worked out before SetPressed(false) clears pressed_.
  const bool isClick =
      pressed_ && interactable_ && (!hit || self.Contains(hit) || hit.Object()->property("passive").toBool());
  SetPressed(false);
  Report(onRelease, event->position());
  // A listener of onRelease may have destroyed this node, so the handle is asked before any member
  // is touched.
  if (!isClick || !self) return;
  if (!silent_ && isSignalConnected(QMetaMethod::fromSignal(&TouchArea::clicked))) Guarded(Button::AnyClick());
  Q_EMIT clicked();
}

void TouchArea::mouseUngrabEvent() {
  if (!std::exchange(holding_, false)) return;
  SetPressed(false);
  // Qt says this while it walks the tree, where game code must not run.
  Scene::AtFrameEnd(WhileAlive(Node(this), [this] { Report(onRelease, lastPoint_); }));
}

void TouchArea::wheelEvent(QWheelEvent* event) {
  bool inScrollView = false;
  for (QQuickItem* above = parentItem(); above; above = above->parentItem()) {
    inScrollView = inScrollView || qobject_cast<QQuickFlickable*>(above);
  }
  event->setAccepted(!passive_ && !inScrollView);
}

void TouchArea::Report(const Signal<const PointerEvent&>& signal, QPointF point) {
  lastPoint_ = point;
  const Vec2 world = Canvas::Get().ToWorld(this, point);
  Guarded([&] { signal({.touchCount = Canvas::Get().touchCount, .position = world, .hit = Scene::TopmostAt(world)}); });
}

void TouchArea::SetPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) Q_EMIT pressedChanged();
}

}  // namespace zg
