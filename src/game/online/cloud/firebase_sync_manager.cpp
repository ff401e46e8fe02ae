/*
 * Keeps the device's progress and the account's cloud copy in step, with one device at a time
 * owning the cloud copy. Init must run before StartUp, as it loads the device id and version and
 * registers the helpers. A new sign-in goes through AfterSignIn to the pre-check, whose answer
 * decides whether the copies count as equal, the local one is queued, or the tree is downloaded
 * and perhaps put to the player. Changes are queued meanwhile; Pump sends them only in
 * SyncPreparedOk and while CanSync holds. When another device becomes the owner, Takeover drops
 * the user.
 */
#include "game/online/cloud/firebase_sync_manager.h"

#include <QDateTime>
#include <stdexcept>

#include "engine/base/clock.h"
#include "game/achievements/achiviment_manager.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/player_behaiver_data.h"
#include "game/core/common_method.h"
#include "game/core/core_texts.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/host/native_bridge.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/player/prop_from.h"
#include "game/data/records/player_pay_data.h"
#include "game/data/row_json.h"
#include "game/data/u_player_prefs.h"
#include "game/home/themes/theme_manager.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/cloud/personal_treasure_chest_sync_helper.h"
#include "game/online/cloud/tour_season_sync_helper.h"
#include "game/online/cloud/ui_sync_user_base_choose.h"
#include "game/online/cloud/ui_sync_user_base_confirm.h"
#include "game/online/facebook/fb_manager.h"
#include "game/online/net/device_session.h"
#include "game/online/net/net_api.h"
#include "game/ui/messages/ui_text_tips.h"
#include "game/ui/messages/ui_window_tips.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"
#include "platform/cloud/cloud_database.h"
#include "platform/service.h"

namespace zg {
namespace {

constexpr auto kLocalVerKey = "FirebaseLocalDataVer";
/// Set while the device's copy was made anew (a first run, or a damaged database) and has not yet been weighed against
/// the cloud copy: until then the cloud copy is offered as on a new device and never overwritten.
constexpr auto kLocalCopyIsNewKey = "FirebaseLocalCopyIsNew";

bool LocalCopyIsNew() { return UPlayerPrefs::GetBool(kLocalCopyIsNewKey); }
void SettleLocalCopy() { UPlayerPrefs::DeleteKey(kLocalCopyIsNewKey); }
constexpr int kTitleText = CoreText::kNotice;
constexpr int kSignInFailedText = 70245;
constexpr int kPausedText = 70246;
constexpr int kOkText = CoreText::kOkay;
constexpr int kTakeoverText = 70115;
constexpr int kChoiceText = 70083;
constexpr int kChoiceButtonText = 70084;

QString Now() { return DeviceClock::Now().toString("yyyy-MM-dd HH:mm:ss"); }

CloudAuth& Auth() { return Service<CloudAuth>::Get(); }
CloudDatabase& Database() { return Service<CloudDatabase>::Get(); }

bool HasProvider(const CloudUser& user, const QString& provider) { return user.providers.contains(provider); }

/// "path_value___" for each entry of a multi-path update.
QString UpdateSummary(const Json& changes) {
  QString summary;
  for (const auto& [path, value] : changes.items())
    summary += QString::fromStdString(path) + "_" + AsText(value).value_or(DumpJson(value)) + "___";
  return summary;
}

}  // namespace

FirebaseSyncManager::FirebaseSyncManager() {
  EventDispatcher::AddEventListener(EventKey::E_FB_LOGIN_SUCCESS, this, &FirebaseSyncManager::OnFBLoin);
}

void FirebaseSyncManager::Init() {
  // The stored id wins over the native one, so the device keeps its identity if the two differ.
  // Both id fields start equal: this device counts as the owner until the pre-check reads another
  // one.
  QString deviceId = DataManager::Instance().GetString(NativeBridge::kUserIdKey);
  if (deviceId.isEmpty()) deviceId = NativeBridge::GetUserId();
  curRemoteDeviceId_ = localDeviceId_ = deviceId;
  if (DataManager::Instance().PlayerDatabaseMadeAnew()) UPlayerPrefs::SetBool(kLocalCopyIsNewKey, true);
  LoadLocalVer();
  DataManager::Player().SetCloudUpload(
      [](const QString& field, int value) { FirebaseSyncManager::Instance().UploadLocalUserBaseData(field, value); });
  if (!listSyncHelper_.empty()) return;  // A second call must not register them twice.
  RigsterHelper(std::make_unique<UserBaseSyncHelper>());
  RigsterHelper(std::make_unique<AchivimentSyncHelper>());
  RigsterHelper(std::make_unique<TourSeasonSyncHelper>());
  RigsterHelper(std::make_unique<PersonalTreasureChestSyncHelper>());
}

void FirebaseSyncManager::StartUp() {
  // Our cloud client has no dependencies to resolve: it is available at once.
  state_ = SyncState::InitOk;
  // Needs InitOk, set above. Two listeners result: authListener_ drops itself once it has taken a
  // user or begun a sign-in, while sessionListener_ stays to notice a session that ends.
  AuthInFirebase();
  if (Service<CloudAuth>::Find()) sessionListener_ = Auth().OnStateChanged(this, [this] { OnSessionChanged(); });
  StartTask(this, Pump());
}

Task FirebaseSyncManager::WattingInit() {
  // Ends with a handled download or with IsSyncError, which the pre-check's timer also sets. Once
  // a pre-check has begun, the wait therefore lasts at most about kPreCheckSeconds, counted from
  // its latest start.
  co_await WaitUntil([this] { return IsSyncError || IsStartUp; });
}

// Sign-in

void FirebaseSyncManager::AuthInFirebase() {
  if (state_ != SyncState::InitOk || !Service<CloudAuth>::Find()) return;
  authListener_ = Auth().OnStateChanged(this, [this] { AuthStateChanged(); });
}

void FirebaseSyncManager::AuthStateChanged() {
  const std::optional<CloudUser> current = Auth().CurrentUser();
  if (!current) {
    // Dropped before signing in, so that the state change caused by this sign-in is left to its
    // own callback and not handled twice.
    authListener_.Reset();
    SignInWithCustomToken(localDeviceId_);
    return;
  }
  if (firebaseUser_ && firebaseUser_->uid == current->uid) return;
  // Log::Error carries progress notes in this class as well, so such a log line is not in itself a
  // failure.
  Log::Error("FirebaseSyncManager Signed in " + current->uid);
  firebaseUser_ = current;
  AfterSignIn();
  authListener_.Reset();
}

void FirebaseSyncManager::SignInWithCustomToken(const QString& deviceId) {
  const int signIn = ++signInsBegun_;
  DeviceSession::SignIn(
      this,
      [this, signIn](const DeviceSession::Outcome& outcome) {
        if (Superseded(signIn)) return;
        switch (outcome.failure) {
          case DeviceSession::Outcome::Failure::Transport:
            return Log::Error("FirebaseSyncManager AuthStateChanged error = " + outcome.error);
          case DeviceSession::Outcome::Failure::Refused:
            return Log::Error("FirebaseSyncManager GetCustomToken failed!");
          case DeviceSession::Outcome::Failure::SignIn:
            return Log::Error("FirebaseSyncManager SignInWithCustomToken: " + outcome.error);
          case DeviceSession::Outcome::Failure::None:
            break;
        }
        if (firebaseUser_ && firebaseUser_->uid == outcome.user->uid) return;  // Taken already, from the notice.
        signedInBy_ = signIn;
        firebaseUser_ = outcome.user;
        AfterSignIn();
      },
      deviceId.isEmpty() ? localDeviceId_ : deviceId);
}

void FirebaseSyncManager::OnSessionChanged() {
  // After SignOut or Takeover firebaseUser_ is already empty, so what passes this test is a
  // session that ended while the manager still counted on it.
  if (!firebaseUser_ || Auth().CurrentUser()) return;
  // The backend has ended the session (revoked, or the account's tokens taken back): sign in again, or say that the
  // cloud copy waits, instead of writing into the void.
  const QString lost = firebaseUser_->uid;
  Log::Error("FirebaseSyncManager the cloud session has ended, signing in again");
  firebaseUser_.reset();
  deviceReference_.Reset();
  const int signIn = ++signInsBegun_;
  DeviceSession::SignIn(this, [this, lost, signIn](const DeviceSession::Outcome& outcome) {
    if (Superseded(signIn)) return;
    // Only the same uid may go on: the queue and the version counters belong to that account's
    // tree.
    if (outcome.user && outcome.user->uid == lost) {
      signedInBy_ = signIn;
      firebaseUser_ = outcome.user;
      return AfterSignIn();
    }
    // Another account would be another tree: this run writes none.
    if (outcome.user) Auth().SignOut();
    Log::Error("FirebaseSyncManager the cloud copy is paused");
    PageManager::Instance().OpenUI(UiName::UI_TEXT_TIPS, UITextTipsData(kTitleText, kPausedText, kOkText));
  });
}

void FirebaseSyncManager::AfterSignIn() {
  // Rebuilt before the pre-check, because downloads and updates start from userBasePath_. A path
  // left from another account would send this device's progress into that tree.
  userBasePath_ = "Product/" + QString(firebaseUsersRoot) + firebaseUser_->uid + "/Android";
  Log::Error("FirebaseSyncManager SetUserPath = " + userBasePath_);
  GameAuthManager::Instance().StartLogin();
  StartPreCheckTask();
}

void FirebaseSyncManager::OnFBLoin(const QString& token) {
  LoginOrBind({.provider = kFacebookProvider, .accessToken = token}, LoginMethod::FB);
}

void FirebaseSyncManager::LoginOrBind(const AuthCredential& credential, LoginMethod method) {
  if (!Service<CloudAuth>::Find()) return;
  const QString provider = method == LoginMethod::Apple ? kAppleProvider : kFacebookProvider;
  // A signed-in user without this provider gets it linked and keeps the uid, and with it the cloud
  // tree. Without a user, or with the provider already linked, the credential signs in and may
  // lead to another account.
  if (firebaseUser_ && !HasProvider(*firebaseUser_, provider)) return BindAccount(credential, method);

  SignInWithCredential(credential, method);
}

void FirebaseSyncManager::SignInWithCredential(const AuthCredential& credential, LoginMethod method) {
  // Otherwise AuthStateChanged could take the same sign-in too and start a second pre-check.
  authListener_.Reset();
  if (!credential.IsValid()) return;
  const int signIn = ++signInsBegun_;
  Auth().SignInWithCredential(this, credential, [this, method, signIn](const AuthResult& result) {
    OnCredentialSignedIn(result, method, signIn);
  });
}

bool FirebaseSyncManager::Superseded(int signIn) const {
  // Numbers are given when a sign-in begins; signedInBy_ is that of the latest accepted one. If
  // the device sign-in is 1 and Facebook's 2, and 2 answers first, signedInBy_ becomes 2 and the
  // answer to 1 is dropped, since 1 < 2. In the other order both are accepted and 2 replaces 1. A
  // failed 2 leaves signedInBy_ alone, so 1 can still succeed.
  if (signIn >= signedInBy_) return false;
  Log::Error("FirebaseSyncManager a sign-in answered after a later one had signed in: its answer is dropped");
  return true;
}

void FirebaseSyncManager::OnCredentialSignedIn(const AuthResult& result, LoginMethod method, int signIn) {
  // Comes before the error test, so that a late failure of an older attempt neither shows the
  // message nor logs the player out of Facebook.
  if (Superseded(signIn)) return;
  if (!result.Ok() || !result.user) {
    Log::Error("FirebaseSyncManager SignInWithCredential failed: " + result.error);
    return HandleFailedSignIn(method);
  }
  UPlayerPrefs::SetBool("FirebaseFirstLoginSuccess", true);
  // The version, the queue and the device listener belong to the previous account. Suppose 120 was
  // loaded at start and the new account's copy, owned by this device, stands at 80: without the
  // reset 80 < 120 would replace it with the local copy, while 80 > 0 downloads it.
  localVerAtStartup_ = 0;
  uploadQueue_.clear();
  deviceReference_.Reset();
  signedInBy_ = signIn;
  firebaseUser_ = result.user;
  AfterSignIn();
  if (method == LoginMethod::Apple) LogOut(LoginMethod::FB);
}

void FirebaseSyncManager::BindAccount(const AuthCredential& credential, LoginMethod method) {
  Auth().LinkWithCredential(this, credential, [this, credential, method](const AuthResult& result) {
    if (result.cancelled) {
      Log::Error("FirebaseSyncManager BindAccount was canceled.");
      return HandleFailedSignIn(method);
    }
    if (!result.Ok()) {
      Log::Error("FirebaseSyncManager BindAccount encountered an error.");
      Log::Error("FirebaseSyncManager AccountLink " + QString::number(result.errorCode) + " " + result.error);
      // The credential may belong to another account already. The login then switches to that
      // account, with the updated credential if the service gave one, or for Facebook with the one
      // just used. Apple's is not reused here, so without an updated one the login fails.
      std::optional<AuthCredential> refreshed = result.updatedCredential;
      if (!refreshed && method == LoginMethod::FB && result.errorCode == AuthResult::kCredentialAlreadyInUse)
        refreshed = credential;
      if (!refreshed || !refreshed->IsValid()) return HandleFailedSignIn(method);
      Log::Error("FirebaseSyncManager Bind Error: So Use refreshCredential to Login!");
      SignInWithCredential(*refreshed, method);
      return;
    }
    if (method == LoginMethod::Apple) LogOut(LoginMethod::FB);
    // The fresh record lists the provider just linked, which HasProvider needs later. Linking
    // leaves the uid unchanged, so the path and the pre-check stay valid.
    if (result.user) firebaseUser_ = result.user;
    CheckFirstLinkReward(method);
  });
}

void FirebaseSyncManager::CheckFirstLinkReward(LoginMethod method) const {
  if (!firebaseUser_) return;
  // The reward is asked for only with the first provider: linking Facebook to an account that
  // already has Apple gives nothing, and the other way round.
  if (method == LoginMethod::FB && !HasProvider(*firebaseUser_, kAppleProvider))
    CommonMethod::CheckAddFBAndAppleLoginReward(PropFrom::FbLogin);
  if (method == LoginMethod::Apple && !HasProvider(*firebaseUser_, kFacebookProvider))
    CommonMethod::CheckAddFBAndAppleLoginReward(PropFrom::AppleLogin);
}

void FirebaseSyncManager::HandleFailedSignIn(LoginMethod method) {
  PageManager::Instance().OpenUI(UiName::UI_TEXT_TIPS, UITextTipsData(kTitleText, kSignInFailedText, kOkText));
  LogOut(method);
}

void FirebaseSyncManager::LogOut(LoginMethod method) {
  if (method == LoginMethod::FB) FbManager::Instance().LogOut();
}

void FirebaseSyncManager::SignOut() {
  if (!firebaseUser_) return;
  firebaseUser_.reset();  // First, so that the sign-out does not count as a lost session.
  Auth().SignOut();
}

void FirebaseSyncManager::FirebaseUserDelete() {
  if (!Service<CloudAuth>::Find()) return firebaseUser_.reset();
  if (Auth().CurrentUser()) {
    // Asked before the sign-out below, as the deletion applies to the account that is signed in
    // now.
    Auth().DeleteUser(Owner::Scene(), [](const AuthResult& result) {
      Log::Error(result.Ok() ? QString("FirebaseSyncManager user deleted")
                             : "FirebaseSyncManager user delete failed: " + result.error);
    });
  }
  // The device signs out whatever the deletion's outcome, so that a wiped device does not come back as the account.
  firebaseUser_.reset();
  Auth().SignOut();
}

// Asks the auth service, while CurrentUserId gives the user this manager works with. They can
// differ: Takeover empties firebaseUser_ without itself signing out of CloudAuth.
QString FirebaseSyncManager::FirebaseUserId() const {
  const CloudAuth* auth = Service<CloudAuth>::Find();
  const std::optional<CloudUser> user = auth ? auth->CurrentUser() : std::nullopt;
  return user ? user->uid : QString();
}

QString FirebaseSyncManager::CurrentUserId() { return firebaseUser_ ? firebaseUser_->uid : QString(); }

// Guards uploads by ownership: once the pre-check or the device listener reports another device,
// the ids differ and nothing more is taken from the queue.
bool FirebaseSyncManager::CanSync() const {
  return firebaseUser_ && !localDeviceId_.isEmpty() && curRemoteDeviceId_ == localDeviceId_;
}

// The pre-check

void FirebaseSyncManager::StartPreCheckTask() {
  // Otherwise the timer of the earlier run would set IsSyncError too soon for the new sign-in.
  preCheckTask_.Stop();
  preCheckTask_ = StartTask(this, PreCheckTask());
}

Task FirebaseSyncManager::PreCheckTask() {
  Log::Error("FirebaseSyncManager PreCheckTask");
  if (!firebaseUser_) co_return;
  state_ = SyncState::PreCheck;
  Database().GetValue(this, Path(PRE_CHECK), [this](const CloudResult& result) { OnPreCheckRead(result); });
  // The timer runs beside the read and does not cancel it; a later answer is still handled.
  // IsSyncError is set even after a quick answer, so here it means that nobody needs to wait any
  // longer.
  co_await WaitReal(kPreCheckSeconds);
  IsSyncError = true;
  co_await NextFrame();
}

void FirebaseSyncManager::OnPreCheckRead(const CloudResult& result) {
  if (!result.Ok()) return Log::Error("FirebaseSyncManager preCheck error!");
  // Set before the loop below, since UpgradeRemoteModuleImmediate refuses to work at PreCheck or
  // earlier. After a failed read the state stays PreCheck and the pump closed.
  state_ = SyncState::PreCheckOk;

  if (result.value.is_null()) {
    // The account has no copy and so no owner: this device is it, also after another account had taken this one over.
    curRemoteDeviceId_ = localDeviceId_;
    SettleLocalCopy();
    uploadQueue_.clear();
    QueueWholeLocalCopy();
    OnPreparedForSync();
    if (firebaseUser_) {
      const bool facebook = HasProvider(*firebaseUser_, kFacebookProvider);
      const bool apple = HasProvider(*firebaseUser_, kAppleProvider);
      if (facebook != apple)
        CommonMethod::CheckAddFBAndAppleLoginReward(apple ? PropFrom::AppleLogin : PropFrom::FbLogin);
    }
    Log::Error("FirebaseSyncManager Insert All Data To Remote On Precheck!");
    return;
  }

  preCheckSyncData_ = PreCheckSyncData::FromJson(result.value);
  remoteAllModuleVer_ = ParseModuleVer(preCheckSyncData_.ModuleVersion);
  curRemoteDeviceId_ = preCheckSyncData_.Device;
  remoteGlobalVer_ = preCheckSyncData_.GlobalVersion;

  // Adds modules that the cloud copy does not know yet. Owner and module versions must be read
  // first: on a copy owned by another device CanSync is false, so this loop changes nothing there.
  for (const auto& helper : listSyncHelper_)
    if (!HasModuleVer(remoteAllModuleVer_, helper->moudle()))
      UpgradeRemoteModuleImmediate(helper->moudle(), helper->ver());

  const bool sameDevice = curRemoteDeviceId_ == localDeviceId_;
  // Tested first, because a matching version says nothing about a copy made anew. With 42 loaded
  // at start and the same owner, a cloud version of 42 needs no transfer, 40 is replaced by the
  // local copy and 45 is downloaded. Another owner leads to a download whatever the numbers.
  if (LocalCopyIsNew()) {
    Log::Error("FirebaseSyncManager preCheck local copy is new!");
    Download();
  } else if (sameDevice && remoteGlobalVer_ == localVerAtStartup_) {
    Log::Error("FirebaseSyncManager preCheck version same!");
    OnPreparedForSync();
  } else if (sameDevice && remoteGlobalVer_ < localVerAtStartup_) {
    // The last writes of this device never left, as when the game ended soon after them: nobody else moved the copy
    // on, so this device's copy replaces it without a question.
    Log::Error(QString("FirebaseSyncManager preCheck cloud behind! R %1 vs L %2")
                   .arg(remoteGlobalVer_)
                   .arg(localVerAtStartup_));
    uploadQueue_.clear();
    QueueWholeLocalCopy();
    OnPreparedForSync();
  } else if (sameDevice) {
    Log::Error(QString("FirebaseSyncManager preCheck need update! R %1 vs L %2")
                   .arg(remoteGlobalVer_)
                   .arg(localVerAtStartup_));
    Download();
  } else {
    Log::Error("FirebaseSyncManager preCheck Device changed!");
    Download();
  }
}

void FirebaseSyncManager::UpgradeRemoteModuleImmediate(const QString& module, int version) {
  if (!CanSync() || state_ <= SyncState::PreCheck) return;
  const SyncHelperBase* helper = GetSyncHelper(module);
  if (!helper) return;
  // Sent at once, not queued, as the pump is still closed during the pre-check. Ignoring the
  // version leaves the cloud's global version as it was, so adding a module does not look like
  // newer progress.
  Upload({.data = helper->GetLocalSyncData(), .key = module, .type = UploadDataType::RawJson}, /*ignoreVersion=*/true);
  // The list is written back as one string, so it must start from the versions read from the
  // cloud, or the other modules' entries would be lost.
  SetModuleVer(remoteAllModuleVer_, module, QString::number(version));
  Upload({.data = Json(FormatModuleVer(remoteAllModuleVer_).toStdString()),
          .key = QString(PRE_CHECK) + "/" + PreCheckSyncData::KEY_MODULE_VERSION,
          .type = UploadDataType::OneString},
         /*ignoreVersion=*/true);
}

void FirebaseSyncManager::Download() {
  if (!firebaseUser_) return;
  state_ = SyncState::ModuleDataCheck;
  Database().GetValue(this, userBasePath_, [this](const CloudResult& result) { OnDownloaded(result); });
}

void FirebaseSyncManager::OnDownloaded(const CloudResult& result) {
  if (!result.Ok()) {
    Log::Error("FirebaseSyncManager pull user base error!");
    IsSyncError = true;
  } else if (!result.value.is_null()) {
    const Json& tree = result.value;
    const Json& user = JsonMember(tree, "UserData");
    // A user record with even one required key missing counts as damaged: the local copy then
    // replaces the cloud's without asking the player.
    const bool lost = !user.is_object() || std::ranges::any_of(UserBase::RequiredKeys(), [&](const char* key) {
      return JsonMember(user, key).is_null();
    });
    if (lost) {
      ConfirmUseUserData(/*isChooseLocal=*/true);
    } else {
      for (const auto& helper : listSyncHelper_) {
        const Json& node = JsonMember(tree, helper->moudle().toStdString().c_str());
        helper->OnRetrievalRemoteData(node.is_null() ? std::nullopt : std::optional(node));
      }
      const Json& daily = JsonMember(tree, DailySyncHelper::kModule);
      dailysyncHelper_.SaveData(daily.is_null() ? std::nullopt : std::optional(daily));
      remoteUser_ = userBaseSyncHelper()->remoteData();

      if (curRemoteDeviceId_ != localDeviceId_ || LocalCopyIsNew()) {
        // A copy made anew on this device is offered the choice as a new device is: what it lost may be only in the
        // cloud, whatever level it shows.
        Log::Error("FirebaseSyncManager UserBase is not same");
        // Raises a flag only. The state stays ModuleDataCheck, so queued changes wait until the
        // player has confirmed a copy.
        AutoShowTipsWindow = true;
      } else if (remoteUser_.Level == DataManager::Player().CurrentLevel) {
        // The level alone decides here: 57 on both sides starts the uploads without a question, 57
        // against 60 asks the player.
        Log::Error("FirebaseSyncManager precheck is not same, but real data is same");
        OnPreparedForSync();
      } else {
        AutoShowTipsWindow = true;
      }
    }
    if (firebaseUser_ &&
        (HasProvider(*firebaseUser_, kFacebookProvider) || HasProvider(*firebaseUser_, kAppleProvider)))
      DataManager::Instance().SetBool(CommonMethod::kLoginRewardDueKey, false);
  }
  // Set last, so that code released by it from WattingInit finds AutoShowTipsWindow decided.
  IsStartUp = true;
}

void FirebaseSyncManager::OnPreparedForSync() {
  if (!firebaseUser_) return;
  RegisterDeviceListener();
  // Opens the pump, so the listener for a change of owner is in place first.
  state_ = SyncState::SyncPreparedOk;
}

void FirebaseSyncManager::RegisterDeviceListener() {
  deviceReference_.Reset();
  deviceReference_ = Database().Listen(this, Path(QString(PRE_CHECK) + "/" + USER_BIND_DEVICE),
                                       [this](const CloudResult& result) { OnDeviceChanged(result); });
}

void FirebaseSyncManager::OnDeviceChanged(const CloudResult& result) {
  if (!result.Ok()) return Log::Error("FirebaseSyncManager device listener: " + result.error);
  // A missing or non-text owner is not a takeover; the last known owner stays.
  if (!result.value.is_string()) return;
  const QString owner = QString::fromStdString(result.value.get<std::string>());
  // The listener tells the value again after a failed read; only a change of the owner is news.
  const bool changed = owner != curRemoteDeviceId_;
  curRemoteDeviceId_ = owner;
  if (!changed || curRemoteDeviceId_ == localDeviceId_) return;
  Log::Error("Firebase fb device changed!.");
  Takeover();
}

void FirebaseSyncManager::Takeover() {
  WindowTipsParam tips{.title = LocalLanguage::Item(kTitleText),
                       .content = LocalLanguage::Item(kTakeoverText),
                       .btnText = LocalLanguage::Item(kOkText),
                       .iconStr = "HD_ProgressSync_Icon",
                       .callBack = [] { PageManager::Instance().BackToHomeUI(); }};
  PageManager::Instance().OpenUI(UiName::UI_WINDOW_TIPS, tips);
  if (UPlayerPrefs::GetBool(FbManager::kIsFbLoginKey)) FbManager::Instance().LogOut();
  // Without the user CanSync is false and Download does nothing, so this device leaves the copy to
  // its new owner.
  firebaseUser_.reset();
}

void FirebaseSyncManager::ShowTipsWindow() {
  // Cleared at once, so that the window is queued once per download. The pages then follow one
  // another: tips, choice, confirmation; nothing is replaced until OnConfirmed gets a yes.
  AutoShowTipsWindow = false;
  WindowTipsParam tips{.content = LocalLanguage::Item(kChoiceText),
                       .btnText = LocalLanguage::Item(kChoiceButtonText),
                       .iconStr = "HD_ProgressSync_Icon1",
                       .callBack = WhileAlive(this, [this] {
                         auto* page = PageManager::Instance().OpenUI<UISyncUserBaseChoose>(UISyncUserBaseChoose::kName,
                                                                                           remoteUser_);
                         if (page) page->Init([this](bool isLocal) { OnChosen(isLocal); });
                       })};
  PageManager::Instance().AddOpenTask(UiName::UI_WINDOW_TIPS, tips, UiName::UI_HOME_PAGE_S, 1);
}

void FirebaseSyncManager::OnChosen(bool isLocal) {
  std::vector<int> values;
  if (isLocal) {
    const UserBase local = UserBaseSyncHelper::GetLocalData();
    // Both lists must keep the same order, because the confirm page gets bare numbers: Level,
    // Daily, Coin, themes, medals, login days.
    values = {local.Level,
              local.Daily,
              local.Coin,
              static_cast<int>(local.Theme.size()),
              static_cast<int>(AchivimentManager::Instance().GetOwnMedals().size()),
              AchivimentManager::Instance().GetAchivimentLoginDays()};
  } else {
    const AchivimentSyncHelper* achievements = achivimentSyncHelper();
    values = {remoteUser_.Level,
              remoteUser_.Daily,
              remoteUser_.Coin,
              static_cast<int>(remoteUser_.Theme.size()),
              achievements ? achievements->GetRemoteMedalCount() : 0,
              achievements ? achievements->GetRemoteLoginDays() : 0};
  }
  auto* page = PageManager::Instance().OpenUI<UISyncUserBaseConfirm>(UISyncUserBaseConfirm::kName, values);
  if (page) page->Init([this, isLocal](bool isConfirm) { OnConfirmed(isLocal, isConfirm); }, !isLocal);
}

void FirebaseSyncManager::OnConfirmed(bool isLocal, bool isConfirm) {
  PageManager& pages = PageManager::Instance();
  if (PageBase* confirm = pages.GetActivePage(UISyncUserBaseConfirm::kName)) confirm->Close();
  if (!isConfirm) return;
  BQCloudCopyData cloud{.appVersion = preCheckSyncData_.AppVer,
                        .level = remoteUser_.Level,
                        .coin = remoteUser_.Coin,
                        .shuffle = remoteUser_.Shuffle,
                        .hint1 = remoteUser_.Hint,
                        .hint2 = remoteUser_.Spyglass,
                        .completedDailyLevels = dailysyncHelper_.CompletedLevelIds(),
                        .themes = remoteUser_.Theme};
  if (const AchivimentSyncHelper* achievements = achivimentSyncHelper()) {
    cloud.medals = achievements->GetRemoteMedalIds();
  }
  if (remoteUser_.UserType) cloud.userType = static_cast<PlayerTag>(remoteUser_.UserType->userType);
  // Reported before ConfirmUseUserData, while neither copy has been replaced.
  BQAnalyReport::PutOverwriteUseData(isLocal, cloud);
  ConfirmUseUserData(isLocal);
  if (PageBase* choose = pages.GetActivePage(UISyncUserBaseChoose::kName)) choose->Close();
}

PreCheckSyncData FirebaseSyncManager::GetPreCheckSyncData(const QString& deviceId, int version) const {
  // INT_MIN stands for no version given, so that 0 can be passed as a real version.
  return {.GlobalVersion = version == INT_MIN ? localGlobalVer_ : version,
          .ModuleVersion = FormatModuleVer(localModuleVerCode_),
          .Device = deviceId.isEmpty() ? localDeviceId_ : deviceId,
          .AppVer = GameManager::VersionName()};
}

void FirebaseSyncManager::QueueWholeLocalCopy() {
  for (const auto& helper : listSyncHelper_) helper->OnFirstUploadToRemote();
  dailysyncHelper_.InsertDB();
  // Built after the helpers have queued their parts, so it carries the version they ended with;
  // being last in the queue, it is also sent last.
  InsertToUploadQueue(PRE_CHECK, GetPreCheckSyncData({}, localGlobalVer_).ToJson(), UploadDataType::RawJson);
}

void FirebaseSyncManager::ConfirmUseUserData(bool isChooseLocal) {
  // The listener's first value must already be this device, or the confirmation would look like a takeover.
  WriteNode(Path(QString(PRE_CHECK) + "/" + USER_BIND_DEVICE), Json(localDeviceId_.toStdString()));
  curRemoteDeviceId_ = localDeviceId_;
  SettleLocalCopy();
  OnPreparedForSync();
  // Changes queued before the choice would contradict a chosen cloud copy and repeat a chosen
  // local one.
  uploadQueue_.clear();
  if (isChooseLocal) {
    for (const auto& helper : listSyncHelper_) helper->OnComfirmUseLocalData();
    dailysyncHelper_.InsertDB();
    InsertToUploadQueue(PRE_CHECK, GetPreCheckSyncData({}, localGlobalVer_).ToJson(), UploadDataType::RawJson);
  } else {
    for (const auto& helper : listSyncHelper_) helper->OnComfirmUseRemoteData();
    dailysyncHelper_.UseRemoteData();
    // Taking the cloud's number makes the copies equal for the next start: a local 12 against the
    // cloud's 45 becomes 45, and the pre-check then finds no difference unless new changes follow.
    localGlobalVer_ = remoteGlobalVer_;
    UPlayerPrefs::SetInt(kLocalVerKey, localGlobalVer_);
  }
  EventDispatcher::TriggerEvent(EventKey::E_FIREBASE_SYNC_SUCCESS);
}

// The queue

void FirebaseSyncManager::LoadLocalVer() {
  // localVerAtStartup_ stays fixed while localGlobalVer_ grows. From 42, two changes made before
  // the pre-check answers give 44, yet the cloud's 42 still matches the start value and the two
  // queued entries are sent, not the whole copy.
  localGlobalVer_ = localVerAtStartup_ = UPlayerPrefs::GetInt(kLocalVerKey);
  // DailySyncHelper is not registered with the others, so its version is added by hand.
  SetModuleVer(localModuleVerCode_, DailySyncHelper::kModule, QString::number(DailySyncHelper::VerCode));
}

void FirebaseSyncManager::UpgradeGlobalVersion() {
  ++localGlobalVer_;
  // Saved before the change is sent. If the game ends first, the next start loads a number above
  // the cloud's, and the pre-check uploads the local copy.
  UPlayerPrefs::SetInt(kLocalVerKey, localGlobalVer_);
}

void FirebaseSyncManager::InsertTableToDB(const QString& module, const Json& record) {
  UpgradeGlobalVersion();
  InsertToUploadQueue(module, Json(DumpJson(record).toStdString()), UploadDataType::RawJson);
}

void FirebaseSyncManager::InsertRawData(const QString& module, const QString& path, const Json& json) {
  UpgradeGlobalVersion();
  InsertToUploadQueue(module + "/" + path, Json(DumpJson(json).toStdString()), UploadDataType::RawJson);
}

void FirebaseSyncManager::UpdateOrAddRecordWithOneString(const QString& module, const QString& path,
                                                         const Json& value) {
  UpgradeGlobalVersion();
  InsertToUploadQueue(module + "/" + path, value, UploadDataType::OneString);
}

void FirebaseSyncManager::UploadLocalUserBaseData(const QString& key, const Json& value) {
  UpgradeGlobalVersion();
  if (!UserBase::IsSyncKey(key)) return;
  // The date goes out in the same update as the value, so neither reaches the cloud alone.
  InsertToUploadQueue("UserData", Json{{UserBase::KEY_DATE, Now().toStdString()}, {key.toStdString(), value}},
                      UploadDataType::Dictionary);
}

void FirebaseSyncManager::InsertIapData(const QString& guid, const PlayerPayData& record) {
  InsertRawData("UserData", "BuyIap/" + guid, RowToJson(record));
}

void FirebaseSyncManager::UpdateUserType() {
  InsertRawData("UserData", UserBase::KEY_USER_TYPE, UserBaseSyncHelper::GetUserTypeSyncData().ToJson());
}

void FirebaseSyncManager::UpdateDailyReward() {
  InsertRawData("UserData", UserBase::KEY_DAILY_REWARD, UserBaseSyncHelper::GetDailyRewardSyncData().ToJson());
}

void FirebaseSyncManager::InsertToUploadQueue(const QString& key, const Json& data, UploadDataType type) {
  // The entry keeps the version current at queueing. The callers that record a change raise it
  // first, so a change made at 42 travels as 43, and the cloud's version rises in step with what
  // was sent.
  uploadQueue_.push_back({.version = localGlobalVer_, .data = data, .key = key, .type = type});
}

Task FirebaseSyncManager::Pump() {
  while (true) {
    // One entry per round; while a condition fails the queue waits, and the loop keeps running for
    // the next sign-in.
    if (state_ == SyncState::SyncPreparedOk && !uploadQueue_.empty() && CanSync()) {
      const UploadData next = uploadQueue_.front();
      uploadQueue_.pop_front();
      Upload(next, /*ignoreVersion=*/false);
    }
    co_await WaitReal(kPumpSeconds);
  }
}

void FirebaseSyncManager::Upload(const UploadData& data, bool ignoreVersion) {
  // In a Firebase Realtime Database writing null deletes the node, so null data is not sent.
  if (data.key.isEmpty() || data.data.is_null()) return;
  const std::string versionPath = std::string(PRE_CHECK) + "/" + PreCheckSyncData::KEY_GLOBAL_VERSION;
  switch (data.type) {
    case UploadDataType::RawJson: {
      // A record queued as text is sent as the JSON that it holds.
      const Json value = data.data.is_string()
                             ? ParseJson(QString::fromStdString(data.data.get<std::string>())).value_or(data.data)
                             : data.data;
      // Replaces the whole node, so the record must be complete. The version follows as a second
      // write, after the data that it counts.
      WriteNode(Path(data.key), value);
      if (!ignoreVersion && state_ == SyncState::SyncPreparedOk)
        WriteNode(Path(QString::fromStdString(versionPath)), Json(data.version));
      return;
    }
    case UploadDataType::Dictionary:
    case UploadDataType::OneString: {
      Json changes = Json::object();
      if (data.type == UploadDataType::Dictionary) {
        // A field "Coin" queued under "UserData" becomes the path "UserData/Coin", so the fields
        // beside it stay as they are.
        for (const auto& [key, value] : data.data.items()) changes[data.key.toStdString() + "/" + key] = value;
      } else {
        changes[data.key.toStdString()] = data.data;
      }
      // Joins the data's own update, so that the version and the values change together.
      if (!ignoreVersion) changes[versionPath] = data.version;
      // A failed update of several values names each of them, as they would be lost otherwise.
      const QString what = data.type == UploadDataType::Dictionary ? UpdateSummary(changes) : data.key;
      Database().UpdateChildren(this, userBasePath_, changes, [what](const CloudResult& result) {
        if (!result.Ok()) Log::Error("FirebaseSyncManager update failed " + what + " " + result.error);
      });
      return;
    }
  }
}

void FirebaseSyncManager::WriteNode(const QString& path, const Json& value) {
  // Checks no ownership, so the caller must. ConfirmUseUserData relies on that to claim the copy
  // while CanSync may still be false.
  Database().SetValue(this, path, value, [path](const CloudResult& result) {
    if (!result.Ok()) Log::Error("FirebaseSyncManager set failed " + path + " " + result.error);
  });
}

// The helpers

void FirebaseSyncManager::RigsterHelper(std::unique_ptr<SyncHelperBase> helper) {
  if (GetSyncHelper(helper->moudle()))
    throw std::logic_error("RigsterHelper error: There Exist Same helper: " + helper->moudle().toStdString());
  // Must precede the move, which leaves helper empty.
  SetModuleVer(localModuleVerCode_, helper->moudle(), QString::number(helper->ver()));
  listSyncHelper_.push_back(std::move(helper));
}

SyncHelperBase* FirebaseSyncManager::GetSyncHelper(const QString& module) const {
  for (const auto& helper : listSyncHelper_)
    if (helper->moudle() == module) return helper.get();
  return nullptr;
}

UserBaseSyncHelper* FirebaseSyncManager::userBaseSyncHelper() const {
  // The name must match the helper's own module name; otherwise the result is null.
  return dynamic_cast<UserBaseSyncHelper*>(GetSyncHelper("UserData"));
}

AchivimentSyncHelper* FirebaseSyncManager::achivimentSyncHelper() const {
  return dynamic_cast<AchivimentSyncHelper*>(GetSyncHelper("AchivimentData"));
}

}  // namespace zg
