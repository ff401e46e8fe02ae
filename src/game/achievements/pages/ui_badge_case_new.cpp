/*
 * Builds the whole medal catalogue once and then only refreshes it. OnAwake calls AddPages, which
 * turns the rows of BadgeCaseStructure into tabs, groups and sub-groups by cloning moulds, and
 * keeps the slots by sub-group in medalListInGroup_. Each opening, and each E_RefreshInfoList
 * event while listening, runs RefreshMedal over those slots. A slot's node name is its medal id,
 * which is how the refresh finds the record to show. openTick_ is the moment that pick times are
 * compared with for the "New" mark.
 */
#include "game/achievements/pages/ui_badge_case_new.h"

#include "engine/base/clock.h"
#include "engine/scene/register.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/model/achiviment_time.h"
#include "game/achievements/model/medal_records.h"
#include "game/achievements/page_params.h"
#include "game/achievements/pages/ui_badge_show.h"
#include "game/achievements/ui_medal.h"
#include "game/core/local_language.h"
#include "game/data/config/achievement_tables.h"
#include "game/data/data_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

// Pairs of a medal area's upper and lower colour, taken in turn by the sub-groups of a group.
const std::array<std::pair<Color, Color>, 4> kAreaColours{{
    {*Color::Parse("#FFE7B3"), *Color::Parse("#FFC86B")},
    {*Color::Parse("#D9F2E3"), *Color::Parse("#94D8B1")},
    {*Color::Parse("#E3DAF2"), *Color::Parse("#B9A3E0")},
    {*Color::Parse("#D8E8FA"), *Color::Parse("#9EC3EE")},
}};

}  // namespace

ZG_REGISTER(UIBadgeCaseNew)

void UIBadgeCaseNew::OnAwake() {
  tab1Mould.SetActive(false);
  // The moment of the start on the server clock: medals picked since then are new at the first opening.
  openTick_ = AchivimentTime::Now().addSecs(-static_cast<qint64>(Time::Real()));
  AddPages();
  // The toggle's index is also the page's index in pages_, so the toggles must stand in the order
  // of the table's tab rows. Toggles going off are ignored, because ShowTab hides the other pages
  // itself.
  for (int tab = 0; tab < static_cast<int>(cases.size()); ++tab) {
    cases[static_cast<std::size_t>(tab)].OnChanged(this, [this, tab](bool on) {
      if (on) ShowTab(tab);
    });
  }
  if (!cases.empty()) cases.front().SetOn(true);
  // Called directly as well, so the first page shows even with no toggles or with a toggle that
  // reports no change.
  ShowTab(0);
}

// Indexes the flat table by id and by parent, then walks it from parent 0 down three levels: tab,
// group, sub-group. Table order is kept at each level, and a repeated id is placed once under a
// parent, with its first row in use.
void UIBadgeCaseNew::AddPages() {
  const std::vector<BadgeCaseStructure> rows = DataManager::Instance().SelectConfigArrayT<BadgeCaseStructure>();
  // These pointers lead into rows, so they hold only during this method; the click handler below
  // therefore captures nothing but the medal id.
  std::map<int, const BadgeCaseStructure*> byId;
  std::map<int, std::vector<int>> children;
  for (const BadgeCaseStructure& row : rows) {
    byId.emplace(row.id, &row);
    std::vector<int>& siblings = children[row.parent];
    if (std::ranges::find(siblings, row.id) == siblings.end()) siblings.push_back(row.id);
  }
  AchivimentManager& missions = AchivimentManager::Instance();
  for (const int tabId : children[0]) {
    const Node page = tab1Mould.Clone(tab1Mould.Parent());
    page.SetName(QString::number(tabId));
    page.SetActive(true);
    pages_.push_back(page);
    const Node groupMould = page.Find("Group2");
    // Indexing children adds an empty list for a tab without groups. A std::map insert leaves the
    // list being walked in place, so the outer loop stays valid.
    for (const int groupId : children[tabId]) {
      const Node group = groupMould.Clone(page);
      group.SetName(QString::number(groupId));
      // at() can't miss here: every id in children came from a row that is also in byId.
      Label(group.Find("TitleBg/Text")).SetText(LocalLanguage::Item(byId.at(groupId)->name));
      const Node subMould = group.Find("Group3");
      const std::vector<int>& subs = children[groupId];
      for (std::size_t i = 0; i < subs.size(); ++i) {
        const BadgeCaseStructure& sub = *byId.at(subs[i]);
        const Node area = subMould.Clone(group);
        area.SetName(QString::number(sub.id));
        Label(area.Find("Text_describe")).SetText(LocalLanguage::Item(sub.name));
        // Colours restart with each group and repeat after the fourth sub-group: index 4 gives 4 %
        // 4 = 0, the first pair again.
        const auto& [up, down] = kAreaColours.at(i % kAreaColours.size());
        area.Find("Madel").SetColor("topColor", up);
        area.Find("Madel").SetColor("color", down);
        const Node slots = area.Find("Madel/Slots");
        const Node slotMould = slots.Find("HD_Madel_cell");
        int owned = 0;
        int total = 0;
        // "-1" stands for a sub-group without medals and must not become a slot. A list such as
        // "12, 13,,14" gives three slots, 12, 13 and 14.
        if (sub.badge != "-1") {
          for (const QString& text : sub.badge.split(',', Qt::SkipEmptyParts)) {
            const int medalId = text.trimmed().toInt();
            const Node slot = slotMould.Clone(slots);
            // RefreshMedal reads the id back from this name, so the slot must not be renamed.
            slot.SetName(QString::number(medalId));
            slot.SetActive(true);
            medalListInGroup_[sub.id].push_back(slot);
            Button(slot).OnClick(this, [medalId] {
              // Looked up at the click, not at building time, so a medal won later opens with its
              // current record; an unowned slot does nothing.
              const MedalOwned* record = AchivimentManager::Instance().GetMedalOwned(medalId);
              if (!record) return;
              PageManager::Instance().OpenUI(
                  UiName::UI_BADGE_SHOW,
                  UIBadeDetailData{record->Id, PickTimeList(*record), record->Extral, record->Count, false});
            });
            ++total;
            if (missions.GetMedalOwned(medalId)) ++owned;
          }
        }
        Label(area.Find("Text_describe/Text_number")).SetText(QString("%1/%2").arg(owned).arg(total));
      }
    }
  }
}

void UIBadgeCaseNew::ShowTab(int tab) {
  for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i].SetActive(static_cast<int>(i) == tab);
  scrollRect.SetNormalizedPosition(1);
}

void UIBadgeCaseNew::OnBeginOpen(bool /*isBack*/) {
  // Must come before openTick_ moves. With a last opening at 10:00, a medal picked at 10:05 is new
  // at 10:10; had the tick moved to 10:10 first, its mark would never show.
  RefreshMedal();
  openTick_ = AchivimentTime::Now();
  // UIBadgeShow triggers this event after storing a new favourite, which moves the favourite mark
  // here.
  Listen(EventKey::E_RefreshInfoList, [this] { RefreshMedal(); });
}

void UIBadgeCaseNew::RefreshMedal() {
  const int favourite = DataManager::Instance().GetInt(UIBadgeShow::kFavourAchiveId, 0);
  AchivimentManager& missions = AchivimentManager::Instance();
  for (const auto& [group, slots] : medalListInGroup_) {
    for (const Node& slot : slots) {
      const int id = slot.Name().toInt();
      const MedalOwned* record = missions.GetMedalOwned(id);
      const Node holder = slot.Find("HD_Madel_Icon");
      if (record) {
        const ItemConfig* item = DataManager::Instance().GetItemConfig(id);
        UIMedal* medal = item ? holder.Find(item->Icon).Get<UIMedal>() : nullptr;
        // The medal is created once per slot and named after its icon, so the next refresh finds
        // it by that name instead of stacking a second one in the holder.
        if (!medal && item) {
          medal = UIMedal::CreateMedal(id, record->Count, holder);
          if (medal) medal->node().SetName(item->Icon);
        }
        if (medal) {
          medal->SetText(record->Extral);
          medal->Refresh(record->Count);
        }
        const QStringList times = PickTimeList(*record);
        slot.Find("State/New").SetActive(!times.isEmpty() && AchivimentTime::ParseRecordTime(times.back()) > openTick_);
        slot.Find("State/Favourite").SetActive(record->Id == favourite);
        // The gemstone with the count appears from the second copy on: a count of 1 gives scale 0,
        // a count of 2 gives scale 1.
        slot.Find("State/Gemstone").SetScale(record->Count >= 2 ? 1 : 0);
        Label(slot.Find("State/Gemstone/Gemstonetext")).SetText(QString::number(record->Count));
        Label(slot.Find("State/ExtralText")).SetText({});
      }
      // For an unowned medal the marks above are left untouched, and scale 0 hides them together
      // with the holder while "Empty" shows.
      slot.Find("State").SetScale(record ? 1 : 0);
      holder.SetScale(record ? 1 : 0);
      slot.Find("Empty").SetActive(!record);
    }
  }
}

}  // namespace zg
