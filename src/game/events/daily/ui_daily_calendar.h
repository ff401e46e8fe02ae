#pragma once

#include <QDate>
#include <optional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/core/timer.h"
#include "game/data/records/daily_level_day_local_data.h"
#include "game/ui/page_base.h"

namespace zg {

struct UIDailyCalendarMonthData {
  QDate date;                        ///< Only its year and month matter.
  bool playFinishLevelAnim = false;  ///< Play the completion sequence on this month, and claim what it reaches.
};

struct UIDailyCalendarDayData {
  UIDailyCalendarDayData(QDate day, QDate today);

  QDate date;
  bool unlocked = false;
  bool isToday = false;
  std::optional<DailyLevelDayLocalData> localData;
  bool Completed = false;
};

struct UIDailyCalendarRewardData {
  int month = 0;
  int starCount = 0;
  int rewardID = 0;
  int rewardCount = 0;
  bool claimed = false;
  bool needClaim = false;
  int pendingId = 0;  ///< The reward that the claim has kept in the player's database.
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

/// One milestone on a month's bar: a prop, or the month's theme at the end.
class UIDailyCalendarReward : public Component {
  Q_OBJECT
  ZG_PART(Node, rewardRoot)
  ZG_PART(Node, rewardIcon)
  ZG_PART(Label, rewardCount)
  ZG_PART(Label, starCount)
  ZG_PART(Label, starCountLight)
  ZG_PART(Node, starLight)
  ZG_PART(Node, themeRoot)
  ZG_PART(Image, themeImage)
  ZG_PART(Node, themeCompleted)
  ZG_OPTIONAL_PART(Button, themeButton)

 public:
  void SetData(const UIDailyCalendarRewardData& reward);
  [[nodiscard]] const UIDailyCalendarRewardData& Data() const { return mData; }
  /// Shows the month's theme on the whole screen, with what earns it.
  void OnClickTheme() const;

 protected:
  void OnCreate() override;

 private:
  UIDailyCalendarRewardData mData;
  TimerHandle claimTimer_;
  TimerHandle markTimer_;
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
