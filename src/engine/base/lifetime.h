#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zg {

/// Something whose end also ends its tasks, tweens, requests and listeners: a component, a node or a manager.
class Mortal {
 public:
  Mortal() = default;
  Mortal(const Mortal&) = delete;
  Mortal& operator=(const Mortal&) = delete;
  ~Mortal() { EndLife(); }

  [[nodiscard]] bool IsAlive() const { return life_->alive; }

  /// Ends what this owns, ahead of the object's own destruction.
  void EndLife();

 private:
  friend class Owner;
  struct Life {
    bool alive = true;
    bool hadTasks = false;
  };
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

/// A weak reference to a Mortal. Where a function asks for one, pass `this` or a Node.
class Owner {
 public:
  /// An owner that is already gone.
  Owner() = default;
  Owner(const Mortal* mortal) : life_(mortal ? mortal->life_ : nullptr) {}  // NOLINT(*-explicit-*)

  /// Lives until the scene is unloaded, for work that belongs to nobody in particular.
  static Owner Scene();
  static void EndScene();

  [[nodiscard]] bool IsAlive() const { return life_ && life_->alive; }
  bool operator==(const Owner&) const = default;

 private:
  friend class Scheduler;
  std::shared_ptr<Mortal::Life> life_;
};

/// `callback`, made safe to call after its owner has gone: it then does nothing.
template <class Callback>
auto WhileAlive(Owner owner, Callback callback) {
  return [owner = std::move(owner), callback = std::move(callback)](auto&&... arguments) {
    if (owner.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

/// Runs an action when it is destroyed or reset: the end of a subscription, or the clean-up of a task that may be
/// stopped at any of its waits.
class [[nodiscard]] ScopeGuard {
 public:
  ScopeGuard() = default;
  explicit ScopeGuard(std::function<void()> action) : action_(std::move(action)) {}
  ScopeGuard(ScopeGuard&& other) noexcept : action_(std::exchange(other.action_, nullptr)) {}
  ScopeGuard& operator=(ScopeGuard&& other) noexcept {
    Reset();
    action_ = std::exchange(other.action_, nullptr);
    return *this;
  }
  ~ScopeGuard() { Reset(); }

  void Reset() {
    if (const auto action = std::exchange(action_, nullptr)) action();
  }
  void Dismiss() { action_ = nullptr; }

 private:
  std::function<void()> action_;
};

/// Callbacks, each of which ends with its owner.
template <class... Arguments>
class Signal {
 public:
  void Connect(Owner owner, std::function<void(Arguments...)> callback) {
    std::erase_if(listeners_, [](const auto& listener) { return !listener.first.IsAlive(); });
    listeners_.emplace_back(std::move(owner), std::move(callback));
  }
  void Disconnect(const Owner& owner) {
    std::erase_if(listeners_, [&](const auto& listener) { return listener.first == owner; });
  }
  void Clear() { listeners_.clear(); }

  void operator()(const Arguments&... arguments) const {
    for (const auto& [owner, callback] : std::vector(listeners_)) {  // A callback may connect or clear.
      if (owner.IsAlive()) callback(arguments...);
    }
  }

 private:
  std::vector<std::pair<Owner, std::function<void(Arguments...)>>> listeners_;
};

}  // namespace zg
