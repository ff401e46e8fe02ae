/*
 * Shows a season by looking up the points of its crown and the next, then driving the bar, texts,
 * banner and crown list from them. Open animates to a season at once, while OpenOnTourRewarded is
 * a coroutine that steps the display back to before the last grant and replays the climb. Outside
 * the climb, scrolling moves the bar through OnUpdatePosition, and the middle cell's event changes
 * the points label. The list's Lock and isUpgradeAniRunning_ keep those two handlers quiet while
 * the climb runs.
 */
#include "game/tournament/season/ui_crown_show_component.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/anim/tween.h"
#include "engine/scene/register.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/core/local_language.h"
#include "game/data/config_data.h"
#include "game/home/ui_home_page.h"
#include "game/tournament/season/ui_crown_scroll_view.h"
#include "game/tournament/tournament_season_manager.h"
#include "game/ui/effects/ui_fly_object.h"
#include "game/ui/widgets/animated_slider.h"
#include "game/ui/widgets/animated_text.h"

namespace zg {
namespace {

constexpr float kTimeScrollOne = 0.1F;
constexpr double kFadeSeconds = 0.5;

TournamentSeasonManager& Seasons() { return TournamentSeasonManager::Instance(); }

// Keeps the index inside the three colours and the three texts that start at kStateText; a state
// of 3 is shown as 2.
int StateIndex(int state) { return std::clamp(state, 0, 2); }

}  // namespace

ZG_REGISTER(UICrownShowComponent)

void UICrownShowComponent::OnCreate() {
  fadeOutBg.SetActive(false);
  // The season first: the list fills its cells with that season's crowns at once.
  if (const auto& current = Seasons().CurSeasonData()) SetShownSeason(*current);
  scrollView->UpdateData(Seasons().CrownConfigs());
  scrollView->Listner = [this](float position) { OnUpdatePosition(position); };
}

void UICrownShowComponent::OnEnable() {
  cellListening_ = EventDispatcher::Subscribe(EventKey::E_TournamentSeasonCrownCellEnter,
                                              [this](int index) { OnCrownCellEnterMiddlePosition(index); });
}

void UICrownShowComponent::OnDisable() { cellListening_.Reset(); }

Color UICrownShowComponent::GetColor(int state) const {
  const QString* colours[] = {&commingSoonColor, &inProgressColor, &endColor};
  return Color::Parse(*colours[StateIndex(state)]).value_or(Color{});
}

void UICrownShowComponent::SetShownSeason(const TournamentSeasonData& data) {
  // Both copies must change together: showSeason_ steers the bar and label, SeasonData the crown
  // the list glides back to.
  showSeason_ = data;
  scrollView->SeasonData = data;
}

void UICrownShowComponent::SetBar(int level, int current, int total) const {
  slider.node().SetActive(level < Seasons().GetMaxCrownLevel());
  slider->SetProgress(current, total);
}

void UICrownShowComponent::Open(const TournamentSeasonData& data) {
  if (isFading_) return;
  TournamentSeasonManager& seasons = Seasons();
  const int max = seasons.GetMaxCrownLevel();
  const auto [cur, next] = seasons.GetCrownPointOfNeighbouringLevel(data.CrownLevel);
  curLvlNeedPoint_ = cur;
  nextLvlNeedPoint_ = next;
  slider.node().SetActive(data.CrownLevel < max);
  // The bar counts from the crown held: 26 points between crowns at 20 and 35 show as 6 of 15.
  StartTask(slider->SetProgressWithAni(data.CrownPoint - cur, next - cur));
  ShowText(data);
  const SeasonConfig* row = seasons.GetSeasonConfig(data.SeasonId);
  ShowBg(data.SeasonId, row ? row->Background : QString(), true);
  SetShownSeason(data);
  scrollView->ScrollTo(data.CrownLevel, kTimeScrollOne);
  scrollView->Refresh();
}

void UICrownShowComponent::ShowText(const TournamentSeasonData& data) const {
  const SeasonConfig* row = Seasons().GetSeasonConfig(data.SeasonId);
  seasonText.SetText(row ? LocalLanguage::Item(row->SeasonName) : QString());
  dateText.SetText(row ? TournamentSeasonManager::FormatTimeStr(TournamentSeasonManager::StartOf(*row),
                                                                TournamentSeasonManager::EndOf(*row))
                       : QString());
  progressText.SetText(LocalLanguage::Item(kStateText + StateIndex(data.SeasonState)));
  crownPointText->SetValue(static_cast<float>(data.CrownPoint));
  progressImage.SetColor(GetColor(data.SeasonState));
}

void UICrownShowComponent::ShowBg(int newSeasonId, const QString& newBg, bool isAni) {
  if (newSeasonId == curShowSeasonId_) return;
  // curShowSeasonId_ starts at -1, so the first banner appears without a fade, having no old one
  // to fade out.
  if (curShowSeasonId_ > 0 && isAni) {
    isFading_ = true;
    // The old sprite is copied to fadeOutBg before bg gets the new one; the other way round, the
    // new banner would fade out over itself.
    fadeOutBg.SetSprite(bg.GetSprite());
    fadeOutBg.SetActive(true);
    fadeOutBg.SetAlpha(1);
    Tween::Fade(fadeOutBg, 0, kFadeSeconds).OnComplete([this] {
      isFading_ = false;
      fadeOutBg.SetActive(false);
    });
  }
  bg.SetSprite(Sprite::Load(ConfigData::SEASON_BG_PATH_ROOT + newBg));
  curShowSeasonId_ = newSeasonId;
}

void UICrownShowComponent::OnCrownCellEnterMiddlePosition(int index) {
  if (isUpgradeAniRunning_ || !showSeason_) return;
  const int level = showSeason_->CrownLevel;
  // Crowns already passed show no points, a later one shows what it costs, and the player's own
  // shows the points held.
  if (index < level) {
    crownPointText.node().SetScale(0);
    return;
  }
  crownPointText->SetValue(
      static_cast<float>(index > level ? Seasons().GetCrownPoint(index) : showSeason_->CrownPoint));
  crownPointText.node().SetScale(1);
}

// Towards lower crowns the bar fills, towards higher ones it empties.
void UICrownShowComponent::OnUpdatePosition(float position) {
  if (scrollView->Lock || !showSeason_) return;
  const float rel = position - static_cast<float>(showSeason_->CrownLevel);
  const double span = static_cast<double>(nextLvlNeedPoint_) - curLvlNeedPoint_;
  // With 30 points between 20 and 40, p is 50. Half a cell lower adds half of the missing 50,
  // giving 75; half a cell higher leaves 25. At one cell or more away the bar is full or empty.
  int p = span > 0 ? static_cast<int>((showSeason_->CrownPoint - curLvlNeedPoint_) / span * 100) : 100;
  if (rel < 0) {
    p += static_cast<int>(std::min(std::abs(rel), 1.0F) * static_cast<float>(100 - p));
  } else {
    p = static_cast<int>((1 - std::min(rel, 1.0F)) * static_cast<float>(p));
  }
  slider->SetProgress(p, 100);
}

Task UICrownShowComponent::OpenOnTourRewarded() {
  TournamentSeasonManager& seasons = Seasons();
  if (!seasons.CurSeasonData()) co_return;
  const int max = seasons.GetMaxCrownLevel();
  // A copy, as is the upgrade data below: the manager's season can change while this coroutine
  // waits, and the cache is cleared before the end.
  const TournamentSeasonData s = *seasons.CurSeasonData();
  SetShownSeason(s);
  auto [p0, p1] = seasons.GetCrownPointOfNeighbouringLevel(s.CrownLevel);
  const CrownUpgradeData u = seasons.CrownUpgradeDataCache();
  curLvlNeedPoint_ = p0;
  nextLvlNeedPoint_ = p1;

  ShowText(s);
  const SeasonConfig* row = seasons.GetSeasonConfig(s.SeasonId);
  ShowBg(s.SeasonId, row ? row->Background : QString(), false);
  scrollView->JumpTo(s.CrownLevel);
  SetBar(s.CrownLevel, s.CrownPoint - p0, p1 - p0);
  const SeasonState state = TournamentSeasonManager::StateOf(s);
  if ((state != SeasonState::Running && state != SeasonState::End) || u.rewardedCrownPoint <= 0) co_return;

  scrollView->Lock = true;
  isUpgradeAniRunning_ = true;
  // Runs on each way out, so a climb cut short does not leave the list locked.
  const ScopeGuard unlock([this] {
    if (scrollView) scrollView->Lock = false;
    isUpgradeAniRunning_ = false;
  });
  // Rewinds to the state before the grant: 22 points after a grant of 17 that gained 2 crowns
  // start again at 5 points and crown 0.
  const int old = s.CrownLevel - u.levelDiff;
  const int before = s.CrownPoint - u.rewardedCrownPoint;
  std::tie(p0, p1) = seasons.GetCrownPointOfNeighbouringLevel(old);
  SetBar(old, before - p0, p1 - p0);
  scrollView->JumpTo(old);
  crownPointText->SetValue(static_cast<float>(before));
  crownPointText.node().SetScale(1);

  if (flyObject) {
    const Node copy = flyObject.Clone(flyObject.Parent());
    copy.SetActive(true);
    bool arrived = false;
    if (auto* fly = copy.GetInChildren<UIFlyObject>()) {
      fly->DoFly({}, [&arrived] { arrived = true; });
      co_await WaitUntil([&arrived, copy] { return arrived || !copy; });
    }
    AudioManager::Instance().PlaySound(AudioName::victory_point);
  }

  float countTime = 1;
  if (old < max) {
    const float a = slider->AnimTime();
    const auto d = static_cast<float>(u.levelDiff);
    const auto [q0, q1] = seasons.GetCrownPointOfNeighbouringLevel(s.CrownLevel);
    const float f = q0 < s.CrownPoint ? 1 : 0;
    // One fill per crown gained, one more for points left over, and the scrolls between. With a at
    // 0.5, two crowns gained and points left over, that is 0.5 * 3 + 0.1 * 2 = 1.7 seconds. At the
    // top crown nothing is left to fill, so each crown takes one fill and one scroll.
    countTime = s.CrownLevel < max ? a * (d + f) + kTimeScrollOne * (d - 1 + f) : (a + kTimeScrollOne) * d;
  }
  StartTask(crownPointText->ChangeToTargetWithAni(s.CrownPoint, std::max(countTime, kTimeScrollOne)));

  for (int i = old; i <= s.CrownLevel; ++i) {
    std::tie(p0, p1) = seasons.GetCrownPointOfNeighbouringLevel(i);
    // With crowns at 10, 20 and 35 and 5 points growing to 22, the passes fill 10 of 10, 10 of 10
    // and 2 of 15.
    co_await slider->SetProgressWithAni(std::min(s.CrownPoint - p0, p1 - p0), p1 - p0);
    AudioManager::Instance().PlaySound(AudioName::power_up);
    if (s.CrownPoint - p0 < p1 - p0) continue;  // the bar is not full: this is the crown reached
    if (i + 1 > max) continue;
    slider->SetProgress(0, 1);
    scrollView->ScrollTo(i + 1, kTimeScrollOne);
    co_await Wait(kTimeScrollOne);
    if (i + 1 == max) {
      slider.node().SetActive(false);
      break;
    }
  }

  scrollView->JumpTo(s.CrownLevel);
  UIHomePage::FlyCrownFlag = u.levelDiff > 0;
  // Without this the next call would replay the same climb.
  seasons.ClearCrownUpgradeData();
  // The list and its label are the player's again while the last moment passes.
  scrollView->Lock = false;
  isUpgradeAniRunning_ = false;
  co_await Wait(0.2);
}

}  // namespace zg
