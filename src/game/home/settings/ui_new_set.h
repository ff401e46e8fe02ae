#pragma once

#include "engine/widgets/widgets.h"
#include "game/ui/page_base.h"

namespace zg {

/// The settings page "NewSet": version and user id, the music, sound and notification switches, the Facebook
/// connection, and the ways to help, the privacy page and the support mail. After its first close by a player who is
/// online and not signed in, it offers the cloud copy, once.
class UINewSet : public PageBase {
  Q_OBJECT
  ZG_OPTIONAL_PART(Button, panelBtn)
  ZG_OPTIONAL_PART(Button, musicBtn)
  ZG_OPTIONAL_PART(Button, soundBtn)
  ZG_OPTIONAL_PART(Button, noticicationsBtn)
  ZG_OPTIONAL_PART(Button, howToPlayBtn)
  ZG_OPTIONAL_PART(Button, dataClearBtn)
  ZG_OPTIONAL_PART(Button, talkToUsBtn)
  ZG_OPTIONAL_PART(Button, connectBtn)
  ZG_OPTIONAL_PART(Button, privacyPolicyBtn)
  ZG_OPTIONAL_PART(Button, termsBtn)
  ZG_OPTIONAL_PART(Button, userIDBtn)
  ZG_OPTIONAL_PART(Button, profileBtn)
  ZG_OPTIONAL_PART(Label, fbBtnText)
  ZG_OPTIONAL_PART(Label, versionText)
  ZG_OPTIONAL_PART(Button, versionButton)  ///< Around the version; it takes touches only in a debug build.
  ZG_OPTIONAL_PART(Label, userIDText)
  ZG_OPTIONAL_PART(Image, headFrameIcon)

 public:
  static constexpr auto kAlreadyShowSyncUI = "IsAlreadyShowSyncUI";
  static constexpr int kCopied = 70466;
  static constexpr int kLoggedIn = 70068;
  static constexpr int kLoggedOut = 70266;
  static constexpr auto kFbPictureFile = "/TourFbPic";

  /// The support mail, with the facts that help to answer it.
  static void OpenMail();
  /// The mail's body for that user id and these device facts.
  static QString MailBody(const QString& userId, const QString& brand, const QString& os, const QString& version,
                          const QString& language);

  void OnClickConnect();
  void OnClickManageMyDataButton();
  void OnClickProfilePicture();
  [[nodiscard]] bool IsNotice() const { return isNotice; }

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnClosed() override;

  void SetSwitches() const;
  void SetConnectButton() const;
  void RefreshHeadFrame() const;

  bool isNotice = false;
};

}  // namespace zg
