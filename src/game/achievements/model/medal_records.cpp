/*
 * Builds medal records whose '&'-separated pick-up times are cut to the first `kMaxPickTimes`
 * entries, and splits such a string back into a list.
 */
#include "game/achievements/model/medal_records.h"

namespace zg {

MedalOwned MakeMedalOwned(int id, int count, const QString& pickTimes, const QString& extral) {
  MedalOwned medal;
  medal.Id = id;
  medal.Count = count;
  medal.Extral = extral;
  medal.PickTime = pickTimes.split('&', Qt::SkipEmptyParts).mid(0, kMaxPickTimes).join('&');
  return medal;
}

QStringList PickTimeList(const MedalOwned& medal) { return medal.PickTime.split('&', Qt::SkipEmptyParts); }

}  // namespace zg
