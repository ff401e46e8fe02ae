/*
 * Writes each message to the file first and then passes it to the listeners, with both held in one
 * LogState that is made on first use. Exceptions take the same path once their type has been
 * turned into readable text.
 */
#include "engine/base/engine_log.h"

#include <cxxabi.h>

#include <QFile>
#include <QScopedValueRollback>
#include <array>
#include <cstdlib>

#include "engine/base/clock.h"

namespace zg {
namespace {

struct LogState {
  QFile file;
  qint64 maxBytes = 0;
  Signal<LogLevel, const QString&> listeners;
  bool notifying = false;
};

LogState& State() {
  static LogState state;
  return state;
}

void Append(LogLevel level, const QString& message) {
  // Indexed by the value of LogLevel, so the order must match the enum.
  constexpr std::array kNames = {"info", "error", "defect", "exception"};
  LogState& log = State();
  if (!log.file.isOpen()) return;
  // Checked before writing, so a file can pass the limit by its last line.
  if (log.file.size() >= log.maxBytes) {
    const QString path = log.file.fileName();
    // QFile::rename does not overwrite, so the older file has to go first.
    QFile::remove(path + ".1");
    QFile::rename(path, path + ".1");
    EngineLog::OpenFile(path, log.maxBytes);
  }
  const QString time = DeviceClock::UtcNow().toString(Qt::ISODateWithMs);
  log.file.write(QString("%1 %2: %3\n").arg(time, kNames[static_cast<int>(level)], message).toUtf8());
  // Hands the line to the system now, so it survives a crash of the process.
  log.file.flush();
}

QString TypeName(const std::exception& exception) {
  // typeid on a reference to a polymorphic type gives the thrown object's own type, not
  // std::exception.
  const char* mangled = typeid(exception).name();
  // The demangled name comes from malloc, hence free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : mangled;
}

}  // namespace

void EngineLog::OpenFile(const QString& path, qint64 maxBytes) {
  LogState& log = State();
  log.file.close();
  log.file.setFileName(path);
  log.maxBytes = maxBytes;
  if (!path.isEmpty()) log.file.open(QIODevice::Append);
}

void EngineLog::Write(LogLevel level, const QString& message) {
  Append(level, message);
  LogState& log = State();
  // A listener that logs comes back here and stops, which prevents endless recursion. The rollback
  // below clears the flag even if a listener throws.
  if (log.notifying) return;
  const QScopedValueRollback notifying(log.notifying, true);
  log.listeners(level, message);
}

void EngineLog::Exception(const std::exception& exception) {
  Write(LogLevel::Exception, TypeName(exception) + ": " + exception.what());
}

void EngineLog::Listen(Owner owner, std::function<void(LogLevel, const QString&)> listener) {
  State().listeners.Connect(std::move(owner), std::move(listener));
}

}  // namespace zg
