/*
 * Runs the season page: on opening it hands the current season to the crown display, builds or
 * refreshes a cell for each configured season, and once open shows the help a single time and
 * scrolls to the current cell. A tap goes through SwitchSeason to the crown display, which then
 * shows that season's record. BuildCells must come before JumpToCurSeason, which uses the cell it
 * remembers and the place the layout gave it. The two small prompt pages just close themselves on
 * a click.
 */
#include "game/tournament/season/ui_tournament_season.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/host/native_bridge.h"
#include "game/core/local_language.h"
#include "game/data/config_data.h"
#include "game/data/u_player_prefs.h"
#include "game/tournament/season/ui_crown_show_component.h"
#include "game/tournament/season/ui_tour_new_season_prompt.h"
#include "game/tournament/season/ui_tour_season_guide.h"
#include "game/tournament/season/ui_tour_season_help_tips.h"
#include "game/tournament/tournament_season_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

constexpr int kStateText = UICrownShowComponent::kStateText;

}  // namespace

ZG_REGISTER(UITournamentSeason)
ZG_REGISTER(UITourSeasonHelpTips)
ZG_REGISTER(UITourNewSeasonPrompt)
ZG_REGISTER(UITourSeasonGuide)

void UITournamentSeason::OnAwake() { seasonCell.SetActive(false); }

void UITournamentSeason::OnBeginOpen(bool /*isBack*/) {
  TournamentSeasonManager& seasons = TournamentSeasonManager::Instance();
  crownCommonShow.node().SetActive(true);
  if (const auto& current = seasons.CurSeasonData()) crownCommonShow->Open(*current);
  BuildCells();
  Listen(EventKey::E_TournamentSeasonCrownCellEnter, [](int index) { OnCrownCellEnterMiddlePosition(index); });
}

void UITournamentSeason::OnCrownCellEnterMiddlePosition(int /*index*/) {
  NativeBridge::ShakeSlight();
  AudioManager::Instance().PlaySound(AudioName::tick);
}

void UITournamentSeason::BuildCells() {
  TournamentSeasonManager& seasons = TournamentSeasonManager::Instance();
  const int cur = seasons.CurSeasonId();
  curSeasonCell_ = {};
  const std::vector<SeasonConfig>& rows = seasons.GetSeasonConfigs();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SeasonConfig& row = rows[i];
    // Cells are made once and reused on later openings. The tap's season id and the icon are bound
    // here and not refreshed below, so the order of rows has to stay the same.
    if (i >= seasonCells_.size()) {
      const Node made = seasonCell.Clone(seasonList);
      made.SetActive(true);
      Button(made).OnClick(this, [this, id = row.Id] { SwitchSeason(id); });
      Image(made.Find("Bg")).SetSprite(Sprite::Load(ConfigData::SEASON_BG_PATH_ROOT + row.BackgroundIcon));
      seasonCells_.push_back(made);
    }
    const Node& cell = seasonCells_[i];
    const TournamentSeasonData record = seasons.GetSeasonLocalRecord(row.Id);
    // Seasons without a stored record get a state from their dates, so future ones are locked here
    // too.
    const bool locked = record.SeasonState <= static_cast<int>(SeasonState::CommingSoon) && row.Id != cur;
    Label(cell.Find("SeasonText")).SetText(LocalLanguage::Item(row.SeasonName));
    Label(cell.Find("DateText"))
        .SetText(TournamentSeasonManager::FormatTimeStr(TournamentSeasonManager::StartOf(row),
                                                        TournamentSeasonManager::EndOf(row)));
    const int state = std::clamp(record.SeasonState, 0, 2);
    Label(cell.Find("InProgress/Text")).SetText(LocalLanguage::Item(kStateText + state));
    cell.Find("InProgress/Image").SetColor(crownCommonShow->GetColor(record.SeasonState));
    cell.Find("Mask").SetActive(locked);
    Button(cell).SetInteractable(!locked);
    cell.SetActive(row.Status > 0);

    const Node holder = cell.Find("Crown");
    // Clears the crown of the previous build, or reopening would stack icons in the holder.
    holder.DestroyChildren();
    const Node crown = seasons.GetCrownIcon(record.SeasonId, record.CrownLevel, holder);
    // At level 0 there may be no crown row, and GetCrownIcon then gives an empty node.
    if (record.CrownLevel > 0) Animator(crown).SetTrigger("on");
    if (row.Id == cur) curSeasonCell_ = cell;
  }
  // Cells may have been shown or hidden, and JumpToCurSeason reads their y.
  seasonList.RebuildLayout();
}

void UITournamentSeason::OnOpened(bool /*isBack*/) {
  TournamentSeasonManager& seasons = TournamentSeasonManager::Instance();
  if (seasons.GetUnlockState() && UPlayerPrefs::GetInt(TournamentSeasonManager::kGuideTourSeason, 0) == 0) {
    // Stored before the help opens, so later openings skip it; the red point reads the same key.
    UPlayerPrefs::SetInt(TournamentSeasonManager::kGuideTourSeason, 1);
    PageManager::Instance().OpenUI(UiName::UI_TOUR_SEASON_HELP_TIPS);
  }
  JumpToCurSeason();
}

void UITournamentSeason::OnClosed() { crownCommonShow.node().SetActive(false); }

void UITournamentSeason::SwitchSeason(int id) {
  if (isDebugEffect) return;
  crownCommonShow->Open(TournamentSeasonManager::Instance().GetSeasonLocalRecord(id));
}

// The current season's cell at the top of the view, as far as the list scrolls. A list that fits scrolls nowhere.
void UITournamentSeason::JumpToCurSeason() const {
  if (!curSeasonCell_) return;
  const float range = scrollRect.MaxOffset();
  if (range <= 0) {
    scrollRect.SetNormalizedPosition(1);
    return;
  }
  const float top = curSeasonCell_.Value("y").toFloat();
  // 1 is the top: a cell at 300 in a range of 1200 gives 0.75, and one past the range clamps to 0,
  // the bottom.
  scrollRect.SetNormalizedPosition(std::clamp(1 - top / range, 0.0F, 1.0F));
}

void UITourSeasonHelpTips::OnAwake() {
  OnClick(button, [this] { Close(); });
}

void UITourNewSeasonPrompt::OnAwake() {
  OnClick(button, [this] { Close(); });
}

}  // namespace zg
