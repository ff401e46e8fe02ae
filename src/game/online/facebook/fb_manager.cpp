/*
 * Wraps the platform's `SocialLogin` client and stores what it learns from it. `Login` makes sure
 * that the client is initialised, then `LoginFb` asks for a token, stores the account's id and
 * expiry, and starts three requests: profile, picture and friends. Each of them reports through
 * its own callback and event, so listeners can't count on their order. The client comes from a
 * service lookup that can give null; the Graph requests go straight to it and need it to exist.
 */
#include "game/online/facebook/fb_manager.h"

#include <QDateTime>

#include "engine/base/atomic_file.h"
#include "engine/base/clock.h"
#include "engine/base/environment.h"
#include "engine/base/json.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/statistics_utils.h"
#include "game/analytics/vld_sdk_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/online/account/game_auth_manager.h"
#include "platform/service.h"
#include "platform/social/social_login.h"

namespace zg {
namespace {

constexpr auto kProfilePath = "/me?fields=id,name,email,gender,age_range,birthday,install_type,link";
constexpr auto kFriendsPath = "me/friends?fields=id,name";
constexpr auto kRevokePath = "me/permissions";
constexpr int kPictureSize = 128;
/// Ticks of 100 ns from 0001-01-01 to 1970-01-01.
constexpr qint64 kTicksAt1970 = 621'355'968'000'000'000;

SocialLogin* Client() { return Service<SocialLogin>::Find(); }

// A millisecond is 10,000 ticks, so a time one second after the start of 1970 gives
// 621,355,968,010,000,000.
qint64 Ticks(const QDateTime& time) { return kTicksAt1970 + time.toMSecsSinceEpoch() * 10'000; }

}  // namespace

void FbManager::InitFb(std::function<void(bool)> callback) {
  SocialLogin* client = Client();
  if (!client) {
    if (callback) callback(false);
    return;
  }
  if (client->IsInitialized()) {
    client->ActivateApp();
    // The stored flag follows the client's own state here, in either direction.
    UPlayerPrefs::SetBool(kIsFbLoginKey, client->IsLoggedIn());
    if (callback) callback(true);
    return;
  }
  // The last handler sets the time scale to 0 on false and back to 1 on true, so scaled game time
  // stands still in between.
  client->Init(
      this,
      [client, callback] {
        UPlayerPrefs::SetBool(kIsFbLoginKey, client->IsLoggedIn());
        const bool ready = client->IsInitialized();
        if (ready) client->ActivateApp();
        if (callback) callback(ready);
      },
      [](bool shown) { Time::SetScale(shown ? 1 : 0); });
}

void FbManager::Login(std::function<void(const std::optional<QString>&)> callback) {
  SocialLogin* client = Client();
  // A client that is ready goes straight to the token request and skips the "FbLogin" log entry
  // below.
  if (client && client->IsInitialized()) return LoginFb(std::move(callback));
  InitFb([this, callback = std::move(callback)](bool ready) {
    // Logged before `ready` is looked at, so a failed initialisation is counted as well.
    StatisticsUtils::Instance().LogAppEvent("FbLogin");
    // A failed initialisation answers the caller too, or its page would wait for ever.
    if (!ready) {
      if (callback) callback(std::nullopt);
      return;
    }
    LoginFb(callback);
  });
}

// Uses the client without a null test. `Login` keeps that sound: it comes here after seeing an
// initialised client, or after `InitFb` has reported true, which it does only with one.
void FbManager::LoginFb(std::function<void(const std::optional<QString>&)> callback) {
  Client()->LogInWithReadPermissions(
      this, {"public_profile", "email", "user_friends"},
      [this, callback](const std::optional<SocialAccessToken>& token) {
        // Without a token just the flag changes; the id and name from an earlier login stay
        // stored.
        if (!token) {
          UPlayerPrefs::SetBool(kIsFbLoginKey, false);
          if (callback) callback(std::nullopt);
          return;
        }
        const QString text = token->tokenString;
        DataManager::Instance().SetString(kFbIdKey, token->userId);
        UPlayerPrefs::SetLong("FbExpireTime", Ticks(token->expirationTime));
        Log::Error("LoginFb AccessToken ExpireTime = " + token->expirationTime.toString(Qt::ISODate));
        Log::Error("LoginFb AccessToken LastRefresh = " + token->lastRefresh.toString(Qt::ISODate));
        // The log entry and the event follow a failed request too. They then work with the name
        // that was stored before.
        GetFbInfo([](bool succeeded) {
          // Only a profile that arrived names the player; a failed request keeps their chosen name.
          if (succeeded)
            GameAuthManager::Instance().GUserProfile().SetPreferName(DataManager::Instance().GetString(kFbNameKey));
          VLDSdkManager::Instance().LogLogin("in", "facebook", DataManager::Instance().GetString(kFbNameKey),
                                             GameManager::Instance().ServerSeconds(), 0);
          EventDispatcher::TriggerEvent(EventKey::E_FB_GET_FB_INFO);
        });
        GetFbPicture(kPictureSize, kPictureSize, [](const std::optional<QByteArray>& picture) {
          if (!picture) return;
          // `Write` answers with an error text, so an empty one means success. The event and the
          // head icon wait until the file is in place.
          if (!AtomicFile::Write(FbPicSavePath(), *picture).isEmpty()) return;
          EventDispatcher::TriggerEvent(EventKey::E_FB_GET_FB_PIC);
          GameAuthManager::Instance().GUserProfile().SetPreferFbHeadIcon();
        });
        // Flag and id are both stored before the callback and the event, so whoever hears either
        // can already read them.
        UPlayerPrefs::SetBool(kIsFbLoginKey, true);
        if (callback) callback(text);
        EventDispatcher::TriggerEvent(EventKey::E_FB_LOGIN_SUCCESS, text);
        // The result is ignored: the rank list event is raised even when the friends could not be
        // fetched.
        GetFbFriendsList([](bool) { EventDispatcher::TriggerEvent(EventKey::E_RankListUploadData); });
      });
}

void FbManager::LogOut() {
  if (SocialLogin* client = Client()) {
    if (client->IsInitialized()) {
      client->LogOut();
    } else {
      // A client that is not initialised yet is brought up first and logged out once it is ready.
      // The lines after this block don't wait for that.
      InitFb([client](bool ready) {
        if (ready) client->LogOut();
      });
    }
  }
  UPlayerPrefs::SetBool(kIsFbLoginKey, false);
  DataManager::Instance().SetString(kFbIdKey, {});
  EventDispatcher::TriggerEvent(EventKey::E_FB_LOGOUT);
}

void FbManager::GetFbInfo(std::function<void(bool)> callback) {
  Client()->GraphGet(this, kProfilePath, [callback](const GraphResult& result) {
    if (!result.Ok()) {
      Log::Error(result.error);
      if (callback) callback(false);
      return;
    }
    DataManager& data = DataManager::Instance();
    const Json& range = JsonMember(result.result, "age_range");
    // Both bounds go into one text: a range with min 18 and max 20 is stored as "18_20".
    data.SetString("FbAgeRange", QString::number(JsonInt(range, "min")) + "_" + QString::number(JsonInt(range, "max")));
    const std::pair<const char*, const char*> members[] = {{kFbNameKey, "name"},
                                                           {"FbEmail", "email"},
                                                           {"FbGender", "gender"},
                                                           {"FbBirthday", "birthday"},
                                                           {"FbInstallType", "install_type"},
                                                           {"FbLink", "link"}};
    // A member that the reply leaves out keeps its stored value, rather than being overwritten
    // with an empty text.
    for (const auto& [key, member] : members)
      if (result.result.contains(member)) data.SetString(key, JsonText(result.result, member));
    BQAnalyReport::PutFbBaseData();
    if (callback) callback(true);
  });
}

void FbManager::GetFbFriendsList(std::function<void(bool)> callback) {
  Client()->GraphGet(this, kFriendsPath, [callback](const GraphResult& result) {
    if (!result.Ok()) {
      Log::Error("[FbManager]    Get facebook friendsList failed.\n" + result.error);
      if (callback) callback(false);
      return;
    }
    Json ids = Json::array();
    for (const Json& entry : JsonArray(result.result, "data"))
      if (const QString id = JsonText(entry, "id"); !id.isEmpty()) ids.push_back(id.toStdString());
    // An empty list is not stored, so the friends from an earlier request remain, and the callback
    // still hears true. Entries without an id were dropped above.
    if (!ids.empty()) UPlayerPrefs::SetString(kFriendsKey, DumpJson(ids));
    if (callback) callback(true);
  });
}

// With no client the callback is answered at once with none. It is called without a test, so a
// caller has to pass one.
void FbManager::GetFbPicture(int width, int height, std::function<void(const std::optional<QByteArray>&)> callback) {
  if (SocialLogin* client = Client()) return client->GetPicture(this, width, height, std::move(callback));
  callback(std::nullopt);
}

// Takes the permissions back on the service's side and reports the outcome. The stored flag and id
// are not touched here; `LogOut` clears those.
void FbManager::RevokePermissions(std::function<void(bool)> callback) {
  Client()->GraphDelete(this, kRevokePath, [callback](const GraphResult& result) {
    Log::Error("Facebook Revoke Result: ResultList  " + DumpJson(result.result));
    Log::Error("Facebook Revoke Result: RawResult   " + result.rawResult);
    if (result.Ok()) {
      Log::Error("Revoke Permission Successful:  " + result.rawResult);
    } else {
      Log::Error("Revoke Permission Error:  " + result.error);
    }
    callback(result.Ok());
  });
}

bool FbManager::IsFbLogin() {
  const SocialLogin* client = Client();
  return client && client->IsLoggedIn();
}

QString FbManager::FbId() { return DataManager::Instance().GetString(kFbIdKey); }

// One fixed path for whichever account is logged in, so a later login's picture replaces the
// earlier one.
QString FbManager::FbPicSavePath() { return Environment::DataDir() + FbPicPath; }

}  // namespace zg
