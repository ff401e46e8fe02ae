#pragma once

#include <QString>
#include <list>
#include <map>

#include "engine/base/task.h"
#include "game/core/singleton.h"
#include "game/tournament/rank/rank_list_data.h"

namespace zg {

/// What the game server last accepted of the player's rank values, so that an upload sends only what has changed.
class UploadDataChecker {
 public:
  static constexpr auto kKeyPrefix = "RankListUploadedValue";

  /// The name and the avatar always; every other value that is set and differs from the one last accepted.
  [[nodiscard]] static std::map<int, QString> GetUploadValues();
  /// Empty when none has been accepted.
  [[nodiscard]] static QString GetUploadedValue(UploadRankID key);
  static void SetUploadedValue(const std::map<int, QString>& values);
};

/// The level, badge and friends rank lists: keeps the game server's copy of the player's public values up to date,
/// and fetches the lists, each kind at most once in the configured cool-down.
class RankListManager : public Singleton<RankListManager> {
 public:
  static constexpr int kDownloadTimeoutSeconds = 3;
  static constexpr std::size_t kMaxFriendIds = 200;

  /// The game server's addresses, as they are when the manager is made: once a start.
  const QString UPLOAD_DATA_URL;
  const QString GET_LEVEL_PERSONAL_RANK_URL;
  const QString GET_MEDAL_RANK_URL;
  const QString GET_FRIENDS_DATA_URL;
  /// The device's user id, by which the player finds their own rows.
  static QString USER_ID();
  static int UPLOAD_UNLOCK_LEVEL();

  RankListManager();

  void Init();
  void UploadData();

  /// Ends when the list has been fetched, has failed, or did not need fetching.
  Task DownloadRankData(RankType type, RankRange range, bool isGlobal);
  /// Made empty on first request. A player without a region gets the worldwide list for either choice.
  RankListData& GetRankListData(RankType type, RankRange range, bool isGlobal);
  Task DownloadPersonalRankData(RankType type, bool isGlobal);
  Task DownloadFriendsData();
  void OnGetPersonalRankList(RankType type, bool isGlobal, const QString& text);
  void OnGetFriendsData(const QString& text);

  [[nodiscard]] QString GetLocalValue(UploadRankID key) const;

 private:
  [[nodiscard]] bool IsGlobal(bool isGlobal) const;

  QString mServerRegion;
  std::list<RankListData> AllRankListsData;  // A list keeps the references that pages hold.
};

}  // namespace zg
