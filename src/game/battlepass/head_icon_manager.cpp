/*
 * Keeps the player's avatar icons in a list that InitData rebuilds from the built-in ids, the
 * config rows and two stored maps, one of states and one of chips. Chips arrive through
 * GetHeadIconChip, which makes an icon ready once it has enough, and WearHeadIcon moves the worn
 * mark. Both save afterwards, which rewrites the two maps and queues the states for the cloud. The
 * worn icon is also held in the user profile, and SetEquipedInfo brings the two into line after
 * each rebuild.
 */
#include "game/battlepass/head_icon_manager.h"

#include <algorithm>

#include "engine/base/json.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/bq_get_reward_report_data.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/u_player_prefs.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/account/user_profile.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/cloud/sync_records.h"
#include "game/ui/reward/ui_prop.h"

namespace zg {
namespace {

using State = HeadIconState;

/// What a reward cell counts towards an icon that has no row.
constexpr int kChipsOfUnknownIcon = 99;

UserProfile& Profile() { return GameAuthManager::Instance().GUserProfile(); }

/// Each stored (id, number) pair, in stored order; nothing for text that is not such a map.
template <class Apply>
void ReadMap(const char* key, Apply apply) {
  // JSON keys are text, so ids are turned back into numbers here. From {"12": 2, "x": 1} only the
  // pair 12 and 2 is passed on.
  const std::optional<Json> json = ParseJson(UPlayerPrefs::GetString(key));
  if (!json || !json->is_object()) return;
  for (const auto& [id, value] : json->items()) {
    bool ok = false;
    const int iconId = QString::fromStdString(id).toInt(&ok);
    if (const std::optional<int> number = AsInt(value); ok && number) apply(iconId, *number);
  }
}

}  // namespace

// Connects the icons to the row lookup, the chip props and the reward cell, then loads the list
// once without waiting for an event.
void HeadIconManager::Init() {
  CommonMethod::SetHeadIconRows([] {
    HeadIconManager* icons = Existing();
    return icons ? icons->Configs() : std::span<const HeadIconConfig>();
  });
  DataManager::Player().SetItemOwner(
      PlayerData::ItemOwnerKind::HeadIconChip, &CommonMethod::IsHeadIconChip, [](int id, int amount, PropFrom from) {
        Instance().GetHeadIconChip(CommonMethod::GetHeadIconIDByChipID(id), amount, from);
      });
  UIProp::SetChipCounter(ItemType::HeadIcon, [](int iconId) {
    const HeadIconInfo* icon = Instance().GetHeadIconInfo(iconId);
    return icon ? ChipProgress{.collected = icon->CurrentChipCount(), .needed = icon->needChipCount}
                : ChipProgress{.collected = 0, .needed = kChipsOfUnknownIcon};
  });
  EventDispatcher::AddEventListener(EventKey::E_LOADED_ONLINE_DB, this, &HeadIconManager::InitData);
  // A sync needs no merging step here: the rebuild reads the state map from storage again.
  EventDispatcher::AddEventListener(EventKey::E_FIREBASE_SYNC_SUCCESS, this, &HeadIconManager::InitData);
  InitData();
}

// Rebuilds from nothing, which invalidates pointers from GetHeadIconInfo and drops unsaved
// changes. The worn icon is settled last because that step needs the stored states.
void HeadIconManager::InitData() {
  configs_ = DataManager::Instance().SelectConfigArrayT<HeadIconConfig>({{"Id", ">=", 0}});
  HeadIconInfos.clear();
  // The built-in icons go in first, and the id lookup returns the first match, so a row that
  // repeated one of their ids would be hidden behind them.
  for (const int id : DEFAULT_HEAD_ICON_IDS) HeadIconInfos.emplace_back(id, State::Unlocked);
  for (const HeadIconConfig& row : configs_) HeadIconInfos.emplace_back(row);
  SetHeadIconStates();
  SetChipsCount();
  SetEquipedInfo();
}

void HeadIconManager::SetHeadIconStates() {
  ReadMap(kStatesKey, [this](int id, int state) {
    // Clamped to the four declared states; ids that are no longer on the list are ignored.
    if (HeadIconInfo* icon = GetHeadIconInfo(id)) icon->state = static_cast<State>(std::clamp(state, 0, 3));
  });
}

void HeadIconManager::SetChipsCount() {
  ReadMap(kChipsKey, [this](int id, int chips) {
    if (HeadIconInfo* icon = GetHeadIconInfo(id)) icon->SetCurrentChipCount(chips);
  });
}

void HeadIconManager::SetEquipedInfo() {
  const int worn = Profile().CustomHeadIconId();
  const auto equiped = std::ranges::find(HeadIconInfos, State::Equiped, &HeadIconInfo::state);
  // The stored state wins over the profile. Only when no icon is marked as worn does the profile's
  // choice get the mark, and that is saved at once.
  if (equiped == HeadIconInfos.end()) {
    if (HeadIconInfo* icon = GetHeadIconInfo(worn)) icon->state = State::Equiped;
    SaveHeadIconInfos();
  } else if (equiped->iconID != worn) {
    Profile().SetPreferCustomHeadIcon(equiped->iconID);
  }
}

// Writes just what differs from a fresh list. Locked is the default for rows and Unlocked for
// built-in icons, so a missing id reads back as that default.
void HeadIconManager::SaveHeadIconInfos() {
  Json states = Json::object();
  Json chips = Json::object();
  for (const HeadIconInfo& icon : HeadIconInfos) {
    const std::string id = std::to_string(icon.iconID);
    if (icon.state == State::Equiped) {
      // Comes before the built-in test, since a worn built-in icon must be stored too.
      states[id] = static_cast<int>(State::Equiped);
    } else if (std::ranges::count(DEFAULT_HEAD_ICON_IDS, icon.iconID) > 0) {
      continue;
    } else if (icon.state == State::Locked) {
      // Chips are stored only while the icon is locked; afterwards CurrentChipCount answers with
      // the full need.
      if (icon.CurrentChipCount() > 0) chips[id] = icon.CurrentChipCount();
    } else {
      states[id] = static_cast<int>(icon.state);
    }
  }
  UPlayerPrefs::SetString(kStatesKey, DumpJson(states));
  UPlayerPrefs::SetString(kChipsKey, DumpJson(chips));
  // Only the states are uploaded; the chip counts stay on the device.
  FirebaseSyncManager::Instance().UploadLocalUserBaseData(UserBase::KEY_HEADICON, DumpJson(states));
}

// Looks for a locked icon only, so chips for an icon already completed end in the same error as an
// unknown id and are not added.
void HeadIconManager::GetHeadIconChip(int iconId, int chips, PropFrom from) {
  const auto icon = std::ranges::find_if(HeadIconInfos, [iconId](const HeadIconInfo& info) {
    return info.iconID == iconId && info.state == State::Locked;
  });
  if (icon == HeadIconInfos.end())
    return Log::Error(QString("HeadIconManager.GetHeadIconChip: ID not found : %1").arg(iconId));
  icon->SetCurrentChipCount(icon->CurrentChipCount() + chips);
  BQGetRewardReportData report(from);
  report.chipId = QString::number(icon->chipID);
  // Compared while the state is still Locked, because CurrentChipCount returns the need itself
  // afterwards. 8 chips plus 5 against a need of 10 count 13, so the icon becomes ready and 10 is
  // reported.
  if (icon->CurrentChipCount() < icon->needChipCount) {
    report.chipNum = icon->CurrentChipCount();
  } else {
    icon->state = State::ToBeUnlock;
    report.frameId = QString::number(icon->iconID);
    report.chipNum = icon->needChipCount;
  }
  SaveHeadIconInfos();
  BQAnalyReport::PutGetreward_new(report);
}

void HeadIconManager::WearHeadIcon(int iconId, PropFrom /*from*/) {
  for (HeadIconInfo& icon : HeadIconInfos) {
    if (icon.iconID == iconId) {
      // The icon is already worn, so there is nothing to change or save.
      if (icon.state == State::Equiped) return;
      icon.state = State::Equiped;
      Profile().SetPreferCustomHeadIcon(iconId);
    } else if (icon.state == State::Equiped) {
      // Clears the former mark in the same pass, so that the next load finds one worn icon.
      icon.state = State::Unlocked;
    }
  }
  SaveHeadIconInfos();
}

bool HeadIconManager::HaveIconTobeUnlocked() const {
  return std::ranges::any_of(HeadIconInfos, [](const HeadIconInfo& icon) { return icon.state == State::ToBeUnlock; });
}

HeadIconInfo* HeadIconManager::GetHeadIconInfo(int iconId) {
  const auto icon = std::ranges::find(HeadIconInfos, iconId, &HeadIconInfo::iconID);
  return icon == HeadIconInfos.end() ? nullptr : &*icon;
}

int HeadIconManager::GetLackChipCount(int iconId) {
  const HeadIconInfo* icon = GetHeadIconInfo(iconId);
  // Past the locked state both numbers are the same, so nothing is lacking.
  return icon ? icon->needChipCount - icon->CurrentChipCount() : 0;
}

int HeadIconManager::GetCurrentChipCount(int iconId) {
  const HeadIconInfo* icon = GetHeadIconInfo(iconId);
  return icon ? icon->CurrentChipCount() : 0;
}

}  // namespace zg
