#pragma once

#include "engine/base/engine_log.h"
#include "engine/base/text.h"

namespace zg {

/// The game's entry to the log. `Error` serves all diagnostics, plain trace lines too.
class Log {
 public:
  static void Error(const auto& message) { EngineLog::Write(LogLevel::Error, ToText(message)); }
  static void Exception(const std::exception& exception) { EngineLog::Exception(exception); }
};

}  // namespace zg
