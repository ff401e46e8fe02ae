#pragma once

#include <QString>
#include <exception>
#include <functional>

#include "engine/base/lifetime.h"

namespace zg {

enum class LogLevel {
  Info,
  Error,      ///< The game's own diagnostics, many of them expected.
  Defect,     ///< A fault of ours, such as a missing asset or text or a QML warning. It fails a test.
  Exception,  ///< An exception that was caught at the top. It fails a test too.
};

/// The one log: a size-capped file, and listeners. Main thread only.
class EngineLog {
 public:
  /// Appends to `path`. A full file becomes `path`.1, which replaces the one before. An empty path closes the log.
  static void OpenFile(const QString& path, qint64 maxBytes = 1 << 20);

  static void Write(LogLevel level, const QString& message);
  static void Defect(const QString& message) { Write(LogLevel::Defect, message); }
  static void Exception(const std::exception& exception);

  /// What a listener logs itself reaches the file, but no listener.
  static void Listen(Owner owner, std::function<void(LogLevel, const QString&)> listener);
};

/// Runs `action` and logs an exception that escapes it. False when one did.
template <class Action>
bool Guarded(Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const std::exception& exception) {
    EngineLog::Exception(exception);
    return false;
  }
}

}  // namespace zg
