#include "game/tournament/run/champ_messages.h"

namespace zg {

Json CSJoinChampion::ToJson() const {
  Json json = CSRequestBase::ToJson();
  json["score"] = score;
  return json;
}

SCEnterGroupMsg SCEnterGroupMsg::FromJson(const Json& json) {
  SCEnterGroupMsg reply;
  static_cast<SCBaseMsg&>(reply) = SCBaseMsg::FromJson(json);
  reply.chamId = JsonInt(json, "chamId");
  reply.roomId = JsonInt(json, "roomId");
  reply.rank = JsonInt(json, "rank");
  return reply;
}

Json CSUploadScore::ToJson() const {
  Json json = CSRequestBase::ToJson();
  json["score"] = score;
  json["roomId"] = roomId;
  return json;
}

SCUploadScore SCUploadScore::FromJson(const Json& json) {
  SCUploadScore reply;
  static_cast<SCBaseMsg&>(reply) = SCBaseMsg::FromJson(json);
  reply.rank = JsonInt(json, "rank");
  return reply;
}

Json CSGetRankList::ToJson() const {
  Json json = CSRequestBase::ToJson();
  json["chamId"] = chamId;
  json["roomId"] = roomId;
  return json;
}

SCRanklistMsg SCRanklistMsg::FromJson(const Json& json) {
  SCRanklistMsg reply;
  static_cast<SCBaseMsg&>(reply) = SCBaseMsg::FromJson(json);
  reply.rankList = JsonObjects<UserRank>(json, "rankList");
  reply.quality = JsonInt(json, "quality");
  return reply;
}

Json CSGetCurChampAwardAndRank::ToJson() const {
  Json json = CSRequestBase::ToJson();
  json["chamId"] = chamId;
  return json;
}

SCGetCurChampAwardAndRank SCGetCurChampAwardAndRank::FromJson(const Json& json) {
  SCGetCurChampAwardAndRank reply;
  static_cast<SCBaseMsg&>(reply) = SCBaseMsg::FromJson(json);
  reply.rank = JsonInt(json, "rank");
  reply.award = JsonText(json, "award");
  reply.winPointReward = JsonInt(json, "winPointReward");
  return reply;
}

Json CSDoReward::ToJson() const {
  Json json = CSRequestBase::ToJson();
  json["chamId"] = chamId;
  return json;
}

}  // namespace zg
