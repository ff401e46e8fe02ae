#pragma once

#include <QDateTime>
#include <optional>
#include <vector>

#include "game/core/scene_singleton.h"
#include "game/data/config/shop_tables.h"

namespace zg {

/// Offers the recurring packs. A pack runs for its lifetime and its interval; then the next level start moves on:
/// up a tier after a purchase, to the next grade while unbought, and down a tier after a full round unbought.
class LoopPackManager : public SceneSingleton<LoopPackManager> {
  Q_OBJECT

 public:
  static constexpr auto kCurrentKey = "LoopPackCurrentProductId";
  static constexpr auto kStartKey = "LoopPackCurrentProductIdStartTime";
  static constexpr auto kBoughtKey = "LoopPackIsBuyDisappear";
  static constexpr auto kStepsKey = "LoopPackcurrentHierarchyLoopNum";
  static constexpr auto kLastBoughtKey = "LoopPackLastBuyProductId";

  void Init();
  /// `levelId` is the level's id.
  void ShowLoopPackBundle(bool isLevelStart, int levelId);
  /// The shop removed the current offer, bought or expired.
  void OnOfferRemoved(const QString& productId, bool isBuyDisappear);

  [[nodiscard]] const std::optional<LoopPackConfig>& Current() const { return currentLoopPackConfig; }

  std::optional<LoopPackConfig> LastLoopPackBuyConfig;
  bool isBuyDisappear = false;
  int currentHierarchyLoopNum = 0;

 private:
  [[nodiscard]] std::vector<LoopPackConfig> Candidates() const;
  std::optional<LoopPackConfig> Rotate(int level);
  void Announce(const LoopPackConfig& pack);
  void SetSteps(int steps);
  [[nodiscard]] std::optional<LoopPackConfig> Row(const QString& productId) const;

  std::vector<LoopPackConfig> loopPackConfigs;
  std::optional<LoopPackConfig> currentLoopPackConfig;
  QDateTime startTime;
};

}  // namespace zg
