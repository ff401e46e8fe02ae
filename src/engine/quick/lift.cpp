/*
 * Moves an item onto the canvas, under a double of its parent, while the Lift stands in for it
 * among its siblings. Follow then copies both ways: the item's size and visibility to the
 * placeholder, and the parent's size, state and transform to the double.
 */
#include "engine/quick/lift.h"

#include <private/qquickitem_p.h>

#include "engine/quick/canvas.h"
#include "engine/quick/matrix_transform.h"
#include "engine/quick/node_data.h"

namespace zg {
namespace {

std::vector<QPointer<Lift>>& Lifts() {
  static std::vector<QPointer<Lift>> lifts;
  return lifts;
}

}  // namespace

Lift::Lift(QQuickItem* item)
    : QQuickItem(item->parentItem()),
      item_(item),
      double_(new QQuickItem(Canvas::Get().Item())),
      transform_(new MatrixTransform(double_)) {
  double_->setParent(this);
  setParent(item);
  setPosition(item->position());
  stackAfter(item);
  Follow();
  item->setParentItem(double_);
  connect(parentItem(), &QQuickItem::visibleChanged, this, &Lift::Follow);
  Lifts().emplace_back(this);
}

void Lift::Lower() {
  // The item has to leave the double first, because the double is a child of this and is deleted
  // with it.
  item_->setParentItem(parentItem());
  item_->stackAfter(this);
  delete this;
}

void Lift::FollowAll() {
  std::erase(Lifts(), nullptr);
  for (Lift* lift : Lifts()) lift->Follow();
}

void Lift::Follow() {
  const QQuickItem* parent = parentItem();
  const NodeData* data = NodeData::Known(item_);
  if (!parent || !data || !data->item) return;

  setSize(item_->size());
  // The item's own setting, as isVisible() would also depend on the double above it.
  setVisible(QQuickItemPrivate::get(item_)->explicitVisible);
  // A positioner or layout moves the placeholder, so here the item takes over its position.
  if (data->IsLaidOut()) item_->setPosition(position());

  qreal opacity = 1;
  for (const QQuickItem* above = parent; above; above = above->parentItem()) opacity *= above->opacity();
  double_->setOpacity(opacity);
  double_->setSize(parent->size());
  double_->setVisible(parent->isVisible());
  double_->setEnabled(parent->isEnabled());
  transform_->Set(parent->itemTransform(Canvas::Get().Item(), nullptr));
}

}  // namespace zg
