/*
 * Loads the player's name and avatar from local storage and sends the whole profile to the game
 * server whenever one of the setters changes it. The constructor resolves both without uploading,
 * and both are afterwards kept in members that Describe reads. For that reason each setter updates
 * storage and members first and uploads last. A Facebook logout runs the same steps: the name is
 * resolved anew and the avatar returns to a head icon.
 */
#include "game/online/account/user_profile.h"

#include "engine/base/random.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/core/host/native_bridge.h"
#include "game/core/log.h"
#include "game/data/config/battle_pass_tables.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/online/account/game_auth_manager.h"
#include "game/online/facebook/fb_manager.h"
#include "game/online/net/network_msg_helper.h"
#include "game/tournament/tournament_season_manager.h"
#include "platform/settings.h"

namespace zg {
namespace {

// Stored through UPlayerPrefs; the icon keys and both old keys go through DataManager.
constexpr auto kNameKey = "PreferName";
constexpr auto kIconKey = "PreferCustomHeadIconId";
constexpr auto kIconTypeKey = "PreferHeadIconType";

// Older versions kept these choices on the tournament page. They are moved over once.
constexpr auto kOldNameKey = "TournamentRealModifyName";
constexpr auto kOldIconKey = "TournamentLocalDefaultIcon";

}  // namespace

UserProfile::UserProfile()
    : gameId_(GameAuthManager::GameUserId()),
      frameId_(DataManager::Instance().GetString(HeadFrameManager::kWornKey).toInt()) {
  UpdateName();
  LoadHeadIcon();
  EventDispatcher::AddEventListener(EventKey::E_FB_LOGOUT, this, &UserProfile::OnFbLogout);
}

QString UserProfile::FbPicUrl() {
  FbManager& facebook = FbManager::Instance();
  return facebook.IsFbLogin() ? Settings::Current().graphUrl + facebook.FbId() : QString();
}

QString UserProfile::UrlOfShowingHeadIcon() const {
  return preferHeadIconType_ == PreferIcon::FBIcon ? FbPicUrl() : QString();
}

void UserProfile::SetPreferName(const QString& name) {
  UPlayerPrefs::SetString(kNameKey, name);
  UpdateName();
  RequireUploadRoleInfo();
}

void UserProfile::SetPreferCustomHeadIcon(int iconId) {
  DataManager& data = DataManager::Instance();
  // 5 passes by range alone; 40 needs a HeadIconConfig row, or a random built-in icon replaces it.
  const bool exists = (iconId > 0 && iconId <= MaxHeadIconNum) || data.SelectConfigById<HeadIconConfig>(iconId);
  customHeadIconId_ = exists ? iconId : RandomCustomHeadIcon();
  data.SetInt(kIconKey, customHeadIconId_);
  ShowHeadIcon(PreferIcon::CustomIcon);
}

void UserProfile::SetPreferFbHeadIcon() {
  if (FbPicUrl().isEmpty()) return Log::Error("UserProfile SetPreferFbHeadIcon Error: fbPicUrl is null or empty!!!");
  ShowHeadIcon(PreferIcon::FBIcon);
}

void UserProfile::RequireUploadRoleInfo() const {
  CSUpdateRoleinfo message;
  Describe(message);
  NetworkMsgHelper::SendMsg(this, ConfigData::NewFunctionURL("updateRoleinfo"), message);
}

void UserProfile::Describe(CSUpdateRoleinfo& message) const {
  message.name = localName_;
  // Filled whenever Facebook is logged in, even while a head icon is shown.
  message.picUrl = FbPicUrl();
  message.defaultIcon = customHeadIconId_;
  message.crownLevel = TournamentSeasonManager::Instance().GetCurSeasonCrownLevel();
  message.frameId = frameId_;
}

// The last built-in icon can be chosen, but is never drawn.
int UserProfile::RandomCustomHeadIcon() { return Random::Range(1, MaxHeadIconNum); }

void UserProfile::UpdateName() {
  DataManager& data = DataManager::Instance();
  localName_ = UPlayerPrefs::GetString(kNameKey);
  if (!localName_.isEmpty()) return;

  localName_ = data.GetString(kOldNameKey);
  if (localName_.isEmpty()) {
    // A fallback name stays in memory only, so it is looked up again at each start and after a
    // logout.
    localName_ = FbManager::Instance().IsFbLogin() ? data.GetString(FbManager::kFbNameKey) : NativeBridge::GetUserId();
  } else {
    UPlayerPrefs::SetString(kNameKey, localName_);
    // Emptied after the move, so that taking the name back later does not revive the old one.
    data.SetString(kOldNameKey, {});
  }
}

void UserProfile::LoadHeadIcon() {
  DataManager& data = DataManager::Instance();
  customHeadIconId_ = data.GetInt(kIconKey);
  if (customHeadIconId_ <= 0) {
    const int oldIcon = data.GetInt(kOldIconKey);
    customHeadIconId_ = oldIcon > 0 ? oldIcon : RandomCustomHeadIcon();
    // The random pick is stored too, so the player keeps one icon across starts.
    data.SetInt(kIconKey, customHeadIconId_);
    data.SetInt(kOldIconKey, 0);
  }
  // Saved as the enumerator's number, so the order of PreferIcon must not change.
  preferHeadIconType_ = static_cast<PreferIcon>(data.GetInt(kIconTypeKey));
}

void UserProfile::ShowHeadIcon(PreferIcon type) {
  preferHeadIconType_ = type;
  DataManager::Instance().SetInt(kIconTypeKey, static_cast<int>(type));
  EventDispatcher::TriggerEvent(EventKey::E_RefreshInfoHeadIcon);
  RequireUploadRoleInfo();
}

void UserProfile::OnFbLogout() {
  // First, so that the upload that ends SetPreferCustomHeadIcon already carries the new name.
  UpdateName();
  SetPreferCustomHeadIcon(customHeadIconId_);
}

}  // namespace zg
