#pragma once

#include <QQuickItem>

#include "engine/widgets/widgets.h"

namespace zg {

/// An item that takes presses, and so keeps them from everything behind it. A `passive` one lets them through and is
/// only reported as the node under the pointer.
class TouchArea : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(bool interactable MEMBER interactable_ NOTIFY interactableChanged)
  Q_PROPERTY(bool passive MEMBER passive_)
  Q_PROPERTY(bool silent MEMBER silent_)
  Q_PROPERTY(bool pressed MEMBER pressed_ NOTIFY pressedChanged)

 public:
  TouchArea() { setAcceptedMouseButtons(Qt::LeftButton); }

  /// The frontmost item in and below `item` that takes input at `point`, in that item's coordinates.
  static QQuickItem* Topmost(QQuickItem* item, QPointF point);

  Signal<const PointerEvent&> onPress;
  Signal<const PointerEvent&> onDrag;
  Signal<const PointerEvent&> onRelease;

 Q_SIGNALS:
  void clicked();
  /// The pointer went down or moved while down, in this item's coordinates.
  void touched(qreal x, qreal y);
  void interactableChanged();
  void pressedChanged();

 private:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* /*event*/) override {}
  void mouseUngrabEvent() override;
  void wheelEvent(QWheelEvent* event) override;

  void Report(const Signal<const PointerEvent&>& signal, QPointF point);
  void SetPressed(bool pressed);

  bool interactable_ = true;
  bool passive_ = false;
  bool silent_ = false;
  bool pressed_ = false;
  bool holding_ = false;
  QPointF lastPoint_;
};

}  // namespace zg
