#pragma once

#include <QString>
#include <exception>
#include <map>

namespace zg {

/// The device's A/B group.
enum class UserIDGroup { U_None, U_A, U_B };

/// Such as "U_A", as the reports carry it.
QString UserIDGroupName(UserIDGroup group);

/// The kind of a local notification.
enum class NotifyID { Unknown, Answer, Normal };

/// The one place where the game talks to the phone application around it. Unless a function says otherwise, a failure
/// of the host is logged and gives an empty result.
class NativeBridge {
 public:
  using Parameters = std::map<QString, QString>;

  /// What the player is told when a link or a mail cannot open. The launch screen's links come before the texts.
  static constexpr auto kLinkFailed = "Der Link lässt sich auf diesem Gerät nicht öffnen.";
  static constexpr auto kMailFailed =
      "Die Mail lässt sich auf diesem Gerät nicht öffnen: Es ist kein Mailprogramm eingerichtet.";

  /// The state of `GetAuthAdTraceState` in which tracking needs no prompt.
  static constexpr int kTrackingAuthorised = 3;

  /// The key-value keys under which the device's facts are kept.
  static constexpr auto kUserIdKey = "User_ID";
  static constexpr auto kBrandKey = "DeviceBrand";
  static constexpr auto kModelKey = "DeviceModel";
  static constexpr auto kOsKey = "DeviceOS";
  static constexpr auto kCountryKey = "UserCountry";
  static constexpr auto kLanguageKey = "UserLanguage";

  /// Reads the device's facts once into the player's database, which it needs.
  static void Init();

  static QString GetUserId();
  static UserIDGroup GetUserIDGroup();
  static void SetUserIDGroup(UserIDGroup group);
  static QString GetAdId();

  /// The host's raw answers. A failure reaches the caller.
  static QString GetAndroidID();
  static QString GetImeiData();

  /// The delay is cut to whole seconds.
  static void SendNotification(double delaySeconds, int id, const QString& title, const QString& content,
                               NotifyID type);

  /// Hand an event to the host's analytics; an empty value arrives as "unknown". A failure reaches the caller.
  static void Android_LogEventWithParameters(const QString& name);
  static void Android_LogEventWithParameters(const QString& name, const Parameters& parameters);
  static void Android_LogEventWithParametersToPlatform(const QString& name, int platform);
  static void Android_LogEventWithParametersToPlatform(const QString& name, int platform, const Parameters& parameters);
  static void Android_LogEventToFirebase(const QString& name, const QString& jsonData);

  /// A link or mail that cannot open is logged and told to the player in a toast.
  static void OpenURL(const QString& url);
  static void ComposeMail(const QString& address, const QString& subject, const QString& body);
  static void CopyToClipboard(const QString& text);

  /// What features ask of every platform, and Android has no use or no means for.
  static int GetAuthAdTraceState() { return kTrackingAuthorised; }
  static QString GetIDFA(bool /*needCache*/ = false) { return {}; }
  static QString GetIDFACache() { return {}; }
  static QString GetIDFV() { return {}; }
  static void SaveIDFA(const QString& /*idfa*/) {}
  static void RequireATTAuthInNativeSetting() {}
  static void CancelNotification(int /*id*/) {}
  static void ShakeSlight() {}
  static void SendNotificationReCall(double delaySeconds, int id, const QString& title, const QString& content);
  static void SetIOSDeviceInfo() {}
  static void LogEvent(const QString& /*name*/) {}
  static void LogEventWithParameters(const QString& /*name*/, const Parameters& /*parameters*/) {}
  static void LogEvent_fabric(const QString& /*name*/) {}
  static void LogEventWithParameters_fabric(const QString& /*name*/, const Parameters& /*parameters*/) {}
  static void LogEventWithParameters_firebase(const QString& /*name*/, const Parameters& /*parameters*/) {}
  static void LogEventWithParameters_firebase(const QString& /*name*/, const QString& /*json*/) {}
  static void LogEventWithParameters_wordServer(const QString& /*name*/, const Parameters& /*parameters*/) {}
  static void LogEventWithParameters_AF(const QString& /*name*/, const Parameters& /*parameters*/) {}
  static void LogException(const std::exception& /*exception*/) {}
  static void FbLogPurchase(double /*amount*/, const QString& /*currency*/) {}

  /// The game runs in the phone application on every platform of this edition.
  static bool IsAndroidPlayer() { return true; }
  static bool IsIPhonePlayer() { return false; }

  /// The map as JSON: a brace and a line feed, the quoted pairs joined by commas, a brace and a line feed.
  static QString ConvertParameters(const Parameters& parameters);
  /// Appends `value` in double quotes, with the control characters, quotes, backslashes and every character beyond
  /// ASCII escaped.
  static void SerializeString(QString& builder, const QString& value);

 private:
  static void GetNativeInfo();
};

}  // namespace zg
