#pragma once

#include "platform/app_events/app_events.h"

namespace zg {

/// Notes the app events in the Journal, in place of sending them.
class JournalAppEvents final : public AppEvents {
 public:
  static constexpr auto kEvents = "app-event";        ///< name, parameters, and valueToSum when given
  static constexpr auto kPurchases = "app-purchase";  ///< amount, currency

  /// For tests: while set, every call throws.
  void SetFailing(bool failing) { failing_ = failing; }

  void LogAppEvent(const QString& name, std::optional<float> valueToSum, const Json& parameters) override;
  void LogPurchase(float amount, const QString& currency) override;

 private:
  void Note(const char* channel, const Json& entry) const;

  bool failing_ = false;
};

}  // namespace zg
