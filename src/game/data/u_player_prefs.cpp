/*
 * Maps typed values onto a preference store that is used here for ints and text only. Bools go in
 * as 0 or 1; longs, floats, doubles, dates and JSON go in as text, so their accessors end in the
 * int and text ones. The file readers are separate from the store and work on the data folder.
 */
#include "game/data/u_player_prefs.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <array>
#include <charconv>

#include "engine/base/environment.h"
#include "platform/preferences/preference_store.h"
#include "platform/service.h"

namespace zg {
namespace {

PreferenceStore& Store() { return Service<PreferenceStore>::Get(); }

template <class T>
T Read(const QString& key, T fallback) {
  // The fallback serves a missing key only. With text stored under a key, an int read with
  // fallback 7 gives 0.
  const auto value = Store().Get(key);
  if (!value) return fallback;
  const T* held = std::get_if<T>(&*value);
  return held ? *held : T();
}

}  // namespace

bool UPlayerPrefs::HasKey(const QString& key) { return Store().Get(key).has_value(); }

void UPlayerPrefs::DeleteKey(const QString& key) { Store().Delete(key); }

void UPlayerPrefs::DeleteAll() { Store().DeleteAll(); }

void UPlayerPrefs::Save() { Store().Save(); }

int UPlayerPrefs::GetInt(const QString& key, int fallback) { return Read(key, fallback); }

void UPlayerPrefs::SetInt(const QString& key, int value) {
  Store().Set(key, value);
  Save();
}

// Only 1 counts as true: a stored 2 reads as false even when the fallback is true.
bool UPlayerPrefs::GetBool(const QString& key, bool fallback) { return GetInt(key, fallback ? 1 : 0) == 1; }

void UPlayerPrefs::SetBool(const QString& key, bool value) {
  SetInt(key, value ? 1 : 0);
  Save();
}

QString UPlayerPrefs::GetString(const QString& key, const QString& fallback) { return Read(key, fallback); }

void UPlayerPrefs::SetString(const QString& key, const QString& value) {
  Store().Set(key, value);
  Save();
}

qint64 UPlayerPrefs::GetLong(const QString& key, qint64 fallback) {
  // Presence is tested first, since the text alone cannot tell a missing key from one whose text
  // gives 0.
  return HasKey(key) ? GetString(key).toLongLong() : fallback;
}

void UPlayerPrefs::SetLong(const QString& key, qint64 value) {
  SetString(key, QString::number(value));
  Save();
}

float UPlayerPrefs::GetFloat(const QString& key, float fallback) {
  return static_cast<float>(GetDouble(key, fallback));
}

// The float's own shortest text: 1/3f is "0.33333334", not the digits of the double that it widens to.
void UPlayerPrefs::SetFloat(const QString& key, float value) {
  // The shortest text of any float fits in 32 characters, so the conversion cannot run out of
  // room.
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  SetString(key, QString::fromLatin1(text.data(), written.ptr - text.data()));
  Save();
}

double UPlayerPrefs::GetDouble(const QString& key, double fallback) {
  return HasKey(key) ? StringToDouble(GetString(key)) : fallback;
}

// The new value waits for a call to `Save` or for the next setter that saves.
void UPlayerPrefs::SetDouble(const QString& key, double value) { Store().Set(key, DoubleToString(value)); }

void UPlayerPrefs::SetDate(const QString& key, const QDateTime& date) {
  // The text carries no time zone: it is the date's own clock reading, and a reader has to know
  // which zone was meant.
  if (!key.isEmpty()) SetString(key, date.toString("MM/dd/yyyy HH:mm:ss"));
}

void UPlayerPrefs::SetObject(const QString& key, const Json& object) {
  if (!key.isEmpty()) SetString(key, object.is_null() ? QString() : DumpJson(object));
}

QString UPlayerPrefs::savepath() { return Environment::DataDir() + '/'; }

bool UPlayerPrefs::HasFile(const QString& name) { return QFileInfo(savepath() + name).isFile(); }

std::optional<QString> UPlayerPrefs::LoadFile(const QString& name) {
  const std::optional<QByteArray> bytes = LoadFileByBytes(name);
  if (!bytes) return std::nullopt;
  return QString::fromUtf8(*bytes);
}

std::optional<QByteArray> UPlayerPrefs::LoadFileByBytes(const QString& name) {
  QFile file(savepath() + name);
  // Only a failed open gives nothing; an empty file gives empty bytes.
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

Json UPlayerPrefs::GetObject(const QString& key) { return ParseJson(GetString(key)).value_or(Json()); }

QString UPlayerPrefs::DoubleToString(double value) {
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

double UPlayerPrefs::StringToDouble(const QString& text) { return text.toDouble(); }

}  // namespace zg
