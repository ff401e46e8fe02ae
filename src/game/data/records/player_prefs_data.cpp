/*
 * Converts between a key-value entry's two stored fields and the types that callers ask for.
 * Numbers and flags share `NumValue`, while instants are kept as decimal seconds in `TextValue`;
 * setting one field leaves the other alone.
 */
#include "game/data/records/player_prefs_data.h"

#include <cmath>
#include <limits>

#include "engine/base/clock.h"

namespace zg {
namespace {

template <class Whole>
Whole RoundToEven(double value) {
  using Limits = std::numeric_limits<Whole>;
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  const double rounded = std::nearbyint(value);
  if (std::isnan(rounded)) return 0;
  // The largest qint64 becomes 2^63 as a double, one too many to cast back, so equality must clamp
  // too.
  if (rounded >= static_cast<double>(Limits::max())) return Limits::max();
  if (rounded <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Whole>(rounded);
}

}  // namespace

int PlayerPrefsData::GetInt() const { return RoundToEven<int>(NumValue); }

qint64 PlayerPrefsData::GetLong() const { return RoundToEven<qint64>(NumValue); }

bool PlayerPrefsData::GetBool() const { return NumValue > std::numeric_limits<double>::denorm_min(); }

QDateTime PlayerPrefsData::GetDateTime() const {
  // Text that is no whole number reads as 0, the start of 1970.
  return DeviceClock::ToLocal(QDateTime::fromSecsSinceEpoch(TextValue.toLongLong(), Qt::UTC));
}

PlayerPrefsData& PlayerPrefsData::SetDouble(double value) {
  NumValue = value;
  return *this;
}

PlayerPrefsData& PlayerPrefsData::SetString(const QString& value) {
  TextValue = value;
  return *this;
}

PlayerPrefsData& PlayerPrefsData::SetDateTime(const QDateTime& time) {
  return SetString(QString::number(RoundToEven<qint64>(static_cast<double>(time.toMSecsSinceEpoch()) / 1000)));
}

}  // namespace zg
