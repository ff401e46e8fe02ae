#pragma once

#include <QPointer>
#include <QString>

#include "engine/scene/component.h"
#include "game/analytics/event_params.h"

namespace zg::bi {

/// The older entry to the BI library, on the scene object "VLDSdk". Obsolete: "VLDSdk is obsoleted, please use BISdk
/// instead."; the game still starts the library through it. The object goes with the scene, as every object does here,
/// so `getInstance` makes it again after a reload.
class VLDSdk final : public Component {
  Q_OBJECT

 public:
  static constexpr const char* kObjectName = "VLDSdk";
  static constexpr const char* sdkVer = "5.6.0";
  static inline bool isInit = false;

  /// The component, making its object when there is none.
  static VLDSdk& getInstance();
  /// Makes sure that the object exists, with or without the component; the library's start does this.
  static void PrepareSceneObject();

  static void init(const QString& appId, const QString& appKey, const QString& signWay, bool isDebug);
  static void logEventLogin(const QString& type, const QString& channel, const QString& name, qint64 intime,
                            qint64 outtime, const QString& toplevelid, const QString& userlevel, int coinnum,
                            int diamondnum, int starnum, const EventParams& params);
  static void logCustomEvent(const QString& eventName, const QString& eventId, const EventParams& params);
  static void sendAttributeData(const QString& channel, const QString& json);

 private:
  static inline QPointer<VLDSdk> instance;
};

}  // namespace zg::bi
