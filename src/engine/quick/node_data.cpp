/*
 * Keeps one shared record for an item in a registry keyed by its address, and applies the position
 * and scale that code asks for. For makes the record on first use; when Qt destroys the item, the
 * record leaves the registry and holders find its `item` null. Pin sets a position and renews it
 * when sizes change, but for an anchored item it passes the offset to ApplyTransform, which adds a
 * matrix on top of the layout.
 */
#include "engine/quick/node_data.h"

#include <private/qqmldata_p.h>
#include <private/qquickitem_p.h>
#include <private/qquickrepeater_p.h>

#include "engine/quick/lift.h"
#include "engine/quick/matrix_transform.h"
#include "engine/quick/prototype.h"

namespace zg {
namespace {

std::unordered_map<const QObject*, std::shared_ptr<NodeData>>& Registry() {
  static std::unordered_map<const QObject*, std::shared_ptr<NodeData>> registry;
  return registry;
}

}  // namespace

std::shared_ptr<NodeData> NodeData::For(QQuickItem* item) {
  if (const auto known = Registry().find(item); known != Registry().end()) return known->second;
  // A known item is still answered while it is being deleted; only a new record is refused then.
  if (!item || QQmlData::wasDeleted(item)) return nullptr;
  auto data = Registry()[item] = std::make_shared<NodeData>();
  data->item = item;
  // The entry is taken out before Die runs, so a lookup made meanwhile finds nothing, while the
  // extracted handle keeps the record alive until Die returns.
  QObject::connect(item, &QObject::destroyed, [](QObject* gone) { Registry().extract(gone).mapped()->Die(); });
  return data;
}

NodeData* NodeData::Known(const QQuickItem* item) {
  const auto known = Registry().find(item);
  return known == Registry().end() ? nullptr : known->second.get();
}

QQuickItem* NodeData::Seat() const { return lift ? lift.data() : item; }

bool NodeData::IsAnchored() const {
  // The field is read directly because the accessor would create an anchors object for an item
  // that has none.
  const QQuickAnchors* anchors = QQuickItemPrivate::get(item)->_anchors;
  return anchors && (anchors->usedAnchors() || anchors->fill() || anchors->centerIn());
}

bool NodeData::IsLaidOut() const {
  QQuickItem* parent = Seat()->parentItem();
  return parent && (parent->inherits("QQuickBasePositioner") || parent->inherits("QQuickLayout"));
}

void NodeData::Pin(Vec2 position) {
  QQuickItem* parent = Seat()->parentItem();
  if (!parent || IsLaidOut()) return;
  // Positions run from the parent's transform origin to the item's, with y upwards. With centered
  // origins, (10, 5) for a 40x20 item in a 200x100 parent gives the corner (100 + 10 - 20, 50 - 5
  // - 10) = (90, 35).
  const QPointF corner =
      parent->transformOriginPoint() + QPointF(position.x, -position.y) - item->transformOriginPoint();
  if (IsAnchored()) {
    // Anchors own x and y and would overwrite a position, so the difference goes into the
    // transform.
    shift = corner - item->position();
    ApplyTransform();
    return;
  }
  item->setPosition(corner);
  // A value that was already there means the watches exist; they read `pinned` when they fire, so
  // they pick up the new one.
  if (std::exchange(pinned, position)) return;
  for (QQuickItem* watched : {item, parent}) {
    for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
      pinWatches.push_back(QObject::connect(watched, changed, item, [this] { Pin(*pinned); }));
    }
  }
}

void NodeData::Unpin() {
  pinned.reset();
  for (const QMetaObject::Connection& watch : std::exchange(pinWatches, {})) QObject::disconnect(watch);
}

void NodeData::ApplyTransform() {
  if (!transform) {
    // No transform is made as long as it would change nothing. Once made it stays, and is set even
    // when the values return to neutral.
    if (shift.manhattanLength() < 1e-3 && stretch == Vec2{1, 1}) return;
    transform = new MatrixTransform(item);
    // The pivot depends on the item's size, so the matrix is computed again when that changes.
    for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged}) {
      QObject::connect(item, changed, transform, [this] {
        if (item) ApplyTransform();
      });
    }
  }
  const QPointF pivot = item->transformOriginPoint();
  // A point goes through these from last to first: pivot to zero, scale, then back plus the shift.
  // With a pivot at x = 50 and a stretch of 2, x = 0 lands at -50 and x = 50 stays.
  transform->Set(QTransform::fromTranslate(pivot.x() + shift.x(), pivot.y() + shift.y())
                     .scale(stretch.x, stretch.y)
                     .translate(-pivot.x(), -pivot.y()));
}

void NodeData::Die() {
  Unpin();
  // Cleared before EndLife, so whatever that sets off sees the item as gone.
  item = nullptr;
  components.clear();
  EndLife();
}

std::vector<QQuickItem*> ChildrenOf(const QQuickItem* item) {
  std::vector<QQuickItem*> children;
  if (!item) return children;
  for (QQuickItem* child : QQuickItemPrivate::get(item)->childItems) {
    if (const auto* lift = qobject_cast<Lift*>(child)) {
      children.push_back(lift->Lifted());
    } else if (!qobject_cast<Prototype*>(child) && !qobject_cast<QQuickRepeater*>(child)) {
      children.push_back(child);
    }
  }
  return children;
}

}  // namespace zg
