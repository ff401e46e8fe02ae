/*
 * Loads templates and sprites, keeping them by path on request, and runs a pool of cell instances
 * on top. LoadCellTemplate reuses an idle cell or instantiates one through the template cache, and
 * UnloadCellTemplate gives it back.
 */
#include "game/core/resources/resources_manager.h"

#include "engine/base/engine_log.h"
#include "game/core/resources/object_pool_manager.h"

namespace zg {
namespace {

// The arguments are taken by value because the task outlives the call that started it.
Task InstantiateTask(QString path, Node parent, std::function<void(const Node&)> done) {
  if (parent) co_await NextFrame();
  // Tested again, since the parent can disappear during the frame's wait; without one, the
  // callback still runs, with an empty node.
  const Node instance = parent ? Scene::Instantiate(path, parent) : Node();
  if (done) done(instance);
}

}  // namespace

void ResourcesManager::Init(int capacity) {
  CellTemplatePool();
  templatePool.reserve(capacity);
  spritePool.reserve(capacity);
}

void ResourcesManager::OnAtlasRequested(const QString& tag, const std::function<void(const Sprite&)>& callback) {
  if (callback) callback(Load<Sprite>("Atlas/" + tag));
}

Node ResourcesManager::Instantiate(const QString& path, const Node& parent, bool storeToPool) {
  if (!storeToPool) return Scene::Instantiate(path, parent);
  QHash<QString, Template>& templates = Instance().templatePool;
  auto cached = templates.find(path);
  if (cached == templates.end()) {
    cached = templates.insert(path, Load<Template>(path));
    // Logged once: later calls answer none at once.
    if (!*cached) EngineLog::Defect("There is no template \"" + path + "\"");
  }
  return *cached ? Scene::Instantiate(cached->path, parent) : Node();
}

void ResourcesManager::InstantiateAsync(const QString& path, const Node& parent, Owner owner,
                                        std::function<void(const Node&)> done) {
  StartTask(std::move(owner), InstantiateTask(path, parent, std::move(done)));
}

Sprite ResourcesManager::LoadSprite(const QString& path, bool storeToPool) {
  QHash<QString, Sprite>& sprites = Instance().spritePool;
  // Misses are not kept, so a missing sprite is loaded and logged again on each call, unlike a
  // missing template above.
  if (const Sprite kept = sprites.value(path)) return kept;
  Sprite sprite = Load<Sprite>(path);
  if (!sprite) {
    Log::Error("LoadSprite " + path + "Not Found!");
    return {};
  }
  if (storeToPool) sprites.insert(path, sprite);
  return sprite;
}

ObjectPool<TemplateInstanceObject>& ResourcesManager::CellTemplatePool() {
  // Created once and then shared, because asking the manager for the same pool name again throws.
  if (!cellTemplatePool) {
    cellTemplatePool =
        ObjectPoolManager::Instance().CreateSingleSpawnObjectPool<TemplateInstanceObject>("CellTemplatePool");
  }
  return *cellTemplatePool;
}

Node ResourcesManager::LoadCellTemplate(const QString& path) {
  ObjectPool<TemplateInstanceObject>& pool = CellTemplatePool();
  if (const TemplateInstanceObject* free = pool.Spawn(path)) return free->Target();
  const Node instance = Instantiate(path, {}, true);
  // The false flag exempts a cell from trimming and expiry: it leaves the pool only when its node
  // is gone or the pool shuts down. If the template is missing, the instance is empty and this
  // constructor throws.
  pool.Register(std::make_unique<TemplateInstanceObject>(path, instance, false), true);
  return instance;
}

// An empty node throws here, while ObjectGroup ignores one.
void ResourcesManager::UnloadCellTemplate(const Node& instance) { CellTemplatePool().Unspawn(instance); }

}  // namespace zg
