#pragma once

#include <exception>
#include <utility>

#include "game/core/log.h"

namespace zg {

/// Runs a piece of reporting, which must never fail the game. A failure is logged as a plain error: logged as an
/// exception it would be reported in turn. False when there was one.
template <class Action>
bool Quietly(Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const std::exception& failure) {
    Log::Error(Format("Analytics call failed: {0}", failure.what()));
    return false;
  }
}

}  // namespace zg
