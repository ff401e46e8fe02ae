#pragma once

#include <QString>
#include <QStringList>

#include "platform/settings.h"

namespace zg {

/// What the command line asks for.
struct Options {
  QString dataDir;
  QString settingsFile;
  QString serverUrl;
  QString caFile;
  bool offline = false;
  bool help = false;
  bool version = false;

  /// `arguments` begin with the program's name. Throws std::runtime_error, with a line for the user, on a bad one.
  static Options Parse(const QStringList& arguments);
  static QString HelpText();

  /// The settings file's values, or the defaults, with `--server` and `--ca` over them. Throws like `Parse`.
  [[nodiscard]] Settings LoadSettings() const;
};

}  // namespace zg
