#pragma once

#include <QString>
#include <optional>

#include "engine/base/json.h"

namespace zg {

/// The app events of the Facebook client library. Any call may throw.
class AppEvents {
 public:
  virtual ~AppEvents() = default;

  /// `parameters` is an object.
  virtual void LogAppEvent(const QString& name, std::optional<float> valueToSum, const Json& parameters) = 0;
  virtual void LogPurchase(float amount, const QString& currency) = 0;
};

}  // namespace zg
