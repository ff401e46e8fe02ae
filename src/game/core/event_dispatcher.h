#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

#include "engine/base/lifetime.h"
#include "game/core/event_controller.h"
#include "game/core/event_key.h"

namespace zg {

/// The event bus: raising a key calls its handlers at once, in the order in which they were added.
///
/// A handler takes the key's whole payload, or nothing. Added twice, it is called twice. One that is added during a
/// raise hears the next raise first; one that is removed during a raise is still called by it. What a handler throws
/// reaches the raiser, and the later handlers are skipped.
class EventDispatcher {
 public:
  /// Listens until `owner` has gone, or until the same callable is removed for it.
  template <class... Payload, class Handler>
    requires(!std::is_member_function_pointer_v<Handler>)
  static void AddEventListener(Event<Payload...> key, Owner owner, Handler handler) {
    EventHandlerId id = IdOf<Handler>(std::move(owner));
    Controller().AddEventListener(key.value, {std::move(id), Call<Payload...>(std::move(handler))});
  }

  /// The same with a member function: `AddEventListener(EventKey::FinishLevel, this, &WheelManager::OnFinishLevel)`.
  template <class... Payload, class Listener, class Method>
    requires std::is_member_function_pointer_v<Method>
  static void AddEventListener(Event<Payload...> key, Listener* listener, Method method) {
    Controller().AddEventListener(key.value,
                                  {IdOf(Owner(listener), method), Call<Payload...>(std::bind_front(method, listener))});
  }

  /// Listens while the result is kept: for a task's local, or a member that is reset when a page closes.
  template <class... Payload, class Handler>
  static ScopeGuard Subscribe(Event<Payload...> key, Handler handler) {
    auto subscription = std::make_shared<Mortal>();
    AddEventListener(key, Owner(subscription.get()), std::move(handler));
    return ScopeGuard([subscription] { subscription->EndLife(); });
  }

  /// Takes away the last registration of that member function of `listener`.
  template <class... Payload, class Listener, class Method>
    requires std::is_member_function_pointer_v<Method>
  static void RemoveEventListener(Event<Payload...> key, Listener* listener, Method method) {
    Controller().RemoveEventListener(key.value, IdOf(Owner(listener), method));
  }
  /// Takes away the last registration of a callable of this type (a copy of the one added) for `owner`.
  template <class... Payload, class Handler>
    requires(!std::is_member_function_pointer_v<Handler>)
  static void RemoveEventListener(Event<Payload...> key, Owner owner, const Handler& /*handler*/) {
    Controller().RemoveEventListener(key.value, IdOf<Handler>(std::move(owner)));
  }

  template <class... Payload>
  static void TriggerEvent(Event<Payload...> key, std::type_identity_t<Payload>... payload) {
    const std::tuple<Payload...> packed(payload...);
    Controller().TriggerEvent(key.value, &packed);
  }

  template <class... Payload>
  static bool ContainsEvent(Event<Payload...> key) {
    return Controller().ContainsEvent(key.value);
  }
  static int ListenerCount(int key) { return Controller().ListenerCount(key); }

  /// Drops every handler of every key.
  static void Cleanup() { Controller().Cleanup(); }

 private:
  /// The one table, made at the first use of the bus.
  static EventController& Controller();

  template <class... Payload, class Handler>
  static std::shared_ptr<const std::function<void(const void*)>> Call(Handler handler) {
    return std::make_shared<const std::function<void(const void*)>>(
        [handler = std::move(handler)]([[maybe_unused]] const void* payload) mutable {
          if constexpr (std::is_invocable_v<Handler&, Payload...>) {
            std::apply(handler, *static_cast<const std::tuple<Payload...>*>(payload));
          } else {
            handler();
          }
        });
  }

  template <class Handler>
  static EventHandlerId IdOf(Owner owner) {
    return {.owner = std::move(owner), .operation = typeid(Handler)};
  }
  template <class Method>
  static EventHandlerId IdOf(Owner owner, Method method) {
    static_assert(sizeof(Method) <= sizeof(EventHandlerId::MethodBytes));
    EventHandlerId id{.owner = std::move(owner), .operation = typeid(Method)};
    std::memcpy(id.method.data(), &method, sizeof(Method));
    return id;
  }
};

}  // namespace zg
