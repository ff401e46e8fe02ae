#pragma once

#include <memory>

#include "engine/base/lifetime.h"

namespace zg {

/// What the pool knows of a plain manager.
class Disposable : public Mortal {
 public:
  virtual ~Disposable() = default;
  virtual void Dispose() = 0;
};

/// Owns every plain manager made since the last reload.
class SingletonPool {
 public:
  static void Add(std::unique_ptr<Disposable> manager);

  /// Ends the managers' tasks and listeners, disposes them in the order of their creation, and then destroys them.
  static void Clear();
};

/// Base of a manager without a place in the scene. It is made on first use and lasts until the reload.
template <class T>
class Singleton : public Disposable {
 public:
  static T& Instance() {
    if (!instance) {
      auto made = std::make_unique<T>();
      instance = made.get();
      SingletonPool::Add(std::move(made));
    }
    return *instance;
  }

  /// Null when `Instance` would have to make one. For destructors and guards, which also run during the reload.
  static T* Existing() { return instance; }

  void Dispose() override {
    if (instance == this) instance = nullptr;
  }

 private:
  static inline T* instance = nullptr;
};

}  // namespace zg
