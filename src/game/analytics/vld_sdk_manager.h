#pragma once

#include <QString>

#include "game/analytics/event_params.h"
#include "game/core/scene_singleton.h"

namespace zg {

/// The game's entry to the BI library. On its first frame, and on each pause and resume, it makes sure that the
/// library's scene object is there.
class VLDSdkManager final : public SceneSingleton<VLDSdkManager> {
  Q_OBJECT

 public:
  /// The application's creation step.
  void Init();

  /// The times are server seconds.
  void LogLogin(const QString& way, const QString& loginChannel, const QString& name, qint64 intime, qint64 outtime,
                const EventParams& params = {});
  void LogCustom(const QString& eventName, const QString& eventId, const EventParams& params = {});
  /// The channel is not handed on: the SDK has only "appsflyer".
  void SendAttributeData(const QString& channel, const QString& json);

  // Settings of the build.
  QString android_appId;   ///< 6 digits
  QString android_appKey;  ///< 32 lower-case hexadecimal digits; never logged
  QString android_signWay = "avst";

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
};

}  // namespace zg
