#include "game/data/server_messages.h"

#include "game/online/net/net_api.h"

namespace zg {
namespace {

constexpr qint64 kYear10000 = 253'402'300'800'000;

}  // namespace

CSRequestBase::CSRequestBase() { NetAPI::SetRequestBaseMembers(*this); }

Json CSRequestBase::ToJson() const { return RowToJson(*this); }

SCBaseMsg SCBaseMsg::FromJson(const Json& json) {
  SCBaseMsg message{.resultCode = JsonInt(json, "resultCode")};
  if (const qint64 time = JsonLong(json, "serverTime"); time > 0 && time < kYear10000) message.serverTime = time;
  return message;
}

}  // namespace zg
