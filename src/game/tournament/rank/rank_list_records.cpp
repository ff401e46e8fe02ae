/*
 * Turns reply texts into typed records and maps the enums to text. Both Parse methods go through
 * one gate, then let the column declarations read the members. A friend's record is turned here
 * into a row for whichever value is ranked.
 */
#include "game/tournament/rank/rank_list_records.h"

#include <array>

namespace zg {
namespace {

// An empty object counts as no reply too, so "{}" and broken text end alike for both callers.
std::optional<Json> ParseObject(const QString& text) {
  std::optional<Json> json = ParseJson(text);
  if (!json || !json->is_object() || json->empty()) return std::nullopt;
  return json;
}

}  // namespace

QString UploadRankIDName(UploadRankID key) {
  // Order must follow the enum's numbers, as the key is the index: MaxLevel is 4 and finds the
  // fifth name.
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

// Set in the body: a member initialiser would keep the column from being declared.
CSGetPersonalRankList::CSGetPersonalRankList() { region = "-1"; }

PersonalRankItemData FriendItemData::GetRankItemData(RankType type) const {
  PersonalRankItemData item;
  static_cast<ItemDataBase&>(item) = *this;
  item.masterLevel = masterLevel;
  // With maxLevel 80 and maxMedal 12, a BadgePointCount row carries 12.
  item.maxValue = type == RankType::CupCount ? maxTrophy : type == RankType::BadgePointCount ? maxMedal : maxLevel;
  return item;
}

std::optional<SCGetPersonalRankList> SCGetPersonalRankList::Parse(const QString& text) {
  const std::optional<Json> json = ParseObject(text);
  if (!json) return std::nullopt;
  return ReplyFromJson<SCGetPersonalRankList>(*json);
}

std::optional<SCGetFriendsData> SCGetFriendsData::Parse(const QString& text) {
  const std::optional<Json> json = ParseObject(text);
  if (!json) return std::nullopt;
  return ReplyFromJson<SCGetFriendsData>(*json);
}

}  // namespace zg
