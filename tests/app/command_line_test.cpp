/*
 * Runs the built program as a child process to check its exit code and messages, and calls the
 * option parser in-process to check the settings it yields. The fixture's temporary folder is the
 * child's data home and also holds the files and folders that the arguments name. Run finds the
 * program relative to the share folder, so it must have been built there first.
 */
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/prctl.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/data_folder.h"
#include "app/options.h"
#include "engine/base/environment.h"
#include "support/self_signed.h"

namespace zg {
namespace {

class CommandLine : public testing::Test {
 protected:
  struct Outcome {
    int exitCode;
    QString output;
    QString errors;
  };

  /// Runs the real program, without a display.
  Outcome Run(const QStringList& arguments) const {
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables Qt finds no screen, so a run whose arguments are all accepted still
    // ends by itself instead of opening a window.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    environment.insert("XDG_DATA_HOME", folder.path());
    game.setProcessEnvironment(environment);
    // As a player's game: one run by root would write into a read-only folder all the same.
    game.setChildProcessModifier([] {
      // This runs in the child between fork and exec. What leaves the bounding set is not regained
      // by root at the exec, so file permissions then bind root too. For an ordinary user prctl
      // fails, which does no harm as there is nothing to drop.
      for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        prctl(PR_CAPBSET_DROP, capability);
    });
    game.start(Environment::ShareDir() + "/../../bin/zeilgrund", arguments);
    // The wait ends after Qt's default of 30 seconds, so a program that hangs fails the test here.
    EXPECT_TRUE(game.waitForFinished());
    return {game.exitCode(), game.readAllStandardOutput(), game.readAllStandardError()};
  }

  /// A folder that only its owner's reading programs may enter, perhaps with what a killed game left in it.
  QString ReadOnlyFolder(const QString& name, const QByteArray& lock = {}) const {
    QDir().mkpath(folder.filePath(name));
    // The lock has to be written before the permissions change, since the folder takes no new file
    // afterwards.
    if (!lock.isEmpty()) Write(name + "/zeilgrund.lock", lock);
    // The execute bit lets the program enter the folder and open what is in it; only creating and
    // removing entries is barred.
    QFile::setPermissions(folder.filePath(name), QFile::ReadOwner | QFile::ExeOwner);
    return folder.filePath(name);
  }

  // Returns the full path, so a case can create its file right where it names it as an argument.
  QString Write(const QString& name, const QByteArray& content) const {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
  }

  QTemporaryDir folder;
};

TEST_F(CommandLine, TellsItsHelpAndVersion) {
  EXPECT_TRUE(Run({"--help"}).output.contains("--data-dir DIR"));
  const Outcome version = Run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, "zeilgrund " + Environment::Version() + "\n");
}

TEST_F(CommandLine, RefusesWithOneClearLine) {
  // Held by this process until the test ends, so the case that names this folder meets a live
  // owner.
  const DataFolder taken(folder.filePath("taken"));
  // Each pair holds the arguments and a part of the expected message. Of the two cases with a
  // missing value, the second shows that a following option is not swallowed as the folder's name.
  const std::vector<std::pair<QStringList, QString>> cases = {
      {{"--fast"}, "Unknown option 'fast'"},
      {{"level"}, "Unexpected argument 'level'"},
      {{"--data-dir"}, "Missing value"},
      {{"--data-dir", "--offline"}, "Missing value"},
      {{"--server", "ftp://host"}, "not an http or https address"},
      {{"--ca", Write("empty.pem", "")}, "holds no certificate"},
      {{"--settings", folder.filePath("absent.json")}, "absent.json"},
      {{"--settings", Write("torn.json", "{")}, "not a JSON object"},
      {{"--settings", Write("typo.json", R"({"sever": ""})")}, "no setting \"sever\""},
      {{"--settings", Write("number.json", R"({"serverUrl": 1})")}, "must be a text"},
      {{"--data-dir", Write("file", "") + "/below"}, "Cannot write"},
      {{"--data-dir", folder.filePath("taken")}, "Another Zeil Grund is running"},
      {{"--data-dir", ReadOnlyFolder("read-only")}, "is read-only"},
      {{"--data-dir", ReadOnlyFolder("killed", "999999\nzeilgrund\nhost\n")}, "is read-only"},
      {{}, "no display"},
  };
  for (const auto& [arguments, complaint] : cases) {
    const Outcome outcome = Run(arguments);
    SCOPED_TRACE(outcome.errors.toStdString());
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.errors.contains(complaint));
    // One line break means the complaint is the whole error output; an extra warning would fail
    // the case as well.
    EXPECT_EQ(outcome.errors.count('\n'), 1);
  }
}

TEST_F(CommandLine, TheServerOptionWinsOverTheFileButNotOverASingleAddress) {
  const QString file = Write("s.json", R"({"serverUrl": "http://file", "gameServerUrl": "http://own/"})");
  Settings settings = Options::Parse({"zeilgrund", "--settings", file, "--server=http://option/"}).LoadSettings();
  settings.UseServer(settings.serverUrl);
  EXPECT_EQ(settings.functionsUrl, "http://option/functions/");
  EXPECT_EQ(settings.gameServerUrl, "http://own/");
}

TEST_F(CommandLine, TheCaOptionNamesTheAuthorityOfAnHttpsServer) {
  const test::SelfSigned made;
  const QString file = Write("s.json", R"({"serverUrl": "https://file", "caFile": "/nowhere.pem"})");
  // The certificate file named in the settings does not exist. The same file loads below, because
  // --ca replaces that entry before it is checked.
  EXPECT_THROW((void)Options::Parse({"zeilgrund", "--settings", file}).LoadSettings(), std::runtime_error);
  const Settings settings = Options::Parse({"zeilgrund", "--settings", file, "--ca", made.certificate}).LoadSettings();
  EXPECT_EQ(settings.caFile, made.certificate);
  EXPECT_EQ(settings.serverUrl, "https://file");
}

}  // namespace
}  // namespace zg
