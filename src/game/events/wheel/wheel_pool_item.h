#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "game/data/player/prop_local_data.h"

namespace zg {

/// One entry of a wheel pool: what it pays and how often it is left to be drawn in this round of the pool.
struct WheelPoolItem {
  static constexpr QChar SPLIT = ',';

  WheelPoolItem(int id, int count, int weight) : propID(id), propCount(count), weight(weight) {}

  /// "10010,50,3"; none without exactly three parts.
  static std::optional<WheelPoolItem> Parse(const QString& text);
  [[nodiscard]] QString ToString() const;
  bool operator==(const WheelPoolItem&) const = default;

  int propID = 0;
  int propCount = 0;
  int weight = 0;
};

/// A box of a reward track: where it stands on the track, what it pays, and whether it has been opened.
struct UIProgressRewardsBoxParam {
  UIProgressRewardsBoxParam(int index, int condition, std::vector<PropLocalData> rewards, bool claimed)
      : index(index), condition(condition), rewards(std::move(rewards)), claimed(claimed) {}

  int index = 0;
  int condition = 0;
  std::vector<PropLocalData> rewards;
  bool claimed = false;
};

}  // namespace zg
