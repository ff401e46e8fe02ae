#pragma once

#include <QPointer>
#include <QQuickItem>
#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace zg {

class Lift;
class MatrixTransform;

/// What the engine keeps about an item, shared by all handles to it.
struct NodeData : Mortal {
  QQuickItem* item = nullptr;  ///< Null once destroyed.
  std::vector<Component*> components;
  bool destroying = false;

  /// The local position that code gave it, which it keeps when it or its parent changes size.
  std::optional<Vec2> pinned;
  std::vector<QMetaObject::Connection> pinWatches;
  /// What QQuickItem has no property for: a move away from its anchors, and a scale that differs by axis.
  QPointF shift;
  Vec2 stretch = {1, 1};
  MatrixTransform* transform = nullptr;

  QPointer<Lift> lift;

  static std::shared_ptr<NodeData> For(QQuickItem* item);
  /// Null for an item that no handle has been made for.
  static NodeData* Known(const QQuickItem* item);
  /// Null for none.
  static NodeData* Of(const Node& node) { return node ? node.data_.get() : nullptr; }

  /// Where the item stands in the tree: itself, or its placeholder while it is lifted.
  [[nodiscard]] QQuickItem* Seat() const;
  [[nodiscard]] bool IsAnchored() const;
  [[nodiscard]] bool IsLaidOut() const;

  void Pin(Vec2 position);
  void Unpin();
  void ApplyTransform();
  void Die();
};

inline QQuickItem* ItemOf(const Node& node) { return static_cast<QQuickItem*>(node.Object()); }

/// The children as the game sees them: with the lifted ones, without prototypes and repeaters.
std::vector<QQuickItem*> ChildrenOf(const QQuickItem* item);

}  // namespace zg
