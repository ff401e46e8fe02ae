/*
 * Posts a message as JSON and sorts the answer: an object sets the clock and then goes to the
 * reply callback, while a failed request or any other text is logged and goes to the error
 * callback. The time query is a bare base message sent the same way, so the clock is set before
 * `done` hears of success.
 */
#include "game/online/net/network_msg_helper.h"

#include "game/core/game_manager.h"
#include "game/core/log.h"
#include "game/data/config_data.h"

namespace zg {
namespace {

constexpr int kServerTimeTimeoutSeconds = 5;

}  // namespace

void NetworkMsgHelper::SendMsg(const Owner& owner, const QString& url, const CSRequestBase& request,
                               ReplyCallback onResponse, NetAPI::Callback onError, int timeout) {
  const auto fail = [owner, url, onError = std::move(onError)](const QString& error) {
    Log::Error(Format("url: {0} error: {1}", url, error));
    if (onError && owner.IsAlive()) onError(error);
  };
  const auto receive = [owner, fail, onResponse = std::move(onResponse)](const QString& text) {
    const std::optional<Json> reply = ParseJson(text);
    if (!reply || !reply->is_object()) return fail("The reply is not a JSON object");
    if (const auto time = SCBaseMsg::FromJson(*reply).serverTime) GameManager::Instance().UpdateTimeStamp(*time);
    if (onResponse && owner.IsAlive()) onResponse(*reply);
  };
  // The post runs for the scene, so a reply sets the clock even after `owner` has gone; the two
  // lambdas test the owner before they call back.
  NetAPI::PostJSON(Owner::Scene(), url, DumpJson(request.ToJson()), receive, fail, timeout);
}

void NetworkMsgHelper::AskServerTime(const Owner& owner, std::function<void(bool replied)> done) {
  const auto onReply = [done](const Json& /*reply*/) { done(true); };
  const auto onError = [done](const QString& error) {
    Log::Error(error);
    done(false);
  };
  SendMsg(owner, ConfigData::ServerTimeURL(), CSRequestBase(), onReply, onError, kServerTimeTimeoutSeconds);
}

}  // namespace zg
