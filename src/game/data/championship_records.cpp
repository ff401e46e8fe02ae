/*
 * Builds the tournament reply records from JSON, reading each member from the key that bears its
 * name. The initialisers must follow the order in which the header declares the members.
 */
#include "game/data/championship_records.h"

namespace zg {

// The three times need the 64-bit reader: milliseconds since 1970 outgrow a 32-bit int after some
// 25 days.
ChampionshipConfig ChampionshipConfig::FromJson(const Json& json) {
  return {
      .chamId = JsonInt(json, "chamId"),
      .chamFly = JsonInt(json, "chamFly"),
      .startTime = JsonLong(json, "startTime"),
      .endTime = JsonLong(json, "endTime"),
      .delayTime = JsonLong(json, "delayTime"),
      .limitLevel = JsonInt(json, "limitLevel"),
      .award = JsonText(json, "award"),
      .winPointReward = JsonText(json, "winPointReward"),
      .scoreTaskType = JsonText(json, "scoreTaskType"),
      .scoreTaskParams = JsonText(json, "scoreTaskParams"),
      .itemTask = JsonInt(json, "itemTask"),
  };
}

ChampionshipUserInfo ChampionshipUserInfo::FromJson(const Json& json) {
  return {
      .chamId = JsonInt(json, "chamId"),
      .roomId = JsonInt(json, "roomId"),
      .chamFly = JsonInt(json, "chamFly"),
      .score = JsonLong(json, "score"),
      .isReward = JsonInt(json, "isReward"),
      .rank = JsonInt(json, "rank"),
  };
}

// `winPointReward` is read as a number here, but as text in ChampionshipConfig, so the two cannot
// share one reader.
UnClaimedChampReward UnClaimedChampReward::FromJson(const Json& json) {
  return {
      .chamId = JsonInt(json, "chamId"),
      .roomId = JsonInt(json, "roomId"),
      .chamFly = JsonInt(json, "chamFly"),
      .rank = JsonInt(json, "rank"),
      .award = JsonText(json, "award"),
      .winPointReward = JsonInt(json, "winPointReward"),
  };
}

}  // namespace zg
