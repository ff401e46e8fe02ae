// Converts between the game's coordinates (y up, from the pivot) and Qt's (y down, from the top left corner).

#include "engine/quick/canvas.h"
#include "engine/quick/node_data.h"
#include "engine/scene/node.h"

namespace zg {
namespace {

Vec2 FlipY(QPointF point) { return Vec2(point.x(), -point.y()); }

// Children go first, so that a parent which sizes or places itself by them finds their final
// sizes.
void LayOutUpwards(QQuickItem* item) {
  for (QQuickItem* child : ChildrenOf(item)) LayOutUpwards(child);
  item->ensurePolished();
}

}  // namespace

Vec2 Node::LocalPosition() const {
  if (!Parent()) return {};
  // A pinned position is answered as it was set, not worked out from where the item stands.
  if (data_->pinned) return *data_->pinned;
  const QQuickItem& item = *data_->item;
  // With no shift and centre pivots, a 100 by 40 item at (10, 20) in a 300 by 200 parent has its
  // pivot 90 left of and 60 above the parent's, which gives (-90, 60).
  return FlipY(item.position() + data_->shift + item.transformOriginPoint() - ItemOf(Parent())->transformOriginPoint());
}

void Node::SetLocalPosition(Vec2 position) const {
  if (*this) data_->Pin(position);
}

void Node::SetPosition(Vec2 world) const { SetLocalPosition(Parent().ToLocal(world)); }

Vec2 Node::ToWorld(Vec2 local) const {
  if (!*this) return {};
  return Canvas::Get().ToWorld(data_->item, data_->item->transformOriginPoint() + QPointF(local.x, -local.y));
}

Vec2 Node::ToLocal(Vec2 world) const {
  if (!*this) return {};
  return FlipY(Canvas::Get().FromWorld(data_->item, world) - data_->item->transformOriginPoint());
}

Vec2 Node::Size() const { return *this ? Vec2(data_->item->width(), data_->item->height()) : Vec2(); }

void Node::SetSize(Vec2 size) const {
  if (*this) data_->item->setSize({size.x, size.y});
}

void Node::SetWidth(float width) const {
  if (*this) data_->item->setWidth(width);
}

void Node::SetHeight(float height) const {
  if (*this) data_->item->setHeight(height);
}

// The scale is held in two parts, of which SetScale leaves at least one neutral, so their product
// is the whole.
Vec2 Node::Scale() const { return *this ? data_->stretch * static_cast<float>(data_->item->scale()) : Vec2{1, 1}; }

Vec2 Node::WorldScale() const {
  Vec2 total = {1, 1};
  for (Node node = *this; node; node = node.Parent()) total = {total.x * node.Scale().x, total.y * node.Scale().y};
  return total;
}

void Node::SetScale(Vec2 scale) const {
  if (!*this) return;
  // (2, 2) becomes an item scale of 2 with a stretch of (1, 1), and (2, 1) an item scale of 1 with
  // a stretch of (2, 1). Both are written each time, or the last call's part would multiply into
  // the new scale.
  const bool uniform = scale.x == scale.y;
  data_->item->setScale(uniform ? scale.x : 1);
  data_->stretch = uniform ? Vec2{1, 1} : scale;
  data_->ApplyTransform();
}

float Node::Rotation() const { return *this ? static_cast<float>(-data_->item->rotation()) : 0; }

void Node::SetRotation(float degrees) const {
  if (*this) data_->item->setRotation(-degrees);
}

// TransformOrigin counts the nine places in reading order.
Vec2 Node::Pivot() const {
  // BottomLeft is 6, so row 2 and column 0, which gives (0, 0).
  const auto [row, column] = std::div(*this ? data_->item->transformOrigin() : QQuickItem::Center, 3);
  return Vec2(column, 2 - row) / 2;
}

void Node::SetPivot(Vec2 pivot) const {
  if (!*this) return;
  // Rounds to the nearest of three places: a pivot of (0.3, 1) gives column 1 and row 0, which is
  // Top.
  const auto third = [](float share) { return std::clamp(qRound(share * 2), 0, 2); };
  data_->item->setTransformOrigin(static_cast<QQuickItem::TransformOrigin>(third(1 - pivot.y) * 3 + third(pivot.x)));
  // The pinned numbers are those of the pivot, so they are applied again now that it has moved.
  if (data_->pinned) data_->Pin(*data_->pinned);
}

void Node::RebuildLayout() const {
  if (!*this) return;
  LayOutUpwards(data_->item);
  // The ancestors follow from the nearest up, since each may depend on the size of the one below.
  for (Node above = Parent(); above; above = above.Parent()) ItemOf(above)->ensurePolished();
}

}  // namespace zg
