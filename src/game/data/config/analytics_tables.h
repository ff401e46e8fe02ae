#pragma once

#include "game/data/row.h"

namespace zg {

/// A milestone event and the services that it goes to.
struct UserTrackConfig {
  ZG_CONFIG_TABLE(UserTrackConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, EventType);
  ZG_COLUMN(QString, EventName);
  ZG_COLUMN(int, LimitTime);  ///< Hours after the installation; 0 for no limit.
  ZG_COLUMN(int, TargetValue);
  ZG_COLUMN(QString, Property);
  ZG_COLUMN(QString, AndPlatform);  ///< Three flags, joined by "&".
  ZG_COLUMN(QString, IosPlatform);
  ZG_COLUMN(int, AndUserTag);  ///< Players who began with an earlier version (1.2.0 is 120) are left out.
  ZG_COLUMN(int, IosUserTag);
};

}  // namespace zg
