/*
 * Shows one month of daily levels on a single reused card, and pays the month's milestones after a
 * completed level. The page builds the list of months and hands it to the scroll view, which fills
 * the card; the card then fills its day cells and milestone cells. Selecting a cell travels back
 * through one static signal that both the card and the page listen to. SelectedData and
 * SelectedAnim are static state shared by page, card and cells, so the page must set them before
 * the first month is drawn. A completion is drawn in two passes: first the old count, then after a
 * delay the new count with its claim.
 */
#include "game/events/daily/ui_daily_calendar.h"

#include "engine/anim/tween.h"
#include "engine/scene/register.h"
#include "game/board/game_scene_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/events/daily/daily_manager.h"
#include "game/home/themes/theme_manager.h"
#include "game/home/themes/ui_theme_choose.h"
#include "game/ui/input_lock.h"
#include "game/ui/messages/ui_text_tips.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "game/ui/reward/pending_rewards.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

// The month number is added to this text id, so January is 70098 and December 70109.
constexpr int kMonthNames = 70097;
constexpr int kFirstTipTitle = 70015;
constexpr int kFirstTipText = 70114;
constexpr int kTipButton = 70065;
constexpr int kCompletedTipTitle = 70112;
constexpr int kCompletedTipText = 70113;
constexpr int kThemePreviewTips = 70140;
constexpr auto kGuideShown = "GuideDailyLevelTipsShowed";
// Input stays locked this long after the page has opened. It outlasts kClaimSeconds, which is
// counted from the earlier drawing of the month, so the claim happens while input is still held.
constexpr double kSequenceSeconds = 3;
constexpr double kClaimSeconds = 2.2;
// Counted from the claim, like kMarkSeconds, so a theme gets its completed mark 0.3 seconds before
// the reward is shown.
constexpr double kRewardSeconds = 1.3;
constexpr double kMarkSeconds = 1;
constexpr float kSlideSeconds = 0.35f;

// Gives "2024/5" for May 2024, without a leading zero. It is also the preference key of the
// replaced theme, so another format would lose the stored flags.
QString MonthKey(QDate date) { return Format("{0}/{1}", date.year(), date.month()); }

/// The milestones of a month that have been paid, so that each is paid once.
QString ClaimedKey(int year, int month) { return Format("DailyMonthClaimed{0}/{1}", year, month); }

// Compares whole pieces of the stored list, so with "15&" stored, 15 is found but 5 is not.
bool IsClaimed(int year, int month, int starCount) {
  const QStringList claimed = DataManager::Instance().GetString(ClaimedKey(year, month)).split('&', Qt::SkipEmptyParts);
  return claimed.contains(QString::number(starCount));
}

// Appends to the list without looking for duplicates: "5&" becomes "5&15&" after milestone 15. The
// caller tests IsClaimed first.
void MarkClaimed(int year, int month, int starCount) {
  QString claimed = DataManager::Instance().GetString(ClaimedKey(year, month));
  DataManager::Instance().SetString(ClaimedKey(year, month), claimed + QString::number(starCount) + '&');
}

}  // namespace

ZG_REGISTER(UIDailyCalendar)
ZG_REGISTER(UIDailyCalendarScrollView)
ZG_REGISTER(UIDailyCalendarMonth)
ZG_REGISTER(UIDailyCalendarDay)
ZG_REGISTER(UIDailyCalendarReward)

UIDailyCalendarDayData::UIDailyCalendarDayData(QDate day, QDate today)
    : date(day),
      unlocked(today >= day),
      isToday(today == day),
      localData(DailyManager::Instance().GetDayInfo(DailyManager::GetDateStringByDate(day))),
      Completed(localData && localData->Completed) {}

// Day cell

Signal<UIDailyCalendarDayData>& UIDailyCalendarDay::OnItemSelected() {
  // One signal serves all day cells, so listeners connect once and need not know which cell was
  // hit. It is created on first use.
  static Signal<UIDailyCalendarDayData> signal;
  return signal;
}

// The button is an optional part; a cell without one can still show a day.
void UIDailyCalendarDay::OnCreate() {
  if (button) button.OnClick(this, [this] { SelectDayItem(); });
}

// The data is stored before anything else because SelectDayItem reads it. With selected set,
// filling the cell also emits the selection signal, just as a tap does.
void UIDailyCalendarDay::SetData(const UIDailyCalendarDayData& day, bool selected) {
  mData = day;
  unlocked.SetActive(day.unlocked);
  dayNumber.SetText(QString::number(day.date.day()));
  todayRoot.SetActive(day.isToday);
  todayNumber.SetText(QString::number(day.date.day()));
  starRoot.SetActive(day.unlocked);
  starLight.SetActive(day.Completed);
  if (selected) SelectDayItem();
}

void UIDailyCalendarDay::SelectDayItem() {
  if (!mData || !mData->unlocked) return;
  OnItemSelected()(*mData);
  // There is one marker for the whole page, and it moves from cell to cell. As first sibling it is
  // drawn beneath the cell's other children, and the zero local position puts it on the cell's own
  // origin.
  if (const Node marker = UIDailyCalendar::SelectedAnim) {
    marker.SetParent(node(), Node::Keep::Local);
    marker.SetAsFirstSibling();
    marker.SetLocalPosition({});
    marker.SetActive(true);
    Animator(marker).SetTrigger("Select");
  }
}

// Dropping the data is what makes a tap on this cell do nothing, since the node itself stays
// active and its button stays connected.
void UIDailyCalendarDay::SetAsEmpty() {
  mData.reset();
  unlocked.SetActive(false);
  todayRoot.SetActive(false);
  starRoot.SetActive(false);
  dayNumber.SetText({});
}

// Milestone cell

void UIDailyCalendarReward::OnCreate() {
  if (themeButton) themeButton.OnClick(this, [this] { OnClickTheme(); });
}

void UIDailyCalendarReward::OnClickTheme() const {
  const QString monthName = LocalLanguage::Item(kMonthNames + mData.month);
  PageManager::Instance().OpenUI(
      UiName::UI_THEME_PREVIEW,
      UIThemePreviewParam{.themeID = mData.rewardID, .tips = LocalLanguage::Item(kThemePreviewTips, monthName)});
}

// The reward id decides the look: an id with a theme config shows the theme picture, any other id
// shows the count and the star number. The cell is reused for other months, so both roots are set
// each time and the timer handles of the previous data are reset first.
void UIDailyCalendarReward::SetData(const UIDailyCalendarRewardData& reward) {
  mData = reward;
  node().SetActive(true);
  claimTimer_ = {};
  markTimer_ = {};
  ThemeManager& themes = ThemeManager::Instance();
  if (const ThemeConfig* theme = themes.GetThemeConfigByID(reward.rewardID)) {
    rewardRoot.SetActive(false);
    themeRoot.SetActive(true);
    themeImage.SetSprite(themes.GetThemeIcon(theme->MapIcon));
    // A theme claimed right now starts without its mark and gets it from the timer below; one
    // reached earlier shows it at once.
    themeCompleted.SetActive(reward.claimed && !reward.needClaim);
    if (reward.needClaim) {
      markTimer_ = CommonMethod::DoAfterTime(kMarkSeconds, [this] { themeCompleted.SetActive(true); }, this);
    }
  } else {
    themeRoot.SetActive(false);
    rewardRoot.SetActive(true);
    rewardCount.SetText(Format("×{0}", reward.rewardCount));
    starCount.SetText(QString::number(reward.starCount));
    starCountLight.SetText(QString::number(reward.starCount));
    starLight.SetActive(reward.claimed);
  }
  if (reward.needClaim) {
    // Rebuilds the same reward that SetRewards kept, and gives it the same pendingId so that the
    // reward shown is tied to the stored entry rather than being a second one.
    GameRewardParam kept = CommonMethod::RewardOf(reward.rewardID, reward.rewardCount, PropFrom::DailyGame);
    kept.pendingId = reward.pendingId;
    claimTimer_ = CommonMethod::DoAfterTime(kRewardSeconds, [kept] { CommonMethod::ShowReward(kept); }, this);
  }
}

// Month card

void UIDailyCalendarMonth::OnCreate() {
  // The order of the child nodes is the order of the grid: SetDayItems turns the index in this
  // list into a date, and SetRewards matches reward cells to milestones by index.
  mUIDayItems = days.GetAllInChildren<UIDailyCalendarDay>();
  mUIRewardItems = rewards.GetAllInChildren<UIDailyCalendarReward>();
  UIDailyCalendarDay::OnItemSelected().Connect(this, [this](const UIDailyCalendarDayData& day) {
    if (day.date.year() == mData.date.year() && day.date.month() == mData.date.month()) mSelectedItemInThisMonth = true;
  });
}

// Until this has run, the widths are the defaults 1080 and 0. The centre position does not depend
// on them, so a month can be shown unanimated before that.
void UIDailyCalendarMonth::OnStart() {
  if (const Node root = node().Parent(); root) mCanvasWidth = root.Size().x;
  mItemWidth = node().Size().x;
}

// With a canvas of 1080 and a card of 1000, position 0.75 puts the card at x = 2080 * 0.25 = 520,
// position 0.25 at -520, and 0.5 at 0.
void UIDailyCalendarMonth::UpdatePosition(float position) {
  node().SetLocalPosition({(mCanvasWidth + mItemWidth) * (position - 0.5f), 0});
}

// Takes the month by reference, because the completion flag is cleared in the scroll view's own
// list.
void UIDailyCalendarMonth::OnUpdateContent(UIDailyCalendarMonthData& month) {
  // The marker hangs on a day cell that is about to stand for another date, so it is hidden first.
  // SetDayItems brings it back, and sets the flag again, if the new month holds the selected date;
  // this must therefore come before it.
  if (mSelectedItemInThisMonth && UIDailyCalendar::SelectedAnim) UIDailyCalendar::SelectedAnim.SetActive(false);
  mSelectedItemInThisMonth = false;
  mData = month;
  year.SetText(QString::number(month.date.year()));
  monthName.SetText(LocalLanguage::Item(kMonthNames + month.date.month()));
  monthNumber.SetText(QString::number(month.date.month()));

  DailyManager& daily = DailyManager::Instance();
  const QDate unlock = daily.UnlockDate().date();
  const QDate server = DailyManager::ServerDate();
  // Counts whole months since the unlock. For an unlock in November 2023 and a card for January
  // 2024 this is 12 + 1 - 11 = 2, so the arrow shows; in the unlock month it is 0 and the arrow is
  // hidden.
  leftArrow.SetActive((month.date.year() - unlock.year()) * 12 + month.date.month() - unlock.month() > 0);
  rightArrow.SetActive(month.date.year() != server.year() || month.date.month() != server.month());

  SetDayItems();
  if (!month.playFinishLevelAnim) {
    SetRewards(mCompletedCount, false);
    return;
  }
  // Cleared before the sequence starts, so leaving this month and returning to it draws the final
  // state without another claim.
  month.playFinishLevelAnim = false;
  // Shows the state before the completion: with 10 days done the bar stands at 9 now and moves to
  // 10 when the timer fires.
  SetRewards(mCompletedCount - 1, false);
  // The callback shares ownership of the lock, which keeps input blocked until the claim is made
  // and the lock is reset there.
  auto lock = std::make_shared<InputLock>();
  claimTimer_ = CommonMethod::DoAfterTime(
      kClaimSeconds,
      [this, lock]() mutable {
        AudioManager::Instance().PlaySound(AudioName::sfx_dailyreward_gift);
        SetRewards(mCompletedCount, true);
        lock.reset();
      },
      this);
}

// Maps grid cells to dates and counts the completed days, which SetRewards needs afterwards.
// February 2024 starts on a Thursday, so weekday is 4 and its 29 days fill cells 4 to 32. A month
// of 31 days that starts on a Saturday needs 37 cells.
void UIDailyCalendarMonth::SetDayItems() {
  const QDate first(mData.date.year(), mData.date.month(), 1);
  const int days = first.daysInMonth();
  const int weekday = first.dayOfWeek() % 7;  // Sunday 0 .. Saturday 6
  const QDate today = DailyManager::TodayDate().date();
  mCompletedCount = 0;
  bool selectedOne = false;
  for (int cell = 0; cell < std::ssize(mUIDayItems); ++cell) {
    UIDailyCalendarDay& item = *mUIDayItems[cell];
    if (cell < weekday || cell > weekday + days - 1) {
      item.SetAsEmpty();
      continue;
    }
    const UIDailyCalendarDayData day(first.addDays(cell - weekday), today);
    if (day.Completed) ++mCompletedCount;
    const bool selected = !selectedOne && day.date == UIDailyCalendar::SelectedData;
    selectedOne = selectedOne || selected;
    item.SetData(day, selected);
  }
}

// Draws the bar and milestones for the given count, which may differ from mCompletedCount. With
// claim set it also pays the milestone that equals the count.
void UIDailyCalendarMonth::SetRewards(int completed, bool claim) {
  const int year = mData.date.year();
  const int month = mData.date.month();
  const int days = mData.date.daysInMonth();
  slider.Set("value", CommonMethod::GetPercent(completed, days));

  DailyManager& daily = DailyManager::Instance();
  std::optional<DailyLevelRewardConfig> row = daily.GetRewardConfig(year, month);
  // A month without its own row uses the last configured one.
  if (!row) {
    if (const DailyLevelRewardConfig* last = daily.LastDailyLevelRewardConfig()) row = *last;
  }
  std::vector<int> milestones;
  std::vector<int> ids;
  std::vector<int> counts;
  if (row) {
    milestones = CommonMethod::TryParseListInt(row->StarCounts, '&');
    // The end of the month is an implied last milestone. StarCounts "5&15&25" in a month of 30
    // days gives 5, 15, 25, 30, so RewardIDs and RewardCounts need four entries each.
    milestones.push_back(days);
    ids = CommonMethod::TryParseListInt(row->RewardIDs, '&');
    counts = CommonMethod::TryParseListInt(row->RewardCounts, '&');
  }
  if (ids.empty() || milestones.size() != ids.size() || ids.size() != counts.size()) {
    Log::Error("DailyLevelRewardConfig count wrong!");
    return;
  }

  // The month's theme, for a player who already owned it before completing the month, is replaced by a prop.
  const QString replacedKey = MonthKey(mData.date);
  // Ownership is tested only while the month is incomplete, because at the full count the theme
  // may come from this very month. The result is stored, so later draws keep the same choice. On
  // the last day the first pass, with one day less, still makes this test before the claim.
  if (completed < days) {
    if (ThemeManager::Instance().IsThemeOwned(ids.back())) UPlayerPrefs::SetInt(replacedKey, 1);
  }
  if (UPlayerPrefs::GetInt(replacedKey) == 1) {
    ids.back() = row->ReplaceProp;
    counts.back() = row->ReplaceCount;
  }

  const float width = sliderFill.Size().x;
  for (int i = 0; i < std::ssize(mUIRewardItems); ++i) {
    UIDailyCalendarReward& cell = *mUIRewardItems[i];
    if (i >= std::ssize(milestones)) {
      cell.node().SetActive(false);
      continue;
    }
    UIDailyCalendarRewardData data{
        .month = month,
        .starCount = std::min(milestones[i], days),
        .rewardID = ids[i],
        .rewardCount = counts[i],
    };
    // Reached milestones are lit whether or not they are paid in this pass.
    data.claimed = completed >= data.starCount;
    // A milestone is paid once, and only by a completion in its own month.
    data.needClaim = claim && data.starCount == completed && !IsClaimed(year, month, data.starCount);
    if (data.needClaim) {
      // The reward is kept and the milestone marked paid in one go, so a kill can neither lose nor repeat it.
      GameRewardParam reward = CommonMethod::RewardOf(data.rewardID, data.rewardCount, PropFrom::DailyGame);
      DataManager::Instance().LocalSQLite3Operate().Transaction([&] {
        PendingRewards::Keep(reward);
        MarkClaimed(year, month, data.starCount);
        return true;
      });
      data.pendingId = reward.pendingId;
    }
    cell.SetData(data);
    // Places the cell relative to the fill's centre: on a width of 600 in a 30-day month,
    // milestone 15 lies at 0 and milestone 30 at 300, the right end.
    cell.node().SetLocalPosition(
        {width * static_cast<float>(data.starCount) / static_cast<float>(days) - width / 2, 0});
  }
}

// Scroll view

void UIDailyCalendarScrollView::Init() { mCurrentIndex = -1; }

// Draws nothing by itself. Resetting the index lets the following SelectCell redraw even when it
// asks for the same index as before.
void UIDailyCalendarScrollView::UpdateData(std::vector<UIDailyCalendarMonthData> months) {
  months_ = std::move(months);
  mCurrentIndex = -1;
}

void UIDailyCalendarScrollView::SelectCell(int index, bool animate) {
  // Stops the arrows at both ends of the list and also covers an empty list, where the page asks
  // for index -1.
  if (index < 0 || index >= Count() || index == mCurrentIndex) return;
  const int from = mCurrentIndex;
  mCurrentIndex = index;
  UIDailyCalendarMonth& month = *monthItem;
  month.OnUpdateContent(months_[index]);
  if (!animate || from < 0) {
    month.UpdatePosition(0.5f);
    return;
  }
  // The new month comes in from the side it lies on.
  month.UpdatePosition(index > from ? 0.75f : 0.25f);
  const float target = month.node().LocalPosition().y;
  Tween::LocalMove(month.node(), {0, target}, kSlideSeconds).SetEase(Ease::OutCubic);
}

// Page

void UIDailyCalendar::GoBack() { PageManager::Instance().BackToHomeUI(); }

// There is one month card for all months, so its arrows are connected once here.
void UIDailyCalendar::OnAwake() {
  scrollView->Init();
  SelectedAnim = selected;
  selected.SetActive(false);
  OnClick(playButton, &UIDailyCalendar::OnClickPlayButton);
  OnClick(nextButton, &UIDailyCalendar::OnClickNextButton);
  UIDailyCalendarMonth& month = scrollView->Month();
  month.LeftArrow().OnClick(this, [this] { scrollView->SelectPrevCell(); });
  month.RightArrow().OnClick(this, [this] { scrollView->SelectNextCell(); });
  UIDailyCalendarDay::OnItemSelected().Connect(this,
                                               [this](const UIDailyCalendarDayData& day) { OnDayItemSelected(day); });
}

void UIDailyCalendar::OnBeginOpen(bool isBack) {
  if (isBack) return;
  mIsLevelFinish = ParamOr<bool>(false);
  DailyManager& daily = DailyManager::Instance();
  // Skipped after a completion, when the current play date must still name the level just
  // finished.
  if (!mIsLevelFinish) daily.CorrectCurrentPlayDate();
  // Must be set before SelectCell, since filling the day grid compares each date with it to find
  // the selected cell.
  SelectedData = daily.CurrentPlayDate().date();

  std::vector<UIDailyCalendarMonthData> months;
  int current = -1;
  for (const QDate date : daily.GetMonthsDate()) {
    if (current < 0 && date.year() == SelectedData.year() && date.month() == SelectedData.month()) {
      current = static_cast<int>(months.size());
    }
    months.push_back({.date = date});
  }
  // Only the month of the completed day plays its sequence and claims its milestone.
  if (mIsLevelFinish && current >= 0) months[current].playFinishLevelAnim = true;
  // Falls back to the last month of the list. It comes after the flag is set, so a month opened
  // this way plays no sequence.
  if (current < 0) current = static_cast<int>(months.size()) - 1;
  selected.SetActive(false);
  scrollView->UpdateData(std::move(months));
  scrollView->SelectCell(current, false);
  SetButton();
}

// Offers the next main level instead of a daily one only after a completion, while main levels
// remain and the finished day is the server's current date.
void UIDailyCalendar::SetButton() {
  const DailyManager& daily = DailyManager::Instance();
  if (mIsLevelFinish && !CommonMethod::AllCommonLevelFinish() &&
      daily.CurrentPlayDate().date() == DailyManager::ServerDate()) {
    nextButton.SetActive(true);
    playButton.SetActive(false);
    costRoot.SetActive(false);
    selectedDayState->node().SetActive(false);
    return;
  }
  SetPlayButton(UIDailyCalendarDayData(SelectedData, DailyManager::TodayDate().date()));
}

void UIDailyCalendar::SetPlayButton(const UIDailyCalendarDayData& day) {
  nextButton.SetActive(false);
  playButton.SetActive(true);
  selectedDayState->node().SetActive(true);
  // Passes false so that this copy of the day neither takes the marker nor emits the selection
  // again.
  selectedDayState->SetData(day, false);
  const DailyManager& daily = DailyManager::Instance();
  // A completed day shows no price because its button leads to a tip, not to a level.
  const bool free =
      day.isToday || day.Completed || DailyManager::GetDateStringByDate(day.date) == daily.CurrentPlayDateString();
  costRoot.SetActive(!free);
  if (!free) costText.SetText(QString::number(daily.GetUnlockDayCost()));
}

void UIDailyCalendar::OnDayItemSelected(const UIDailyCalendarDayData& day) {
  // Redrawing a month selects its stored date again. Returning early then keeps the next button in
  // place when the player leaves the month and comes back.
  if (day.date == SelectedData) return;
  SelectedData = day.date;
  SetPlayButton(day);
}

void UIDailyCalendar::OnClickPlayButton() {
  DailyManager& daily = DailyManager::Instance();
  if (daily.IsDateCompleted(DailyManager::GetDateStringByDate(SelectedData))) {
    PageManager::Instance().OpenUI(UiName::UI_TEXT_TIPS,
                                   UITextTipsData(kCompletedTipTitle, kCompletedTipText, kTipButton));
    return;
  }
  daily.Play(QDateTime(SelectedData, QTime(0, 0)));
}

void UIDailyCalendar::OnClickNextButton() {
  PlayerData& player = DataManager::Player();
  player.PlayLevel = player.CurrentLevel;
  GameSceneController::Instance().InitLevel(player.PlayLevel, true, false);
}

void UIDailyCalendar::OnOpened(bool /*isBack*/) {
  if (mIsLevelFinish) Run(AfterCompletion());
}

Task UIDailyCalendar::AfterCompletion() {
  {
    // The inner block ends the lock as soon as the wait is over, before the one-time tip is
    // queued.
    const InputLock lock;
    co_await Wait(kSequenceSeconds);
  }
  if (!DataManager::Instance().GetBool(kGuideShown)) {
    PageManager::Instance().AddOpenTask(UiName::UI_TEXT_TIPS,
                                        UITextTipsData(kFirstTipTitle, kFirstTipText, kTipButton));
    DataManager::Instance().SetBool(kGuideShown, true);
  }
}

}  // namespace zg
