#include "game/core/game_tools.h"

#include <QNetworkInterface>
#include <algorithm>

#include "engine/base/environment.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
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

QString GameTools::GetMacAddress() {
  for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
    const QString address = face.hardwareAddress();
    if (face.name() == "en0" || !address.isEmpty()) return address;
  }
  return {};
}

}  // namespace zg
