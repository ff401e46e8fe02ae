#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace zg {

/// How game code reaches an outside service: `Service<Host>::Get().OpenUrl(url)`.
///
/// An object of this class owns the implementation and offers it for as long as it lives. `Application` holds one for
/// each service, so they outlast the game's reload. A later one hides an earlier one, which lets a test put in its own.
template <class Interface>
class Service {
 public:
  explicit Service(std::unique_ptr<Interface> implementation)
      : implementation_(std::move(implementation)), hidden_(std::exchange(current, implementation_.get())) {}
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  ~Service() { current = hidden_; }

  /// None when the service is not installed.
  static Interface* Find() { return current; }

  static Interface& Get() {
    if (!current) throw std::logic_error(std::string("This service is not installed: ") + typeid(Interface).name());
    return *current;
  }

 private:
  static inline Interface* current = nullptr;

  std::unique_ptr<Interface> implementation_;
  Interface* hidden_;
};

}  // namespace zg
