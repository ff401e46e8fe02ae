#pragma once

#include <functional>

#include "game/online/net/messages.h"
#include "game/online/net/net_api.h"

namespace zg {

/// Sends messages to the game server, and sets the server clock by their replies.
class NetworkMsgHelper {
 public:
  using ReplyCallback = std::function<void(const Json& reply)>;

  /// `onResponse` gets every reply that is a JSON object, also a refusal, once the clock is set. Anything else is
  /// logged and goes to `onError`. The owner and the time-out work as for `NetAPI`.
  static void SendMsg(const Owner& owner, const QString& url, const CSRequestBase& request,
                      ReplyCallback onResponse = {}, NetAPI::Callback onError = {}, int timeout = 0);
  /// Asks for the server's time, which sets the clock, and calls `done` when the request has ended, well or not.
  static void AskServerTime(const Owner& owner, std::function<void(bool replied)> done);
};

}  // namespace zg
