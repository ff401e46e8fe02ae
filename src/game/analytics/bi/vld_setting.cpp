/*
 * Fills the Android id, key, sign way and attribution key from the current deployment's settings;
 * the other members keep their declared defaults.
 */
#include "game/analytics/bi/vld_setting.h"

#include "platform/settings.h"

namespace zg::bi {

std::optional<VLDSetting> VLDSetting::Load() {
  const Settings& settings = Settings::Current();
  VLDSetting setting;
  setting.androidData.AppID = settings.biAppId;
  setting.androidData.AppKey = settings.biAppKey;
  setting.androidData.SignWay = settings.biSignWay;
  setting.androidData.AF_devKey = settings.attributionDevKey;
  return setting;
}

}  // namespace zg::bi
