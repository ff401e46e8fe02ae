#pragma once

#include "platform/host/android_host.h"

class QUrl;

namespace zg {

/// Plays the phone on a desktop. Each data folder is a device of its own.
///
/// Everything that it is handed goes to the Journal, under the channels below. Links, mail and the clipboard also reach
/// the desktop, unless the game runs headless.
class DesktopHost final : public AndroidHost {
 public:
  static constexpr auto kNotifications = "notification";  ///< delaySeconds, id, title, content, type
  static constexpr auto kEvents = "event";                ///< name, and platform and parameters when given
  static constexpr auto kFirebaseEvents = "firebase";     ///< name, json
  static constexpr auto kLinks = "link";                  ///< url
  static constexpr auto kMails = "mail";                  ///< address, subject, body
  static constexpr auto kClipboard = "clipboard";         ///< text

  /// The file of the data folder that holds the device id. It is made when the id is first asked for.
  static constexpr auto kDeviceIdFile = "device-id";

  /// For tests: while set, every call throws.
  void SetFailing(bool failing) { failing_ = failing; }
  /// For tests: while set, the desktop has no program for links and mail, as one without a browser.
  void SetWithoutPrograms(bool withoutPrograms) { withoutPrograms_ = withoutPrograms; }

  int GetDeviceHeight() override;
  int GetDeviceWidth() override;
  QString GetVersion() override;
  QString GetPhoneBrand() override;
  QString GetPhoneModel() override;
  QString GetCountry() override;
  QString GetSystemLanguage() override;
  QString GetBuildVersion() override;
  QString GetAndroidId() override;
  QString GetImeiData() override;
  QString GetAndroidGaid() override;

  void SendNotification(const Notification& notification) override;
  void LogEvent(const Event& event) override;
  void LogEventFirebaseAnalytics(const QString& name, const QString& json) override;

  /// Opens http and https only.
  void OpenUrl(const QString& url) override;
  void ComposeMail(const QString& address, const QString& subject, const QString& body) override;
  void SetClipboard(const QString& text) override;

  /// How long a link's opener may take to say whether it found a program.
  static constexpr int kOpenerWaitMs = 1000;
  /// Hands url to the desktop's opener program and tells whether it took it: false when the opener cannot start or
  /// ends with a failure within kOpenerWaitMs.
  static bool OpenWith(const QString& opener, const QUrl& url);

 private:
  void CheckAnswering() const;
  template <class Value>
  Value Answer(Value value) const {
    CheckAnswering();
    return value;
  }

  bool failing_ = false;
  bool withoutPrograms_ = false;
};

}  // namespace zg
