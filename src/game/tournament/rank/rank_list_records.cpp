#include "game/tournament/rank/rank_list_records.h"

#include <array>

namespace zg {
namespace {

std::optional<Json> ParseObject(const QString& text) {
  std::optional<Json> json = ParseJson(text);
  if (!json || !json->is_object() || json->empty()) return std::nullopt;
  return json;
}

}  // namespace

QString UploadRankIDName(UploadRankID key) {
  static constexpr std::array kNames{"UserName",    "DefaultHeadIcon", "FacebookID", "LabourUnionName",
                                     "MaxLevel",    "BadgePointCount", "CUPCount",   "Region",
                                     "HeadIconURL", "MasterLevel"};
  return kNames.at(static_cast<std::size_t>(key));
}

QString RankTypeName(RankType type) {
  switch (type) {
    case RankType::Level:
      return "Level";
    case RankType::BadgePointCount:
      return "BadgePointCount";
    case RankType::CupCount:
      return "CupCount";
  }
  return {};
}

Json CSUploadData::ToJson() const {
  Json json = CSRequestBase::ToJson();
  Json values = Json::object();
  for (const auto& [key, value] : typeValue) values[std::to_string(key)] = value;
  json["typeValue"] = std::move(values);
  return json;
}

Json CSGetPersonalRankList::ToJson() const {
  Json json = CSRequestBase::ToJson();
  json["region"] = region;
  return json;
}

Json CSGetFriendsData::ToJson() const {
  Json json = CSRequestBase::ToJson();
  Json ids = Json::array();
  for (const QString& id : fbId) ids.push_back(id);
  json["fbId"] = std::move(ids);
  return json;
}

PersonalRankItemData FriendItemData::GetRankItemData(RankType type) const {
  PersonalRankItemData item;
  static_cast<ItemDataBase&>(item) = *this;
  item.masterLevel = masterLevel;
  item.maxValue = type == RankType::CupCount ? maxTrophy : type == RankType::BadgePointCount ? maxMedal : maxLevel;
  return item;
}

std::optional<SCGetPersonalRankList> SCGetPersonalRankList::Parse(const QString& text) {
  const std::optional<Json> json = ParseObject(text);
  if (!json) return std::nullopt;
  SCGetPersonalRankList reply;
  static_cast<SCBaseMsg&>(reply) = SCBaseMsg::FromJson(*json);
  reply.rank = JsonInt(*json, "rank");
  reply.maxValue = JsonInt(*json, "maxValue");
  reply.masterLevel = JsonInt(*json, "masterLevel");
  reply.list = JsonObjects<PersonalRankItemData>(*json, "list");
  return reply;
}

std::optional<SCGetFriendsData> SCGetFriendsData::Parse(const QString& text) {
  const std::optional<Json> json = ParseObject(text);
  if (!json) return std::nullopt;
  SCGetFriendsData reply;
  static_cast<SCBaseMsg&>(reply) = SCBaseMsg::FromJson(*json);
  reply.list = JsonObjects<FriendItemData>(*json, "list");
  return reply;
}

}  // namespace zg
