#pragma once

#include <QString>

#include "game/analytics/event_params.h"
#include "game/core/singleton.h"

namespace zg {

/// The game's entry to the BI library.
class VLDSdkManager : public Singleton<VLDSdkManager> {
 public:
  void Init();

  /// The times are server seconds.
  void LogLogin(const QString& way, const QString& loginChannel, const QString& name, qint64 intime, qint64 outtime,
                const EventParams& params = {});
  void LogCustom(const QString& eventName, const QString& eventId, const EventParams& params = {});
  /// The conversion data of the one attribution channel, "appsflyer".
  void SendAttributeData(const QString& json);
};

}  // namespace zg
