#include "game/core/host/native_bridge.h"

#include <array>
#include <functional>
#include <utility>

#include "game/core/log.h"
#include "game/core/singleton.h"
#include "game/data/data_manager.h"
#include "game/ui/messages/toast.h"
#include "platform/host/android_host.h"
#include "platform/service.h"

namespace zg {
namespace {

constexpr auto kDeviceInfoLoadedKey = "IsDeviceInfoLoad";

/// What the bridge remembers. After a reload the host gives the same answers again.
struct BridgeState : Singleton<BridgeState> {
  QString userId;
  UserIDGroup group = UserIDGroup::U_None;
};

struct DeviceFacts {
  QString screenSize;
  QString appVersion;
  QString brand;
  QString model;
  QString country;
  QString language;
  QString userId;
  QString os;
};

AndroidHost& Host() { return Service<AndroidHost>::Get(); }

bool TryHost(const std::function<void(AndroidHost&)>& call) {
  try {
    call(Host());
    return true;
  } catch (const std::exception& exception) {
    Log::Error(exception.what());
    return false;
  }
}

// The player tapped for it and would otherwise see nothing happen. Before the first page there is a toast only on the
// launch screen's panels.
void TellPlayer(const QString& message) {
  if (Toast* toast = Toast::Existing()) toast->ShowMessage(message);
}

// After a failure, as much as had been read, and not complete.
std::pair<DeviceFacts, bool> SetAndroidDeviceInfo() {
  DeviceFacts facts;
  const bool complete = TryHost([&facts](AndroidHost& host) {
    const int height = host.GetDeviceHeight();
    facts.screenSize = Format("{0}x{1}", height, host.GetDeviceWidth());
    facts.appVersion = host.GetVersion();
    facts.brand = host.GetPhoneBrand();
    facts.model = host.GetPhoneModel();
    facts.country = host.GetCountry();
    facts.language = host.GetSystemLanguage();
    facts.userId = host.GetAndroidId();
    facts.os = host.GetBuildVersion();
  });
  return {facts, complete};
}

// Facts read only in part are kept but not marked as read, so that a later start with a working host reads them
// again instead of keeping them empty for ever.
void SaveNativeData(const DeviceFacts& facts, bool complete) {
  DataManager& data = DataManager::Instance();
  data.LocalSQLite3Operate().Transaction([&] {
    if (complete) data.SetBool(kDeviceInfoLoadedKey, true);
    data.SetString(NativeBridge::kUserIdKey, facts.userId);
    data.SetString("ScreenSize", facts.screenSize);
    data.SetString("AppVersion", facts.appVersion);
    data.SetString(NativeBridge::kBrandKey, facts.brand);
    data.SetString(NativeBridge::kModelKey, facts.model);
    data.SetString(NativeBridge::kOsKey, facts.os);
    data.SetString(NativeBridge::kCountryKey, facts.country);
    data.SetString(NativeBridge::kLanguageKey, facts.language);
    return true;
  });
}

NativeBridge::Parameters WithoutEmptyValues(NativeBridge::Parameters parameters) {
  for (auto& [key, value] : parameters) {
    if (value.isEmpty()) value = "unknown";
  }
  return parameters;
}

}  // namespace

QString UserIDGroupName(UserIDGroup group) {
  static constexpr std::array kNames = {"U_None", "U_A", "U_B"};
  return kNames.at(static_cast<std::size_t>(group));
}

void NativeBridge::Init() { GetNativeInfo(); }

void NativeBridge::GetNativeInfo() {
  if (DataManager::Instance().GetBool(kDeviceInfoLoadedKey, false)) return;
  const auto [facts, complete] = SetAndroidDeviceInfo();
  SaveNativeData(facts, complete);
}

QString NativeBridge::GetUserId() {
  QString& userId = BridgeState::Instance().userId;
  if (userId.isEmpty()) TryHost([&userId](AndroidHost& host) { userId = host.GetAndroidId(); });
  return userId;
}

UserIDGroup NativeBridge::GetUserIDGroup() {
  UserIDGroup& group = BridgeState::Instance().group;
  if (group == UserIDGroup::U_None) {
    const QString id = GetUserId();
    group = !id.isEmpty() && id.front() >= u'/' && id.front() <= u'8' ? UserIDGroup::U_B : UserIDGroup::U_A;
  }
  return group;
}

void NativeBridge::SetUserIDGroup(UserIDGroup group) { BridgeState::Instance().group = group; }

QString NativeBridge::GetAdId() {
  QString id;
  TryHost([&id](AndroidHost& host) { id = host.GetAndroidGaid(); });
  return id;
}

QString NativeBridge::GetAndroidID() { return Host().GetAndroidId(); }

QString NativeBridge::GetImeiData() { return Host().GetImeiData(); }

void NativeBridge::SendNotification(double delaySeconds, int id, const QString& title, const QString& content,
                                    NotifyID type) {
  static constexpr std::array kTypeNames = {"unknown", "answer", "normal"};
  TryHost([&](AndroidHost& host) {
    host.SendNotification({.delaySeconds = static_cast<qint64>(delaySeconds),
                           .id = id,
                           .title = title,
                           .content = content,
                           .type = kTypeNames.at(static_cast<std::size_t>(type))});
  });
}

QString NativeBridge::ConvertParameters(const Parameters& parameters) {
  QString text = "{\n";
  bool first = true;
  for (const auto& [key, value] : parameters) {
    if (!first) text += ',';
    first = false;
    SerializeString(text, key);
    text += ':';
    SerializeString(text, value);
  }
  return text + "}\n";
}

void NativeBridge::SerializeString(QString& builder, const QString& value) {
  builder += '"';
  for (const QChar letter : value) {
    switch (letter.unicode()) {
      case '\b':
        builder += "\\b";
        break;
      case '\t':
        builder += "\\t";
        break;
      case '\n':
        builder += "\\n";
        break;
      case '\f':
        builder += "\\f";
        break;
      case '\r':
        builder += "\\r";
        break;
      case '"':
        builder += "\\\"";
        break;
      case '\\':
        builder += "\\\\";
        break;
      default:
        if (letter.unicode() >= 32 && letter.unicode() <= 126) {
          builder += letter;
        } else {
          builder += "\\u" + QString::number(letter.unicode(), 16).rightJustified(4, '0');
        }
    }
  }
  builder += '"';
}

void NativeBridge::SendNotificationReCall(double /*delaySeconds*/, int /*id*/, const QString& /*title*/,
                                          const QString& /*content*/) {
  Log::Error("Android is not support ReCall user");
}

void NativeBridge::Android_LogEventWithParameters(const QString& name) { Host().LogEvent({.name = name}); }

void NativeBridge::Android_LogEventWithParameters(const QString& name, const Parameters& parameters) {
  Host().LogEvent({.name = name, .parameters = WithoutEmptyValues(parameters)});
}

void NativeBridge::Android_LogEventWithParametersToPlatform(const QString& name, int platform) {
  Host().LogEvent({.name = name, .platform = platform});
}

void NativeBridge::Android_LogEventWithParametersToPlatform(const QString& name, int platform,
                                                            const Parameters& parameters) {
  Host().LogEvent({.name = name, .platform = platform, .parameters = WithoutEmptyValues(parameters)});
}

void NativeBridge::Android_LogEventToFirebase(const QString& name, const QString& jsonData) {
  Host().LogEventFirebaseAnalytics(name, jsonData);
}

void NativeBridge::OpenURL(const QString& url) {
  if (!TryHost([&](AndroidHost& host) { host.OpenUrl(url); })) TellPlayer(NativeBridge::kLinkFailed);
}

void NativeBridge::ComposeMail(const QString& address, const QString& subject, const QString& body) {
  if (!TryHost([&](AndroidHost& host) { host.ComposeMail(address, subject, body); }))
    TellPlayer(NativeBridge::kMailFailed);
}

void NativeBridge::CopyToClipboard(const QString& text) {
  TryHost([&](AndroidHost& host) { host.SetClipboard(text); });
}

}  // namespace zg
