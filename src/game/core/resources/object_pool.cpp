#include "game/core/resources/object_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/text.h"
#include "engine/scene/scene.h"

namespace zg {
namespace {

[[noreturn]] void Fail(const QString& message) { throw std::logic_error(message.toStdString()); }

Node PoolsNode() {
  static const QString kName = "ObjectPoolManager";
  const Node existing = Scene::Root().Find(kName);
  return existing ? existing : Node::Create(kName);
}

}  // namespace

ObjectPool::ObjectPool(QString name, int capacity)
    : name_(std::move(name)), capacity_(capacity), parking_(PoolsNode()) {}

Node ObjectPool::Spawn(const QString& path) {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.instance; });
  const auto idle =
      std::ranges::find_if(entries_, [&](const Entry& entry) { return !entry.inUse && entry.path == path; });
  if (idle != entries_.end()) {
    idle->inUse = true;
    Node instance = idle->instance;  // Showing it runs hooks, which may use the pool.
    instance.SetActive(true);
    return instance;
  }

  Node instance = Scene::Instantiate(path, parking_);
  if (!instance) Fail(Format("Target '{0}' is invalid.", path));
  entries_.push_back({path, instance});
  instance.SetActive(true);
  Trim();
  return instance;
}

void ObjectPool::Unspawn(const Node& instance) {
  if (!instance) return;
  const auto entry = std::ranges::find(entries_, instance, &Entry::instance);
  if (entry == entries_.end()) Fail(Format("Can not find target in object pool '{0}'.", name_));
  if (!entry->inUse) Fail("Spawn count is less than 0.");
  entry->inUse = false;
  instance.SetActive(false);
  if (parking_) instance.SetParent(parking_);
  Trim();
}

void ObjectPool::Trim() {
  while (Count() > capacity_) {
    const auto idle =
        std::ranges::find_if(entries_, [](const Entry& entry) { return !entry.inUse || !entry.instance; });
    if (idle == entries_.end()) return;
    idle->instance.Destroy();
    entries_.erase(idle);
  }
}

}  // namespace zg
