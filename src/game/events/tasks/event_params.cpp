/*
 * Turns an EventConfig row and a parameter text into the values that a trigger filters on. The
 * constructor looks the row up by id and reads its mode and word cells as bit masks; Serialize and
 * Deserialize convert between the object and its text of id, "-" and parameter.
 */
#include "game/events/tasks/event_params.h"

#include <QStringList>
#include <utility>

#include "engine/base/text.h"
#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"

namespace zg::events {
namespace {

// A blank cell gives 0, a number is taken as the finished mask, and otherwise the names are
// combined: with the levelMode table, "Main, Master" gives 1 | 4 = 5. One unknown name discards
// the whole cell, including flags already found.
int ParseFlags(const QString& cell, const char* column, std::initializer_list<std::pair<const char*, int>> names) {
  const QString trimmed = cell.trimmed();
  if (trimmed.isEmpty()) return 0;
  bool isNumber = false;
  const int number = trimmed.toInt(&isNumber);
  if (isNumber) return number;
  int flags = 0;
  for (const QString& piece : trimmed.split(',')) {
    const QString name = piece.trimmed();
    // Empty pieces are skipped, so a trailing comma as in "Main," still gives 1.
    if (name.isEmpty()) continue;
    bool known = false;
    for (const auto& [text, value] : names) {
      if (name == QLatin1String(text)) {
        flags |= value;
        known = true;
      }
    }
    if (!known) {
      Log::Error(Format("EventConfig: invalid {0} cell: {1}", column, cell));
      return 0;
    }
  }
  return flags;
}

}  // namespace

int EventParams::ParseLevelModeFlags(const QString& cell) {
  return ParseFlags(cell, "levelMode", {{"Main", 1}, {"Daily", 2}, {"Master", 4}, {"MainOld", 8}});
}

int EventParams::ParseWordTypeFlags(const QString& cell) {
  return ParseFlags(cell, "wordType", {{"Answer", 1}, {"Bonus", 2}});
}

EventParams::EventParams(int eventConfigId, const QString& parameterText) {
  const std::optional<EventConfig> row = DataManager::Instance().SelectConfigById<EventConfig>(eventConfigId);
  if (!row) {
    Log::Error(Format("EventConfig not contains ID {0}", eventConfigId));
    return;
  }
  mEventConfig = *row;
  eventType = static_cast<EventType>(row->eventType);
  levelMode = ParseLevelModeFlags(row->levelMode);
  wordType = ParseWordTypeFlags(row->wordType);
  descriptionFormatTextID = row->descriptionTextID;
  specificParams = parameterText;
}

QString EventParams::Serialize() const { return Format("{0}-{1}", mEventConfig.ID, specificParams); }

std::optional<EventParams> EventParams::Deserialize(const QString& text) {
  if (text.isEmpty()) {
    Log::Error("EventParams.Deserialize param IsNullOrEmpty");
    return std::nullopt;
  }
  if (!text.contains('-')) {
    Log::Error("EventParams.Deserialize param invalid : " + text);
    return std::nullopt;
  }
  const QStringList parts = text.split('-');
  const QString& parameter = parts.at(1);
  // For "12-10002,10011" this passes id 12 and the parameter "10002,10011"; "12-" passes a null
  // parameter text.
  return EventParams(CommonMethod::TryParseInt(parts.at(0)), parameter.isEmpty() ? QString() : parameter);
}

}  // namespace zg::events
