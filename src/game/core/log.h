#pragma once

#include "engine/base/engine_log.h"
#include "engine/base/text.h"

namespace zg {

/// The game's entry to the log. `Error` serves all diagnostics, plain trace lines too.
class Log {
 public:
  /// Which tags the log shows: 1 at first, every one from the game's start. Nothing reads it.
  static inline int ShowTag = 1;

  static void Error(const auto& message) { EngineLog::Write(LogLevel::Error, ToText(message)); }
  /// The same with the scene object that it is about, named by its path.
  template <class SceneObject>
  static void Error(const auto& message, const SceneObject& context) {
    EngineLog::Write(LogLevel::Error, ToText(message) + " (" + context.Path() + ")");
  }
  static void Exception(const std::exception& exception) { EngineLog::Exception(exception); }
};

}  // namespace zg
