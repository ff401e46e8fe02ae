#pragma once

#include <QString>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "engine/base/lifetime.h"
#include "game/core/event_key.h"

namespace zg {

/// Which handler a registration is: the same operation on the same owner is the same handler, however often it was
/// added. A member function is told by its pointer; any other callable by its type, so that removing takes a copy of
/// the callable that was added.
struct EventHandlerId {
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  Owner owner;
  std::type_index operation = typeid(void);
  MethodBytes method{};

  bool operator==(const EventHandlerId&) const = default;
};

/// One registration on a key.
struct EventHandler {
  EventHandlerId id;
  /// Shared with the raises that are under way, which call it even when it has been removed since.
  std::shared_ptr<const std::function<void(const void* payload)>> call;
};

/// The table of the event bus: for each key, its handlers in the order in which they were added.
class EventController {
 public:
  /// A key without handlers has an empty list, and counts as having no entry.
  using Router = std::array<std::vector<EventHandler>, EventKey::kCount>;

  [[nodiscard]] const Router& TheRouter() const { return m_theRouter; }

  void AddEventListener(int key, EventHandler handler);
  /// Takes away the last registration of that handler; nothing when it has none.
  void RemoveEventListener(int key, const EventHandlerId& id);
  /// Calls the handlers that the key had when the raise began, each while its owner lives.
  void TriggerEvent(int key, const void* payload) const;
  [[nodiscard]] bool ContainsEvent(int key) const { return ListenerCount(key) > 0; }
  /// The handlers of the key whose owners live.
  [[nodiscard]] int ListenerCount(int key) const;
  void Cleanup();

 private:
  Router m_theRouter;
};

/// The bus's own failure. A key's payload is its type, so a handler or a raise of another signature does not compile,
/// and the bus itself never throws this.
class EventException : public std::runtime_error {
 public:
  explicit EventException(const QString& message) : std::runtime_error(message.toStdString()) {}
  EventException(const QString& message, std::exception_ptr inner)
      : std::runtime_error(message.toStdString()), inner_(std::move(inner)) {}

  [[nodiscard]] const std::exception_ptr& Inner() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

}  // namespace zg
