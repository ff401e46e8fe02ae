#pragma once

#include <QString>
#include <vector>

#include "game/data/row_json.h"
#include "game/data/server_messages.h"

namespace zg {

/// One row of a room's rank list.
struct UserRank {
  ZG_TABLE(UserRank);
  ZG_COLUMN(QString, uuid);
  ZG_COLUMN(QString, name);
  ZG_COLUMN(QString, picUrl);
  ZG_COLUMN(QString, scoreChange);
  ZG_COLUMN(int, defaultIcon);
  ZG_COLUMN(int, crownLevel);
  ZG_COLUMN(int, frameId);
  ZG_COLUMN(qint64, score);
  ZG_COLUMN(int, isRobot);
  ZG_COLUMN(int, rankNo);

  static UserRank FromJson(const Json& json) { return RowFromJson<UserRank>(json); }
};

/// "enterGroup": joins a room with the points not yet uploaded.
struct CSJoinChampion : CSRequestBase {
  ZG_TABLE(CSJoinChampion);
  ZG_COLUMN(qint64, score);
  [[nodiscard]] Json ToJson() const override { return RowToJson(*this); }
};
struct SCEnterGroupMsg : SCBaseMsg {
  ZG_TABLE(SCEnterGroupMsg);
  ZG_COLUMN(int, chamId);
  ZG_COLUMN(int, roomId);
  ZG_COLUMN(int, rank);
  static SCEnterGroupMsg FromJson(const Json& json) { return ReplyFromJson<SCEnterGroupMsg>(json); }
};

/// "uploadScore": the new total of the player's score.
struct CSUploadScore : CSRequestBase {
  ZG_TABLE(CSUploadScore);
  ZG_COLUMN(qint64, score);
  ZG_COLUMN(int, roomId);
  [[nodiscard]] Json ToJson() const override { return RowToJson(*this); }
};
struct SCUploadScore : SCBaseMsg {
  ZG_TABLE(SCUploadScore);
  ZG_COLUMN(int, rank);
  static SCUploadScore FromJson(const Json& json) { return ReplyFromJson<SCUploadScore>(json); }
};

/// "getRankList": the rows of one room.
struct CSGetRankList : CSRequestBase {
  ZG_TABLE(CSGetRankList);
  ZG_COLUMN(int, chamId);
  ZG_COLUMN(int, roomId);
  [[nodiscard]] Json ToJson() const override { return RowToJson(*this); }
};
/// Rows that are no objects are left out.
struct SCRanklistMsg : SCBaseMsg {
  ZG_TABLE(SCRanklistMsg);
  ZG_JSON_COLUMN(std::vector<UserRank>, rankList);
  ZG_COLUMN(int, quality);
  static SCRanklistMsg FromJson(const Json& json) { return ReplyFromJson<SCRanklistMsg>(json); }
};

/// "awardAndRank": the final rank and award of a finished tournament.
struct CSGetCurChampAwardAndRank : CSRequestBase {
  ZG_TABLE(CSGetCurChampAwardAndRank);
  ZG_COLUMN(int, chamId);
  [[nodiscard]] Json ToJson() const override { return RowToJson(*this); }
};
struct SCGetCurChampAwardAndRank : SCBaseMsg {
  ZG_TABLE(SCGetCurChampAwardAndRank);
  ZG_COLUMN(int, rank);
  ZG_COLUMN(QString, award);
  ZG_COLUMN(int, winPointReward);
  static SCGetCurChampAwardAndRank FromJson(const Json& json) { return ReplyFromJson<SCGetCurChampAwardAndRank>(json); }
};

/// "award": the claim.
struct CSDoReward : CSRequestBase {
  ZG_TABLE(CSDoReward);
  ZG_COLUMN(int, chamId);
  [[nodiscard]] Json ToJson() const override { return RowToJson(*this); }
};
/// The claim's answer: its result code alone.
struct SCDoReward : SCBaseMsg {
  static SCDoReward FromJson(const Json& json) {
    SCDoReward reply;
    static_cast<SCBaseMsg&>(reply) = SCBaseMsg::FromJson(json);
    return reply;
  }
};

/// The server's values of "resultCode"; the game tells only 0 from the others.
enum class ChampResultCode {
  OK = 0,
  ServerExcption = 1,
  ServerOverload = 2,
  NoChampion = 1000,
  HaveAlreadyEnter = 1001,
  NoFoundChampConfig = 1002,
  NoFoundChampion = 1003,
  HaveNotEnterChamp = 1004,
  HaveGotReward = 1005,
  ChampionOver = 1006,
  RoomIdNotRight = 1007,
};

}  // namespace zg
