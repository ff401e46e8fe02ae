/*
 * Turns SDK calls into Journal entries, events under one channel and other calls under a second.
 * Note is where the failure switch acts, so methods that note first throw before they change any
 * state. Attribution texts are kept per channel, and the listener hears of one only when it
 * differs from the text before.
 */
#include "platform/data_sdk/journal_data_sdk.h"

#include <QSysInfo>
#include <array>
#include <stdexcept>

#include "platform/journal.h"

namespace zg {

void JournalDataSdk::Note(const char* channel, const Json& entry) const {
  if (failing_) throw std::runtime_error("The data SDK does not answer");
  Journal::Write(channel, entry);
}

void JournalDataSdk::NoteCall(const char* call, const Json& value) const {
  Note(kCalls, {{"call", call}, {"value", value}});
}

void JournalDataSdk::Init(const Launch& launch) {
  NoteCall("init", {{"libraryVersion", launch.libraryVersion},
                    {"engineVersion", launch.engineVersion},
                    {"isDebug", launch.isDebug}});
  launch_ = launch;
}

void JournalDataSdk::TrackEvent(const QString& action, const QString& json, const QString& channelsJson) {
  Note(kEvents, {{"action", action}, {"json", json}, {"channels", channelsJson}});
}

void JournalDataSdk::GetDeviceInfo(std::function<void(const QString&)> done) {
  // Answers before returning, on the caller's thread, and bypasses Note, so it works even while
  // failing is set.
  done(DumpJson({{"os", QSysInfo::prettyProductName()}, {"model", QSysInfo::currentCpuArchitecture()}}));
}

void JournalDataSdk::SendAttributeData(const QString& channel, const Json& attribution) {
  NoteCall("sendAttributeData", {{"channel", channel}, {"attribution", attribution}});
  const QString text = DumpJson(attribution);
  // The exchange stores the new text and yields the old one, so sending the same attribution twice
  // calls the listener once.
  const bool changed = std::exchange(attributions_[channel], text) != text;
  if (changed && listener_.onAttributionChanged) listener_.onAttributionChanged(channel, text);
}

void JournalDataSdk::SetUserIsAgreePrivacyPolicy(bool agrees) {
  NoteCall("setUserIsAgreePrivacyPolicy", agrees);
  agrees_ = agrees;
}

void JournalDataSdk::ChangeProfile(ProfileChange change, const QString& json) {
  constexpr std::array kNames{"sensorsProfileSet", "sensorsProfileSetOnce", "sensorsProfileIncrementNumber"};
  // The names must follow the order of the enum: IncrementNumber is 2 and picks the third.
  NoteCall(kNames.at(static_cast<std::size_t>(change)), json);
}

}  // namespace zg
