/*
 * Decides whether a look covers a given moment by reading its two yearless texts in the current
 * year.
 */
#include "game/core/launch/launch_screen_style.h"

#include "engine/scene/register.h"
#include "game/core/common_method.h"

namespace zg {

ZG_REGISTER(LaunchScreenStyle)

bool LaunchScreenStyle::AppliesAt(const QDateTime& now) const {
  // A text that does not parse reads as 1970-01-01 00:00:00.
  const auto thisYear = [&](const QString& time) {
    return CommonMethod::TryParseDateTime(Format("{0}/{1}", now.date().year(), time), CommonMethod::DATETIME_FORMAT);
  };
  QDateTime start = thisYear(startTime);
  QDateTime end = thisYear(endTime);
  if (end < start) {
    // With 12/20 to 01/05, a now of 01/02 moves the start back a year, and 12/25 moves the end
    // forward.
    if (now < start) {
      start = start.addYears(-1);
    } else {
      end = end.addYears(1);
    }
  }
  return start <= now && now <= end;
}

}  // namespace zg
