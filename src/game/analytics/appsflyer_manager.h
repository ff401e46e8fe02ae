#pragma once

#include <QString>

#include "game/core/singleton.h"

namespace zg {

/// Starts the attribution library, and hands on its answer to which campaign the player came from.
class AppsflyerManager : public Singleton<AppsflyerManager> {
 public:
  /// The preference that keeps the first answer ever received.
  static constexpr const char* kFirstReplyKey = "AppsflyerCallBack";

  /// The start-up step.
  void Init();

 private:
  void OnConversionDataSuccess(const QString& conversionData);
};

}  // namespace zg
