#include "game/core/resources/object_group_manager.h"

namespace zg {

void ObjectGroupManager::Init() {
  const auto add = [this](const QString& name, const QString& path, int capacity = ObjectPool::kUnlimited) {
    groups_.emplace(name, ObjectGroup{path, ObjectPool(name, capacity)});
  };
  add("AnswerItem", "UI/Game/AnswerItem", 20);
  add("FlyCell", "UI/Game/FlyCell");
  add("Chapters", "UI/Map/Chapters");
  add("Levels", "UI/Map/Levels");
  add("Hint3Particle", "Effect/effect_heidian_xishou_hint3");
  add("Hint3TrailParticle", "Effect/PromptTrail_hint3");
}

Node ObjectGroupManager::ObtainGroupInstance(const QString& groupName) {
  const auto group = groups_.find(groupName);
  return group == groups_.end() ? Node() : group->second.pool.Spawn(group->second.path);
}

void ObjectGroupManager::ReleaseGroupInstance(const QString& groupName, const Node& instance) {
  if (const auto group = groups_.find(groupName); group != groups_.end()) group->second.pool.Unspawn(instance);
}

}  // namespace zg
