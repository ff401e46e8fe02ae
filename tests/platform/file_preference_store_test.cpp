/*
 * Exercises the preference store through its file, which holds one JSON object per line. Changes
 * go into the fixture's store and reach the disk at Save; a second store opened on the same folder
 * then shows what a later start would read. Other tests write the file's bytes themselves, or take
 * away the room to save, to check what survives.
 */
#include "platform/preferences/file_preference_store.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QTemporaryDir>

#include "support/full_disk.h"

namespace zg {
namespace {

using Value = PreferenceStore::Value;

class FilePreferenceStoreTest : public testing::Test {
 protected:
  // Loads a new store for each call, so changes that the fixture's store has not saved stay
  // invisible here.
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

  // The order matters: path and store are initialized from dir, and the folder is removed only
  // after the store is gone.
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

  // Cuts the second save at each length, from none of it to all but its final newline. Even then a
  // falls back to 1 and b is absent, never one without the other. The survivor's own save must
  // stay readable although it follows a torn line.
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
  // Loading alone must set the damaged copy aside; nothing here calls Save.
  EXPECT_THAT(QDir(dir.path()).entryList({"*.damaged-*"}), testing::Not(testing::IsEmpty()));
}

TEST_F(FilePreferenceStoreTest, TheFileDoesNotGrowForever) {
  store.Set("early", 1);
  // Appending alone would come to over 2,000,000 bytes (40 times 50,000), so the file has to be
  // rewritten on the way, and each rewrite must carry early along, which is set just once.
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
  // No Set comes in between, so the store must still remember the change that the directory in the
  // file's place kept it from writing.
  store.Save();
  EXPECT_EQ(Stored("a"), Value(1));
}

TEST_F(FilePreferenceStoreTest, AFullDiskLeavesTheFileAsItWasAndTheChangesForLater) {
  store.Set("kept", 1);
  store.Save();
  const QByteArray before = FileBytes();
  {
    const test::FullDisk full(before.size() + 3);  // room for part of an appended line, and not for a rewrite
    store.Set("later", QString(200, 'x'));
    store.Save();
    EXPECT_TRUE(store.IsFailingToSave());
    // Whatever part of the line did fit must be taken back, or the file would end in a torn line.
    EXPECT_EQ(FileBytes(), before);
    store.Set("later", QString(300, 'y'));
    store.Save();
    EXPECT_EQ(FileBytes(), before);
  }
  EXPECT_THAT(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), testing::ElementsAre("preferences.jsonl"));
  // Writes the newest value, the 300 y's, without another Set.
  store.Save();
  EXPECT_FALSE(store.IsFailingToSave());
  EXPECT_EQ(Stored("kept"), Value(1));
  EXPECT_EQ(Stored("later"), Value(QString(300, 'y')));
}

TEST_F(FilePreferenceStoreTest, AHugeLineIsSkippedInLinearTimeAndTheRestIsKept) {
  // As a foreign hand may leave it: far longer than any line of ours, with and without its end.
  const QByteArray huge = "{\"huge\":\"" + QByteArray(16 << 20, 'h') + "\"}\n";
  // Chopping 5 bytes takes the newline, the brace, the quote and two h's, so the last line never
  // ends.
  SetFileBytes("{\"before\":1}\n" + huge + "{\"after\":2}\n" + huge.chopped(5));
  FilePreferenceStore loaded(dir.path());
  EXPECT_TRUE(loaded.WasDamaged());
  EXPECT_EQ(loaded.Get("before"), Value(1));
  EXPECT_EQ(loaded.Get("after"), Value(2));
  EXPECT_EQ(loaded.Get("huge"), std::nullopt);
}

TEST_F(FilePreferenceStoreTest, EverythingThatIsKeptCanBeReadBack) {
  // Many large values make more than one line's worth, and a value too long for any line is refused.
  for (int i = 0; i < 12; ++i) store.Set(QString("large %1").arg(i), QString(400'000, QChar('a' + i)));
  store.Set("too long", QString(600'000, 'z'));
  // Refused at Set already, before any save, so memory never holds a value that the file could
  // not.
  EXPECT_EQ(store.Get("too long"), std::nullopt);
  store.DeleteAll();  // the next save rewrites the file
  for (int i = 0; i < 12; ++i) store.Set(QString("large %1").arg(i), QString(400'000, QChar('a' + i)));
  store.Save();
  FilePreferenceStore loaded(dir.path());
  EXPECT_FALSE(loaded.WasDamaged());
  for (int i = 0; i < 12; ++i) EXPECT_EQ(loaded.Get(QString("large %1").arg(i)), store.Get(QString("large %1").arg(i)));
}

}  // namespace
}  // namespace zg
