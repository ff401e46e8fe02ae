#include "game/online/net/device_session.h"

#include <vector>

#include "engine/base/clock.h"
#include "engine/base/environment.h"
#include "engine/base/json.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/online/net/net_api.h"
#include "platform/cloud/device_secret.h"
#include "platform/service.h"

namespace zg {
namespace {

struct SignInState {
  std::vector<DeviceSession::Done> waiting;  ///< Non-empty while a sign-in is under way.
  // Each holds for one run of the game: they name the scene in which it happened.
  Owner signingIn;  ///< The sign-in under way.
  Owner failed;     ///< A sign-in that a call started has failed: calls do not start another.
  Owner claimed;    ///< The secret was claimed with the session's token.
};

SignInState& State() {
  static SignInState state;
  return state;
}

bool InThisRun(const Owner& owner) { return owner.IsAlive() && owner == Owner::Scene(); }

DeviceSecret Secret() { return DeviceSecret(Environment::DataDir()); }

/// Tells the cloud sign-in which device it renews for.
void PrepareAuth(CloudAuth& auth) { auth.SetDevice(NetAPI::PARAM_VALUE_USER_ID(), Secret().Read()); }

/// Keeps a secret that came with a token. It never goes to the log.
void Keep(const Json& reply) {
  const QString secret = JsonText(reply, "secret");
  if (secret.isEmpty()) return;
  if (!Secret().Write(secret)) Log::Error("DeviceSession: cannot keep the device's secret in the data folder");
  if (CloudAuth* auth = Service<CloudAuth>::Find()) PrepareAuth(*auth);
}

/// "common-getToken" for the device; the proof is its secret, or else the session's id token.
Task RequestToken(QString deviceId, QString idToken, std::function<void(const HttpResponse&)> done) {
  HttpFields form = {{NetAPI::PARAM_NAME_DEVICEID, deviceId}};
  if (const QString secret = Secret().Read(); !secret.isEmpty()) form.emplace_back("secret", secret);
  HttpRequest request = HttpRequest::PostForm(ConfigData::FunctionURL("common-getToken"), form);
  if (!idToken.isEmpty()) request.headers.emplace_back("Authorization", "Bearer " + idToken);
  co_await NetAPI::RequestTask(std::move(request), std::move(done));
}

void Finish(const DeviceSession::Outcome& outcome) {
  for (const DeviceSession::Done& done : std::exchange(State().waiting, {})) done(outcome);
}

/// A device that an older version signed in has no secret: its session's id token claims it, once per run.
Task ClaimSecret(CloudAuth* auth) {
  State().claimed = Owner::Scene();
  auto token = std::make_shared<std::optional<QString>>();
  const Mortal waiting;
  auth->Authorize(&waiting, [token](const QString& idToken) { *token = idToken; });
  co_await WaitUntil([token] { return token->has_value(); });
  if ((*token)->isEmpty()) co_return;
  co_await RequestToken(NetAPI::PARAM_VALUE_USER_ID(), **token, [](const HttpResponse& response) {
    if (response.Ok()) Keep(ParseJson(response.Text()).value_or(Json()));
  });
}

}  // namespace

void DeviceSession::SignIn(Owner owner, Done done, const QString& deviceId) {
  if (!InThisRun(State().signingIn)) State().waiting.clear();  // Its answer went with the last run.
  State().waiting.push_back(WhileAlive(std::move(owner), std::move(done)));
  if (State().waiting.size() > 1) return;
  State().signingIn = Owner::Scene();
  CloudAuth* auth = Service<CloudAuth>::Find();
  if (!auth) return Finish({.failure = Outcome::Failure::SignIn, .error = "There is no cloud sign-in"});
  PrepareAuth(*auth);
  const QString device = deviceId.isEmpty() ? NetAPI::PARAM_VALUE_USER_ID() : deviceId;
  StartTask(Owner::Scene(), RequestToken(device, {}, [auth](const HttpResponse& response) {
              if (response.status == 401) return Finish({.failure = Outcome::Failure::Refused});
              if (!response.Ok()) return Finish({.failure = Outcome::Failure::Transport, .error = response.error});
              const Json reply = ParseJson(response.Text()).value_or(Json());
              if (JsonInt(reply, "code", -1) != 0 || JsonText(reply, "token").isEmpty())
                return Finish({.failure = Outcome::Failure::Refused});
              Keep(reply);
              auth->SignInWithCustomToken(Owner::Scene(), JsonText(reply, "token"), [](const AuthResult& result) {
                if (!result.Ok() || !result.user)
                  return Finish({.failure = Outcome::Failure::SignIn, .error = result.error});
                Finish({.user = result.user});
              });
            }));
}

Task DeviceSession::Ready(double seconds, std::shared_ptr<QString> idToken) {
  CloudAuth* auth = Service<CloudAuth>::Find();
  if (!auth) co_return;
  PrepareAuth(*auth);
  const double due = Time::Real() + seconds;
  const auto inTime = [due, seconds] { return seconds <= 0 || Time::Real() < due; };

  const Mortal waiting;
  if (!auth->CurrentUser() && !InThisRun(State().failed)) {
    auto signedIn = std::make_shared<bool>(false);
    SignIn(&waiting, [signedIn](const Outcome& outcome) {
      *signedIn = true;
      if (!outcome.user) State().failed = Owner::Scene();
    });
    co_await WaitUntil([&] { return *signedIn || !inTime(); });
  } else if (auth->CurrentUser() && Secret().Read().isEmpty() && !InThisRun(State().claimed)) {
    StartTask(Owner::Scene(), ClaimSecret(auth));
  }
  if (!auth->CurrentUser() || !inTime()) co_return;
  auto token = std::make_shared<std::optional<QString>>();
  auth->Authorize(&waiting, [token](const QString& fresh) { *token = fresh; });
  co_await WaitUntil([&] { return token->has_value() || !inTime(); });
  if (token->has_value()) *idToken = **token;
}

Task DeviceSession::Renewed(QString rejected, std::shared_ptr<QString> idToken, double seconds) {
  CloudAuth* auth = Service<CloudAuth>::Find();
  idToken->clear();
  if (!auth || !auth->CurrentUser()) co_return;
  const double due = Time::Real() + seconds;
  auto token = std::make_shared<std::optional<QString>>();
  const Mortal waiting;
  auth->Authorize(&waiting, [token](const QString& fresh) { *token = fresh; }, rejected);
  co_await WaitUntil([token, due, seconds] { return token->has_value() || (seconds > 0 && Time::Real() >= due); });
  if (token->has_value()) *idToken = **token;
}

}  // namespace zg
