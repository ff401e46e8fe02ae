#pragma once

#include <QDateTime>
#include <optional>

#include "game/data/config/ad_tables.h"
#include "game/data/player/prop_local_data.h"
#include "game/shop/ads/ad_logic.h"

namespace zg {

enum class AdAddress;

/// The free-gift video of the level screen, whose gifts go round the table.
class TVVideoADLogic final : public ADLogic {
 public:
  void Init() override;
  void RefreshConfig(const ADConfig& row) override;
  [[nodiscard]] bool CanShowTVIcon() const;
  [[nodiscard]] bool TimesFinish() const { return count_ >= TVVideoMaxCount; }
  /// Credits the next gift and gives it; none without a table.
  std::optional<PropLocalData> GetReward();

  int unlockLevel = 5;
  int TVVideoMaxCount = 5;

 private:
  void OnReward(AdAddress address);

  int count_ = 0;
  QDateTime last_;
};

}  // namespace zg
