#pragma once

#include <limits>

#include "engine/scene/node.h"

namespace zg {

/// A factor for each axis of a node's placement.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  bool operator==(const Vec3&) const = default;
};

/// Adds, clears and moves the children of a node. To "reset" a node puts it on its parent's pivot, upright and
/// unscaled.
class WidgetUtility {
 public:
  /// Sibling values of `SetCusParent`: the last place, and the first.
  static constexpr int kLastSibling = std::numeric_limits<int>::min();
  static constexpr int kFirstSibling = std::numeric_limits<int>::max();

  /// A new empty node, reset under `parent`, or at the scene root when there is none.
  static Node AddChild(const Node& parent);
  /// A reset copy of the prototype.
  static Node AddChild(const Node& parent, const Node& prototype);
  /// A new node named after `T`, with a `T` on it.
  template <class T>
  static T* AddChild(const Node& parent) {
    const Node child = AddChild(parent);
    child.SetName(QString(T::staticMetaObject.className()).section("::", -1));
    return child.Add<T>();
  }
  /// Destroys them at once.
  static void ClearChild(const Node& parent) {
    if (parent) parent.DestroyChildren();
  }

  /// Makes `node` the last child of `parent`, and resets what is not to be kept as it is on the screen.
  static void SetCusParent(const Node& node, const Node& parent, bool keepPosition = false, bool keepRotation = false,
                           bool keepScale = false);
  /// The same, reset, at a place among the siblings: `kLastSibling`, `kFirstSibling` or an index.
  static void SetCusParent(const Node& node, const Node& parent, int sibling);
  /// The same, reset but for its local position.
  static void SetCusParent(const Node& node, const Node& parent, Vec2 position);
  static void SetCusParent(const Node& node, const Node& parent, Vec2 position, float rotation);
  static void SetCusParent(const Node& node, const Node& parent, Vec2 position, Vec2 scale);
  static void SetCusParent(const Node& node, const Node& parent, Vec2 position, float rotation, Vec2 scale);
  static void SetCusParent(const Node& node, const Node& parent, Vec2 position, float rotation, Vec2 scale,
                           int siblingIndex);

  static Vec3 MultVector3(Vec3 vector, float factor) {
    return {vector.x * factor, vector.y * factor, vector.z * factor};
  }

  /// Moves the pivot while the node keeps its place.
  static void ResetPivot(const Node& node, Vec2 pivot);

  /// Where the node lies in the local space of `canvas`; (0, 0) when either is none.
  static Vec2 TransformToCanvasLocalPosition(const Node& node, const Node& canvas);

  /// How much higher (with `matchWidth`) or wider than the design the screen is, the same on each axis.
  static Vec3 GetScreenFitFactor(float designWidth, float designHeight, bool matchWidth);
};

}  // namespace zg
