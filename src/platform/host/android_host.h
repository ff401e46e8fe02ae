#pragma once

#include <QString>
#include <QtGlobal>
#include <map>
#include <optional>

namespace zg {

/// The phone application around the game. Any call may throw a `std::exception`.
class AndroidHost {
 public:
  struct Notification {
    qint64 delaySeconds = 0;
    int id = 0;
    QString title;
    QString content;
    QString type;
  };

  using EventParameters = std::map<QString, QString>;

  struct Event {
    QString name;
    std::optional<int> platform;  ///< A mask of the receiving services; none for the host's own choice.
    std::optional<EventParameters> parameters;
  };

  virtual ~AndroidHost() = default;

  virtual int GetDeviceHeight() = 0;
  virtual int GetDeviceWidth() = 0;
  virtual QString GetVersion() = 0;
  virtual QString GetPhoneBrand() = 0;
  virtual QString GetPhoneModel() = 0;
  virtual QString GetCountry() = 0;
  /// Its English name, such as "German".
  virtual QString GetSystemLanguage() = 0;
  virtual QString GetBuildVersion() = 0;
  virtual QString GetAndroidId() = 0;
  virtual QString GetImeiData() = 0;
  /// The advertising id.
  virtual QString GetAndroidGaid() = 0;

  virtual void SendNotification(const Notification& notification) = 0;
  virtual void LogEvent(const Event& event) = 0;
  virtual void LogEventFirebaseAnalytics(const QString& name, const QString& json) = 0;

  virtual void OpenUrl(const QString& url) = 0;
  virtual void ComposeMail(const QString& address, const QString& subject, const QString& body) = 0;
  virtual void SetClipboard(const QString& text) = 0;
};

}  // namespace zg
