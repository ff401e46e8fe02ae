#pragma once

#include <QString>
#include <optional>

namespace zg::bi {

/// What each platform's settings share. The labels are those of the settings editor.
struct BaseData {
  QString AppID;               ///< "App ID"
  QString AppKey;              ///< "App Secret Key"
  QString SignWay = "avst";    ///< "Sign Way"
  bool AF_enable = true;       ///< Use the built-in attribution library.
  QString AF_devKey;           ///< The attribution library's developer key: 22 letters and digits.
  bool BI_track = true;        ///< Events go to BI unless a switch says otherwise.
  bool AF_track = false;       ///< Events go to the attribution channel unless a switch says otherwise.
  bool Sensors_track = false;  ///< Events go to the Sensors channel unless a switch says otherwise.
};

struct AndroidData : BaseData {
  bool Sensors_disableAndroidID = true;
};

struct IosData : BaseData {
  QString AF_appId;
  bool AF_disableSKAdNetwork = false;
  bool SKAdNetworkDayCauseCallbackEnable = false;
  QString NSAdvertisingAttributionReportEndpoint;
};

struct MacData {
  QString AppID;
  QString AppKey;
  QString SignWay = "avst";
};

/// The BI library's settings. Only `androidData`'s id, key and sign way are read at run time.
struct VLDSetting {
  static constexpr const char* AssetName = "VLDSettings";

  /// The settings of this deployment. The id and the key are never built in: they come from the settings file.
  static std::optional<VLDSetting> Load();

  AndroidData androidData;
  IosData iosData;
  MacData macData;
};

}  // namespace zg::bi
