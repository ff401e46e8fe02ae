#pragma once

#include <map>

#include "platform/data_sdk/data_sdk.h"

namespace zg {

/// Plays the data SDK: it notes in the Journal what it would deliver, and never the application's id or key.
class JournalDataSdk final : public DataSdk {
 public:
  static constexpr auto kEvents = "bi";      ///< action, json, channels
  static constexpr auto kCalls = "bi-call";  ///< call, value

  /// For tests: while set, every call that hands something over throws.
  void SetFailing(bool failing) { failing_ = failing; }
  /// For tests: what the last `Init` was given.
  [[nodiscard]] const Launch& LastLaunch() const { return launch_; }

  void Init(const Launch& launch) override;
  void TrackEvent(const QString& action, const QString& json, const QString& channelsJson) override;
  void GetDeviceInfo(std::function<void(const QString&)> done) override;
  void SetOnAttributeListener(AttributionListener listener) override { listener_ = std::move(listener); }
  void SendAttributeData(const QString& channel, const Json& attribution) override;
  QString GetAttributionData(const QString& channel) override { return attributions_[channel]; }
  void SetUserIsAgreePrivacyPolicy(bool agrees) override;
  bool IsAgreePrivacyPolicy() override { return agrees_; }
  void SetOnlineTimeParams(const QString& json) override { NoteCall("setOnlineTimeParams", json); }
  void RemoveOnlineTimeKeys(const QString& jsonArray) override { NoteCall("removeOnlineTimeKeys", jsonArray); }
  void ChangeProfile(ProfileChange change, const QString& json) override;

 private:
  void Note(const char* channel, const Json& entry) const;
  void NoteCall(const char* call, const Json& value) const;

  Launch launch_;
  AttributionListener listener_;
  std::map<QString, QString> attributions_;
  bool agrees_ = false;
  bool failing_ = false;
};

}  // namespace zg
