#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/anim/animator.h"
#include "game/core/timer.h"
#include "game/data/config/daily_tables.h"
#include "game/ui/page_base.h"

namespace zg {

/// The page "DailyReward": three closed boxes, one of which the player opens for the day's gift. The gift is drawn by
/// weight from the rows of the player's day in a cycle of 30.
class UIDailyReward : public PageBase {
  Q_OBJECT
  ZG_PARTS(Button, giftBtns)
  ZG_PART(Node, gifts)  ///< "Panel/Gifts", whose animator plays the boxes.

 public:
  static constexpr auto giftKey = "Gift";

  /// The day of the cycle and whether it is a later cycle, for the number of the gift.
  static std::pair<int, bool> DayOfCycle(int totalSignCount);
  /// The first row whose running sum of weights is at least `r`.
  static std::optional<DailyGiftConfig> Draw(const std::vector<DailyGiftConfig>& rows, int r);

  [[nodiscard]] bool Taken() const { return taken_; }

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;
  void GetDailyReward(int index);

  std::vector<DailyGiftConfig> sigininArray;
  int totalSignCount = 1;
  int rewardItemCount = 0;
  int rewardIndex = -1;
  bool taken_ = false;
  TimerHandle rewardTimer_;
};

}  // namespace zg
