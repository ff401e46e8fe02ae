/*
 * Fills the player's profile on every opening, then plays its animations. OnBeginOpen sets the
 * badge list, name, frame, banner and red mark at once; OnOpened starts coroutines that count the
 * two numbers and play the season steps. The banner is first drawn from a season still waiting for
 * completion, and curCrown keeps its crown so that SeasonCompletion can fly it afterwards.
 * RefreshList rebuilds the badge cells from scratch, closing destroys them, and events repeat
 * single parts of the refresh while the page exists.
 */
#include "game/home/profile/ui_info.h"

#include <QDateTime>
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/page_params.h"
#include "game/achievements/pages/ui_badge_show.h"
#include "game/achievements/ui_medal.h"
#include "game/battlepass/avatar/ui_head.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/data/config/general_tables.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/account/user_profile.h"
#include "game/tournament/run/champship.h"
#include "game/tournament/tournament_season_manager.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"
#include "game/ui/widgets/animated_text.h"

namespace zg {
namespace {

constexpr qint64 kNewSeconds = 24 * 60 * 60;
constexpr auto kGuideTourSeason = TournamentSeasonManager::kGuideTourSeason;
constexpr int kSeasonUnlockText = 106215;
constexpr double kGuideShineSeconds = 0.7;
constexpr double kGuideOpenSeconds = 0.5;
constexpr float kFlownCrownScale = 0.5F;
constexpr float kCupPulseScale = 1.2F;
constexpr float kCupPulseSeconds = 0.1F;
constexpr float kCupCountSeconds = 0.5F;
constexpr double kBannerFadeSeconds = 0.5;

void OpenBadgeCase() { PageManager::Instance().OpenUI(UiName::UI_BADGE_CASE); }

// Pick times come as one string joined with '&'. Empty pieces are dropped, so a medal without
// times gives an empty list, and callers must check for that before taking the first entry.
QStringList PickTimes(const MedalOwned& medal) { return medal.PickTime.split('&', Qt::SkipEmptyParts); }

/// Counts a label up or down to `total` in about a second, at least a unit a frame, and pops it at the end.
Task CountTo(Label label, int total) {
  // Counting starts from what the label shows, so a label filled earlier moves on from its old
  // number.
  int value = label.Text().toInt();
  const int start = value;
  if (total == 0) {
    label.SetText("0");
    co_return;
  }
  // The label is tested again after each frame, as it may be gone when the coroutine resumes.
  while (label && value != total) {
    // A share of the whole distance, cut to an integer. From 0 to 100 with a frame of 0.025 s the
    // step is 2; from 0 to 10 it would be 0, so the next line raises it to 1 and the loop cannot
    // stall.
    const int step = static_cast<int>(Time::Delta() * static_cast<float>(total - start));
    value += total > value ? std::max(step, 1) : std::min(step, -1);
    // Clamps in the direction of travel, because a step that overshot the total would keep the
    // loop from ending there.
    value = total > start ? std::min(value, total) : std::max(value, total);
    label.SetText(QString::number(value));
    if (value == total) {
      const Tween pop = Tween::Sequence(label);
      pop.Append(Tween::Scale(label, 1.7F, 0.05F));
      pop.Append(Tween::Scale(label, 1, 0.05F));
    }
    co_await EndOfFrame();
  }
}

}  // namespace

ZG_REGISTER(UIInfo)

// Cells

UIInfoCell::UIInfoCell(Node cell, int achiveId, QString extral, QStringList pickTime, int count,
                       ClickCallback clickCallback, bool isShowEmpty, bool isShowFav)
    : cell_(std::move(cell)),
      achiveId_(achiveId),
      extral_(std::move(extral)),
      pickTime_(std::move(pickTime)),
      count_(count),
      isShowEmpty_(isShowEmpty),
      isShowFav_(isShowFav) {
  const Button normal = cell_.Find("Normal");
  const Button empty = cell_.Find("Empty");
  // The handler holds copies rather than `this`: cells live in a vector, and their objects may
  // move when it grows.
  normal.OnClick(
      cell_, [callback = std::move(clickCallback), id = achiveId_, times = pickTime_, text = extral_, amount = count_] {
        if (callback) callback(id, times, text, amount);
      });
  empty.OnClick(cell_, &OpenBadgeCase);
  empty.SetActive(isShowEmpty_);
  normal.SetActive(!isShowEmpty_);
  // An empty cell has no medal behind it, so nothing below applies to it.
  if (isShowEmpty_) return;

  cell_.Find("Normal/Favourite").SetActive(isShowFav_);
  const QDateTime newest = pickTime_.isEmpty() ? QDateTime() : UIInfo::ParsePickTime(pickTime_.front());
  // Only the first pick time decides the mark; a missing or unreadable one gives an invalid date
  // and no mark.
  cell_.Find("Normal/New").SetActive(newest.isValid() && IsNew(newest, GameManager::Instance().ServerTime()));
  const Node holder = cell_.Find("Normal/HD_Badge_Icon");
  holder.DestroyChildren();
  if (UIMedal* medal = UIMedal::CreateMedal(achiveId_, count_, holder)) medal->SetText(extral_);
  if (const ItemConfig* item = DataManager::Instance().GetItemConfig(achiveId_)) {
    Label(cell_.Find("Normal/Image/Text")).SetText(LocalLanguage::Item(item->NameId));
  }
  cell_.Find("Normal/Gemstone").SetActive(count_ > 1);
  Label(cell_.Find("Normal/Gemstone/Gemstonetext")).SetText(QString::number(count_));
}

// A pick 86399 seconds old is new, one of 86400 is not. A pick later than `now` gives a negative
// difference and counts as new.
bool UIInfoCell::IsNew(const QDateTime& pick, const QDateTime& now) { return pick.secsTo(now) < kNewSeconds; }

// The page

void UIInfo::OnAwake() {
  ui_cell.SetActive(false);
  // CountTo parses these texts as its starting values, so the first opening counts from zero.
  levelNum.SetText("0");
  tourScore.SetText("0");
  OnClick(modifyNameBtn, [] { PageManager::Instance().OpenUI(UiName::UI_TOUR_CHOOSE_NAME); });
  OnClick(modifyIconBtn, [] { PageManager::Instance().OpenUI(UiName::UI_MEDAL_AVATAR); });
  OnClick(tourSeason, [] { PageManager::Instance().OpenUI(UiName::UI_TOUR_SEASON); });
  OnClick(showMoreBtn, &OpenBadgeCase);
  const auto name = [this] { uName.SetText(GameAuthManager::Instance().GUserProfile().LocalName()); };
  EventDispatcher::AddEventListener(EventKey::E_RefreshInfoName, this, name);
  EventDispatcher::AddEventListener(EventKey::E_RefreshInfoList, this, [this] { RefreshList(); });
  EventDispatcher::AddEventListener(EventKey::E_RefreshHeadFrameIcon, this, [this] { RefreshHeadFrame(); });
}

void UIInfo::OnBeginOpen(bool /*isBack*/) {
  RefreshList();
  uName.SetText(GameAuthManager::Instance().GUserProfile().LocalName());
  if (head) head->Refresh();
  ShowSeasonBanner();
  RefreshHeadFrame();
  RefreshRedPoint();
}

void UIInfo::OnOpened(bool /*isBack*/) {
  Run(CountTo(levelNum, AchivimentManager::Instance().MedalOwnedPoint()));
  Run(CountTo(tourScore, UPlayerPrefs::GetInt(Champship::kHighestScore, 0)));
  // The guide runs only with seasons unlocked and while its saved flag is still 0.
  if (TournamentSeasonManager::Instance().GetUnlockState() && UPlayerPrefs::GetInt(kGuideTourSeason, 0) == 0)
    Run(SeasonGuide());
  Run(SeasonCompletion());
}

void UIInfo::OnClosed() { ClearCells(); }

// The page that lay on top may have changed what can be unlocked, so the mark is worked out again.
void UIInfo::OnCoverPageRemove(const QString& /*pageName*/) { RefreshRedPoint(); }

void UIInfo::ShowSeasonBanner() {
  TournamentSeasonManager& seasons = TournamentSeasonManager::Instance();
  // The pending season goes first: its crown must be on screen when SeasonCompletion sends it to
  // the cup.
  const std::optional<TournamentSeasonData> season =
      seasons.GetPendingCompleteSeasonData() ? seasons.GetPendingCompleteSeasonData() : seasons.CurSeasonData();
  if (cupCountText)
    cupCountText->SetValue(static_cast<float>(UPlayerPrefs::GetInt(TournamentSeasonManager::kTotalCrownCount, 0)));
  // Without a season there is nothing to show, rather than an empty banner.
  banner.SetActive(season && seasons.GetSeasonConfig(season->SeasonId));
  if (banner.IsActive()) ShowSeasonBanner(*season);
}

void UIInfo::ShowSeasonBanner(const TournamentSeasonData& season) {
  TournamentSeasonManager& seasons = TournamentSeasonManager::Instance();
  const SeasonConfig* row = seasons.GetSeasonConfig(season.SeasonId);
  // ChangeBanner calls this overload directly, without the config check made by the other one.
  if (!row) return;
  // The background is loaded only when the season changes; the crown below is rebuilt each time,
  // as its level can differ within one season.
  if (season.SeasonId != curSeasonId) {
    seasonBg.SetSprite(Sprite::Load(ConfigData::SEASON_BG_PATH_ROOT + row->Background));
    curSeasonId = season.SeasonId;
  }
  crownIcon.DestroyChildren();
  curCrown = seasons.GetCrownIcon(season.SeasonId, season.CrownLevel, crownIcon);
  seasonText.SetText(LocalLanguage::Item(row->SeasonName));
  if (cupCountText)
    cupCountText->SetValue(static_cast<float>(UPlayerPrefs::GetInt(TournamentSeasonManager::kTotalCrownCount, 0)));
  dateText.SetText(TournamentSeasonManager::FormatTimeStr(TournamentSeasonManager::StartOf(*row),
                                                          TournamentSeasonManager::EndOf(*row)));
  const bool unlocked = seasons.GetUnlockState();
  tourSeason.SetInteractable(unlocked);
  crownIcon.SetActive(unlocked);
  scoreGroup.SetActive(unlocked);
  seasonText.SetActive(unlocked);
  dateText.SetActive(unlocked);
  unlockText1.SetActive(!unlocked);
  unlockText2.SetActive(!unlocked);
  if (!unlocked)
    unlockText1.SetText(
        LocalLanguage::Item(kSeasonUnlockText, seasons.unlockLevel() - ConfigData::NORAML_GAME_START_ID));
  // False in one case only: seasons are unlocked but the guide flag is 0. SeasonGuide then sets it
  // to true itself, after the shine.
  Animator(banner).SetBool("Unlocked", !unlocked || UPlayerPrefs::GetInt(kGuideTourSeason, 0) != 0);
}

// The banner lights up and opens, then the guide waits for a calm moment.
Task UIInfo::SeasonGuide() {
  // Being a local of the coroutine, the lock lasts through both waits and ends with the task.
  const InputLock lock;
  Animator(banner).SetTrigger("Shine");
  co_await Wait(kGuideShineSeconds);
  Animator(banner).SetBool("Unlocked", true);
  co_await Wait(kGuideOpenSeconds);
  PageManager::Instance().AddOpenTask(UiName::UI_TOUR_SEASON_GUIDE, {}, {}, -1);
}

// An ended season becomes cups: its crown flies into the cup counter, and the banner turns to the next season.
Task UIInfo::SeasonCompletion() {
  TournamentSeasonManager& seasons = TournamentSeasonManager::Instance();
  // Read before DoCompleteSeason, so that the ended season can be compared with the one that is
  // current afterwards.
  const std::optional<TournamentSeasonData> pending = seasons.GetPendingCompleteSeasonData();
  const int cups = seasons.DoCompleteSeason();
  const std::optional<TournamentSeasonData> current = seasons.CurSeasonData();
  const InputLock lock;
  if (cups > 0 && curCrown && cupImage) {
    // Local copies keep the callback on the crown that flew, even if curCrown is replaced
    // meanwhile.
    const Node crown = curCrown;
    const Node cup = cupImage;
    // The path runs in local coordinates, so the cup's position is converted into the space of the
    // crown's parent.
    const Vec2 target = crown.Parent().ToLocal(cup.Position());
    Tween::LocalPath(crown, {crown.LocalPosition(), target}, crownFlyTime);
    // Shrinking takes as long as the flight, so its completion marks the arrival: the crown hides
    // and the cup pulses.
    Tween::Scale(crown, kFlownCrownScale, crownFlyTime).OnComplete([crown, cup] {
      crown.SetActive(false);
      const Tween pulse = Tween::Sequence(cup);
      pulse.Append(Tween::Scale(cup, kCupPulseScale, kCupPulseSeconds));
      pulse.Append(Tween::Scale(cup, 1, kCupPulseSeconds));
    });
    co_await Wait(crownFlyTime);
    if (cupCountText)
      co_await cupCountText->ChangeToTargetWithAni(UPlayerPrefs::GetInt(TournamentSeasonManager::kTotalCrownCount, 0),
                                                   kCupCountSeconds);
  }
  // The flag is cleared once the guide is queued, so the same prompt does not queue it again.
  if (seasons.NewSeasonPrompt) {
    PageManager::Instance().AddOpenTask(UiName::UI_TOUR_SEASON_GUIDE, {}, {}, -1);
    seasons.NewSeasonPrompt = false;
  }
  if (pending && current && current->SeasonId != pending->SeasonId) co_await ChangeBanner(*current);
}

// The season is taken by value, so the coroutine owns its copy across the wait.
Task UIInfo::ChangeBanner(TournamentSeasonData season) {
  if (fadeOutBg) {
    fadeOutBg.SetActive(true);
    fadeOutBg.SetAlpha(1);
    // The old background has to be copied before ShowSeasonBanner replaces it, so that the fade
    // starts from the old picture.
    fadeOutBg.SetSprite(seasonBg.GetSprite());
    Tween::Fade(fadeOutBg, 0, kBannerFadeSeconds);
  }
  ShowSeasonBanner(season);
  co_await Wait(kBannerFadeSeconds);
  fadeOutBg.SetActive(false);
}

void UIInfo::RefreshHeadFrame() const {
  const QString frame = DataManager::Instance().GetString(HeadFrameManager::kWornKey);
  // The frame must be set and have a template: a stored "12" needs UI/Tournament/HeadFrame_12.
  // Otherwise the icon is hidden.
  const bool shown = !frame.isEmpty() && Scene::HasTemplate("UI/Tournament/HeadFrame_" + frame);
  if (shown) headFrameIcon.SetSprite(CommonMethod::LoadHeadFrame(frame.toInt()));
  headFrameIcon.SetActive(shown);
}

void UIInfo::RefreshRedPoint() const {
  headFrameRedFlag.SetActive(HeadFrameManager::Instance().HasTobeUnlockFrame() ||
                             HeadIconManager::Instance().HaveIconTobeUnlocked());
}

QDateTime UIInfo::ParsePickTime(const QString& text) {
  // The first format that fits wins. "03/04/2024 10:00:00" fails the first for lack of a
  // four-digit year and is read by the second as 4 March.
  for (const char* format : {"yyyy/MM/dd HH:mm:ss", "MM/dd/yyyy HH:mm:ss", "yyyy-MM-dd HH:mm:ss"}) {
    QDateTime time = QDateTime::fromString(text, format);
    if (time.isValid()) {
      // Keeps the clock reading and declares it to be UTC; the hours are not shifted.
      time.setTimeZone(QTimeZone::utc());
      return time;
    }
  }
  return QDateTime::fromString(text, Qt::ISODate);
}

std::vector<MedalOwned> UIInfo::SortedByNewest(std::vector<MedalOwned> medals) {
  const auto newest = [](const MedalOwned& medal) {
    const QStringList times = PickTimes(medal);
    return times.isEmpty() ? QDateTime() : ParsePickTime(times.front());
  };
  std::ranges::stable_sort(medals,
                           [&newest](const MedalOwned& a, const MedalOwned& b) { return newest(a) > newest(b); });
  return medals;
}

void UIInfo::ClearCells() {
  // Destroys the nodes at once, so old cells are gone before RefreshList adds new ones beside the
  // template.
  for (const UIInfoCell& cell : allCellList) cell.Cell().DestroyImmediate();
  allCellList.clear();
}

// At most two cells: the favourite badge (or the empty cell that leads to the case), then the newest other badge.
void UIInfo::RefreshList() {
  ClearCells();
  std::vector<MedalOwned> medals = SortedByNewest(AchivimentManager::Instance().GetOwnMedals());
  noObj.SetActive(medals.empty());
  // Without medals there are no cells at all, not even the empty one.
  if (medals.empty() || !ui_cell) return;

  const auto detail = [](int id, const QStringList& pickTime, const QString& extral, int count) {
    Log::Error(Format("Profile badge cell: {0}", id));
    PageManager::Instance().OpenUI(UiName::UI_BADGE_SHOW, UIBadeDetailData{id, pickTime, extral, count, false});
  };
  const auto copy = [this] {
    const Node cell = ui_cell.Clone(ui_cell.Parent());
    cell.SetActive(true);
    cell.SetScale(1);
    return cell;
  };
  const int favourite = DataManager::Instance().GetInt(UIBadgeShow::kFavourAchiveId, 0);
  const auto owned = std::ranges::find(medals, favourite, &MedalOwned::Id);
  // An id of 0 means no favourite. A saved favourite that is not among the owned medals also leads
  // to the empty cell.
  if (favourite != 0 && owned != medals.end()) {
    const MedalOwned& medal = *owned;
    allCellList.emplace_back(
        copy(), medal.Id, medal.Extral, PickTimes(medal), medal.Count,
        [](int, const QStringList&, const QString&, int) { OpenBadgeCase(); }, false, true);
    // Erasing shifts the elements that `medal` refers to, so it comes after the cell is built. It
    // keeps the favourite from appearing twice: with ids 7, 3, 5 by newest and favourite 7, the
    // cells show 7 and 3.
    std::erase_if(medals, [favourite](const MedalOwned& other) { return other.Id == favourite; });
  } else {
    allCellList.emplace_back(copy(), 0, "0", QStringList(), 0, nullptr, true, false);
  }
  if (!medals.empty()) {
    // The list is still sorted, so its front is the newest badge left.
    const MedalOwned& medal = medals.front();
    allCellList.emplace_back(copy(), medal.Id, medal.Extral, PickTimes(medal), medal.Count, detail, false, false);
  }
}

}  // namespace zg
