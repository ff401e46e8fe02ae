#include "game/data/server_messages.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/base/environment.h"
#include "game/core/host/native_bridge.h"

namespace zg {
namespace {

constexpr qint64 kYear10000 = 253'402'300'800'000;

}  // namespace

// Set in the body: a member initialiser would keep the columns from being declared.
CSRequestBase::CSRequestBase() {
  uuid = NativeBridge::GetUserId();
  version = Environment::Version();
  os = kClientOs;
  platform = kClientPlatform;
  clientTime = std::llrint(static_cast<double>(DeviceClock::UtcNow().toMSecsSinceEpoch()) / 1000);
}

Json CSRequestBase::ToJson() const { return RowToJson(*this); }

SCBaseMsg SCBaseMsg::FromJson(const Json& json) {
  SCBaseMsg message{.resultCode = JsonInt(json, "resultCode")};
  if (const qint64 time = JsonLong(json, "serverTime"); time > 0 && time < kYear10000) message.serverTime = time;
  return message;
}

}  // namespace zg
