#pragma once

#include <optional>

#include "engine/base/task.h"
#include "platform/attribution/attribution.h"

namespace zg {

/// Plays the attribution library. The install came from the campaign in the setting `installCampaign`, or from none.
class LocalAttribution final : public Attribution {
 public:
  /// The launch sequence takes a step a frame, and those who listen start a good dozen steps after the library.
  /// Counting frames keeps the answer behind them however slow the machine is.
  static constexpr int kFramesToAnswer = 45;

  enum class Behaviour { Answer, Fail, StaySilent };

  /// For tests. Both hold for an answer that is still to come.
  void SetBehaviour(Behaviour behaviour) { behaviour_ = behaviour; }
  void SetConversionData(const QString& text) { conversionData_ = text; }

  void SetIsDebug(bool isDebug) override { isDebug_ = isDebug; }
  [[nodiscard]] bool IsDebug() const { return isDebug_; }
  void Launch(const QString& developerKey, const QString& applicationId, Receiver receiver) override;
  void SetDeviceIds(const QString& imei, const QString& androidId) override;
  QString DeviceId() override { return deviceId_; }

 private:
  Task AnswerLater(Receiver receiver, bool hasKey) const;

  Behaviour behaviour_ = Behaviour::Answer;
  std::optional<QString> conversionData_;
  QString deviceId_;
  bool isDebug_ = true;
};

}  // namespace zg
