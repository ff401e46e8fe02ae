#include "game/core/widget_utility.h"

#include "engine/scene/scene.h"

namespace zg {

Node WidgetUtility::AddChild(const Node& parent, const Node& prototype) {
  Node child = prototype.Clone(parent ? parent : Scene::Root());
  SetCusParent(child, parent);
  return child;
}

void WidgetUtility::SetCusParent(const Node& node, const Node& parent, bool keepPosition, bool keepRotation,
                                 bool keepScale) {
  node.SetParent(parent, Node::Keep::Screen);
  if (!keepRotation) node.SetRotation(0);
  if (!keepScale) node.SetScale(1);
  if (!keepPosition) node.SetLocalPosition({});
}

void WidgetUtility::SetCusParent(const Node& node, const Node& parent, Vec2 position) {
  SetCusParent(node, parent);
  node.SetLocalPosition(position);
}

void WidgetUtility::ResetPivot(const Node& node, Vec2 pivot) {
  const Vec2 shift = pivot - node.Pivot();
  const Vec2 position = node.LocalPosition() + Vec2{shift.x * node.Size().x, shift.y * node.Size().y};
  node.SetPivot(pivot);
  node.SetLocalPosition(position);
}

float WidgetUtility::GetScreenFitFactor(float designWidth, float designHeight, bool matchWidth) {
  const Vec2 screen = Scene::Size();
  const float stretch = (screen.y * designWidth) / (screen.x * designHeight);
  return matchWidth ? stretch : 1 / stretch;
}

}  // namespace zg
