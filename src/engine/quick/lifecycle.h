#pragma once

#include "engine/scene/component.h"

namespace zg {

/// Runs the hooks of all components.
class Lifecycle {
 public:
  /// Notes a new component, or one whose node was shown or hidden, for the next `Settle`.
  static void Notice(Component* component);
  /// Creates the new components, and enables and disables those whose nodes changed. Qt reports such changes while
  /// it walks the tree, where game code must not run.
  static void Settle();
  static void Destroy(Component& component);
  [[nodiscard]] static bool IsDying(const Component& component) { return component.dying_; }

  static void Update();
  static void LateUpdate();
  static void Focus(bool focused);
  static void Pause(bool paused);
  static void Quit();

  /// For items that move by themselves. It carries the frame's game time.
  static Signal<float>& Ticked();

 private:
  static void Create(std::vector<QPointer<Component>> batch);
  static void Refresh(Component& component);
  template <class Hook>
  static void ForRunning(Hook hook);
};

}  // namespace zg
