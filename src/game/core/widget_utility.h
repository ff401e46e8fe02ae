#pragma once

#include "engine/scene/node.h"

namespace zg {

/// Adds, clears and moves the children of a node. To "reset" a node puts it on its parent's pivot, upright and
/// unscaled.
class WidgetUtility {
 public:
  /// A reset copy of the prototype.
  static Node AddChild(const Node& parent, const Node& prototype);
  /// Destroys them at once.
  static void ClearChild(const Node& parent) { parent.DestroyChildren(); }

  /// Makes `node` the last child of `parent`, and resets what is not to be kept as it is on the screen.
  static void SetCusParent(const Node& node, const Node& parent, bool keepPosition = false, bool keepRotation = false,
                           bool keepScale = false);
  /// The same, reset but for its local position.
  static void SetCusParent(const Node& node, const Node& parent, Vec2 position);

  /// Moves the pivot while the node keeps its place.
  static void ResetPivot(const Node& node, Vec2 pivot);

  /// How much higher (with `matchWidth`) or wider than the design the screen is.
  static float GetScreenFitFactor(float designWidth, float designHeight, bool matchWidth);
};

}  // namespace zg
