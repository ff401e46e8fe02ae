/*
 * Hands out pooled instances of screen parts by group name. Init builds the groups, each with its
 * own pool from ObjectPoolManager; before it runs, every lookup misses and obtaining gives an
 * empty node. Obtaining takes an idle instance from the pool and loads a new one only when there
 * is none.
 */
#include "game/core/resources/object_group_manager.h"

#include "game/core/resources/object_pool_manager.h"
#include "game/core/resources/resources_manager.h"

namespace zg {

ObjectGroup::ObjectGroup(const QString& name, QString path)
    : m_defaultAssetPath(std::move(path)),
      m_templatePool(ObjectPoolManager::Instance().CreateSingleSpawnObjectPool<TemplateInstanceObject>(name)) {}

ObjectGroup::ObjectGroup(const QString& name, QString path, int capacity, float autoReleaseInterval)
    : m_defaultAssetPath(std::move(path)),
      m_templatePool(ObjectPoolManager::Instance().CreateSingleSpawnObjectPool<TemplateInstanceObject>(
          name, capacity, autoReleaseInterval)) {}

// This pool overload takes the interval before the capacity, the reverse of the one without an
// expiry. UiPage's 10, 300, 600 arrive here as capacity, interval, expiry and are passed on as
// 300, 10, 600.
ObjectGroup::ObjectGroup(const QString& name, QString path, int capacity, float autoReleaseInterval, float expireTime)
    : m_defaultAssetPath(std::move(path)),
      m_templatePool(ObjectPoolManager::Instance().CreateSingleSpawnObjectPool<TemplateInstanceObject>(
          name, autoReleaseInterval, capacity, expireTime)) {}

Node ObjectGroup::ObtainTemplateInstance(const QString& path, bool needCache) {
  const QString& used = path.isEmpty() ? m_defaultAssetPath : path;
  if (const TemplateInstanceObject* free = m_templatePool->Spawn(used)) return free->Target();
  const Node instance = ResourcesManager::Instance().Instantiate(used, {}, needCache);
  // Registered under the path that Spawn searches by, so one group can hold instances of several
  // templates.
  m_templatePool->Register(std::make_unique<TemplateInstanceObject>(used, instance, true), true);
  return instance;
}

void ObjectGroup::ReleaseTemplateInstance(const Node& instance) {
  if (instance) m_templatePool->Unspawn(instance);
}

void ObjectGroupManager::Init() {
  const auto add = [this](const QString& name, auto&&... settings) {
    // A repeated name builds no second group, whose pool name would already be taken.
    m_mapTemplateGroup.try_emplace(name, name, settings...);
  };
  add("AnswersLineGroup", "UI/UIAnswer/AnswersLineGroup");
  // With 22 items out nothing can be trimmed to 20, and the next one given back is destroyed at
  // once.
  add("AnswerItem", "UI/Game/AnswerItem", 20, 60.0F);
  add("UiPage", QString(), 10, 300.0F, 600.0F);
  add("FlyCell", "UI/Game/FlyCell");
  add("Chapters", "UI/Map/Chapters");
  add("Levels", "UI/Map/Levels");
  add("Hint3Particle", "Effect/effect_heidian_xishou_hint3");
  add("Hint3TrailParticle", "Effect/PromptTrail_hint3");
}

Node ObjectGroupManager::ObtainGroupInstance(const QString& groupName, const QString& path, bool needCache) {
  const auto group = m_mapTemplateGroup.find(groupName);
  return group == m_mapTemplateGroup.end() ? Node() : group->second.ObtainTemplateInstance(path, needCache);
}

void ObjectGroupManager::ReleaseGroupInstance(const QString& groupName, const Node& instance) {
  if (const auto group = m_mapTemplateGroup.find(groupName); group != m_mapTemplateGroup.end()) {
    group->second.ReleaseTemplateInstance(instance);
  }
}

const ObjectGroup* ObjectGroupManager::Group(const QString& groupName) const {
  const auto group = m_mapTemplateGroup.find(groupName);
  return group == m_mapTemplateGroup.end() ? nullptr : &group->second;
}

}  // namespace zg
