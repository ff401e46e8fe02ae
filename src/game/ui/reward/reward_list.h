#pragma once

#include <vector>

#include "game/ui/reward/ui_prop.h"

namespace zg {

/// Fills a row or grid with one reward cell for each reward. `RewardGrid` of the module `common` carries one.
class RewardList : public Component {
  Q_OBJECT
  ZG_PART(Node, cell)  ///< A Prototype with a UIProp. Its copies are placed beside it, and are reused.
  Q_PROPERTY(int count READ Count NOTIFY countChanged)

 public:
  /// The props come first, then the themes, then the badges. `credited`: the player's stock holds the props already.
  void Show(const std::vector<PropLocalData>& props, const std::vector<ThemeInfo>& themes = {},
            const std::vector<MedalOwned>& badges = {}, bool credited = false);

  [[nodiscard]] int Count() const { return count_; }
  [[nodiscard]] UIProp& Cell(std::size_t index) const { return *cells_.at(index); }

 Q_SIGNALS:
  void countChanged();  // NOLINT(readability-identifier-naming)

 private:
  std::vector<Ref<UIProp>> cells_;
  int count_ = 0;
};

}  // namespace zg
