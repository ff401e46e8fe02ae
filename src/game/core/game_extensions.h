#pragma once

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <random>
#include <utility>

#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/widgets/widgets.h"

namespace zg {

/// One-line placement setters and small helpers. A node that is none is ignored. The scene is flat: the z forms
/// exist for the callers' sake and change nothing.
class GameExtensions {
 public:
  /// The handler gets the new value; a handler that is none makes the listener do nothing. It ends with the toggle.
  static void AddListener(const Toggle& toggle, std::function<void(bool)> handler) {
    if (toggle)
      toggle.OnChanged(toggle, [handler = std::move(handler)](bool on) {
        if (handler) handler(on);
      });
  }
  static void AddListener(const Button& button, std::function<void()> handler) {
    if (button)
      button.OnClick(button, [handler = std::move(handler)] {
        if (handler) handler();
      });
  }

  // World position, in world units.
  static void SetX(const Node& node, float x) {
    if (node) node.SetPosition({x, node.Position().y});
  }
  static void SetY(const Node& node, float y) {
    if (node) node.SetPosition({node.Position().x, y});
  }
  static void SetZ(const Node& /*node*/, float /*z*/) {}
  static void SetPosition2D(const Node& node, Vec2 target) {
    if (node) node.SetPosition(target);
  }

  // Local position, in design pixels.
  static void SetLocalX(const Node& node, float x) {
    if (node) node.SetLocalPosition({x, node.LocalPosition().y});
  }
  static void SetLocalY(const Node& node, float y) {
    if (node) node.SetLocalPosition({node.LocalPosition().x, y});
  }
  static void SetLocalZ(const Node& /*node*/, float /*z*/) {}
  static void MoveLocalX(const Node& node, float dx) { MoveLocalXYZ(node, dx, 0, 0); }
  static void MoveLocalY(const Node& node, float dy) { MoveLocalXYZ(node, 0, dy, 0); }
  static void MoveLocalZ(const Node& /*node*/, float /*dz*/) {}
  static void MoveLocalXYZ(const Node& node, float dx, float dy, float /*dz*/) {
    if (node) node.SetLocalPosition({node.LocalPosition().x + dx, node.LocalPosition().y + dy});
  }
  /// The rectangle's anchored position is its local position here.
  static void SetRectLocalX(const Node& node, float x) { SetLocalX(node, x); }
  static void SetRectLocalY(const Node& node, float y) { SetLocalY(node, y); }
  static void SetRectLocalZ(const Node& /*node*/, float /*z*/) {}

  static void SetLocalScaleX(const Node& node, float x) {
    if (node) node.SetScale(Vec2{x, node.Scale().y});
  }
  static void SetLocalScaleY(const Node& node, float y) {
    if (node) node.SetScale(Vec2{node.Scale().x, y});
  }
  static void SetLocalScaleZ(const Node& /*node*/, float /*z*/) {}

  /// Keeps red, green and blue.
  static void SetColorAlpha(const Node& graphic, float alpha) {
    if (graphic) graphic.SetColor(graphic.GetColor().WithAlpha(alpha));
  }

  /// Turns the node so that its top points at the target, plus `angle` degrees.
  static void LookAt2D(const Node& node, Vec2 target, float angle = 0) {
    if (!node) return;
    const Vec2 from = node.Position();
    const float toward = static_cast<float>(std::atan2(target.y - from.y, target.x - from.x) * 180 / std::numbers::pi);
    float parentTurn = 0;
    for (Node parent = node.Parent(); parent; parent = parent.Parent()) parentTurn += parent.Rotation();
    node.SetRotation(toward + angle - 90 - parentTurn);
  }
  static void LookAt2D(const Node& node, const Node& target, float angle = 0) {
    if (target) LookAt2D(node, target.Position(), angle);
  }

  static void Times(int count, const std::function<void()>& action) {
    for (int i = 0; i < count; ++i) action();
  }
  /// Plus a value drawn evenly from -delta to delta.
  static float Delta(float number, float delta) { return number + Random::Range(-delta, delta); }
  static float DeltaPercent(float number, float percent) { return Delta(number, number * percent); }

  /// Fisher-Yates from the end; the same seed gives the same order.
  template <class List>
  static void Shuffle(List& list, std::optional<unsigned> seed = std::nullopt) {
    std::mt19937 random(seed.value_or(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch())));
    for (auto n = std::ssize(list); n > 1;) {
      const auto k = std::uniform_int_distribution<decltype(n)>(0, n - 1)(random);
      --n;
      std::swap(list[k], list[n]);
    }
  }
};

}  // namespace zg
