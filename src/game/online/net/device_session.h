#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/task.h"
#include "platform/cloud/cloud_auth.h"

namespace zg {

/// This installation's own sign-in to the backend: "common-getToken" mints a custom token for the device id and the
/// device's secret, and the cloud sign-in trades it for an id token. The backend hands the secret out with the first
/// token; `DeviceSecret` keeps it. A device that an older version signed in, and that has no secret yet, claims it
/// once with its session's id token.
class DeviceSession {
 public:
  struct Outcome {
    enum class Failure { None, Transport, Refused, SignIn };
    Failure failure = Failure::None;
    QString error;
    std::optional<CloudUser> user;
  };
  using Done = std::function<void(const Outcome&)>;

  /// Signs the device in. While one sign-in is under way, later calls wait for its outcome. `deviceId` empty means
  /// this installation's.
  static void SignIn(Owner owner, Done done, const QString& deviceId = {});

  /// Ends when a request that acts for the player may go: with a fresh id token in `idToken` when there is a session,
  /// after signing the device in when nobody is signed in. Waits at most `seconds` when that is above 0.
  static Task Ready(double seconds, std::shared_ptr<QString> idToken);
  /// Ends with a renewed id token in `idToken` after the backend refused `rejected`; empty when none could be had.
  /// Waits at most `seconds` when that is above 0.
  static Task Renewed(QString rejected, std::shared_ptr<QString> idToken, double seconds = 0);
};

}  // namespace zg
