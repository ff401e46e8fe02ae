/*
 * Reads a patch file whole and records its digest in place of applying it.
 */
#include "platform/hot_patch/recording_patch_runtime.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "platform/journal.h"

namespace zg {

void RecordingPatchRuntime::Load(const QString& path) {
  QFile file(path);
  // Either cause throws before the Journal is written, so an entry means that the file could be
  // opened.
  if (failing_ || !file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot apply " + path.toStdString());
  const QString digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
  Journal::Write(kChannel, {{"file", QFileInfo(path).fileName()}, {"sha256", digest}});
}

}  // namespace zg
