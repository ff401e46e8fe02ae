#pragma once

#include <QString>

#include "game/core/scene_singleton.h"

namespace zg {

/// Starts the attribution library on its first frame, and hands on its answer to which campaign the player came from.
class AppsflyerManager final : public SceneSingleton<AppsflyerManager> {
  Q_OBJECT

 public:
  /// The preference that keeps the first answer ever received.
  static constexpr const char* kFirstReplyKey = "AppsflyerCallBack";

  void Init();

  void onConversionDataSuccess(const QString& conversionData);
  void onConversionDataFail(const QString& error);
  void onAppOpenAttribution(const QString& attributionData);
  void onAppOpenAttributionFailure(const QString& error);

 protected:
  void OnStart() override { Init(); }
};

}  // namespace zg
