/*
 * Checks the player preferences, from typed values in the store to files in the data folder. The
 * fixture installs a file store on a temporary folder as the PreferenceStore service, and a second
 * store opened on that folder shows what has reached the disk. The GameDriver test needs no
 * fixture and looks into the driver's own data folder. The last test covers the conversions of a
 * single stored record.
 */
#include "game/data/u_player_prefs.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>

#include "engine/base/clock.h"
#include "engine/base/environment.h"
#include "engine/base/text.h"
#include "game/data/records/player_prefs_data.h"
#include "platform/preferences/file_preference_store.h"
#include "platform/service.h"
#include "support/game_driver.h"

namespace zg {
namespace {

class UPlayerPrefsTest : public testing::Test {
 protected:
  // A new store is opened for each question, so it sees what was written to disk and not what
  // still waits in memory.
  [[nodiscard]] bool IsSaved(const QString& key) const { return FilePreferenceStore(dir.path()).Get(key).has_value(); }

  // Must stay above store: its path is needed to build the store, and the folder is then removed
  // after the store is gone.
  QTemporaryDir dir;
  Service<PreferenceStore> store{std::make_unique<FilePreferenceStore>(dir.path())};
};

TEST_F(UPlayerPrefsTest, ValuesComeBackExactlyAndBadOnesAsZero) {
  // This is 2^53 + 1, the first whole number a double cannot hold; a detour through double would
  // give ...992.
  UPlayerPrefs::SetLong("long", 9'007'199'254'740'993);
  UPlayerPrefs::SetDouble("double", 0.1 + 0.2);
  UPlayerPrefs::SetFloat("float", 1.0F / 3);
  UPlayerPrefs::SetInt("two", 2);
  UPlayerPrefs::SetString("text", "x");

  EXPECT_EQ(UPlayerPrefs::GetLong("long"), 9'007'199'254'740'993);
  EXPECT_EQ(UPlayerPrefs::GetDouble("double"), 0.1 + 0.2);
  EXPECT_EQ(UPlayerPrefs::GetFloat("float"), 1.0F / 3);
  // The key exists, so the fallback true does not apply, and a stored 2 does not count as true.
  EXPECT_FALSE(UPlayerPrefs::GetBool("two", true));
  EXPECT_TRUE(UPlayerPrefs::GetBool("missing", true));
  EXPECT_EQ(UPlayerPrefs::GetLong("missing", 7), 7);
  EXPECT_EQ(UPlayerPrefs::GetLong("text", 7), 0);
}

TEST_F(UPlayerPrefsTest, AFloatIsStoredAsItsOwnShortestText) {
  UPlayerPrefs::SetFloat("third", 1.0F / 3);
  UPlayerPrefs::SetFloat("tenth", 0.1F);
  EXPECT_EQ(UPlayerPrefs::GetString("third"), "0.33333334");
  EXPECT_EQ(UPlayerPrefs::GetString("tenth"), "0.1");
  EXPECT_EQ(UPlayerPrefs::GetFloat("tenth"), 0.1F);
  UPlayerPrefs::SetString("wide", "0.3333333432674408");  // As a float widened to double was written.
  EXPECT_EQ(UPlayerPrefs::GetFloat("wide"), 1.0F / 3);
}

TEST_F(UPlayerPrefsTest, FilesAreReadFromTheGamesFolder) {
  // The data folder is shared by the whole process and is put back at the end, before the
  // temporary folder disappears.
  const QString before = Environment::DataDir();
  Environment::SetDataDir(dir.path());
  QFile file(dir.filePath("note.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Grüße\n");
  file.close();

  EXPECT_EQ(UPlayerPrefs::savepath(), dir.path() + '/');
  EXPECT_TRUE(UPlayerPrefs::HasFile("note.txt"));
  EXPECT_EQ(UPlayerPrefs::LoadFile("note.txt"), "Grüße\n");
  EXPECT_EQ(UPlayerPrefs::LoadFileByBytes("note.txt"), QByteArray("Grüße\n"));
  EXPECT_FALSE(UPlayerPrefs::HasFile("missing.txt"));
  EXPECT_FALSE(UPlayerPrefs::HasFile(""));
  EXPECT_EQ(UPlayerPrefs::LoadFile("missing.txt"), std::nullopt);
  EXPECT_EQ(UPlayerPrefs::LoadFileByBytes("missing.txt"), std::nullopt);
  Environment::SetDataDir(before);
}

TEST_F(UPlayerPrefsTest, DoublesAndDeletionsWaitForTheNextSave) {
  UPlayerPrefs::SetBool("old", true);
  UPlayerPrefs::DeleteKey("old");
  UPlayerPrefs::SetDouble("double", 1.5);
  EXPECT_TRUE(IsSaved("old"));
  EXPECT_FALSE(IsSaved("double"));

  // Saving one int writes everything that waits: the deletion of "old" and the double reach the
  // disk with it.
  UPlayerPrefs::SetInt("other", 1);
  EXPECT_FALSE(IsSaved("old"));
  EXPECT_TRUE(IsSaved("double"));
}

TEST(UPlayerPrefs, WhatWaitsIsSavedWhenTheGameIsMinimisedOrQuits) {
  test::GameDriver game;
  const auto saved = [&](const QString& key) { return FilePreferenceStore(game.DataDir()).Get(key).has_value(); };
  UPlayerPrefs::SetDouble("beforePause", 1.5);
  EXPECT_FALSE(saved("beforePause"));
  game.Pause(10);
  EXPECT_TRUE(saved("beforePause"));

  UPlayerPrefs::SetDouble("beforeQuit", 2.5);
  game.Quit();
  EXPECT_TRUE(saved("beforeQuit"));
}

TEST_F(UPlayerPrefsTest, AnUnreadableObjectGivesTheFallback) {
  const std::vector fallback = {-1};
  UPlayerPrefs::SetObject("list", std::vector{1, 2});
  EXPECT_EQ(UPlayerPrefs::GetObject("list", fallback), (std::vector{1, 2}));
  // Empty text, null, cut-off JSON, a wrong element type and an object in place of a list all give
  // the whole fallback, not an empty or partial list.
  for (const char* text : {"", "null", "[1,", R"(["a"])", "{}"}) {
    UPlayerPrefs::SetString("list", text);
    EXPECT_EQ(UPlayerPrefs::GetObject("list", fallback), fallback) << text;
  }
}

TEST(PlayerPrefsData, RoundsHalvesToEvenAndStoresDatesAsSeconds) {
  PlayerPrefsData row;
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and 1e30 is capped at the
  // largest int.
  for (const auto& [value, whole] : {std::pair{2.5, 2}, {3.5, 4}, {-0.5, 0}, {1e30, std::numeric_limits<int>::max()}}) {
    EXPECT_EQ(row.SetDouble(value).GetInt(), whole) << value;
  }
  EXPECT_FALSE(row.SetInt(-1).GetBool());

  // With the device one hour ahead, midnight UTC is stored as 86400 seconds and read back as
  // 01:00, the device's wall-clock time.
  DeviceClock::SetZone(QTimeZone(3600));
  EXPECT_EQ(row.SetDateTime(QDateTime(QDate(1970, 1, 2), QTime(0, 0), Qt::UTC)).TextValue, "86400");
  EXPECT_EQ(row.GetDateTime(), QDateTime(QDate(1970, 1, 2), QTime(1, 0), Qt::UTC));
}

}  // namespace
}  // namespace zg
