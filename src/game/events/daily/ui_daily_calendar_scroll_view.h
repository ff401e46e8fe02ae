#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/events/daily/ui_daily_calendar_month.h"

namespace zg {

/// The row of month cards. It shows one month at a time and slides to the next.
class UIDailyCalendarScrollView : public Component {
  Q_OBJECT
  ZG_PART(Ref<UIDailyCalendarMonth>, monthItem)

 public:
  void Init();
  void UpdateData(std::vector<UIDailyCalendarMonthData> months);
  void SelectCell(int index, bool animate);
  void SelectNextCell() { SelectCell(mCurrentIndex + 1, true); }
  void SelectPrevCell() { SelectCell(mCurrentIndex - 1, true); }
  [[nodiscard]] int CurrentIndex() const { return mCurrentIndex; }
  [[nodiscard]] int Count() const { return static_cast<int>(months_.size()); }
  [[nodiscard]] UIDailyCalendarMonth& Month() const { return *monthItem; }

 private:
  std::vector<UIDailyCalendarMonthData> months_;
  int mCurrentIndex = -1;
};

}  // namespace zg
