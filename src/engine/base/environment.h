#pragma once

#include <QString>

namespace zg {

/// Facts about this installation, set by the application before the game starts.
class Environment {
 public:
  /// The player's folder, without a slash at the end.
  static QString DataDir();
  static void SetDataDir(const QString& path);

  /// The folder of the shipped databases, sounds and assets.
  static QString ShareDir();
  /// The folder of the game's libraries, with the modules that it loads when it needs them.
  static QString ModuleDir();

  /// Such as "1.0.0".
  static QString Version();
};

}  // namespace zg
