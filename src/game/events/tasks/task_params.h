#pragma once

#include <QString>
#include <vector>

#include "game/events/tasks/event_params.h"

namespace zg::events {

/// The counting condition of a staged task and its stages, read from a stage text such as "5,15,30", "10;50;10"
/// (a range with its step) or "5;;3" (an open tail of a stage every 3).
class TaskParams {
 public:
  static constexpr QChar STATES_SEPARATOR = ',';
  static constexpr QChar STAGES_FOR_LOOPS_SEPARATOR = ';';
  static constexpr int kNoEnd = 2147483647;

  TaskParams(EventParams params, const QString& stagesText);

  [[nodiscard]] int StagesCount() const;
  [[nodiscard]] int GetStage(int score) const;
  [[nodiscard]] int GetStageMin(int stage) const { return GetStageMax(stage - 1); }
  [[nodiscard]] int GetStageMax(int stage) const;

  EventParams eventParams;
  QString taskStagesString;
  std::vector<int> mTaskStages;
  int mEndlessStep = 0;

 private:
  void ParseTaskStagesString();
  void GetForLoopStages(int first, int last, int step);
};

}  // namespace zg::events
