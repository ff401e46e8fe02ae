/*
 * Keeps one signed-in user with the session's tokens, in memory and in a file, and talks to the
 * backend over HTTP. Sign-ins, renewals, links and sign-outs all store their outcome through
 * SetUser, which saves it and tells the listeners if the user changed. Authorize is the way to a
 * usable id token: it answers from memory or queues the caller for a single shared renewal.
 * Replies can arrive after the user has changed, so sign-ins are numbered and renewals compare the
 * uid before they touch the state.
 */
#include "platform/cloud/backend_cloud_auth.h"

#include <QDir>
#include <QFile>

#include "engine/base/atomic_file.h"
#include "engine/base/clock.h"
#include "engine/base/engine_log.h"
#include "engine/base/task.h"
#include "engine/net/http.h"
#include "platform/settings.h"

namespace zg {
namespace {

// A token is renewed this long before it expires, so that it does not expire on its way.
constexpr qint64 kRenewAheadMilliseconds = 60'000;

HttpRequest PostTo(const QString& endpoint, const Json& body, const QString& idToken = {}) {
  HttpRequest request = HttpRequest::PostJson(Settings::Current().authUrl + endpoint, DumpJson(body));
  if (!idToken.isEmpty()) request.headers.emplace_back("Authorization", "Bearer " + idToken);
  return request;
}

CloudUser UserOf(const Json& reply) {
  CloudUser user{.uid = JsonText(reply, "uid")};
  // Entries that are not strings are skipped, so one odd provider does not spoil the user.
  for (const Json& provider : JsonMember(reply, "providers"))
    if (provider.is_string()) user.providers << QString::fromStdString(provider.get<std::string>());
  return user;
}

/// The backend's reason, or the transport's.
QString ErrorOf(const HttpResponse& response) {
  const std::optional<Json> reply = ParseJson(response.Text());
  const QString reason = reply ? JsonText(*reply, "error") : QString();
  return reason.isEmpty() ? response.error : reason;
}

Json CredentialJson(const AuthCredential& credential) {
  return Json{{"provider", credential.provider.toStdString()}, {"accessToken", credential.accessToken.toStdString()}};
}

qint64 Now() { return DeviceClock::UtcNow().toMSecsSinceEpoch(); }

}  // namespace

// A file that is missing, unreadable or without a uid leaves nobody signed in.
BackendCloudAuth::BackendCloudAuth(QString folder) : path_(folder + "/" + kUserFile) {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return;
  const std::optional<Json> saved = ParseJson(QString::fromUtf8(file.readAll()));
  if (!saved || JsonText(*saved, "uid").isEmpty()) return;
  user_ = UserOf(*saved);
  // A file without an expiry gives 0, which counts as expired, so the first Authorize renews the
  // token.
  tokens_ = {.idToken = JsonText(*saved, "idToken"),
             .refreshToken = JsonText(*saved, "refreshToken"),
             .expires = JsonLong(*saved, "expires", 0)};
  // An older version kept only an id token, which never expired: the backend now takes it once as the refresh token.
  if (tokens_.refreshToken.isEmpty()) tokens_ = {.refreshToken = tokens_.idToken};
  // Only the owner may read the tokens, also those that an older version kept.
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The first notice looks the listener up by its id when the frame comes, so one that has
// unsubscribed by then is not called. The returned guard removes the listener by the same id.
ScopeGuard BackendCloudAuth::OnStateChanged(Owner owner, std::function<void()> changed) {
  const int id = nextListener_++;
  listeners_.push_back({id, owner, changed});
  // The first notice comes from a later frame, like every other.
  StartTask(owner, [](std::function<void()> tell) -> Task {
    co_await NextFrame();
    tell();
  }(WhileAlive(owner, [this, id] {
              for (const Listener& listener : listeners_)
                if (listener.id == id) listener.changed();
            })));
  return ScopeGuard([this, id] { std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; }); });
}

void BackendCloudAuth::SignInWithCustomToken(Owner owner, const QString& token, Callback done) {
  SignIn(std::move(owner), "signInWithCustomToken", Json{{"token", token.toStdString()}}, std::move(done));
}

void BackendCloudAuth::SignInWithCredential(Owner owner, const AuthCredential& credential, Callback done) {
  Json body = CredentialJson(credential);
  body["deviceId"] = deviceId_.toStdString();
  body["secret"] = secret_.toStdString();
  SignIn(std::move(owner), "signInWithCredential", body, std::move(done));
}

void BackendCloudAuth::SignIn(Owner owner, const QString& endpoint, const Json& body, Callback done) {
  // With sign-ins 1 and 2 under way, an answer to 2 sets signedInBy_ to 2, and a later answer to 1
  // is reported as cancelled. If 2 fails, signedInBy_ stays as it was and 1 can still succeed.
  const int signIn = ++signInsBegun_;
  Http::Send(std::move(owner), PostTo(endpoint, body), [this, done, signIn](const HttpResponse& response) {
    const std::optional<Json> reply = ParseJson(response.Text());
    if (!response.Ok() || !reply || JsonText(*reply, "idToken").isEmpty()) {
      if (done) done({.error = ErrorOf(response).isEmpty() ? "The sign-in's reply is unreadable" : ErrorOf(response)});
      return;
    }
    if (signIn < signedInBy_) {
      // A sign-in that began later has its user already: the answers came in the other order.
      if (done) done({.cancelled = true, .error = "A later sign-in has taken its place"});
      return;
    }
    signedInBy_ = signIn;
    // expiresIn is in seconds: 3600 puts the expiry 3,600,000 ms after now, by the device's clock.
    // Listeners hear of the new user inside this call, before done runs.
    SetUser(UserOf(*reply), {.idToken = JsonText(*reply, "idToken"),
                             .refreshToken = JsonText(*reply, "refreshToken"),
                             .expires = Now() + JsonLong(*reply, "expiresIn", 0) * 1000});
    if (done) done({.user = user_});
  });
}

// Without a user, done gets an empty token at once; with a fresh token it gets that, also at once.
// Callers must therefore expect done to run before this returns. Otherwise it runs when the
// renewal has been answered.
void BackendCloudAuth::Authorize(Owner owner, std::function<void(const QString& idToken)> done,
                                 const QString& rejected) {
  if (!user_) return done({});
  // A token that expires at 1,000,000 ms counts as fresh until 940,000 ms.
  const bool fresh = !tokens_.idToken.isEmpty() && Now() < tokens_.expires - kRenewAheadMilliseconds;
  // A token that the caller saw rejected is renewed even if the clock calls it fresh. If another
  // renewal has replaced it meanwhile, the present token differs from the rejected one and is
  // handed out without a new request.
  if (fresh && (rejected.isEmpty() || rejected != tokens_.idToken)) return done(tokens_.idToken);
  waiting_.push_back(WhileAlive(std::move(owner), std::move(done)));
  // Only the first in the queue starts a request; those who come while it runs share its answer.
  if (waiting_.size() == 1) Renew();
}

void BackendCloudAuth::Renew() {
  const Json body{{"refreshToken", tokens_.refreshToken.toStdString()}, {"deviceId", deviceId_.toStdString()}};
  // life_ owns the request, not the caller, so a caller whose life ends does not take the renewal
  // from the others in the queue. The uid is kept to notice a change of user in the meantime.
  Http::Send(&life_, PostTo("refresh", body), [this, uid = user_->uid](const HttpResponse& response) {
    const std::optional<Json> reply = ParseJson(response.Text());
    const bool renewed = response.Ok() && reply && JsonText(*reply, "uid") == uid && user_ && user_->uid == uid &&
                         !JsonText(*reply, "idToken").isEmpty();
    if (renewed) {
      // The user is the same, so this saves the new tokens without telling the listeners.
      SetUser(user_, {.idToken = JsonText(*reply, "idToken"),
                      .refreshToken = JsonText(*reply, "refreshToken"),
                      .expires = Now() + JsonLong(*reply, "expiresIn", 0) * 1000});
    } else if (response.status == 401 && user_ && user_->uid == uid) {
      // The session was revoked, or its account deleted: only a new sign-in helps.
      EngineLog::Write(LogLevel::Error, "Cloud sign-in: the session has ended");
      SignOut();
    }
    // After a failure other than 401 the waiting callers get an empty token, but the user stays
    // signed in and a later Authorize tries again.
    const QString token = renewed ? tokens_.idToken : QString();
    // The queue is emptied before the callbacks run, so one that calls Authorize again can start a
    // new renewal.
    for (const auto& done : std::exchange(waiting_, {})) done(token);
  });
}

// Renewals send the id, and sign-ins with a credential send both, so set them before either
// begins.
void BackendCloudAuth::SetDevice(const QString& deviceId, const QString& secret) {
  deviceId_ = deviceId;
  secret_ = secret;
}

void BackendCloudAuth::LinkWithCredential(Owner owner, const AuthCredential& credential, Callback done) {
  if (!user_) {
    if (done)
      StartTask(owner, [](Callback tell) -> Task {
        // The refusal comes a frame later, so done does not run inside the caller's own call.
        co_await NextFrame();
        tell({.error = "Nobody is signed in"});
      }(done));
    return;
  }
  Http::Send(std::move(owner), PostTo("link", CredentialJson(credential), tokens_.idToken),
             [this, done, uid = user_->uid](const HttpResponse& response) {
               const std::optional<Json> reply = ParseJson(response.Text());
               AuthResult result;
               if (response.Ok() && reply && JsonText(*reply, "uid") == uid) {
                 if (user_ && user_->uid == uid) user_->providers = UserOf(*reply).providers;
                 SetUser(user_, tokens_);
                 result.user = user_;
               } else {
                 result.error = ErrorOf(response);
                 if (result.error == "credential-already-in-use")
                   result.errorCode = AuthResult::kCredentialAlreadyInUse;
               }
               if (done) done(result);
             });
}

void BackendCloudAuth::SignOut() {
  // Signing out twice does nothing the second time, and listeners hear of it once.
  if (user_) SetUser(std::nullopt, {});
}

void BackendCloudAuth::DeleteUser(Owner owner, Callback done) {
  if (!user_) {
    if (done) done({.error = "Nobody is signed in"});
    return;
  }
  Http::Send(std::move(owner), PostTo("delete", Json::object(), tokens_.idToken),
             [this, done](const HttpResponse& response) {
               // The local session ends only after the backend has agreed; a refused deletion
               // leaves the user signed in.
               if (response.Ok()) SignOut();
               if (done) done({.error = ErrorOf(response)});
             });
}

void BackendCloudAuth::SetUser(std::optional<CloudUser> user, Tokens tokens) {
  // Compared before the move below overwrites user_. Tokens do not count as a change.
  const bool changed = user_ != user;
  user_ = std::move(user);
  tokens_ = std::move(tokens);

  QDir().mkpath(QFileInfo(path_).path());
  if (!user_) {
    // Without the file, the next start finds nobody signed in.
    QFile::remove(path_);
  } else {
    Json saved{{"uid", user_->uid.toStdString()},
               {"idToken", tokens_.idToken.toStdString()},
               {"refreshToken", tokens_.refreshToken.toStdString()},
               {"expires", tokens_.expires},
               {"providers", Json::array()}};
    for (const QString& provider : user_->providers) saved["providers"].push_back(provider.toStdString());
    // The tokens let their holder in: only the owner may read them. A failure is logged; the user lasts for this run.
    AtomicFile::Write(path_, DumpJson(saved).toUtf8(), AtomicFile::Report::LogAndCount, AtomicFile::Access::OwnerOnly);
  }
  // Told last, when memory is up to date and the file has been dealt with, so a listener can read
  // the new user or call back in.
  if (changed) Tell();
}

void BackendCloudAuth::Tell() {
  const std::vector<Listener> listeners = listeners_;  // A listener may unsubscribe.
  // The owner is checked right before each call, since an earlier listener may have ended its
  // life.
  for (const Listener& listener : listeners)
    if (listener.owner.IsAlive()) listener.changed();
}

}  // namespace zg
