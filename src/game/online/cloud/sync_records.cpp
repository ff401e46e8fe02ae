#include "game/online/cloud/sync_records.h"

#include <algorithm>

#include "game/data/config_data.h"
#include "game/data/row_json.h"

namespace zg {
namespace {

constexpr int kNewPlayerCoins = 200;

int IntOr(const Json& json, const char* key, int fallback) {
  const Json& member = JsonMember(json, key);
  return member.is_number() ? member.get<int>() : fallback;
}

QString TextOf(const Json& json, const char* key) {
  const Json& member = JsonMember(json, key);
  return member.is_string() ? QString::fromStdString(member.get<std::string>()) : QString();
}

std::optional<QString> OptionalText(const Json& json, const char* key) {
  const Json& member = JsonMember(json, key);
  if (!member.is_string()) return std::nullopt;
  return QString::fromStdString(member.get<std::string>());
}

}  // namespace

// The cloud's own records are read strictly: a number only as a number, a text only as a text.

Json PreCheckSyncData::ToJson() const { return RowToJson(*this); }

PreCheckSyncData PreCheckSyncData::FromJson(const Json& json) {
  return RowFromJson<PreCheckSyncData>(json, JsonReading::Strict);
}

QString FormatModuleVer(const ModuleVersions& versions) {
  QStringList entries;
  for (const auto& [module, version] : versions) entries << module + ":" + version;
  return entries.join(';');
}

ModuleVersions ParseModuleVer(const QString& text) {
  ModuleVersions versions;
  for (const QString& entry : text.split(';', Qt::SkipEmptyParts)) {
    const QStringList parts = entry.split(':');
    // A malformed entry cannot be told from a missing module, so it counts as one.
    if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty()) continue;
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

Json UserBase::ToJson() const {
  Json json{{KEY_LEVEL, Level}, {KEY_DAILY, Daily}, {KEY_COIN, Coin}, {KEY_THEME, Theme}};
  json[KEY_DATE] = Date.toStdString();
  json[KEY_ENDLESS_LEVEL_INDEX] = EndlessLevelIndex;
  json[KEY_SHUFFLE] = Shuffle;
  json[KEY_HINT] = Hint;
  json[KEY_SPYGLASS] = Spyglass;
  json[KEY_INSTALL_DAY] = InstallDay.toStdString();
  json[KEY_CROWN_CUP] = CrownCup;
  json[KEY_BUY_IAP] = BuyIap.value_or(Json());
  json[KEY_ICE_BREAK_FLAG] = IceBreakFlag.toStdString();
  json[KEY_USER_TYPE] = UserType ? UserType->ToJson() : Json();
  json[KEY_DAILY_REWARD] = DailyReward ? DailyReward->ToJson() : Json();
  json[KEY_TOUR_HIGHESTSCORE] = TourHighestScore;
  json[KEY_HEADFRAME] = HeadFrameJson ? Json(HeadFrameJson->toStdString()) : Json();
  json[KEY_HEADICON] = HeadIconJson ? Json(HeadIconJson->toStdString()) : Json();
  json[KEY_MAINLEVEL_ON_LAST_TRIGER_ENDLESS] = MainLevelOnLastTrigerEndless;
  return json;
}

UserBase UserBase::FromJson(const Json& json) {
  UserBase user;
  user.Level = IntOr(json, KEY_LEVEL, ConfigData::NORAML_GAME_START_ID);
  user.Daily = IntOr(json, KEY_DAILY, 0);
  user.Hint = IntOr(json, KEY_HINT, 0);
  user.Shuffle = IntOr(json, KEY_SHUFFLE, 0);
  user.Spyglass = IntOr(json, KEY_SPYGLASS, 0);
  user.Coin = IntOr(json, KEY_COIN, kNewPlayerCoins);
  user.InstallDay = TextOf(json, KEY_INSTALL_DAY);
  user.Date = TextOf(json, KEY_DATE);
  user.EndlessLevelIndex = IntOr(json, KEY_ENDLESS_LEVEL_INDEX, 0);
  user.MainLevelOnLastTrigerEndless = IntOr(json, KEY_MAINLEVEL_ON_LAST_TRIGER_ENDLESS, 0);
  for (const Json& theme : JsonArray(json, KEY_THEME))
    if (theme.is_number()) user.Theme.push_back(theme.get<int>());
  user.IceBreakFlag = TextOf(json, KEY_ICE_BREAK_FLAG);
  user.HeadFrameJson = OptionalText(json, KEY_HEADFRAME);
  user.HeadIconJson = OptionalText(json, KEY_HEADICON);
  user.CrownCup = IntOr(json, KEY_CROWN_CUP, 0);
  user.TourHighestScore = IntOr(json, KEY_TOUR_HIGHESTSCORE, 0);
  if (const Json& buys = JsonMember(json, KEY_BUY_IAP); buys.is_object()) user.BuyIap = buys;
  if (const Json& type = JsonMember(json, KEY_USER_TYPE); type.is_object())
    user.UserType = UserTypeData::FromJson(type);
  if (const Json& gift = JsonMember(json, KEY_DAILY_REWARD); gift.is_object())
    user.DailyReward = DailyRewardSyncData::FromJson(gift);
  return user;
}

}  // namespace zg
