#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "engine/base/task.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "game/core/log.h"
#include "game/core/resources/object_pool.h"
#include "game/core/singleton.h"

namespace zg {

/// A template of the packed assets, found but not yet made; the default one is none.
struct Template {
  QString path;

  /// None when there is no such template; nothing is logged.
  static Template Load(const QString& path) { return Scene::HasTemplate(path) ? Template{path} : Template{}; }
  explicit operator bool() const { return !path.isEmpty(); }
};

/// The game's entry to the packed assets, by their path below assets/ (the prefix "Assets/Bundles/" may stand before
/// it). The engine keeps what it has loaded; the manager also remembers the templates and sprites asked for with
/// `storeToPool`, a missing template too, until the reload. An atlas is a folder: "Atlas/Tips/HD_Texture_Tips".
class ResourcesManager : public Singleton<ResourcesManager> {
 public:
  static constexpr int kCacheCapacity = 10;

  void Init() { Init(kCacheCapacity); }
  void Init(int capacity);

  /// The asset as a `T` (a `Template`, a `Sprite` or any type with a static `Load`), or none.
  template <class T>
  static T Load(const QString& path) {
    return T::Load(path);
  }
  /// Answers a request for the atlas with this tag with what `Load` finds at "Atlas/" + tag (none when missing).
  static void OnAtlasRequested(const QString& tag, const std::function<void(const Sprite&)>& callback);

  /// None when the template is missing. With `storeToPool` the template is looked for once per run only.
  static Node Instantiate(const QString& path, const Node& parent = {}, bool storeToPool = false);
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

  /// None, with a log line, when the picture is missing. With `storeToPool` it is kept for the next call.
  static Sprite LoadSprite(const QString& path, bool storeToPool = false);

  /// A tile for the board, reused when one is free (the one given back first). Tiles are never destroyed by the
  /// pool. Throws when the template is missing.
  Node LoadCellTemplate(const QString& path);
  void UnloadCellTemplate(const Node& instance);

 private:
  ObjectPool<TemplateInstanceObject>& CellTemplatePool();

  QHash<QString, Template> templatePool;
  QHash<QString, Sprite> spritePool;
  std::shared_ptr<ObjectPool<TemplateInstanceObject>> cellTemplatePool;
};

}  // namespace zg
