#include "game/core/event_dispatcher.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zg {
namespace {

struct Listener {
  Owner owner;
  std::shared_ptr<std::function<void(const void*)>> handler;  ///< Shared with the raises that are under way.
};

std::vector<Listener>& ListenersOf(int key) {
  static std::array<std::vector<Listener>, EventKey::kCount> router;
  return router.at(key);
}

}  // namespace

void EventDispatcher::Add(int key, Owner owner, std::function<void(const void*)> handler) {
  std::erase_if(ListenersOf(key), [](const Listener& listener) { return !listener.owner.IsAlive(); });
  ListenersOf(key).push_back({std::move(owner), std::make_shared<decltype(handler)>(std::move(handler))});
}

void EventDispatcher::Remove(int key, const Owner& owner) {
  std::erase_if(ListenersOf(key), [&](const Listener& listener) { return listener.owner == owner; });
}

void EventDispatcher::RemoveEventListeners(const Owner& owner) {
  for (int key = 0; key < EventKey::kCount; ++key) Remove(key, owner);
}

void EventDispatcher::Trigger(int key, const void* payload) {
  for (const Listener& listener : std::vector(ListenersOf(key))) {  // A handler may add or remove others.
    if (listener.owner.IsAlive()) (*listener.handler)(payload);
  }
}

int EventDispatcher::ListenerCount(int key) {
  return static_cast<int>(std::ranges::count_if(ListenersOf(key), &Owner::IsAlive, &Listener::owner));
}

void EventDispatcher::Cleanup() {
  for (int key = 0; key < EventKey::kCount; ++key) ListenersOf(key).clear();
}

}  // namespace zg
