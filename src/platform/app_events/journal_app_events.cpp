/*
 * Both calls build a JSON object and pass it to Note, which throws in failing mode before anything
 * reaches the Journal.
 */
#include "platform/app_events/journal_app_events.h"

#include <stdexcept>

#include "platform/journal.h"

namespace zg {

void JournalAppEvents::Note(const char* channel, const Json& entry) const {
  if (failing_) throw std::runtime_error("The app events do not answer");
  Journal::Write(channel, entry);
}

void JournalAppEvents::LogAppEvent(const QString& name, std::optional<float> valueToSum, const Json& parameters) {
  Json entry = {{"name", name}, {"parameters", parameters}};
  // Without a value the key is left out, which keeps "none" distinct from 0.
  if (valueToSum) entry["valueToSum"] = *valueToSum;
  Note(kEvents, entry);
}

void JournalAppEvents::LogPurchase(float amount, const QString& currency) {
  Note(kPurchases, {{"amount", amount}, {"currency", currency}});
}

}  // namespace zg
