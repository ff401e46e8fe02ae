/*
 * Fills the settings page and carries out its buttons. OnAwake wires the handlers once,
 * OnBeginOpen refreshes the texts, switches, Facebook label and head frame at each opening, and
 * OnClosed may queue the offer to sync. The music and sound states live in AudioManager and the
 * notification state in isNotice; SetSwitches, SetConnectButton and RefreshHeadFrame only read
 * state and redraw, so a handler must change the state before it calls them. The Facebook login
 * answers later through a callback, and the connect button stays locked until then. OpenMail and
 * MailBody are static, so the help page can send the support mail without an instance of this
 * page.
 */
#include "game/home/settings/ui_new_set.h"

#include "engine/base/atomic_file.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/files/network_check_utility.h"
#include "game/core/files/path_utils.h"
#include "game/core/game_manager.h"
#include "game/core/host/native_bridge.h"
#include "game/core/local_language.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/home/settings/ui_set_tips.h"
#include "game/online/account/ui_data_clear_check.h"
#include "game/online/facebook/fb_manager.h"
#include "game/ui/messages/toast.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

/// A switch shows its "On" icon while it is on, its "Off" icon while it is off.
void ShowSwitch(const Node& button, bool on) {
  button.Find("On").SetActive(on);
  button.Find("Off").SetActive(!on);
}

}  // namespace

ZG_REGISTER(UINewSet)

void UINewSet::OnAwake() {
  OnClick(panelBtn, [this] { Close(); });
  OnClick(userIDBtn, [this] {
    // Copies the label's own text, so the clipboard gets exactly the id that OnBeginOpen put on
    // the screen.
    NativeBridge::CopyToClipboard(userIDText.Text());
    Toast::Instance().ShowMessage(LocalLanguage::Item(kCopied), 2.5F);
  });
  OnClick(musicBtn, [this] {
    // The page keeps no copy of this switch: it inverts what AudioManager reports, and SetSwitches
    // reads the result back from there.
    AudioManager::Instance().SetMusicSwitch(!AudioManager::Instance().MusicSwitch());
    SetSwitches();
  });
  OnClick(soundBtn, [this] {
    AudioManager::Instance().SetSoundSwitch(!AudioManager::Instance().SoundSwitch());
    SetSwitches();
  });
  OnClick(noticicationsBtn, [this] {
    isNotice = !isNotice;
    SetSwitches();
  });
  // Leads to the help page in its Support form, whose top button then opens the how-to-play page.
  // The false is only a placeholder, since UISetTips::OnBeginOpen sets isShow itself.
  OnClick(howToPlayBtn,
          [] { PageManager::Instance().OpenUI(UiName::UI_SETTIPS, UISetTipsData(SetTipsEnum::Support, false)); });
  OnClick(talkToUsBtn,
          [] { PageManager::Instance().OpenUI(UiName::UI_SETTIPS, UISetTipsData(SetTipsEnum::TalkToUs, false)); });
  OnClick(connectBtn, &UINewSet::OnClickConnect);
  OnClick(privacyPolicyBtn, [] { NativeBridge::OpenURL(ConfigData::PRIVACY_POLICY_URL_S()); });
  OnClick(termsBtn, &UINewSet::OnClickManageMyDataButton);
  OnClick(profileBtn, &UINewSet::OnClickProfilePicture);
  // Outside a debug build the version takes no touches and gets no handler, so the command page
  // cannot be reached from here.
  versionButton.SetTakesTouches(GameManager::IsDebug);
  if (GameManager::IsDebug) OnClick(versionButton, [] { PageManager::Instance().OpenUI(UiName::UI_Command_S); });
  // The deletion of the player's data is not offered here: the control stays hidden, but keeps its way in.
  dataClearBtn.SetActive(false);
  OnClick(dataClearBtn, [] {
    if (!CommonMethod::CheckNetWorkAvailableAndPopTips()) return;
    PageManager::Instance().OpenUI(UiName::UI_DATA_CLEAR_CHECK, UIDataClearCheckData{DataClearCheckType::check1});
  });
  EventDispatcher::AddEventListener(EventKey::E_RefreshHeadFrameIcon, this, [this] { RefreshHeadFrame(); });
}

// Values that may change while the page is closed are read again at each opening. SetConnectButton
// also releases a connect button that a successful login left locked.
void UINewSet::OnBeginOpen(bool /*isBack*/) {
  versionText.SetText(GameManager::VersionName());
  userIDText.SetText(NativeBridge::GetUserId());
  SetSwitches();
  SetConnectButton();
  // The label is set again when the Facebook picture arrives, as the login state may have changed
  // since the page opened.
  Listen(EventKey::E_FB_GET_FB_PIC, [this] { SetConnectButton(); });
  RefreshHeadFrame();
}

// The offer is skipped for a player who is signed in, has had it before, or is offline. Being
// offline does not set the flag, so a later close with a network can still make the offer.
void UINewSet::OnClosed() {
  if (UPlayerPrefs::GetBool(FbManager::kIsFbLoginKey, false) || UPlayerPrefs::GetBool(kAlreadyShowSyncUI, false) ||
      NetworkCheckUtility::NotReachable()) {
    return;
  }
  PageManager::Instance().AddOpenTask(UiName::UI_SYNC_USERBSASE_CONNECT_FB, {}, UiName::UI_HOME_PAGE_S);
  // Set as soon as the offer is queued, whatever the player answers, so that it comes only once.
  UPlayerPrefs::SetBool(kAlreadyShowSyncUI, true);
}

void UINewSet::SetSwitches() const {
  ShowSwitch(musicBtn, AudioManager::Instance().MusicSwitch());
  ShowSwitch(soundBtn, AudioManager::Instance().SoundSwitch());
  ShowSwitch(noticicationsBtn, isNotice);
}

void UINewSet::SetConnectButton() const {
  fbBtnText.SetText(LocalLanguage::Item(FbManager::Instance().IsFbLogin() ? kLoggedIn : kLoggedOut));
  // Undoes the lock that OnClickConnect sets before a login.
  connectBtn.SetInteractable(true);
}

void UINewSet::RefreshHeadFrame() const {
  const QString frame = DataManager::Instance().GetString(HeadFrameManager::kWornKey);
  // The template is looked up before the sprite is loaded, so a stored frame without one hides the
  // icon. For example, "3" needs "UI/Tournament/HeadFrame_3" and then loads frame 3.
  const bool shown = !frame.isEmpty() && Scene::HasTemplate("UI/Tournament/HeadFrame_" + frame);
  if (shown) headFrameIcon.SetSprite(CommonMethod::LoadHeadFrame(frame.toInt()));
  headFrameIcon.SetActive(shown);
}

void UINewSet::OnClickConnect() {
  if (!CommonMethod::CheckNetWorkAvailableAndPopTips()) return;
  FbManager& facebook = FbManager::Instance();
  if (facebook.IsFbLogin()) {
    facebook.LogOut();
    fbBtnText.SetText(LocalLanguage::Item(kLoggedOut));
    connectBtn.SetInteractable(true);
    return;
  }
  // Locked while the login runs, so a second tap cannot start another one. A failed login unlocks
  // it through SetConnectButton; a successful one closes the page, and the next opening unlocks
  // it.
  connectBtn.SetInteractable(false);
  facebook.Login(WhileAlive(this, [this](const std::optional<QString>& token) {
    // A missing token and an empty one both count as a failed login: the page stays open and the
    // label is set from the actual state.
    if (!token || token->isEmpty()) return SetConnectButton();
    Close();
    // This callback captures nothing of the page, because Close has already been called and the
    // picture may arrive after the page is gone.
    FbManager::Instance().GetFbPicture(120, 120, [](const std::optional<QByteArray>& png) {
      if (!png) return;
      AtomicFile::Write(PathUtils::GetSpecialPath({}, SpecialPathType::Persistent) + kFbPictureFile, *png);
    });
  }));
}

void UINewSet::OnClickManageMyDataButton() { NativeBridge::OpenURL(ConfigData::TERMS_OF_SERVICE_URL_S()); }

void UINewSet::OnClickProfilePicture() { PageManager::Instance().OpenUI(UiName::UI_INFO); }

QString UINewSet::MailBody(const QString& userId, const QString& brand, const QString& os, const QString& version,
                           const QString& language) {
  const QString rule(47, '-');
  // The seven empty entries become seven line breaks above the notice, which leaves the player
  // room to write before the block of device facts.
  const QStringList lines{"",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "",
                          "***Bitte löschen Sie die folgenden Informationen nicht.***",
                          rule,
                          "Benutzer-ID:" + userId,
                          "Gerät:" + brand,
                          "Betriebssystem:" + os,
                          "Version:" + version,
                          "Sprache:" + language,
                          rule,
                          "***Bitte löschen Sie die obigen Informationen nicht.***"};
  return lines.join('\n');
}

void UINewSet::OpenMail() {
  DataManager& data = DataManager::Instance();
  const QString version = GameManager::VersionName();
  NativeBridge::ComposeMail(
      ConfigData::AndroidMail(), "Zeil Grund_Andorid_" + version,
      MailBody(NativeBridge::GetUserId(), data.GetString(NativeBridge::kBrandKey), data.GetString(NativeBridge::kOsKey),
               version, data.GetString(NativeBridge::kLanguageKey)));
}

}  // namespace zg
