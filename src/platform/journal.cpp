/*
 * Keeps entries as one JSON object per line in the data folder, and reads them back by channel
 * from the current file and one older one.
 */
#include "platform/journal.h"

#include <QFile>
#include <QFileInfo>

#include "engine/base/clock.h"
#include "engine/base/engine_log.h"
#include "engine/base/environment.h"

namespace zg {
namespace {

QString OlderPath() { return Journal::Path() + ".1"; }

}  // namespace

QString Journal::Path() { return Environment::DataDir() + "/journal.jsonl"; }

void Journal::Write(const QString& channel, const Json& entry) {
  // The check precedes the write, so a file can exceed the limit by its last entry.
  if (QFileInfo(Path()).size() >= kMaxBytes) {
    // QFile::rename does not overwrite, so the older file must go first.
    QFile::remove(OlderPath());
    QFile::rename(Path(), OlderPath());
  }
  const Json line = {{"time", DeviceClock::UtcNow().toString(Qt::ISODate)}, {"channel", channel}, {"entry", entry}};
  QFile file(Path());
  if (!file.open(QIODevice::Append) || file.write(DumpJson(line).toUtf8() + '\n') < 0) {
    EngineLog::Write(LogLevel::Error, "Cannot write " + Path() + ": " + file.errorString());
  }
}

std::vector<Json> Journal::Read(const QString& channel) {
  std::vector<Json> entries;
  // Older entries come first, which keeps the order of writing.
  for (const QString& path : {OlderPath(), Path()}) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    while (!file.atEnd()) {
      const auto line = ParseJson(QString::fromUtf8(file.readLine()));
      // Lines that do not parse are skipped.
      if (line && JsonText(*line, "channel") == channel) entries.push_back(JsonMember(*line, "entry"));
    }
  }
  return entries;
}

}  // namespace zg
