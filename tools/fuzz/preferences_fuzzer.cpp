// The preference file as a kill, a full disk or a foreign hand may leave it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fuzz/fuzz_input.h"
#include "platform/preferences/file_preference_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zg::fuzz::Input input(data, size);
  static const QTemporaryDir folder;
  for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) QFile::remove(folder.filePath(name));
  QFile file(folder.filePath("preferences.jsonl"));
  if (!file.open(QIODevice::WriteOnly) || file.write(input.Bytes()) != input.Bytes().size()) return 0;
  file.close();

  std::map<QString, std::optional<zg::PreferenceStore::Value>> seen;
  {
    zg::FilePreferenceStore store(folder.path());
    for (const QString key : {"a", "b", "Level", ""}) seen[key] = store.Get(key);
    // Whatever was readable must survive the next save and load.
    store.Set("written", zg::PreferenceStore::Value(QStringLiteral("after")));
    store.Save();
  }
  zg::FilePreferenceStore again(folder.path());
  for (const auto& [key, value] : seen) {
    if (again.Get(key) != value) zg::fuzz::Fail("a readable preference was lost by a save");
  }
  if (again.Get("written") != zg::PreferenceStore::Value(QStringLiteral("after"))) zg::fuzz::Fail("a save was lost");
  return 0;
}
