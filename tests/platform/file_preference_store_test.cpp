#include "platform/preferences/file_preference_store.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QTemporaryDir>

namespace zg {
namespace {

using Value = PreferenceStore::Value;

class FilePreferenceStoreTest : public testing::Test {
 protected:
  [[nodiscard]] std::optional<Value> Stored(const QString& key) const {
    return FilePreferenceStore(dir.path()).Get(key);
  }

  [[nodiscard]] QByteArray FileBytes() const {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }
  void SetFileBytes(const QByteArray& bytes) const {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
  }

  QTemporaryDir dir;
  QString path = dir.filePath("preferences.jsonl");
  FilePreferenceStore store{dir.path()};
};

TEST_F(FilePreferenceStoreTest, ChangesLastFromTheSaveOn) {
  store.Set("number", -7);
  store.Set("digits", QString("7"));
  store.Set("Größe\n", QString("a\n\"b\""));
  EXPECT_EQ(Stored("number"), std::nullopt);
  store.Save();
  EXPECT_EQ(Stored("number"), Value(-7));
  EXPECT_EQ(Stored("digits"), Value(QString("7")));
  EXPECT_EQ(Stored("Größe\n"), Value(QString("a\n\"b\"")));

  store.Delete("number");
  store.Save();
  EXPECT_EQ(Stored("number"), std::nullopt);

  store.DeleteAll();
  store.Save();
  EXPECT_EQ(FileBytes(), "{}\n");
}

TEST_F(FilePreferenceStoreTest, ASaveCutOffAtAnyByteIsDroppedWholeAndLaterSavesHold) {
  store.Set("a", 1);
  store.Save();
  const qsizetype firstSave = FileBytes().size();
  store.Set("a", 22);
  store.Set("b", QString("ä"));
  store.Save();
  const QByteArray whole = FileBytes();

  for (qsizetype size = firstSave; size < whole.size(); ++size) {
    SetFileBytes(whole.left(size));
    FilePreferenceStore survivor(dir.path());
    survivor.Set("c", 3);
    survivor.Save();
    EXPECT_EQ(Stored("a"), Value(1)) << size;
    EXPECT_EQ(Stored("b"), std::nullopt) << size;
    EXPECT_EQ(Stored("c"), Value(3)) << size;
  }
}

TEST_F(FilePreferenceStoreTest, ADamagedFileGivesWhatIsReadableAndIsKept) {
  SetFileBytes("{\"a\":1}\n\x01garbage\n{\"b\":2}\n");
  EXPECT_EQ(Stored("a"), Value(1));
  EXPECT_EQ(Stored("b"), Value(2));
  EXPECT_THAT(QDir(dir.path()).entryList({"*.damaged-*"}), testing::Not(testing::IsEmpty()));
}

TEST_F(FilePreferenceStoreTest, TheFileDoesNotGrowForever) {
  store.Set("early", 1);
  for (int i = 0; i < 40; ++i) {
    store.Set("large", QString(50'000, QChar('A' + i)));
    store.Save();
  }
  EXPECT_LT(FileBytes().size(), 600'000);
  EXPECT_EQ(Stored("early"), Value(1));
  EXPECT_EQ(Stored("large"), store.Get("large"));
}

TEST_F(FilePreferenceStoreTest, AFailedSaveIsMadeUpFor) {
  QDir().mkdir(path);
  store.Set("a", 1);
  store.Save();
  QDir().rmdir(path);
  store.Save();
  EXPECT_EQ(Stored("a"), Value(1));
}

}  // namespace
}  // namespace zg
