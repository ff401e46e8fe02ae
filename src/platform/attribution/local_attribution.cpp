/*
 * Answers each launch from a task that waits a fixed number of frames and then calls at most one
 * of the two conversion callbacks. Silence takes precedence over a missing key, and a missing key
 * over the Fail behaviour.
 */
#include "platform/attribution/local_attribution.h"

#include <QUuid>

#include "engine/base/json.h"
#include "platform/settings.h"

namespace zg {
namespace {

QString ConversionDataOf(const QString& campaign) {
  if (campaign.isEmpty()) return DumpJson({{"af_status", "Organic"}, {"af_message", "organic install"}});
  return DumpJson({{"af_status", "Non-organic"}, {"media_source", "desktop"}, {"campaign", campaign}});
}

}  // namespace

void LocalAttribution::Launch(const QString& developerKey, const QString& /*applicationId*/, Receiver receiver) {
  // Copied first, because receiver is moved from within the next call and the order of its
  // arguments is not fixed.
  const Owner owner = receiver.owner;
  StartTask(owner, AnswerLater(std::move(receiver), !developerKey.isEmpty()));
}

void LocalAttribution::SetDeviceIds(const QString& imei, const QString& androidId) {
  // A version 5 UUID is a hash of its name, so the same two ids give the same device id on every
  // run.
  deviceId_ = QUuid::createUuidV5(QUuid(), "attribution" + imei + androidId).toString(QUuid::WithoutBraces);
}

Task LocalAttribution::AnswerLater(Receiver receiver, bool hasKey) const {
  for (int frame = 0; frame < kFramesToAnswer; ++frame) co_await NextFrame();
  if (behaviour_ == Behaviour::StaySilent) co_return;

  if (!hasKey) {
    receiver.onConversionDataFail("The developer key is missing");
  } else if (behaviour_ == Behaviour::Fail) {
    receiver.onConversionDataFail("The attribution service does not answer");
  } else {
    receiver.onConversionDataSuccess(conversionData_.value_or(ConversionDataOf(Settings::Current().installCampaign)));
  }
}

}  // namespace zg
