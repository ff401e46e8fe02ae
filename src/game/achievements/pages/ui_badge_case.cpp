/*
 * Shows the player's medals in tabs, the first holding all of them. Opening the page copies the
 * owned medals, sorts them by latest pick-up and deals them into one list per tab; switching tabs
 * or a refresh event only rebuilds the cells from those lists. Clicking a cell opens the medal's
 * detail page with the data the cell copied. The lists and cells live until the page has closed.
 */
#include "game/achievements/pages/ui_badge_case.h"

#include "engine/scene/register.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/model/achiviment_time.h"
#include "game/achievements/model/medal_records.h"
#include "game/achievements/page_params.h"
#include "game/achievements/pages/ui_badge_show.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/core/resources/resources_manager.h"
#include "game/data/data_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

constexpr int kOwnedCountText = 70181;
constexpr int kNewSeconds = 24 * 3600;

QDateTime LatestPick(const MedalOwned& medal) {
  // The first entry is the newest. A medal without times yields a null `QDateTime`.
  const QStringList times = PickTimeList(medal);
  return times.isEmpty() ? QDateTime() : AchivimentTime::ParseRecordTime(times.front());
}

}  // namespace

UIBadgeCell::UIBadgeCell(Node ui, const MedalOwned& medal, ClickHandler clickHandler)
    : ui_(std::move(ui)),
      achiveId_(medal.Id),
      extral_(medal.Extral),
      count_(medal.Count),
      pickTime_(PickTimeList(medal)) {
  // The handler captures `this`, so the node must not outlive the cell; `DeleteAndClearAllCells`
  // destroys it first.
  Button(ui_).OnClick(ui_, [this, clickHandler] { clickHandler(achiveId_, pickTime_, extral_, count_); });
  ui_.Find("Favourite").SetActive(achiveId_ == DataManager::Instance().GetInt(UIBadgeShow::kFavourAchiveId, 0));
  // A medal picked up 23 hours ago is marked new, one picked up exactly 24 hours ago is not.
  const bool fresh = !pickTime_.isEmpty() &&
                     AchivimentTime::ParseRecordTime(pickTime_.front()).secsTo(AchivimentTime::Now()) < kNewSeconds;
  ui_.Find("New").SetActive(fresh);
  const ItemConfig* item = DataManager::Instance().GetItemConfig(achiveId_);
  const Node holder = ui_.Find("Icon");
  holder.DestroyChildren();
  if (item) ResourcesManager::Instantiate("UI/Medal/" + item->Icon, holder);
  Label(ui_.Find("Text_quantity")).SetText(item ? LocalLanguage::Item(item->NameId) : QString());
  const bool login = achiveId_ == AchivimentManager::kLoginMedalId;
  ui_.Find("ExtralText").SetActive(login);
  if (login) Label(ui_.Find("ExtralText")).SetText(extral_);
  // The number appears from the second copy on; a single medal shows none.
  ui_.Find("Gemstone").SetActive(count_ > 1);
  Label(ui_.Find("Gemstone/Gemstonetext")).SetText(QString::number(count_));
}

ZG_REGISTER(UIBadgeCase)

void UIBadgeCase::OnAwake() {
  for (int tab = 0; tab < static_cast<int>(cases.size()); ++tab) {
    cases[static_cast<std::size_t>(tab)].OnChanged(this, [this, tab](bool on) { OnCaseChanged(tab, on); });
  }
  ReSetToggle();
  EventDispatcher::AddEventListener(EventKey::E_RefreshInfoList, this, [this] { RefreshInfoList(); });
}

// Selects the first tab. `filling_` makes `OnCaseChanged` ignore the changes made here, so no list
// is drawn for them; `OnBeginOpen` draws the first one itself.
void UIBadgeCase::ReSetToggle() {
  filling_ = true;
  for (std::size_t tab = 0; tab < cases.size(); ++tab) cases[tab].SetOn(tab == 0);
  filling_ = false;
}

void UIBadgeCase::OnBeginOpen(bool /*isBack*/) {
  ReSetToggle();
  std::vector<MedalOwned> sorted = AchivimentManager::Instance().GetOwnMedals();
  // Newest first. The sort is stable, so medals with equal times keep the manager's order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const MedalOwned& a, const MedalOwned& b) { return LatestPick(a) > LatestPick(b); });
  badgeNumDes.SetText(LocalLanguage::Item(kOwnedCountText, static_cast<int>(sorted.size())));
  for (auto& list : lists_) list.clear();
  for (const MedalOwned& medal : sorted) {
    const ItemConfig* item = DataManager::Instance().GetItemConfig(medal.Id);
    const int tab = item ? CommonMethod::TryParseInt(item->Param2) : 0;
    // `Param2` names the extra tab: "2" puts the medal in lists 2 and 0, while "7", or a medal
    // without a configuration, leaves it in list 0 only.
    if (tab >= 1 && tab <= 3) lists_.at(static_cast<std::size_t>(tab)).push_back(medal);
    lists_[0].push_back(medal);
  }
  ShowList(lists_[0]);
}

void UIBadgeCase::ShowList(const std::vector<MedalOwned>& list) {
  // Also runs for an empty list, so the cells of the previous tab do not stay behind the empty
  // notice.
  DeleteAndClearAllCells();
  noGO.SetActive(list.empty());
  scrollViewGO.SetActive(!list.empty());
  if (list.empty()) return;
  scrollViewGO.SetNormalizedPosition(1);
  for (const MedalOwned& medal : list) {
    const Node clone = ui_cell.Clone(ui_cell.Parent());
    clone.SetActive(true);
    clone.SetScale(1);
    clone.SetAsFirstSibling();  // the grid shows the list backwards: the one won first comes first
    showCellList_.push_back(std::make_unique<UIBadgeCell>(
        clone, medal, [this](int id, const QStringList& pickTime, const QString& extral, int count) {
          ShowDetail(id, pickTime, extral, count);
        }));
  }
}

// Keeps the tabs exclusive. Switching another tab off calls this method again with `on` false,
// which returns at once, so there is no endless recursion.
void UIBadgeCase::OnCaseChanged(int tab, bool on) {
  if (!on || filling_) return;
  for (std::size_t other = 0; other < cases.size(); ++other) {
    if (static_cast<int>(other) != tab && cases[other].IsOn()) cases[other].SetOn(false);
  }
  ShowList(lists_.at(static_cast<std::size_t>(tab)));
}

// Redraws the selected tab from the lists made at opening. The medals are not fetched again, but
// the new cells read the favourite anew, so a changed choice shows up.
void UIBadgeCase::RefreshInfoList() {
  for (std::size_t tab = 0; tab < cases.size(); ++tab) {
    if (cases[tab].IsOn()) ShowList(lists_.at(tab));
  }
}

void UIBadgeCase::DeleteAndClearAllCells() {
  // The nodes are reached through the cells, so they must be destroyed before the vector is
  // cleared.
  for (const auto& cell : showCellList_) cell->Ui().DestroyImmediate();
  showCellList_.clear();
}

void UIBadgeCase::ShowDetail(int id, const QStringList& pickTime, const QString& extral, int count) {
  EngineLog::Write(LogLevel::Info, QString("archivId: %1; pickTime: %2").arg(id).arg(pickTime.join(',')));
  PageManager::Instance().OpenUI(UiName::UI_BADGE_SHOW, UIBadeDetailData{id, pickTime, extral, count, false});
}

void UIBadgeCase::OnClosed() {
  for (auto& list : lists_) list.clear();
  DeleteAndClearAllCells();
}

}  // namespace zg
