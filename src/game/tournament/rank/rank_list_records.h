#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "game/data/row_json.h"
#include "game/data/server_messages.h"

namespace zg {

/// The values that the player shows of themselves to the rank lists, by the numbers under which they are sent.
enum class UploadRankID {
  UserName = 0,
  DefaultHeadIcon = 1,
  FacebookID = 2,
  LabourUnionName = 3,
  MaxLevel = 4,
  BadgePointCount = 5,
  CUPCount = 6,
  Region = 7,
  HeadIconURL = 8,
  MasterLevel = 9,
};
QString UploadRankIDName(UploadRankID key);

/// What a list ranks.
enum class RankType { Level = 0, BadgePointCount = 1, CupCount = 2 };
QString RankTypeName(RankType type);

/// Whom a list ranks. The player never belongs to a guild, so its range reads the friends.
enum class RankRange { Personal = 0, LabourUnion = 1, Friend = 2 };

/// "uploadDataByType": the changed values, by the number of their key.
struct CSUploadData : CSRequestBase {
  using Values = std::map<int, QString>;

  [[nodiscard]] Json ToJson() const override { return RowToJson(*this); }

  ZG_TABLE(CSUploadData);
  ZG_JSON_COLUMN(Values, typeValue);
};

/// "getLevelAndMasterLevel" and "getMedalPersonalMedal".
struct CSGetPersonalRankList : CSRequestBase {
  CSGetPersonalRankList();

  [[nodiscard]] Json ToJson() const override { return RowToJson(*this); }

  ZG_TABLE(CSGetPersonalRankList);
  ZG_COLUMN(QString, region);  ///< "-1" for the world.
};

/// "getFriendData".
struct CSGetFriendsData : CSRequestBase {
  [[nodiscard]] Json ToJson() const override { return RowToJson(*this); }

  ZG_TABLE(CSGetFriendsData);
  ZG_JSON_COLUMN(std::vector<QString>, fbId);
};

/// What every row of a list tells of a player. Its columns, and those of the rows below, are the members of the
/// server's reply.
struct ItemDataBase {
  ZG_COLUMN(QString, uuid);
  ZG_COLUMN(QString, name);
  ZG_COLUMN(QString, picUrl);
  ZG_COLUMN(int, defaultIcon);
  ZG_COLUMN(QString, guildName);
  ZG_COLUMN(QString, region);
};

/// One row of a list.
struct PersonalRankItemData : ItemDataBase {
  ZG_TABLE(PersonalRankItemData);
  ZG_COLUMN(int, rank);
  ZG_COLUMN(int, maxValue);
  ZG_COLUMN(int, masterLevel);

  static PersonalRankItemData FromJson(const Json& json) { return RowFromJson<PersonalRankItemData>(json); }
};

/// A friend, with every value that a list of friends may rank.
struct FriendItemData : ItemDataBase {
  ZG_TABLE(FriendItemData);
  ZG_COLUMN(int, maxLevel);
  ZG_COLUMN(int, maxMedal);
  ZG_COLUMN(int, maxTrophy);
  ZG_COLUMN(int, masterLevel);

  static FriendItemData FromJson(const Json& json) { return RowFromJson<FriendItemData>(json); }
  /// The row of that list, without a rank.
  [[nodiscard]] PersonalRankItemData GetRankItemData(RankType type) const;
};

/// The replies list their members as columns; rows that are no objects are left out.
struct SCGetPersonalRankList : SCBaseMsg {
  ZG_TABLE(SCGetPersonalRankList);
  ZG_COLUMN(int, rank);
  ZG_COLUMN(int, maxValue);
  ZG_COLUMN(int, masterLevel);
  ZG_JSON_COLUMN(std::vector<PersonalRankItemData>, list);

  /// None for a text that is not a JSON object.
  static std::optional<SCGetPersonalRankList> Parse(const QString& text);
};

struct SCGetFriendsData : SCBaseMsg {
  ZG_TABLE(SCGetFriendsData);
  ZG_JSON_COLUMN(std::vector<FriendItemData>, list);

  static std::optional<SCGetFriendsData> Parse(const QString& text);
};

}  // namespace zg
