/*
 * Turns the stage text into a list of upper score bounds, with an optional step that continues the
 * list without end. The constructor parses once; afterwards GetStage maps a score to its stage and
 * GetStageMax maps a stage back to its bound. The list is never left empty by parsing, which both
 * lookups rely on.
 */
#include "game/events/tasks/task_params.h"

#include <QStringList>
#include <algorithm>

#include "engine/base/text.h"
#include "game/core/common_method.h"
#include "game/core/log.h"

namespace zg::events {

TaskParams::TaskParams(EventParams params, const QString& stagesText)
    : eventParams(std::move(params)), taskStagesString(stagesText) {
  ParseTaskStagesString();
}

void TaskParams::ParseTaskStagesString() {
  mTaskStages.clear();
  if (taskStagesString.isEmpty()) {
    Log::Error("TaskStagesString is null!");
    mTaskStages.push_back(kNoEnd);
    return;
  }
  for (const QString& item : taskStagesString.split(STATES_SEPARATOR)) {
    const QStringList parts = item.split(STAGES_FOR_LOOPS_SEPARATOR);
    if (parts.size() == 1) {
      mTaskStages.push_back(CommonMethod::TryParseInt(parts[0]));
    } else if (parts.size() == 3 && parts[1].isEmpty()) {
      mTaskStages.push_back(CommonMethod::TryParseInt(parts[0]));
      mEndlessStep = CommonMethod::TryParseInt(parts[2]);
    } else if (parts.size() == 3) {
      GetForLoopStages(CommonMethod::TryParseInt(parts[0]), CommonMethod::TryParseInt(parts[1]),
                       CommonMethod::TryParseInt(parts[2]));
    } else {
      Log::Error("GetForLoopStages format invalid!");
    }
  }
  // A bound of 0 would make a stage that is over before anything is counted.
  std::erase(mTaskStages, 0);
  if (mTaskStages.empty()) {
    Log::Error("TaskStagesString is invalid!");
    mTaskStages.push_back(kNoEnd);
  }
}

void TaskParams::GetForLoopStages(int first, int last, int step) {
  // Counting by a step below 1 would never reach the end of the range.
  if (step < 1) {
    Log::Error(Format("GetForLoopStages step invalid! {0};{1};{2}", first, last, step));
    return;
  }
  // Counted in 64 bits, since the last addition may pass the int range. "10;50;10" gives 10, 20,
  // 30, 40, 50; a first value above the last gives nothing.
  for (qint64 value = first; value <= last; value += step) mTaskStages.push_back(static_cast<int>(value));
}

int TaskParams::StagesCount() const { return mEndlessStep < 1 ? static_cast<int>(mTaskStages.size()) : kNoEnd; }

int TaskParams::GetStageMax(int stage) const {
  // Gives the first stage its lower bound, as GetStageMin(0) asks for stage -1.
  if (stage < 0) return 0;
  if (stage >= StagesCount()) return kNoEnd;
  const int count = static_cast<int>(mTaskStages.size());
  if (stage < count) return mTaskStages[stage];
  // With "5;;3" stage 1 ends at 5 + 3 * 1 = 8 and stage 2 at 11. The 64-bit value is capped at
  // kNoEnd.
  const qint64 value =
      static_cast<qint64>(mTaskStages.back()) + static_cast<qint64>(mEndlessStep) * (stage - count + 1);
  return static_cast<int>(std::min<qint64>(value, kNoEnd));
}

int TaskParams::GetStage(int score) const {
  if (score < 0) {
    Log::Error(Format("GetStage: score < 0 ? —— {0}", score));
    return 0;
  }
  const int count = static_cast<int>(mTaskStages.size());
  for (int k = 0; k < count; ++k) {
    // The first bound above the score decides, which relies on ascending bounds.
    if (score < mTaskStages[k]) return k;
  }
  // A finite list stays on its last stage: with 5, 15, 30 a score of 30 gives 2.
  if (mEndlessStep < 1) return count - 1;
  // With "5;;3" a score of 5 gives stage 1 and a score of 8 stage 2, in step with GetStageMax.
  return count + (score - mTaskStages.back()) / mEndlessStep;
}

}  // namespace zg::events
