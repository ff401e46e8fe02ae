#include "game/core/launch/launch_screen_style.h"

#include "engine/scene/register.h"
#include "game/core/common_method.h"

namespace zg {

ZG_REGISTER(LaunchScreenStyle)

bool LaunchScreenStyle::AppliesAt(const QDateTime& now) const {
  const auto thisYear = [&](const QString& time) {
    return CommonMethod::ParseDateTime(Format("{0}/{1}", now.date().year(), time), CommonMethod::DATETIME_FORMAT);
  };
  // A window that does not parse never applies: read as 1970 it would run from the start of every year.
  const std::optional<QDateTime> parsedStart = thisYear(startTime);
  const std::optional<QDateTime> parsedEnd = thisYear(endTime);
  if (!parsedStart || !parsedEnd) return false;
  QDateTime start = *parsedStart;
  QDateTime end = *parsedEnd;
  if (end < start) {
    if (now < start) {
      start = start.addYears(-1);
    } else {
      end = end.addYears(1);
    }
  }
  return start <= now && now <= end;
}

}  // namespace zg
