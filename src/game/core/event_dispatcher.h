#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

#include "engine/base/lifetime.h"
#include "game/core/event_key.h"

namespace zg {

/// The event bus: raising a key calls its handlers at once, in the order in which they were added.
///
/// A handler takes the key's whole payload, or nothing. One that is added during a raise hears the next raise first.
/// What a handler throws reaches the raiser, and the later handlers are skipped.
class EventDispatcher {
 public:
  /// Listens until `owner` has gone.
  template <class... Payload, class Handler>
    requires(!std::is_member_function_pointer_v<Handler>)
  static void AddEventListener(Event<Payload...> key, Owner owner, Handler handler) {
    Add(key.value, std::move(owner), [handler = std::move(handler)]([[maybe_unused]] const void* payload) mutable {
      if constexpr (std::is_invocable_v<Handler&, Payload...>) {
        std::apply(handler, *static_cast<const std::tuple<Payload...>*>(payload));
      } else {
        handler();
      }
    });
  }

  /// The same with a member function: `AddEventListener(EventKey::FinishLevel, this, &WheelManager::OnFinishLevel)`.
  template <class... Payload, class Listener, class Method>
    requires std::is_member_function_pointer_v<Method>
  static void AddEventListener(Event<Payload...> key, Listener* listener, Method method) {
    AddEventListener(key, Owner(listener), std::bind_front(method, listener));
  }

  /// Listens while the result is kept: for a task's local, or a member that is reset when a page closes.
  template <class... Payload, class Handler>
  static ScopeGuard Subscribe(Event<Payload...> key, Handler handler) {
    auto subscription = std::make_shared<Mortal>();
    AddEventListener(key, Owner(subscription.get()), std::move(handler));
    return ScopeGuard([subscription] { subscription->EndLife(); });
  }

  /// Stops listening early. A raise that is under way still reaches the handlers.
  template <class... Payload>
  static void RemoveEventListener(Event<Payload...> key, const Owner& owner) {
    Remove(key.value, owner);
  }
  static void RemoveEventListeners(const Owner& owner);

  template <class... Payload>
  static void TriggerEvent(Event<Payload...> key, std::type_identity_t<Payload>... payload) {
    const std::tuple<Payload...> packed(payload...);
    Trigger(key.value, &packed);
  }

  template <class... Payload>
  static bool ContainsEvent(Event<Payload...> key) {
    return ListenerCount(key.value) > 0;
  }
  static int ListenerCount(int key);

  /// Drops every handler of every key.
  static void Cleanup();

 private:
  static void Add(int key, Owner owner, std::function<void(const void* payload)> handler);
  static void Remove(int key, const Owner& owner);
  static void Trigger(int key, const void* payload);
};

}  // namespace zg
