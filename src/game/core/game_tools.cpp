#include "game/core/game_tools.h"

#include <algorithm>

#include "engine/base/environment.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/net/hardware_address.h"
#include "game/core/common_method.h"
#include "game/core/timer.h"

namespace zg {

QString GameTools::Version() { return "version_android_" + Environment::Version(); }

QString GameTools::FormatLeftTime(qint64 seconds) {
  constexpr qint64 kDay = 86400;
  if (seconds >= kDay) return Format("{0}d {1}h", seconds / kDay, seconds % kDay / 3600);
  return Countdown::Text(static_cast<int>(std::max<qint64>(seconds, 0)), TimeType::hhmmss);
}

QString GameTools::LevelType() {
  return CommonMethod::IsPlayDailyLevel() || CommonMethod::IsPlayEndlessLevel() ? "daily" : "normal";
}

QString GameTools::dic2json(const std::vector<std::pair<QString, QString>>& pairs) {
  Json object = Json::object();
  for (const auto& [key, value] : pairs) object[key.toStdString()] = value;
  return DumpJson(object);
}

QString GameTools::GetMacAddress() { return HardwareAddress("en0"); }

}  // namespace zg
