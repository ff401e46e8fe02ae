#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "engine/base/task.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "game/core/log.h"
#include "game/core/resources/object_pool.h"
#include "game/core/singleton.h"

namespace zg {

/// The game's entry to the packed assets, by their path below assets/. The engine keeps what it has loaded.
/// An atlas is a folder: "Atlas/Tips/HD_Texture_Tips".
class ResourcesManager : public Singleton<ResourcesManager> {
 public:
  void Init();

  /// None when the template is missing.
  static Node Instantiate(const QString& path, const Node& parent = {});
  /// The component `T` of a new instance; null, with a log line, when there is none (and then no instance stays).
  template <class T>
  static T* CreateTemplate(const QString& path, const Node& parent) {
    const Node instance = Instantiate(path, parent);
    T* component = instance.Get<T>();
    if (instance && !component) {
      Log::Error(Format("{0} has no {1}.", path, T::staticMetaObject.className()));
      instance.DestroyImmediate();  // nothing is left under the parent that nobody holds
    }
    return component;
  }
  /// Builds the instance in the next frame. `done` gets none when `parent` has gone, and is dropped when `owner` has.
  static void InstantiateAsync(const QString& path, const Node& parent, Owner owner,
                               std::function<void(const Node&)> done);

  /// None, with a log line, when the picture is missing.
  static Sprite LoadSprite(const QString& path);

  /// A tile for the board, reused when one is free. Throws when the template is missing.
  Node LoadCellTemplate(const QString& path) { return cellTemplatePool_.value().Spawn(path); }
  void UnloadCellTemplate(const Node& instance) { cellTemplatePool_.value().Unspawn(instance); }

 private:
  std::optional<ObjectPool> cellTemplatePool_;
};

}  // namespace zg
