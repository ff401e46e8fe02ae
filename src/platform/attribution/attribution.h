#pragma once

#include <QString>
#include <functional>

#include "engine/base/lifetime.h"

namespace zg {

/// The attribution library, which finds out what brought the player to install the game.
class Attribution {
 public:
  /// Called on the main thread, while `owner` lives. The data are JSON texts.
  struct Receiver {
    using Callback = std::function<void(const QString&)>;
    Owner owner;
    Callback onConversionDataSuccess;
    Callback onConversionDataFail;
    Callback onAppOpenAttribution;
    Callback onAppOpenAttributionFailure;
  };

  virtual ~Attribution() = default;

  /// Whether the library writes its own debug log.
  virtual void SetIsDebug(bool isDebug) = 0;
  /// Every launch is answered once, some time later, unless the service cannot be reached.
  virtual void Launch(const QString& developerKey, const QString& applicationId, Receiver receiver) = 0;
  virtual void SetDeviceIds(const QString& imei, const QString& androidId) = 0;
  /// The library's own id of this device.
  virtual QString DeviceId() = 0;
};

}  // namespace zg
