// Downloaded resource archives: damaged, huge or aimed outside their folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fuzz/fuzz_input.h"
#include "game/core/files/zip_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zg::fuzz::Input input(data, size);
  // Each run has a new folder, removed at its end, so leftovers of one input cannot be blamed on
  // the next.
  const QTemporaryDir root;
  // One "../" in an entry's name would lead to a/b and three to the root, the two folders listed
  // below.
  const QString target = root.filePath("a/b/target");
  QDir().mkpath(target);
  QFile file(root.filePath("download.zip"));
  if (!file.open(QIODevice::WriteOnly) || file.write(input.Bytes()) != input.Bytes().size()) return 0;
  // Closing flushes the bytes to disk before Unzip is given the file's name.
  file.close();

  (void)zg::ZipUtil::Unzip(file.fileName(), target);
  // Nothing may land beside the target folder.
  const QStringList around = QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  const QStringList aboveTarget = QDir(root.filePath("a/b")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  if (around != QStringList{"a", "download.zip"} || aboveTarget != QStringList{"target"}) {
    zg::fuzz::Fail("an archive wrote outside its folder");
  }
  return 0;
}
