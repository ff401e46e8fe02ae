#include "game/achievements/achiviment_task_base.h"

namespace zg {

// PENDING(achievements)
int AchivimentTaskBase::CurStage() const { return 0; }
int AchivimentTaskBase::TotalStage() const { return 0; }
bool AchivimentTaskBase::IsHaveUnclaimReward() const { return false; }
bool AchivimentTaskBase::IsTimeLimit() const { return false; }
QString AchivimentTaskBase::GetTaskConditionStr() const { return {}; }
QString AchivimentTaskBase::GetTaskDesc(const QString& /*param*/, int /*stage*/) const { return {}; }

}  // namespace zg
