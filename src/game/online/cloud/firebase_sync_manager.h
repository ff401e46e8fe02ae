#pragma once

#include <QString>
#include <climits>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/task.h"
#include "game/core/init_waitting_interface.h"
#include "game/core/singleton.h"
#include "game/online/cloud/achiviment_sync_helper.h"
#include "game/online/cloud/daily_sync_helper.h"
#include "game/online/cloud/sync_helper_base.h"
#include "game/online/cloud/sync_records.h"
#include "game/online/cloud/user_base_sync_helper.h"
#include "platform/cloud/cloud_auth.h"

namespace zg {

struct PlayerPayData;

/// Which credential a sign-in uses.
enum class LoginMethod { FB = 0, Apple = 1 };

/// Progress of the start-up and the pre-check.
enum class SyncState { Unknow = 0, InitOk = 1, PreCheck = 2, PreCheckOk = 3, ModuleDataCheck = 4, SyncPreparedOk = 5 };

/// The one entry to the cloud copy of the player's progress: the sign-in, the one device that owns the copy, the check
/// at start-up with the choice between the cloud's copy and the device's, and the queue of writes.
///
/// Every feature writes its change on the device first and then hands it here. Writes leave one every 0.2 s, and
/// only while this device is signed in, owns the tree and has passed the check.
class FirebaseSyncManager : public Singleton<FirebaseSyncManager>, public InitWaittingInterface {
 public:
  static constexpr auto USER_BIND_DEVICE = PreCheckSyncData::KEY_DEVICE;
  static constexpr auto PRE_CHECK = "PreCheck";
  static constexpr auto firebaseUsersRoot = "Users/";
  static constexpr double kPumpSeconds = 0.2;
  static constexpr double kPreCheckSeconds = 10;

  FirebaseSyncManager();

  /// Reads the device id and the local version, and registers the module helpers.
  void Init();
  /// Starts the sign-in and the write pump.
  void StartUp();
  Task WattingInit() override;

  // Sign-in

  void OnFBLoin(const QString& token);
  void LoginOrBind(const AuthCredential& credential, LoginMethod method);
  void HandleFailedSignIn(LoginMethod method);
  void SignOut();
  void FirebaseUserDelete();
  /// Empty when nobody is signed in.
  [[nodiscard]] QString FirebaseUserId() const;
  /// The id of the account this manager works for; empty without one.
  QString CurrentUserId();
  [[nodiscard]] bool CanSync() const;

  // The pre-check and the choice

  void StartPreCheckTask();
  /// Queues the notice that leads to the choice. The home page calls it while `AutoShowTipsWindow` is set.
  void ShowTipsWindow();
  [[nodiscard]] PreCheckSyncData GetPreCheckSyncData(const QString& deviceId = {}, int version = INT_MIN) const;
  void ConfirmUseUserData(bool isChooseLocal);
  [[nodiscard]] const PreCheckSyncData& preCheckSyncData() const { return preCheckSyncData_; }

  // The queue

  void InsertTableToDB(const QString& module, const Json& record);
  void InsertRawData(const QString& module, const QString& path, const Json& json);
  void InsertObjet(const QString& module, const QString& path, const Json& record) {
    InsertRawData(module, path, record);
  }
  void UpdateOrAddRecordWithOneString(const QString& module, const QString& path, const Json& value);
  void UploadLocalUserBaseData(const QString& key, const Json& value);
  void InsertIapData(const QString& guid, const PlayerPayData& record);
  void UpdateUserType();
  void UpdateDailyReward();
  void InsertToUploadQueue(const QString& key, const Json& data, UploadDataType type);

  // The helpers

  /// Throws for a helper whose module is registered already.
  void RigsterHelper(std::unique_ptr<SyncHelperBase> helper);
  [[nodiscard]] SyncHelperBase* GetSyncHelper(const QString& module) const;
  [[nodiscard]] UserBaseSyncHelper* userBaseSyncHelper() const;
  [[nodiscard]] AchivimentSyncHelper* achivimentSyncHelper() const;
  [[nodiscard]] DailySyncHelper& dailysyncHelper() { return dailysyncHelper_; }

  // For the pages and tests

  bool AutoShowTipsWindow = false;
  bool IsSyncError = false;
  bool IsStartUp = false;
  [[nodiscard]] SyncState state() const { return state_; }
  [[nodiscard]] int LocalGlobalVer() const { return localGlobalVer_; }
  [[nodiscard]] const std::deque<UploadData>& UploadQueue() const { return uploadQueue_; }
  [[nodiscard]] const UserBase& remoteUser() const { return remoteUser_; }
  [[nodiscard]] const QString& UserBasePath() const { return userBasePath_; }

 private:
  void AuthInFirebase();
  void AuthStateChanged();
  void SignInWithCustomToken(const QString& deviceId);
  void OnSessionChanged();
  void AfterSignIn();
  void SignInWithCredential(const AuthCredential& credential, LoginMethod method);
  void OnCredentialSignedIn(const AuthResult& result, LoginMethod method, int signIn);
  /// Whether the answer of this sign-in comes after that of one that began later, and so counts for nothing.
  [[nodiscard]] bool Superseded(int signIn) const;
  void BindAccount(const AuthCredential& credential, LoginMethod method);
  void LogOut(LoginMethod method);
  void CheckFirstLinkReward(LoginMethod method) const;

  Task PreCheckTask();
  void OnPreCheckRead(const struct CloudResult& result);
  void UpgradeRemoteModuleImmediate(const QString& module, int version);
  void Download();
  void OnDownloaded(const struct CloudResult& result);
  void OnPreparedForSync();
  void RegisterDeviceListener();
  void OnDeviceChanged(const struct CloudResult& result);
  void Takeover();
  void QueueWholeLocalCopy();
  void OnChosen(bool isLocal);
  void OnConfirmed(bool isLocal, bool isConfirm);

  void LoadLocalVer();
  void UpgradeGlobalVersion();
  Task Pump();
  void Upload(const UploadData& data, bool ignoreVersion);
  void WriteNode(const QString& path, const Json& value);

  QString Path(const QString& relative) const { return userBasePath_ + "/" + relative; }

  std::optional<CloudUser> firebaseUser_;
  UserBase remoteUser_;
  SyncState state_ = SyncState::Unknow;
  QString curRemoteDeviceId_;
  QString localDeviceId_;
  DailySyncHelper dailysyncHelper_;
  PreCheckSyncData preCheckSyncData_;
  std::vector<std::unique_ptr<SyncHelperBase>> listSyncHelper_;
  int localGlobalVer_ = 0;
  int remoteGlobalVer_ = 0;
  ModuleVersions localModuleVerCode_;
  ModuleVersions remoteAllModuleVer_;
  std::deque<UploadData> uploadQueue_;
  QString userBasePath_;
  int localVerAtStartup_ = 0;
  int signInsBegun_ = 0;  ///< Numbers each sign-in as it begins, so that the newest one wins.
  int signedInBy_ = 0;    ///< The number of the sign-in whose account `firebaseUser_` is.
  ScopeGuard authListener_;
  ScopeGuard sessionListener_;  ///< For a session that the backend ends.
  ScopeGuard deviceReference_;
  TaskHandle preCheckTask_;
};

}  // namespace zg
