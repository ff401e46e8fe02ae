#pragma once

#include <QString>
#include <QStringList>

namespace zg::events {

class TaskParams;

/// The texts that describe a staged task.
class TaskDescriptionTool {
 public:
  /// The description text of the params' row with "{num}", "{levelType}", "{wordType}" and "{missionParam}" filled.
  static QString GetDescription(const TaskParams* params, int target);
  static QString GetLevelModeString(int levelModeFlags);
  static QString GetWordTypeString(int wordTypeFlags);
  /// "a", "a und b", "a, b und c".
  static QString ConnectStrings(const QStringList& texts);
};

}  // namespace zg::events
