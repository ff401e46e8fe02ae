/*
 * Builds a room's rank list reply from JSON: the shared reply members first, then rows and
 * quality.
 */
#include "game/tournament/run/champ_messages.h"

namespace zg {

SCRanklistMsg SCRanklistMsg::FromJson(const Json& json) {
  SCRanklistMsg reply;
  static_cast<SCBaseMsg&>(reply) = SCBaseMsg::FromJson(json);
  reply.rankList = JsonObjects<UserRank>(json, "rankList");
  reply.quality = JsonInt(json, "quality");
  return reply;
}

}  // namespace zg
