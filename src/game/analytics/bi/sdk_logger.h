#pragma once

#include <QString>
#include <QStringList>

namespace zg::bi {

/// The BI library's log. It writes only while `logEnable`, which the library's start sets from its debug flag.
class SDKLogger {
 public:
  static constexpr const char* TAG = "[BI SDK] ";
  static inline bool logEnable = true;

  static void Log(const QString& message);
  static void LogWarning(const QString& message);
  static void LogError(const QString& message);
  /// The pieces joined without a separator; nothing for none.
  static void Log(const QStringList& pieces);
  static void LogError(const QStringList& pieces);
};

}  // namespace zg::bi
