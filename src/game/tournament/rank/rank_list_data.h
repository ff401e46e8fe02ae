#pragma once

#include <QDateTime>
#include <optional>
#include <vector>

#include "game/tournament/rank/rank_list_records.h"

namespace zg {

/// One list as it was last received; empty until then.
struct RankListData {
  RankType rankType = RankType::Level;
  RankRange rankRange = RankRange::Personal;
  bool isGlobal = true;
  std::optional<std::vector<PersonalRankItemData>> dataList;
  std::optional<PersonalRankItemData> dataSelf;
  QDateTime receiveDataTime = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);

  /// The configuration's cool-down in seconds; -1, for none, when it is not set.
  static int DOWNLOAD_CD_SECONDS();
  [[nodiscard]] bool NeedDownloadData() const;

  void SetData(const SCGetPersonalRankList& reply);
  void SetData(const SCGetFriendsData& reply);

  /// Higher value first, then higher endless level, then the greater id.
  static bool RankItemSorter(const PersonalRankItemData& a, const PersonalRankItemData& b);

 private:
  void Rank(std::vector<PersonalRankItemData> rows);
};

}  // namespace zg
