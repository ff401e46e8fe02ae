#pragma once

#include <QString>
#include <limits>
#include <map>
#include <memory>

#include "game/core/resources/object_pool.h"
#include "game/core/scene_singleton.h"

namespace zg {

/// Owns the object pools by their unique names. Its node is where free template instances are parked.
class ObjectPoolManager : public SceneSingleton<ObjectPoolManager> {
  Q_OBJECT

 public:
  static constexpr int kUnlimited = std::numeric_limits<int>::max();
  static constexpr float kNever = std::numeric_limits<float>::max();

  /// Throws "Full name is invalid." for an empty name.
  [[nodiscard]] bool HasObjectPool(const QString& name) const;
  [[nodiscard]] ObjectPoolBase* GetObjectPool(const QString& name) const;
  [[nodiscard]] int Count() const { return static_cast<int>(m_ObjectPools.size()); }

  /// A pool in which an object is spawned once at a time. Throws "Already exist object pool '{0}'." for a name in use.
  template <std::derived_from<ObjectBase> T>
  std::shared_ptr<ObjectPool<T>> CreateSingleSpawnObjectPool(const QString& name) {
    return CreateObjectPool<T>(name, false, kNever, kUnlimited, kNever);
  }
  template <std::derived_from<ObjectBase> T>
  std::shared_ptr<ObjectPool<T>> CreateSingleSpawnObjectPool(const QString& name, int capacity,
                                                             float autoReleaseInterval) {
    return CreateObjectPool<T>(name, false, autoReleaseInterval, capacity, kNever);
  }
  template <std::derived_from<ObjectBase> T>
  std::shared_ptr<ObjectPool<T>> CreateSingleSpawnObjectPool(const QString& name, float autoReleaseInterval,
                                                             int capacity, float expireTime) {
    return CreateObjectPool<T>(name, false, autoReleaseInterval, capacity, expireTime);
  }
  /// A pool in which one object may be spawned several times at once.
  template <std::derived_from<ObjectBase> T>
  std::shared_ptr<ObjectPool<T>> CreateMultiSpawnObjectPool(const QString& name, float autoReleaseInterval,
                                                            int capacity, float expireTime) {
    return CreateObjectPool<T>(name, true, autoReleaseInterval, capacity, expireTime);
  }

  /// Shuts the pool down and forgets it; false when there is none of that name.
  bool DestroyObjectPool(const QString& name);
  /// Trims every pool to its capacity.
  void Release();
  void ReleaseAllUnused();
  /// Drives the timed release of every pool.
  void OnUpdate(float elapseSeconds, float realElapseSeconds);

 private:
  template <class T>
  std::shared_ptr<ObjectPool<T>> CreateObjectPool(const QString& name, bool allowMultiSpawn, float autoReleaseInterval,
                                                  int capacity, float expireTime) {
    if (HasObjectPool(name)) ThrowPoolError(Format("Already exist object pool '{0}'.", name));
    auto pool = std::make_shared<ObjectPool<T>>(name, allowMultiSpawn, autoReleaseInterval, capacity, expireTime);
    m_ObjectPools.emplace(name, pool);
    return pool;
  }

  std::map<QString, std::shared_ptr<ObjectPoolBase>> m_ObjectPools;
};

}  // namespace zg
