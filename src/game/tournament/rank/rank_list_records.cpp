#include "game/tournament/rank/rank_list_records.h"

#include <algorithm>
#include <array>

#include "game/core/game_manager.h"
#include "game/data/constant_data.h"
#include "game/tournament/rank/rank_list_manager.h"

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

int RankListData::DOWNLOAD_CD_SECONDS() {
  return ConstantData::Instance().GetConstantDataInt(ConstantID::E_RankList_CD_Times);
}

bool RankListData::NeedDownloadData() const {
  return receiveDataTime.secsTo(GameManager::Instance().ServerTime()) > DOWNLOAD_CD_SECONDS();
}

bool RankListData::RankItemSorter(const PersonalRankItemData& a, const PersonalRankItemData& b) {
  if (a.maxValue != b.maxValue) return a.maxValue > b.maxValue;
  if (a.masterLevel != b.masterLevel) return a.masterLevel > b.masterLevel;
  return QString::compare(a.uuid, b.uuid, Qt::CaseSensitive) > 0;
}

void RankListData::Rank(std::vector<PersonalRankItemData> rows) {
  std::ranges::stable_sort(rows, &RankListData::RankItemSorter);
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int>(i) + 1;
  const QString self = RankListManager::USER_ID();
  const auto own = std::ranges::find(rows, self, &PersonalRankItemData::uuid);
  dataSelf = own == rows.end() ? std::nullopt : std::optional(*own);
  dataList = std::move(rows);
  receiveDataTime = GameManager::Instance().ServerTime();
}

void RankListData::SetData(const SCGetPersonalRankList& reply) {
  Rank(reply.list);
  if (dataSelf) return;
  // Beyond the rows sent, the player's own row is made from what the reply tells of them.
  const RankListManager& manager = RankListManager::Instance();
  PersonalRankItemData self;
  self.uuid = RankListManager::USER_ID();
  self.name = manager.GetLocalValue(UploadRankID::UserName);
  self.picUrl = manager.GetLocalValue(UploadRankID::HeadIconURL);
  self.guildName = manager.GetLocalValue(UploadRankID::LabourUnionName);
  self.region = manager.GetLocalValue(UploadRankID::Region);
  self.defaultIcon = manager.GetLocalValue(UploadRankID::DefaultHeadIcon).toInt();
  self.rank = reply.rank;
  self.maxValue = reply.maxValue;
  self.masterLevel = reply.masterLevel;
  dataSelf = self;
}

void RankListData::SetData(const SCGetFriendsData& reply) {
  const QString region = RankListManager::Instance().GetLocalValue(UploadRankID::Region);
  std::vector<PersonalRankItemData> rows;
  for (const FriendItemData& item : reply.list)
    if (isGlobal || item.region == region) rows.push_back(item.GetRankItemData(rankType));
  Rank(std::move(rows));
}

}  // namespace zg
