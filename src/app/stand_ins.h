#pragma once

#include <memory>

#include "platform/service.h"

namespace zg {

/// Installs the desktop's `Implementation` of an outside service, and lets a test reach its switches.
template <class Interface, class Implementation>
class StandIn {
 public:
  template <class... Arguments>
  explicit StandIn(Arguments&&... arguments)
      : StandIn(std::make_unique<Implementation>(std::forward<Arguments>(arguments)...)) {}

  Implementation* operator->() const { return implementation_; }

 private:
  explicit StandIn(std::unique_ptr<Implementation> made) : implementation_(made.get()), service_(std::move(made)) {}

  Implementation* implementation_;
  Service<Interface> service_;
};

/// The stand-in for each outside service. They are made once the data folder and the settings are set.
struct StandIns {};

}  // namespace zg
