/*
 * Leads the player through deleting their data: two confirmations, each behind a countdown, then
 * the deletion and its result. The page stays open throughout; the type in uiDataClearCheckData_
 * is the current step, GoTo changes it and InitUI redraws the page for it. Entering doDataClear
 * starts the work. Access is revoked first, through Facebook or by a request to the server, and
 * only then is the device wiped, so a refused revocation leaves the local data in place. The
 * reason for a failure travels in errorMsg_ to the failure step, which offers another try.
 */
#include "game/online/account/ui_data_clear_check.h"

#include <QFile>

#include "engine/base/clock.h"
#include "engine/base/environment.h"
#include "engine/scene/register.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/files/path_utils.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/core/test_scene_change.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player_database.h"
#include "game/data/u_player_prefs.h"
#include "game/home/settings/ui_new_set.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/facebook/fb_manager.h"
#include "game/online/net/network_msg_helper.h"
#include "platform/preferences/preference_store.h"
#include "platform/service.h"

namespace zg {
namespace {

constexpr int kTitle = 70451;
// Update ends the countdown at 1, not at 0, so the button stays locked for five seconds. The label
// starts at 6, drops to 5 as soon as time has passed, and counts down to 1, which stays until the
// button opens.
constexpr float kCountDownSeconds = 6;
constexpr auto kRemoteConfigFile = "remote_config_data";

/// A file that is not there counts as deleted.
bool Delete(const QString& path) { return !QFile::exists(path) || QFile::remove(path); }

}  // namespace

ZG_REGISTER(UIDataClearCheck)

UIDataClearCheck::UIDataClearCheck()
    : successMsg_(LocalLanguage::Item(70459)),
      successBtnText_(LocalLanguage::Item(70460)),
      failedMsg_(LocalLanguage::Item(70461)),
      failedBtnText1_(LocalLanguage::Item(70462)),
      failedBtnText2_(LocalLanguage::Item(70454)) {}

void UIDataClearCheck::OnAwake() {
  OnClick(btnSure, &UIDataClearCheck::OnBtnSureClicked);
  OnClick(btnCancel, &UIDataClearCheck::OnCloseBtnClicked);
}

void UIDataClearCheck::OnBeginOpen(bool /*isBack*/) {
  // Opened without a parameter, the page goes on with the step it already holds.
  if (const auto* data = Param<UIDataClearCheckData>()) uiDataClearCheckData_ = *data;
  InitUI();
}

void UIDataClearCheck::InitUI() {
  // Everything is shown again first, because steps follow each other without reopening the page.
  // The deletion step hides both buttons, and the failure step after it needs them back.
  btnSure.SetActive(true);
  btnCancel.SetActive(true);
  titleText.SetActive(true);
  descriptionText.SetActive(true);
  loading.SetActive(false);
  titleText.SetText(LocalLanguage::Item(kTitle));

  switch (uiDataClearCheckData_.type) {
    case DataClearCheckType::check1:
    case DataClearCheckType::check2: {
      const bool first = uiDataClearCheckData_.type == DataClearCheckType::check1;
      descriptionText.SetText(LocalLanguage::Item(first ? 70452 : 70455));
      confirmText_ = LocalLanguage::Item(first ? 70453 : 70456);
      btnCancel.SetText(LocalLanguage::Item(first ? 70454 : 70457));
      countDownTime_ = kCountDownSeconds;
      showSeconds_ = static_cast<int>(kCountDownSeconds);
      SetCountDownLabel(showSeconds_);
      btnSure.SetInteractable(false);
      // Starts the countdown in Update. Until it is over, OnBtnSureClicked ignores presses as
      // well.
      finished_ = false;
      return;
    }
    case DataClearCheckType::doDataClear:
      btnSure.SetActive(false);
      btnCancel.SetActive(false);
      descriptionText.SetText(LocalLanguage::Item(70458));
      loading.SetActive(true);
      // Must stay last in this branch. Should the outcome arrive at once, GoTo draws the result
      // step inside this call, and anything set after it would draw over that result.
      DataClear();
      return;
    case DataClearCheckType::clearFail:
      finished_ = true;
      btnSure.SetInteractable(true);
      btnSure.SetText(failedBtnText1_);
      btnCancel.SetText(failedBtnText2_);
      // Replaces in a copy, so the placeholder is still there for the reason of a later failure.
      descriptionText.SetText(QString(failedMsg_).replace("{0}", errorMsg_));
      return;
    case DataClearCheckType::clearSuccess:
      finished_ = true;
      btnSure.SetInteractable(true);
      btnSure.SetText(successBtnText_);
      btnCancel.SetActive(false);
      descriptionText.SetText(successMsg_);
      return;
  }
  Log::Error("DataClearCheckType WRONG");
}

void UIDataClearCheck::SetCountDownLabel(int seconds) {
  btnSure.SetText(confirmText_ + "(" + QString::number(seconds) + ")");
}

void UIDataClearCheck::Update() {
  if (finished_) return;
  // Unscaled time keeps the countdown running at normal speed even while the game's own time is
  // slowed or stopped.
  countDownTime_ -= Time::UnscaledDelta();
  if (countDownTime_ <= 1) {
    finished_ = true;
    btnSure.SetInteractable(true);
    btnSure.SetText(confirmText_);
    return;
  }
  // The label is rewritten only when the whole second changes, not at each frame: 4.9 and 4.1 both
  // show 4.
  if (const int seconds = static_cast<int>(countDownTime_); seconds != showSeconds_) {
    showSeconds_ = seconds;
    SetCountDownLabel(seconds);
  }
}

void UIDataClearCheck::OnBtnSureClicked() {
  if (!finished_) return;
  switch (uiDataClearCheckData_.type) {
    case DataClearCheckType::check1:
      return GoTo(DataClearCheckType::check2);
    case DataClearCheckType::check2:
    case DataClearCheckType::clearFail:
      // Another try after a failure repeats the whole deletion, revocation included. Files removed
      // by the first attempt do no harm, since a file that is not there counts as deleted.
      return GoTo(DataClearCheckType::doDataClear);
    case DataClearCheckType::clearSuccess:
      return TestSceneChange::LoadEmpty();
    case DataClearCheckType::doDataClear:
      break;
  }
  Log::Error("DataClearCheckType WRONG");
}

void UIDataClearCheck::OnCloseBtnClicked() {
  // A game whose databases are closed cannot go on: cancelling restarts it too.
  if (databasesClosed_) return TestSceneChange::LoadEmpty();
  Close();
}

void UIDataClearCheck::GoTo(DataClearCheckType type) {
  uiDataClearCheckData_ = UIDataClearCheckData{type};
  InitUI();
}

// The login state chooses the way: with a Facebook login the permissions are revoked there,
// otherwise a request goes to the server. The callbacks are wrapped in WhileAlive because an
// answer may come after the page has gone. Progress is written with Log::Error too, so an entry
// there does not by itself mean a failure.
void UIDataClearCheck::DataClear() {
  FbManager& facebook = FbManager::Instance();
  if (facebook.IsFbLogin()) {
    Log::Error("Apple Token Revoke: facebook is login");
    facebook.RevokePermissions(WhileAlive(this, [this](bool revoked) {
      if (!revoked) {
        errorMsg_ = "Facebook revoke permission: failed";
        return GoTo(DataClearCheckType::clearFail);
      }
      Log::Error("Facebook revoke permission: local data clear");
      ClearAfterRevocation("Facebook revoke permission: successfully", /*deleteCloudUser=*/true);
    }));
    return;
  }

  const CSAppleRevokeinfo message;
  Log::Error("Apple Token Revoke: Request Post begin:   (" + message.code + ")");
  const auto onReply = WhileAlive(this, [this](const Json& reply) {
    // Read before LocalDataClear, which closes the database and deletes the player's data; the
    // report at the end still needs the id.
    const QString gameId = GameAuthManager::GameUserId();
    const SCBaseMsg answer = SCBaseMsg::FromJson(reply);
    // Only a reply that says so confirms the revocation: an empty one must not wipe the device.
    const bool answered = !JsonMember(reply, "resultCode").is_null();
    // Filled only if the wipe is attempted, so the report carries its outcome separately from the
    // server's result code.
    QString local;
    if (!answered || answer.resultCode != 0) {
      Log::Error("Apple Token Revoke: Revoke Request Failed" + DumpJson(reply));
      errorMsg_ = "Revoke Request Failed";
      GoTo(DataClearCheckType::clearFail);
    } else {
      Log::Error("Apple Token Revoke: Request Post Successfully:   " + DumpJson(reply));
      local = LocalDataClear();
      if (local == kSuccessful) {
        FirebaseSyncManager::Instance().SignOut();
        errorMsg_ = "Apple Revoke Successfully";
        GoTo(DataClearCheckType::clearSuccess);
      } else {
        // LocalDataClear has already put its reason into errorMsg_, so the failure step can show
        // it.
        GoTo(DataClearCheckType::clearFail);
      }
    }
    BQAnalyReport::PutAppleAccountDelete(gameId, QStringLiteral(""),
                                         answered ? QString::number(answer.resultCode) : QString(), local);
  });
  const auto onError = WhileAlive(this, [this](const QString& error) {
    Log::Error("Apple Token Revoke: Request Post Failed:  " + error);
    errorMsg_ = "Request Post Failed";
    GoTo(DataClearCheckType::clearFail);
    // With no reply there is no result code, so the report carries the error text in its place.
    BQAnalyReport::PutAppleAccountDelete(GameAuthManager::GameUserId(), QStringLiteral(""), error, QStringLiteral(""));
  });
  NetworkMsgHelper::SendMsg(this, ConfigData::NewFunctionURL("revokeTokens"), message, onReply, onError);
}

// Logging out and deleting the cloud user wait until the wipe has succeeded, so a failed wipe
// leaves both undone. The failure step then shows the reason set by LocalDataClear.
void UIDataClearCheck::ClearAfterRevocation(const QString& successMsg, bool deleteCloudUser) {
  if (LocalDataClear() != kSuccessful) return GoTo(DataClearCheckType::clearFail);
  errorMsg_ = successMsg;
  FbManager::Instance().LogOut();
  if (deleteCloudUser) FirebaseSyncManager::Instance().FirebaseUserDelete();
  GoTo(DataClearCheckType::clearSuccess);
}

// Returns kSuccessful, or the reason for the first failure, which is also left in errorMsg_. It
// stops at that failure and restores nothing: if the preferences cannot be written, the database
// file is already gone, while the cache and pictures are still there.
QString UIDataClearCheck::LocalDataClear() {
  Log::Error("Local Data Clear Begin!");
  const QString folder = Environment::DataDir();
  const auto fail = [this](const char* reason) {
    errorMsg_ = reason;
    return errorMsg_;
  };
  // Closed before its file is removed, so that no open connection goes on using a deleted file.
  DataManager::Instance().CloseDb();
  // Set before a deletion can fail. From here on, OnCloseBtnClicked restarts the game instead of
  // returning to it.
  databasesClosed_ = true;
  if (!Delete(folder + "/" + PlayerDatabase::kFileName)) return fail("File Delete Failed");
  UPlayerPrefs::DeleteAll();
  UPlayerPrefs::Save();
  // Preferences that could not be written are still on the disk, and would be back at the restart.
  if (Service<PreferenceStore>::Get().IsFailingToSave()) return fail("Prefs Delete Failed");
  // The cache lies in the data folder, beside the rest of the player's data.
  if (!Delete(folder + "/" + kRemoteConfigFile)) return fail("remote_config_data Delete Failed");
  if (!Delete(FbManager::FbPicSavePath())) return fail("File Delete Failed");
  // The settings page keeps a picture of its own, which must go too.
  if (!Delete(PathUtils::GetSpecialPath({}, SpecialPathType::Persistent) + UINewSet::kFbPictureFile)) {
    return fail("File Delete Failed");
  }
  Log::Error("local delete success");
  return kSuccessful;
}

}  // namespace zg
