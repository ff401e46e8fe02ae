#pragma once

#include <QString>
#include <map>

#include "engine/base/lifetime.h"

namespace zg {

/// The calls into the advertising library. None fails its caller: a failure is logged and answers "not ready", an
/// eCPM of 0 or nothing.
class ADUtil {
 public:
  /// An empty value reaches the library as "unknown".
  static void InitAdlib(const std::map<QString, QString>& info, const QString& afCallbackInfo);
  static void ShowRewardVideo();
  static void ShowInterstitial();
  static void ShowBanner();
  static void HideBanner();
  static bool IsRewardVideoReady();
  static bool IsInterstitialReady();
  static double FetchVideoAdEcpmDouble();
  static double FetchInterAdEcpmDouble();
  /// Routes the library's messages to `AdEvents`, for as long as the game runs.
  static void Connect(Owner owner);
};

}  // namespace zg
