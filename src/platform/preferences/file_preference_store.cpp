#include "platform/preferences/file_preference_store.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "engine/base/clock.h"
#include "engine/base/engine_log.h"
#include "engine/base/json.h"

namespace zg {
namespace {

constexpr qint64 kRewriteAboveBytes = 512 << 10;

bool Fail(const QFileDevice& file) {
  EngineLog::Write(LogLevel::Error, "Preferences: " + file.fileName() + ": " + file.errorString());
  return false;
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(const QString& folder) : path_(folder + "/preferences.jsonl") {
  QDir().mkpath(folder);
  Load();
}

std::optional<PreferenceStore::Value> FilePreferenceStore::Get(const QString& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void FilePreferenceStore::Set(const QString& key, Value value) {
  if (Get(key) == value) return;
  values_[key] = std::move(value);
  unsaved_.insert(key);
}

void FilePreferenceStore::Delete(const QString& key) {
  if (values_.erase(key) > 0) unsaved_.insert(key);
}

void FilePreferenceStore::DeleteAll() {
  for (const auto& [key, value] : values_) unsaved_.insert(key);
  values_.clear();
  mustRewrite_ = true;  // A wipe must not leave the old values in earlier lines.
}

void FilePreferenceStore::Save() {
  if (unsaved_.empty() || unreadable_) return;
  const bool saved = mustRewrite_ || fileBytes_ > kRewriteAboveBytes ? Rewrite() : AppendChanges();
  mustRewrite_ = !saved;
  failing_ = !saved;
  if (saved) unsaved_.clear();
}

void FilePreferenceStore::Load() {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) {
    unreadable_ = file.exists();
    damaged_ = unreadable_;
    if (unreadable_) Fail(file);
    return;
  }
  fileBytes_ = file.size();
  bool damaged = false;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine();
    if (!line.endsWith('\n')) {
      mustRewrite_ = true;
      break;
    }
    if (!ApplyLine(line)) damaged = true;
  }
  if (!damaged) return;
  damaged_ = true;
  const QString copy = path_ + DeviceClock::UtcNow().toString("'.damaged-'yyyyMMdd-HHmmss");
  QFile::copy(path_, copy);
  EngineLog::Write(LogLevel::Error, "Preferences: unreadable lines skipped; the file is kept as " + copy);
  mustRewrite_ = true;
}

bool FilePreferenceStore::ApplyLine(const QByteArray& line) {
  const auto changes = ParseJson(QString::fromUtf8(line));
  if (!changes || !changes->is_object()) return false;
  for (const auto& [name, value] : changes->items()) {
    const QString key = QString::fromStdString(name);
    if (value.is_string()) {
      values_[key] = value.get<QString>();
    } else if (const auto number = AsInt(value)) {
      values_[key] = *number;
    } else {
      values_.erase(key);
    }
  }
  return true;
}

QByteArray FilePreferenceStore::MakeLine(const std::set<QString>& keys) const {
  Json line = Json::object();
  for (const QString& key : keys) {
    const auto value = Get(key);
    line[key.toStdString()] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
  }
  return DumpJson(line).toUtf8() + '\n';
}

bool FilePreferenceStore::AppendChanges() {
  const QByteArray line = MakeLine(unsaved_);
  QFile file(path_);
  if (!file.open(QIODevice::Append) || file.write(line) != line.size() || !file.flush()) return Fail(file);
  fileBytes_ += line.size();
  return true;
}

bool FilePreferenceStore::Rewrite() {
  std::set<QString> keys;
  for (const auto& [key, value] : values_) keys.insert(key);
  const QByteArray line = MakeLine(keys);
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly) || file.write(line) != line.size() || !file.commit()) return Fail(file);
  fileBytes_ = line.size();
  return true;
}

}  // namespace zg
