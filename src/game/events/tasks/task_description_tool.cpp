/*
 * Builds the description of a staged task by filling the placeholders of a localized format text.
 * The number comes from the caller, the level and word names from the flag bits of the event
 * parameters, and the mission text from the trigger registered for these parameters.
 */
#include "game/events/tasks/task_description_tool.h"

#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/events/tasks/event_trigger_manager.h"
#include "game/events/tasks/task_params.h"

namespace zg::events {
namespace {

constexpr int kComma = 70339;
constexpr int kAnd = 70376;
constexpr int kMainLevels = 70372;
constexpr int kDailyLevels = 70373;
constexpr int kEndlessLevels = 70374;
constexpr int kAnswers = 70378;
constexpr int kExtraWords = 70379;
constexpr int kAllWords = 70380;

}  // namespace

QString TaskDescriptionTool::GetDescription(const TaskParams* params, int target) {
  if (!params) {
    Log::Error("TaskDescriptionTool.GetDescription: TaskParams is null!");
    return {};
  }
  QString text = LocalLanguage::Item(params->eventParams.descriptionFormatTextID);
  text.replace("{num}", QString::number(target));
  text.replace("{levelType}", GetLevelModeString(params->eventParams.levelMode));
  text.replace("{wordType}", GetWordTypeString(params->eventParams.wordType));
  // Asked for only when the format needs it, because the manager logs an error for parameters
  // without a trigger.
  if (text.contains("{missionParam}")) {
    text.replace("{missionParam}",
                 EventTriggerManager::Instance().GetEventSpecificParamsDescription(&params->eventParams));
  }
  return text;
}

// Bit 1 takes precedence over bit 4, while bit 2 adds its name independently. Flags 3 give two
// joined names, flags 5 just the main one, and flags 0 an empty text.
QString TaskDescriptionTool::GetLevelModeString(int flags) {
  QStringList names;
  if (flags & 1) {
    names << LocalLanguage::Item(kMainLevels);
  } else if (flags & 4) {
    names << LocalLanguage::Item(kEndlessLevels);
  }
  if (flags & 2) names << LocalLanguage::Item(kDailyLevels);
  return ConnectStrings(names);
}

QString TaskDescriptionTool::GetWordTypeString(int flags) {
  const bool answer = (flags & 1) != 0;
  const bool bonus = (flags & 2) != 0;
  // Both bits together have a text of their own instead of two joined names.
  if (answer && bonus) return LocalLanguage::Item(kAllWords);
  if (answer) return LocalLanguage::Item(kAnswers);
  if (bonus) return LocalLanguage::Item(kExtraWords);
  return {};
}

QString TaskDescriptionTool::ConnectStrings(const QStringList& texts) {
  if (texts.isEmpty()) return {};
  if (texts.size() == 1) return texts.front();
  QString joined;
  // Stops before the last two entries, which the conjunction joins. For a, b, c it runs once and
  // adds a with the comma text.
  for (qsizetype i = 0; i + 2 < texts.size(); ++i) joined += texts[i] + LocalLanguage::Item(kComma);
  return joined + texts[texts.size() - 2] + LocalLanguage::Item(kAnd) + texts.back();
}

}  // namespace zg::events
