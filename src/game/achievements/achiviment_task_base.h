#pragma once

#include <QString>

namespace zg {

/// One running mission.
class AchivimentTaskBase {
 public:
  [[nodiscard]] int CurStage() const;
  [[nodiscard]] int TotalStage() const;
  [[nodiscard]] QString GetTaskConditionStr() const;
  [[nodiscard]] QString GetTaskDesc(const QString& param = {}, int stage = -1) const;
  [[nodiscard]] bool IsHaveUnclaimReward() const;
  [[nodiscard]] bool IsTimeLimit() const;
};

}  // namespace zg
