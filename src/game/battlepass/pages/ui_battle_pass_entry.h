#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/ui/widgets/ui_count_down.h"

namespace zg {

/// The pass's entry on the home page, with the season's countdown and a red dot for unclaimed tiers.
class UIBattlePassEntry : public Component {
  Q_OBJECT
  ZG_PART(Ref<UICountDown>, countDown)
  ZG_PART(Node, redPoint)

 public:
  void Refresh(std::function<void()> onCountDownOver);
  /// What the home page does whenever it shows its entries: the begin page for a season about to be joined, the
  /// join itself, and the entry.
  static void HomeCheck(const Node& entry);

 private:
  /// Sends the "BattlePassBuy" row once, for a pass that was bought when the game first looked.
  static void ReportPurchaseOnce();
};

}  // namespace zg
