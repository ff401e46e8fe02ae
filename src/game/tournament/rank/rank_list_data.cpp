/*
 * Turns a server reply into a sorted, numbered list and picks out the player's own row. Both kinds
 * of reply pass through Rank, which replaces the rows, the own row and the time of receipt
 * together. That time then decides whether the list is due for another download.
 */
#include "game/tournament/rank/rank_list_data.h"

#include <algorithm>

#include "game/core/game_manager.h"
#include "game/data/constant_data.h"
#include "game/tournament/rank/rank_list_manager.h"

namespace zg {

int RankListData::DOWNLOAD_CD_SECONDS() {
  return ConstantData::Instance().GetConstantDataInt(ConstantID::E_RankList_CD_Times);
}

bool RankListData::NeedDownloadData() const {
  // The comparison is strict: with a cool-down of 60, a list is still fresh at 60 s and due at 61.
  // A cool-down of -1 makes it due even at 0 s, and a list never received counts from 1970.
  return receiveDataTime.secsTo(GameManager::Instance().ServerTime()) > DOWNLOAD_CD_SECONDS();
}

namespace {

// The culture-invariant order of texts: letters compare without their case first, and then a small letter comes before
// its capital.
int InvariantCompare(const QString& a, const QString& b) {
  // "ab" and "Ab" tie here, so the next line decides: by code "a" is above "A", and the minus sign
  // puts "ab" first.
  if (const int folded = QString::compare(a, b, Qt::CaseInsensitive)) return folded;
  return -QString::compare(a, b, Qt::CaseSensitive);
}

}  // namespace

bool RankListData::RankItemSorter(const PersonalRankItemData& a, const PersonalRankItemData& b) {
  if (a.maxValue != b.maxValue) return a.maxValue > b.maxValue;
  if (a.masterLevel != b.masterLevel) return a.masterLevel > b.masterLevel;
  // Equal ids give false both ways, as the sort requires of its comparison.
  return InvariantCompare(a.uuid, b.uuid) > 0;
}

void RankListData::Rank(std::vector<PersonalRankItemData> rows) {
  std::ranges::stable_sort(rows, &RankListData::RankItemSorter);
  // Ranks are positions, so equal values do not share one: 10, 10, 8 get ranks 1, 2, 3.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int>(i) + 1;
  const QString self = RankListManager::USER_ID();
  const auto own = std::ranges::find(rows, self, &PersonalRankItemData::uuid);
  // The own row is copied after numbering, so it carries its rank, and before the rows are moved
  // away.
  dataSelf = own == rows.end() ? std::nullopt : std::optional(*own);
  dataList = std::move(rows);
  receiveDataTime = GameManager::Instance().ServerTime();
}

void RankListData::SetData(const SCGetPersonalRankList& reply) {
  Rank(reply.list);
  // Rank has just reset dataSelf, so a value here comes from this reply and not from an earlier
  // one.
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
  // A regional list keeps only friends of the player's region, and ranks are then counted among
  // those alone. Unlike the personal list, no own row is made if the player is missing.
  for (const FriendItemData& item : reply.list)
    if (isGlobal || item.region == region) rows.push_back(item.GetRankItemData(rankType));
  Rank(std::move(rows));
}

}  // namespace zg
