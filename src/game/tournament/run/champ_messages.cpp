#include "game/tournament/run/champ_messages.h"

namespace zg {

SCEnterGroupMsg SCEnterGroupMsg::FromJson(const Json& json) {
  SCEnterGroupMsg reply;
  static_cast<SCBaseMsg&>(reply) = SCBaseMsg::FromJson(json);
  reply.chamId = JsonInt(json, "chamId");
  reply.roomId = JsonInt(json, "roomId");
  reply.rank = JsonInt(json, "rank");
  return reply;
}

SCUploadScore SCUploadScore::FromJson(const Json& json) {
  SCUploadScore reply;
  static_cast<SCBaseMsg&>(reply) = SCBaseMsg::FromJson(json);
  reply.rank = JsonInt(json, "rank");
  return reply;
}

SCRanklistMsg SCRanklistMsg::FromJson(const Json& json) {
  SCRanklistMsg reply;
  static_cast<SCBaseMsg&>(reply) = SCBaseMsg::FromJson(json);
  reply.rankList = JsonObjects<UserRank>(json, "rankList");
  reply.quality = JsonInt(json, "quality");
  return reply;
}

SCGetCurChampAwardAndRank SCGetCurChampAwardAndRank::FromJson(const Json& json) {
  SCGetCurChampAwardAndRank reply;
  static_cast<SCBaseMsg&>(reply) = SCBaseMsg::FromJson(json);
  reply.rank = JsonInt(json, "rank");
  reply.award = JsonText(json, "award");
  reply.winPointReward = JsonInt(json, "winPointReward");
  return reply;
}

}  // namespace zg
