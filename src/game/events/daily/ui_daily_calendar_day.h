#pragma once

#include <QDate>
#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/data/records/daily_level_day_local_data.h"

namespace zg {

struct UIDailyCalendarDayData {
  UIDailyCalendarDayData(QDate day, QDate today);

  QDate date;
  bool unlocked = false;
  bool isToday = false;
  std::optional<DailyLevelDayLocalData> localData;
  bool Completed = false;
};

/// One day of a month card; also shows the current play date on other pages.
class UIDailyCalendarDay : public Component {
  Q_OBJECT
  ZG_PART(Node, unlocked)
  ZG_PART(Label, dayNumber)
  ZG_PART(Node, todayRoot)
  ZG_PART(Label, todayNumber)
  ZG_PART(Node, starRoot)
  ZG_PART(Node, starLight)
  ZG_OPTIONAL_PART(Button, button)

 public:
  /// Every cell that the player selects, with its day.
  static Signal<UIDailyCalendarDayData>& OnItemSelected();

  void SetData(const UIDailyCalendarDayData& day, bool selected);
  /// Nothing for an empty cell or a day still to come.
  void SelectDayItem();
  void SetAsEmpty();
  [[nodiscard]] QDate DateTime() const { return mData ? mData->date : QDate(); }
  [[nodiscard]] const std::optional<UIDailyCalendarDayData>& Data() const { return mData; }

 protected:
  void OnCreate() override;

 private:
  std::optional<UIDailyCalendarDayData> mData;
};

}  // namespace zg
