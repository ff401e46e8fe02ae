#include "platform/preferences/file_preference_store.h"

#include <QDir>
#include <QFile>

#include "engine/base/atomic_file.h"
#include "engine/base/clock.h"
#include "engine/base/engine_log.h"
#include "engine/base/json.h"

namespace zg {
namespace {

constexpr qint64 kRewriteAboveBytes = 512 << 10;
// What one line may hold, so that a foreign or damaged file costs no more than reading it. The game's largest values
// (a full board's mid-level save, cached records) take some kilobytes, all its keys together tens of them; the lines
// that the store writes stay below this, however many keys there are.
constexpr qint64 kMaxLineBytes = 4 << 20;
constexpr qint64 kSkipBytes = 64 << 10;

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
  if (const auto* text = std::get_if<QString>(&value); text && text->size() > kMaxLineBytes / 8) {
    // Even as one line of its own it might not be read back, which would take other keys with it.
    EngineLog::Write(LogLevel::Error,
                     QString("Preferences: %1 is too long to keep (%2 letters)").arg(key).arg(text->size()));
    return;
  }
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
  // A failed append is undone and made up for by a rewrite, which tells of the trouble if it fails too.
  const bool saved = (!mustRewrite_ && fileBytes_ <= kRewriteAboveBytes && AppendChanges()) || Rewrite();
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
    const QByteArray line = file.readLine(kMaxLineBytes + 1);
    if (line.endsWith('\n')) {
      if (!ApplyLine(line)) damaged = true;
    } else if (file.atEnd()) {
      mustRewrite_ = true;  // cut short by a kill
    } else {
      damaged = true;  // too long for a line of ours: skipped to its end
      while (!file.atEnd() && !file.readLine(kSkipBytes).endsWith('\n')) {
      }
    }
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

QByteArray FilePreferenceStore::MakeLines(const std::set<QString>& keys) const {
  QByteArray lines;
  QByteArray line;
  for (const QString& key : keys) {
    const auto value = Get(key);
    Json member = Json::object();
    member[key.toStdString()] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
    const QByteArray text = DumpJson(member).toUtf8();
    const QByteArrayView inner = QByteArrayView(text).sliced(1, text.size() - 2);
    if (!line.isEmpty() && line.size() + inner.size() + 3 > kMaxLineBytes) {
      lines += '{' + line + "}\n";
      line.clear();
    }
    if (!line.isEmpty()) line += ',';
    line += inner;
  }
  return lines + '{' + line + "}\n";
}

bool FilePreferenceStore::AppendChanges() {
  const QByteArray line = MakeLines(unsaved_);
  QFile file(path_);
  if (!file.open(QIODevice::Append | QIODevice::Unbuffered)) return false;
  if (file.write(line) != line.size() || !file.flush()) {
    file.resize(fileBytes_);  // what made it to the file of the line
    return false;
  }
  fileBytes_ += line.size();
  return true;
}

bool FilePreferenceStore::Rewrite() {
  std::set<QString> keys;
  for (const auto& [key, value] : values_) keys.insert(key);
  const QByteArray line = MakeLines(keys);
  if (!AtomicFile::Write(path_, line).isEmpty()) return false;
  fileBytes_ = line.size();
  return true;
}

}  // namespace zg
