#pragma once

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <concepts>
#include <limits>
#include <list>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "engine/base/text.h"
#include "engine/scene/node.h"

namespace zg {

/// Pool misuse throws this, with the pool's message.
[[noreturn]] inline void ThrowPoolError(const QString& message) { throw std::logic_error(message.toStdString()); }

/// A pooled thing: found by its name, and kept while its target exists.
class ObjectBase {
 public:
  /// Throws "Target '{0}' is invalid." when `target` is none.
  ObjectBase(const QString& name, Node target);
  virtual ~ObjectBase() = default;
  ObjectBase(const ObjectBase&) = delete;
  ObjectBase& operator=(const ObjectBase&) = delete;

  [[nodiscard]] const QString& Name() const { return m_Name; }
  [[nodiscard]] const Node& Target() const { return m_Target; }
  [[nodiscard]] const QDateTime& LastUseTime() const { return m_LastUseTime; }
  void SetLastUseTime(QDateTime time) { m_LastUseTime = std::move(time); }

  /// Whether the pool may release it when it trims.
  [[nodiscard]] virtual bool CustomCanReleaseFlag() const { return true; }
  virtual void OnSpawn() {}
  virtual void OnUnspawn() {}
  virtual void Release(bool isShutdown) = 0;

 private:
  QString m_Name;
  Node m_Target;
  QDateTime m_LastUseTime;
};

/// A pooled instance of a template: shown when spawned, hidden and parked under the pool manager when given back,
/// destroyed when released.
class TemplateInstanceObject : public ObjectBase {
 public:
  TemplateInstanceObject(const QString& name, Node instance, bool canRelease)
      : ObjectBase(name, std::move(instance)), canRealeaseFlag(canRelease) {}

  [[nodiscard]] bool CustomCanReleaseFlag() const override { return canRealeaseFlag; }
  void OnSpawn() override { Target().SetActive(true); }
  void OnUnspawn() override;
  void Release(bool isShutdown) override;

  bool canRealeaseFlag;
};

/// What a pool tells of one of its objects.
struct ObjectInfo {
  QString name;
  bool customCanReleaseFlag = false;
  bool inUse = false;
  int spawnCount = 0;
  QDateTime lastUseTime;
};

class ObjectPoolBase {
 public:
  explicit ObjectPoolBase(QString name) : m_Name(std::move(name)) {}
  virtual ~ObjectPoolBase() = default;
  ObjectPoolBase(const ObjectPoolBase&) = delete;
  ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;

  [[nodiscard]] virtual const QString& Name() const { return m_Name; }
  [[nodiscard]] virtual const char* ObjectType() const = 0;
  [[nodiscard]] virtual int Count() const = 0;
  [[nodiscard]] virtual int CanReleaseCount() const = 0;
  [[nodiscard]] virtual bool AllowMultiSpawn() const = 0;
  [[nodiscard]] virtual float AutoReleaseInterval() const = 0;
  virtual void SetAutoReleaseInterval(float seconds) = 0;
  [[nodiscard]] virtual int Capacity() const = 0;
  virtual void SetCapacity(int capacity) = 0;
  [[nodiscard]] virtual float ExpireTime() const = 0;
  virtual void SetExpireTime(float seconds) = 0;
  virtual void Release() = 0;
  virtual void Release(int toReleaseCount) = 0;
  virtual void ReleaseAllUnused() = 0;
  [[nodiscard]] virtual std::vector<ObjectInfo> GetAllObjectInfos() const = 0;
  virtual void Advance(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;

 private:
  QString m_Name;
};

/// Keeps objects for reuse, oldest first. Above its capacity it releases idle, releasable objects, the oldest first.
/// Misuse throws std::logic_error and changes nothing.
template <std::derived_from<ObjectBase> T>
class ObjectPool final : public ObjectPoolBase {
 public:
  ObjectPool(QString name, bool allowMultiSpawn, float autoReleaseInterval, int capacity, float expireTime)
      : ObjectPoolBase(std::move(name)),
        m_AllowMultiSpawn(allowMultiSpawn),
        m_AutoReleaseInterval(autoReleaseInterval),
        m_Capacity(capacity),
        m_ExpireTime(expireTime) {}
  ~ObjectPool() override = default;
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  [[nodiscard]] const char* ObjectType() const override { return typeid(T).name(); }
  [[nodiscard]] int Count() const override { return static_cast<int>(m_Objects.size()); }
  [[nodiscard]] int CanReleaseCount() const override { return static_cast<int>(m_CachedCanReleaseObjects.size()); }
  [[nodiscard]] bool AllowMultiSpawn() const override { return m_AllowMultiSpawn; }
  [[nodiscard]] float AutoReleaseInterval() const override { return m_AutoReleaseInterval; }
  void SetAutoReleaseInterval(float seconds) override { m_AutoReleaseInterval = seconds; }
  [[nodiscard]] int Capacity() const override { return m_Capacity; }
  void SetCapacity(int capacity) override {
    if (capacity < 0) ThrowPoolError("Capacity is invalid.");
    if (capacity == m_Capacity) return;
    m_Capacity = capacity;
    Release();
  }
  [[nodiscard]] float ExpireTime() const override { return m_ExpireTime; }
  void SetExpireTime(float seconds) override {
    if (seconds < 0) ThrowPoolError("ExpireTime is invalid.");
    if (seconds == m_ExpireTime) return;
    m_ExpireTime = seconds;
    Release();
  }

  /// Adds `object` as the newest, spawned or idle, and then trims.
  void Register(std::unique_ptr<T> object, bool spawned) {
    if (!object) ThrowPoolError("Object is invalid.");
    T& added = *m_Objects.emplace_back(std::move(object), spawned ? 1 : 0).m_Object;
    if (spawned) added.OnSpawn();
    Release();
  }

  [[nodiscard]] bool CanSpawn(const QString& name) const { return Find(name) != m_Objects.end(); }

  /// The oldest live object of that name that is not in use, spawned; null when there is none.
  T* Spawn(const QString& name) {
    const auto entry = Find(name);
    if (entry == m_Objects.end()) return nullptr;
    T* object = entry->m_Object.get();
    ++entry->m_SpawnCount;
    object->SetLastUseTime(QDateTime::currentDateTime());
    object->OnSpawn();
    return object;
  }

  void Unspawn(const T* object) {
    if (!object) ThrowPoolError("Object is invalid.");
    Unspawn(object->Target());
  }

  void Unspawn(const Node& target) {
    if (!target) ThrowPoolError("Target is invalid.");
    const auto entry =
        std::ranges::find_if(m_Objects, [&](const Object& each) { return each.m_Object->Target() == target; });
    if (entry == m_Objects.end()) ThrowPoolError(Format("Can not find target in object pool '{0}'.", Name()));
    // Checked before anything changes: a second give-back must not leave a count that looks free while in use.
    if (entry->m_SpawnCount < 1) ThrowPoolError("Spawn count is less than 0.");
    T& object = *entry->m_Object;
    object.OnUnspawn();
    object.SetLastUseTime(QDateTime::currentDateTime());
    --entry->m_SpawnCount;
    Release();
  }

  void Release() override { Release(Count() - m_Capacity); }

  void Release(int toReleaseCount) override {
    m_AutoReleaseTime = 0;
    if (toReleaseCount < 1) return;
    RemoveWhere(
        [&](const Object& entry) {
          if (toReleaseCount < 1 || !CanRemove(entry)) return false;
          --toReleaseCount;
          return true;
        },
        false);
  }

  void ReleaseAllUnused() override {
    RemoveWhere([](const Object& entry) { return CanRemove(entry); }, false);
  }

  [[nodiscard]] std::vector<ObjectInfo> GetAllObjectInfos() const override {
    std::vector<ObjectInfo> infos;
    for (const Object& entry : m_Objects) {
      const T& object = *entry.m_Object;
      infos.push_back({object.Name(), object.CustomCanReleaseFlag(), entry.m_SpawnCount > 0, entry.m_SpawnCount,
                       object.LastUseTime()});
    }
    return infos;
  }

  /// The timed release: every five seconds the idle objects unused for longer than the expiry go, and in between
  /// the pool trims once per auto-release interval.
  void Advance(float /*elapseSeconds*/, float realElapseSeconds) override {
    m_AutoReleaseTime += realElapseSeconds;
    m_lastCheckTime += realElapseSeconds;
    if (m_lastCheckTime > kExpiryCheckSeconds) {
      m_lastCheckTime = 0;
      const QDateTime now = QDateTime::currentDateTime();
      RemoveWhere(
          [&](const Object& entry) {
            return entry.m_SpawnCount < 1 && entry.m_Object->CustomCanReleaseFlag() &&
                   entry.m_Object->LastUseTime().msecsTo(now) / 1000.0 > m_ExpireTime;
          },
          true);
    } else if (m_AutoReleaseTime >= m_AutoReleaseInterval) {
      Release();
    }
  }

  void Shutdown() override {
    RemoveWhere([](const Object&) { return true; }, true);
  }

 private:
  static constexpr float kExpiryCheckSeconds = 5;

  struct Object {
    std::unique_ptr<T> m_Object;
    int m_SpawnCount = 0;
  };

  [[nodiscard]] auto Find(const QString& name) const {
    return std::ranges::find_if(m_Objects, [&](const Object& entry) {
      return entry.m_Object->Name() == name && entry.m_Object->Target() &&
             (m_AllowMultiSpawn || entry.m_SpawnCount < 1);
    });
  }
  [[nodiscard]] auto Find(const QString& name) {
    return std::ranges::find_if(m_Objects, [&](const Object& entry) {
      return entry.m_Object->Name() == name && entry.m_Object->Target() &&
             (m_AllowMultiSpawn || entry.m_SpawnCount < 1);
    });
  }

  static bool CanRemove(const Object& entry) {
    return !entry.m_Object->Target() || (entry.m_SpawnCount < 1 && entry.m_Object->CustomCanReleaseFlag());
  }

  /// Takes the chosen entries out first and then releases them, so that a release that uses the pool finds it whole.
  template <class Predicate>
  void RemoveWhere(Predicate chosen, bool isShutdown) {
    std::list<Object> removed;
    for (auto entry = m_Objects.begin(); entry != m_Objects.end();) {
      const auto next = std::next(entry);
      if (chosen(*entry)) removed.splice(removed.end(), m_Objects, entry);
      entry = next;
    }
    for (Object& entry : removed) entry.m_Object->Release(isShutdown);
  }

  std::list<Object> m_Objects;
  std::vector<T*> m_CachedCanReleaseObjects;  ///< Never filled, so `CanReleaseCount` is 0.
  bool m_AllowMultiSpawn;
  float m_AutoReleaseInterval;
  int m_Capacity;
  float m_ExpireTime;
  float m_AutoReleaseTime = 0;
  float m_lastCheckTime = 0;
};

}  // namespace zg
