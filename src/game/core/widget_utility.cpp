/*
 * Creates nodes, hangs them under parents and works out placements, keeping no state of its own.
 * AddChild places its node through SetCusParent, whose shorter overloads fill in defaults and pass
 * on to fuller ones. Reparenting comes first and the local values after it, so the last write
 * decides the placement.
 */
#include "game/core/widget_utility.h"

#include "engine/scene/scene.h"

namespace zg {

Node WidgetUtility::AddChild(const Node& parent) {
  const Node child = Node::Create("GameObject");
  // Without a parent the new node stays where Create put it, and nothing is reset.
  if (parent) SetCusParent(child, parent);
  return child;
}

Node WidgetUtility::AddChild(const Node& parent, const Node& prototype) {
  Node child = prototype.Clone(parent ? parent : Scene::Root());
  SetCusParent(child, parent);
  return child;
}

// The type of a third argument picks the overload: `true` lands here and keeps the position, while
// `1` means sibling index 1.
void WidgetUtility::SetCusParent(const Node& node, const Node& parent, bool keepPosition, bool keepRotation,
                                 bool keepScale) {
  // The resets must follow this call, because keeping the screen placement sets the local values
  // anew.
  node.SetParent(parent, Node::Keep::Screen);
  if (!keepRotation) node.SetRotation(0);
  if (!keepScale) node.SetScale(1);
  if (!keepPosition) node.SetLocalPosition({});
}

void WidgetUtility::SetCusParent(const Node& node, const Node& parent, int sibling) {
  SetCusParent(node, parent);
  // The two markers are the ends of the int range, so they cannot be mistaken for a real index.
  if (sibling == kLastSibling) {
    node.SetAsLastSibling();
  } else if (sibling == kFirstSibling) {
    node.SetAsFirstSibling();
  } else {
    node.SetSiblingIndex(sibling);
  }
}

void WidgetUtility::SetCusParent(const Node& node, const Node& parent, Vec2 position) {
  SetCusParent(node, parent);
  node.SetLocalPosition(position);
}

void WidgetUtility::SetCusParent(const Node& node, const Node& parent, Vec2 position, float rotation) {
  SetCusParent(node, parent, position, rotation, Vec2{1, 1});
}

void WidgetUtility::SetCusParent(const Node& node, const Node& parent, Vec2 position, Vec2 scale) {
  SetCusParent(node, parent, position, 0, scale);
}

void WidgetUtility::SetCusParent(const Node& node, const Node& parent, Vec2 position, float rotation, Vec2 scale) {
  node.SetParent(parent, Node::Keep::Screen);
  node.SetRotation(rotation);
  node.SetScale(scale);
  node.SetLocalPosition(position);
}

void WidgetUtility::SetCusParent(const Node& node, const Node& parent, Vec2 position, float rotation, Vec2 scale,
                                 int siblingIndex) {
  SetCusParent(node, parent, position, rotation, scale);
  node.SetSiblingIndex(siblingIndex);
}

// The shift is a fraction of the size, taken before SetPivot replaces the old pivot. For a 100 x
// 40 node going from (0.5, 0.5) to (0, 1), it is (-0.5, 0.5), which moves the local position by
// (-50, 20).
void WidgetUtility::ResetPivot(const Node& node, Vec2 pivot) {
  if (node.Pivot() == pivot) return;
  const Vec2 shift = pivot - node.Pivot();
  const Vec2 position = node.LocalPosition() + Vec2{shift.x * node.Size().x, shift.y * node.Size().y};
  node.SetPivot(pivot);
  node.SetLocalPosition(position);
}

Vec2 WidgetUtility::TransformToCanvasLocalPosition(const Node& node, const Node& canvas) {
  // A node exactly on the canvas origin gives (0, 0) too, so the result alone does not tell a
  // missing node.
  return node && canvas ? canvas.ToLocal(node.Position()) : Vec2{};
}

Vec3 WidgetUtility::GetScreenFitFactor(float designWidth, float designHeight, bool matchWidth) {
  const Vec2 screen = Scene::Size();
  // A 500 x 1200 screen and a 1000 x 2000 design give, with `matchWidth`, 500 / 1000 = 0.5, then
  // 1200 / 0.5 = 2400 and 2400 / 2000 = 1.2. Without it the result is the inverse, about 0.83.
  // Neither design size may be zero, as both divide.
  const float factor = matchWidth ? screen.y / (screen.x / designWidth) / designHeight
                                  : screen.x / (screen.y / designHeight) / designWidth;
  return {factor, factor, factor};
}

}  // namespace zg
