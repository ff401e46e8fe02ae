/*
 * Converts the cloud records to and from JSON through their column layouts, and keeps the compact
 * text that lists module versions. That text becomes an ordered vector in ParseModuleVer, is
 * changed in place by SetModuleVer and goes back to text in FormatModuleVer. UserBase adds
 * starting values before its read and two key lists, one for single-key writes and one for judging
 * whether a copy is complete.
 */
#include "game/online/cloud/sync_records.h"

#include <algorithm>

#include "game/data/config_data.h"
#include "game/data/player_database.h"
#include "game/data/row_json.h"

namespace zg {

// The cloud's own records are read strictly: a number only as a number, a text only as a text.

Json PreCheckSyncData::ToJson() const { return RowToJson(*this); }

PreCheckSyncData PreCheckSyncData::FromJson(const Json& json) {
  return RowFromJson<PreCheckSyncData>(json, JsonReading::Strict);
}

// Nothing is escaped, so a name or version must not contain ":" or ";". An entry such as "A:1:2"
// splits into three parts and is dropped when read back.
QString FormatModuleVer(const ModuleVersions& versions) {
  QStringList entries;
  for (const auto& [module, version] : versions) entries << module + ":" + version;
  return entries.join(';');
}

ModuleVersions ParseModuleVer(const QString& text) {
  ModuleVersions versions;
  for (const QString& entry : text.split(';', Qt::SkipEmptyParts)) {
    // Empty parts are kept here, so "A:" still gives two parts and fails on the empty version
    // instead of passing as a lone name.
    const QStringList parts = entry.split(':');
    // A malformed entry cannot be told from a missing module, so it counts as one.
    if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty()) continue;
    // Going through SetModuleVer keeps names unique: "A:1;B:2;A:3" becomes A:3, B:2, with A still
    // in first place.
    SetModuleVer(versions, parts[0], parts[1]);
  }
  return versions;
}

void SetModuleVer(ModuleVersions& versions, const QString& module, const QString& version) {
  const auto found = std::ranges::find(versions, module, &std::pair<QString, QString>::first);
  if (found != versions.end()) {
    found->second = version;
  } else {
    versions.emplace_back(module, version);
  }
}

bool HasModuleVer(const ModuleVersions& versions, const QString& module) {
  return std::ranges::find(versions, module, &std::pair<QString, QString>::first) != versions.end();
}

Json UserTypeData::ToJson() const { return RowToJson(*this); }

UserTypeData UserTypeData::FromJson(const Json& json) { return RowFromJson<UserTypeData>(json, JsonReading::Strict); }

Json DailyRewardSyncData::ToJson() const { return RowToJson(*this); }

DailyRewardSyncData DailyRewardSyncData::FromJson(const Json& json) {
  return RowFromJson<DailyRewardSyncData>(json, JsonReading::Strict);
}

// The match is exact and case-sensitive. KEY_DAILY_REWARD is not accepted here although
// RequiredKeys lists it, so neither list can stand in for the other.
bool UserBase::IsSyncKey(const QString& key) {
  static const QStringList keys = {KEY_LEVEL,
                                   KEY_DAILY,
                                   KEY_COIN,
                                   KEY_THEME,
                                   KEY_DATE,
                                   KEY_SHUFFLE,
                                   KEY_HINT,
                                   KEY_SPYGLASS,
                                   KEY_BUY_IAP,
                                   KEY_USER_TYPE,
                                   KEY_INSTALL_DAY,
                                   KEY_ICE_BREAK_FLAG,
                                   KEY_CROWN_CUP,
                                   KEY_TOUR_HIGHESTSCORE,
                                   KEY_HEADFRAME,
                                   KEY_HEADICON,
                                   KEY_ENDLESS_LEVEL_INDEX,
                                   KEY_MAINLEVEL_ON_LAST_TRIGER_ENDLESS};
  return keys.contains(key);
}

const std::vector<const char*>& UserBase::RequiredKeys() {
  static const std::vector<const char*> keys = {KEY_INSTALL_DAY, KEY_LEVEL,     KEY_DAILY,       KEY_COIN,
                                                KEY_HINT,        KEY_SHUFFLE,   KEY_SPYGLASS,    KEY_DATE,
                                                KEY_THEME,       KEY_USER_TYPE, KEY_DAILY_REWARD};
  return keys;
}

Json UserBase::ToJson() const { return RowToJson(*this); }

UserBase UserBase::FromJson(const Json& json) {
  UserBase user;
  // These defaults must come before the columns are read, because a present value overwrites them
  // and a missing one leaves them. A stored coin count of 0 therefore stays 0.
  user.Level = ConfigData::NORAML_GAME_START_ID;
  user.Coin = PlayerDatabase::kStartCoins;  // a record without coins is a new player's
  ColumnsFromJson(LayoutOf<UserBase>(), json, &user, JsonReading::Strict);
  return user;
}

}  // namespace zg
