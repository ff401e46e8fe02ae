#pragma once

#include <QDate>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/core/timer.h"
#include "game/events/daily/ui_daily_calendar_day.h"
#include "game/events/daily/ui_daily_calendar_reward.h"

namespace zg {

struct UIDailyCalendarMonthData {
  QDate date;                        ///< Only its year and month matter.
  bool playFinishLevelAnim = false;  ///< Play the completion sequence on this month, and claim what it reaches.
};

/// The card of one month: its day grid and the bar of completed days with the milestones on it.
class UIDailyCalendarMonth : public Component {
  Q_OBJECT
  ZG_PART(Label, year)
  ZG_PART(Label, monthName)
  ZG_PART(Label, monthNumber)
  ZG_PART(Node, slider)      ///< A ProgressBar.
  ZG_PART(Node, sliderFill)  ///< The bar's fill rectangle; milestones sit along its width.
  ZG_PART(Button, leftArrow)
  ZG_PART(Button, rightArrow)
  ZG_PART(Node, days)
  ZG_PART(Node, rewards)

 public:
  void OnUpdateContent(UIDailyCalendarMonthData& month);
  [[nodiscard]] const Button& LeftArrow() const { return leftArrow; }
  [[nodiscard]] const Button& RightArrow() const { return rightArrow; }
  /// 0.5 at the centre of the view.
  void UpdatePosition(float position);
  void SetRewards(int completed, bool claim);
  [[nodiscard]] const std::vector<UIDailyCalendarDay*>& DayItems() const { return mUIDayItems; }
  [[nodiscard]] const std::vector<UIDailyCalendarReward*>& RewardItems() const { return mUIRewardItems; }
  [[nodiscard]] int CompletedCount() const { return mCompletedCount; }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void SetDayItems();

  UIDailyCalendarMonthData mData;
  int mCompletedCount = 0;
  std::vector<UIDailyCalendarDay*> mUIDayItems;
  std::vector<UIDailyCalendarReward*> mUIRewardItems;
  bool mSelectedItemInThisMonth = false;
  float mCanvasWidth = 1080;
  float mItemWidth = 0;
  TimerHandle claimTimer_;
};

}  // namespace zg
