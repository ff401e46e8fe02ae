/*
 * Implements what pooled template instances do when they are given back or released, and the
 * manager's work on its pools by name. A returned instance is hidden and moved under the manager's
 * node, and it is destroyed only when its pool releases it.
 */
#include "game/core/resources/object_pool.h"

#include "game/core/resources/object_pool_manager.h"

namespace zg {

ObjectBase::ObjectBase(const QString& name, Node target)
    : m_Name(name), m_Target(std::move(target)), m_LastUseTime(QDateTime::currentDateTime()) {
  if (!m_Target) ThrowPoolError(Format("Target '{0}' is invalid.", name));
}

void TemplateInstanceObject::OnUnspawn() {
  const Node& instance = Target();
  instance.SetActive(false);
  // While the scene goes away there is no pool manager to park under, and none is made anew.
  if (ObjectPoolManager* manager = ObjectPoolManager::Existing()) instance.SetParent(manager->node());
}

void TemplateInstanceObject::Release(bool /*isShutdown*/) {
  // The node may already be gone, as pools also release entries whose target no longer exists.
  if (Target()) Target().Destroy();
}

bool ObjectPoolManager::HasObjectPool(const QString& name) const {
  if (name.isEmpty()) ThrowPoolError("Full name is invalid.");
  return m_ObjectPools.contains(name);
}

ObjectPoolBase* ObjectPoolManager::GetObjectPool(const QString& name) const {
  const auto pool = m_ObjectPools.find(name);
  return pool == m_ObjectPools.end() ? nullptr : pool->second.get();
}

bool ObjectPoolManager::DestroyObjectPool(const QString& name) {
  const auto pool = m_ObjectPools.find(name);
  if (pool == m_ObjectPools.end()) return false;
  // This copy keeps the pool alive through Shutdown after the map has let go of it; by then the
  // name is already free.
  const std::shared_ptr<ObjectPoolBase> gone = pool->second;
  m_ObjectPools.erase(pool);
  gone->Shutdown();
  return true;
}

void ObjectPoolManager::Release() {
  for (const auto& [name, pool] : m_ObjectPools) pool->Release();
}

void ObjectPoolManager::ReleaseAllUnused() {
  for (const auto& [name, pool] : m_ObjectPools) pool->ReleaseAllUnused();
}

void ObjectPoolManager::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  // Pools ignore the first time and run both of their timers on the real one.
  for (const auto& [name, pool] : m_ObjectPools) pool->Advance(elapseSeconds, realElapseSeconds);
}

}  // namespace zg
