/*
 * Runs the file, path, digest and zip helpers against real files in a temporary folder that each
 * test gets anew and that is removed with the fixture. At turns a relative name into a path in
 * that folder, Read fetches raw bytes, and MakeZip builds the archives for the unzip tests. The
 * helpers differ in how they report failure: some return false or an empty text, others throw, and
 * the tests pin down which does what.
 */
#include <gmock/gmock.h>
#include <zip.h>

#include <QDir>
#include <QTemporaryDir>

#include "engine/base/text.h"
#include "game/core/files/file_tool.h"
#include "game/core/files/file_utils.h"
#include "game/core/files/md5_tool.h"
#include "game/core/files/md5_utility.h"
#include "game/core/files/path_utils.h"
#include "game/core/files/zip_util.h"

namespace zg {
namespace {

using testing::ElementsAre;

class FilesTest : public testing::Test {
 protected:
  [[nodiscard]] QString At(const QString& path) const { return dir.filePath(path); }
  [[nodiscard]] QByteArray Read(const QString& path) const {
    // The word stands for a file that could not be loaded, so a missing file is not mistaken for
    // an empty one.
    return FileUtils::LoadByteFileByPath(At(path)).value_or("none");
  }

  /// Each entry holds "content of " and its name, uncompressed.
  QString MakeZip(const std::vector<std::string>& names) {
    QString path = At("archive.zip");
    // The path is the same on each call, and truncating replaces the earlier archive instead of
    // adding to it.
    zip_t* archive = zip_open(qPrintable(path), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // libzip does not copy these buffers and reads them as late as zip_close, so the texts must
    // live until then at fixed addresses. A deque keeps its elements in place while it grows; a
    // vector would move them.
    std::deque<std::string> contents;
    for (const std::string& name : names) {
      const std::string& content = contents.emplace_back("content of " + name);
      const auto index =
          zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
      // Stored bytes appear in the archive as they are, which lets a test damage one entry by a
      // plain replace.
      zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return path;
  }

  QTemporaryDir dir;
};

TEST_F(FilesTest, WritesMovesAndDeletes) {
  EXPECT_FALSE(FileUtils::CreateFile("", "x"));
  EXPECT_TRUE(FileUtils::CreateFile(At("new/a"), "a longer text"));
  // The shorter text replaces the longer one completely. Loading it as text then turns the line
  // break into a single \n and adds one at the end, while Read returns the bytes unchanged.
  EXPECT_TRUE(FileUtils::CreateFile(At("new/a"), "a\r\nb"));
  EXPECT_EQ(FileUtils::LoadTextFileByPath(At("new/a")), "a\nb\n");
  // A file stands where the folder would have to be, so creation fails.
  EXPECT_FALSE(FileUtils::CreateFile(At("new/a/below"), "x"));

  FileUtils::CreateFile(At("b"), "kept");
  EXPECT_FALSE(FileUtils::MoveFile(At("new/a"), At("b"), /*overwrite=*/false));
  // Source and target are the same file in two spellings. Deleting the target before the move
  // would lose it.
  EXPECT_TRUE(FileUtils::MoveFile(At("b"), At("new/../b")));
  EXPECT_EQ(Read("b"), "kept");
  EXPECT_TRUE(FileUtils::MoveFile(At("new/a"), At("b")));
  EXPECT_EQ(Read("b"), "a\r\nb");
  EXPECT_FALSE(QFile::exists(At("new/a")));
  EXPECT_TRUE(FileUtils::DeleteFile(At("missing")));
}

TEST_F(FilesTest, CopyingAFolderReplacesOnlyTheLeadingPath) {
  const QString nested = At("from") + "/file";  // Has the source's whole path in it once more.
  FileUtils::CreateFile(At("from") + nested, "x");
  // With D for the temporary folder, D/from/D/from/file must become D/to/D/from/file; replacing
  // each occurrence would give D/to/D/to/file.
  EXPECT_TRUE(FileUtils::CopyDirectory(At("from"), At("to")));
  EXPECT_EQ(Read("to" + nested), "x");
}

TEST_F(FilesTest, ListsAndEmptiesFolders) {
  for (const char* name : {"a.db", "b.DB", "plain", "sub/c.db"}) FileUtils::CreateFile(At(name), "");
  // Files of subfolders come before those of the folder itself, and b.DB does not match because
  // case counts. The last argument turns the descent off.
  EXPECT_THAT(PathUtils::GetDirectoryFilePath(dir.path(), {".db"}), ElementsAre(At("sub/c.db"), At("a.db")));
  EXPECT_THAT(PathUtils::GetDirectoryFilePath(dir.path(), {".db"}, false), ElementsAre(At("a.db")));
  // An empty list of extensions finds the file that has none.
  EXPECT_THAT(FileTool::GetAllFileNamesByPath(dir.path(), QStringList()), ElementsAre(At("plain")));

  QStringList visited;
  FileTool::RecursionFileExecute(dir.path(), "db", [&](const QString& path) {
    visited += path;
    // The walk swallows what the callback throws and goes on to sub/c.db. Here the folder's own
    // files come first.
    throw std::runtime_error("The walk goes on.");
  });
  EXPECT_THAT(visited, ElementsAre(At("a.db"), At("sub/c.db")));

  EXPECT_TRUE(FileTool::DeleteDirectory(dir.path()));
  EXPECT_TRUE(QDir(dir.path()).exists() && QDir(dir.path()).isEmpty());
}

TEST_F(FilesTest, Digests) {
  FileUtils::CreateFile(At("empty"), "");
  EXPECT_EQ(MD5Utility::GetFileMD5(At("empty")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5Utility::GetFileMD5(At("missing")), "");
  EXPECT_EQ(MD5Utility::GetStringMD5("a"), "0cc175b9c0f1b6a831c399e269772661");
  // This digest lacks the leading zero that MD5Utility keeps, so the two classes' results cannot
  // be compared with each other in general.
  EXPECT_EQ(MD5Tool::GetMD5("a"), "cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(MD5Tool::ToHash("a"), static_cast<int>(0x2565B14E));
  EXPECT_EQ(MD5Tool::GetStringToHash("a"), MD5Tool::ToHash("a"));
  EXPECT_EQ(FileUtils::GetFileMD5(At("empty")), MD5Tool::GetMD5(""));
  // A file that cannot be read has an empty digest, unlike an empty file, whose digest is a real
  // one.
  EXPECT_EQ(FileUtils::GetFileMD5(At("missing")), "");
  EXPECT_EQ(MD5Tool::GetObjectMD5(QVariant(7)), MD5Tool::GetObjectMD5(QVariant(7)));
  EXPECT_NE(MD5Tool::GetObjectMD5(QVariant(7)), MD5Tool::GetObjectMD5(QVariant(8)));
  EXPECT_EQ(MD5Tool::GetObjectMD5(QVariant()), "");
}

TEST_F(FilesTest, CopiesMovesAndEmptiesFolderTrees) {
  FileTool::CreatFilePath(At("tree/inner/file.txt"));
  FileUtils::CreateFile(At("tree/top.txt"), "top");
  FileUtils::CreateFile(At("tree/inner/file.txt"), "inner");
  FileTool::CopyDirectory(At("tree"), At("copy"));
  EXPECT_EQ(Read("copy/inner/file.txt"), "inner");
  EXPECT_THROW(FileTool::CopyDirectory(At("tree"), At("copy")), std::runtime_error);  // the files are there
  // Meets the same existing files as the call above, but does not pass the failure on.
  EXPECT_NO_THROW(FileTool::SafeCopyDirectory(At("tree"), At("copy")));

  FileTool::ChangeFileName(At("copy/top.txt"), At("copy/moved.txt"));
  // Renaming a missing file neither throws nor creates the target.
  FileTool::ChangeFileName(At("copy/none.txt"), At("copy/other.txt"));
  EXPECT_EQ(Read("copy/moved.txt"), "top");
  EXPECT_FALSE(QFile::exists(At("copy/other.txt")));

  FileTool::SafeDeleteDirectory(At("copy"));
  EXPECT_TRUE(QDir(At("copy")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
  EXPECT_EQ(FileTool::GetFileNameByPath("a/b/c.txt"), "c.txt");
  EXPECT_EQ(FileTool::GetFileNameBySring("a/b/c.txt"), "c.txt");
}

TEST_F(FilesTest, TellsEncodingsApart) {
  EXPECT_TRUE(FileTool::IsUTF8Bytes("a\xC3\xA9"));
  // A byte that UTF-8 never uses, a continuation byte without a lead, and a lead byte followed by
  // a letter. A lead byte at the very end throws instead of returning false.
  for (const char* bytes : {"\xFF", "\xA9", "\xC3z"}) EXPECT_FALSE(FileTool::IsUTF8Bytes(bytes));
  EXPECT_THROW(FileTool::IsUTF8Bytes("\xC3"), std::runtime_error);

  FileUtils::CreateTextFile(At("text"), "Grüße");
  FileTool::ConvertFileEncoding(At("text"), At("wide"), QStringConverter::Utf16LE);
  EXPECT_EQ(FileTool::GetEncodingType(At("wide")), QStringConverter::Utf16LE);
  // An empty target means that the file is rewritten in place. The comparison below is exact, so
  // no byte-order mark may remain in the UTF-8 result.
  FileTool::ConvertFileEncoding(At("wide"), {}, QStringConverter::Utf8);
  EXPECT_EQ(Read("wide"), "Grüße");
  // The byte-order mark decides, whatever letter follows it.
  FileUtils::CreateTextFile(At("omega"), "Ωmega");
  FileTool::ConvertFileEncoding(At("omega"), {}, QStringConverter::Utf16BE);
  EXPECT_EQ(FileTool::GetEncodingType(At("omega")), QStringConverter::Utf16BE);

  // A sequence cut short at the end is read in the default encoding, not thrown at the caller.
  FileUtils::CreateFile(At("cut"), "Gr\xC3");
  EXPECT_EQ(FileTool::GetEncodingType(At("cut")), QStringConverter::System);
  EXPECT_NO_THROW(FileTool::ConvertFileEncoding(At("cut"), At("cut.txt"), QStringConverter::Utf8));
  EXPECT_TRUE(Read("cut.txt").startsWith("Gr"));
}

TEST_F(FilesTest, UnzipReplacesExistingFiles) {
  FileUtils::CreateFile(At("out/a"), "old");
  // The two dots in b..c are part of a name and not a step to the parent folder, so the entry is
  // accepted.
  EXPECT_TRUE(ZipUtil::Unzip(MakeZip({"a", "sub/b..c"}), At("out")));
  EXPECT_EQ(Read("out/a"), "content of a");
  EXPECT_EQ(Read("out/sub/b..c"), "content of sub/b..c");

  FileUtils::UnzipToDirectory(MakeZip({"c"}), At("out/deeper"), {});
  EXPECT_EQ(Read("out/deeper/c"), "content of c");
  FileUtils::CreateFile(At("broken.zip"), "no archive");
  // Throws where ZipUtil::Unzip returns false.
  EXPECT_THROW(FileUtils::UnzipToDirectory(At("broken.zip"), At("out"), {}), std::runtime_error);
}

TEST_F(FilesTest, UnzipWritesNothingOfAHostileOrDamagedArchive) {
  // The names leave the target folder by a parent step, by one step more than they went down, by a
  // backslash, and by an absolute path. The good entry comes first, so all names have to be
  // checked before the first write.
  for (const std::string& name :
       {std::string("../x"), std::string("a/../../x"), std::string("..\\x"), At("x").toStdString()}) {
    EXPECT_FALSE(ZipUtil::Unzip(MakeZip({"good", name}), At("out"))) << name;
  }
  const QString archive = MakeZip({"good", "bad"});
  // The replacement has the same length, so the archive's structure stays intact and the entry
  // merely no longer matches its stored checksum.
  FileUtils::CreateFile(archive, Read("archive.zip").replace("content of bad", "CONTENT OF BAD"));
  EXPECT_FALSE(ZipUtil::Unzip(archive, At("out")));
  FileUtils::CreateFile(archive, "no archive");
  EXPECT_FALSE(ZipUtil::Unzip(archive, At("out")));

  // Lists the whole temporary folder with its subfolders: not even a good entry was written by any
  // of the attempts.
  EXPECT_THAT(PathUtils::GetDirectoryFilePath(dir.path()), ElementsAre(archive));
}

}  // namespace
}  // namespace zg
