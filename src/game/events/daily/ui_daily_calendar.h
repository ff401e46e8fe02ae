#pragma once

#include <QDate>

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/events/daily/ui_daily_calendar_day.h"
#include "game/events/daily/ui_daily_calendar_scroll_view.h"
#include "game/ui/page_base.h"

namespace zg {

/// The page "DailyCalendar": the daily puzzles month by month. Its parameter is a bool, true right after a daily
/// level was completed.
class UIDailyCalendar : public PageBase {
  Q_OBJECT
  ZG_PART(Ref<UIDailyCalendarScrollView>, scrollView)
  ZG_PART(Button, nextButton)
  ZG_PART(Button, playButton)
  ZG_PART(Ref<UIDailyCalendarDay>, selectedDayState)
  ZG_PART(Node, costRoot)
  ZG_PART(Label, costText)
  ZG_PART(Node, selected)  ///< "Panel/Selected", the marker under the selected day.

 public:
  static inline QDate SelectedData;
  static inline Node SelectedAnim;

  /// The top bar's back button goes home, past the history.
  void GoBack() override;

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;

  void SetButton();
  void SetPlayButton(const UIDailyCalendarDayData& day);
  void OnDayItemSelected(const UIDailyCalendarDayData& day);
  void OnClickPlayButton();
  void OnClickNextButton();
  Task AfterCompletion();

  bool mIsLevelFinish = false;
};

}  // namespace zg
