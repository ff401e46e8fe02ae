#include "game/achievements/achiviment_task_base.h"

namespace zg {

// PENDING(achievements)
int AchivimentTaskBase::CurStage() const { return 0; }
int AchivimentTaskBase::TotalStage() const { return 0; }
QString AchivimentTaskBase::GetTaskConditionStr() const { return {}; }
QString AchivimentTaskBase::GetTaskDesc(const QString& /*param*/, int /*stage*/) const { return {}; }

}  // namespace zg
