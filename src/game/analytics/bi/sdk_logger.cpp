/*
 * Puts the library's tag in front of each message and passes it to the engine log while the shared
 * `logEnable` flag is on. Lists of pieces are joined first and then take the same path.
 */
#include "game/analytics/bi/sdk_logger.h"

#include "engine/base/engine_log.h"

namespace zg::bi {
namespace {

void Write(LogLevel level, const QString& message) {
  if (SDKLogger::logEnable) EngineLog::Write(level, SDKLogger::TAG + message);
}

}  // namespace

void SDKLogger::Log(const QString& message) { Write(LogLevel::Info, message); }
void SDKLogger::LogWarning(const QString& message) { Write(LogLevel::Error, message); }
void SDKLogger::LogError(const QString& message) { Write(LogLevel::Error, message); }

void SDKLogger::Log(const QStringList& pieces) {
  if (!pieces.isEmpty()) Log(pieces.join(QString()));
}

void SDKLogger::LogError(const QStringList& pieces) {
  if (!pieces.isEmpty()) LogError(pieces.join(QString()));
}

}  // namespace zg::bi
