#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "game/core/log.h"

namespace zg {

/// Base of a manager that is a component, because it needs a place in the scene or the frame, focus and pause hooks.
/// It goes with the scene. A subclass that overrides one of the three hooks here calls it first.
template <class T>
class SceneSingleton : public Component {
 public:
  /// The one in the scene, or else a new one on a node named after the class.
  static T& Instance() {
    if (T* existing = Existing()) return *existing;
    for (T* found : Scene::Root().template GetAllInChildren<T>()) {
      if (found->IsAlive() && found->IsEnabled() && found->node().IsActiveInHierarchy()) return Hold(found);
    }
    const QString name = QString(T::staticMetaObject.className()).section("::", -1);
    return Hold(Node::Create(name).template Add<T>());
  }

  /// Null when no live one holds the slot. For destructors and guards, which also run while the scene is unloaded.
  static T* Existing() { return IsInstanceUseful() ? static_cast<T*>(instance.data()) : nullptr; }
  static bool IsInstanceUseful() { return instance && instance->IsAlive(); }

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnEnable() override { ClaimInstance(); }
  void OnDisable() override {
    if (instance == this) instance.clear();
  }

 private:
  static T& Hold(T* component) {
    instance = component;
    return *component;
  }

  void ClaimInstance() {
    if (!IsInstanceUseful()) instance = this;
    if (instance == this) return;
    Log::Error("The class already has an instance. ");
    DestroyComponent();
  }

  static inline QPointer<Component> instance;
};

}  // namespace zg
