#pragma once

#include <QString>
#include <QStringList>

#include "game/data/records/medal_owned.h"

namespace zg {

/// A medal keeps this many pick-up times, newest first.
inline constexpr int kMaxPickTimes = 21;

/// A medal record with its pick-up times trimmed to the newest `kMaxPickTimes`.
MedalOwned MakeMedalOwned(int id, int count, const QString& pickTimes, const QString& extral);
/// The pick-up times, newest first.
QStringList PickTimeList(const MedalOwned& medal);

}  // namespace zg
