/*
 * Turns a command line into one action and an exit code. `RunCommandLine` splits the words into
 * `Arguments` and hands them to `Run`, which picks the command. A command takes the arguments it
 * knows, and `CheckAllTaken` then refuses what is left, so every optional argument must be taken
 * before that call. Arguments that do not fit travel up as `UsageError` and other failures as
 * ordinary exceptions; `RunCommandLine` tells the two apart.
 */
#include "backend/operator/command_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include "backend/operator/operator.h"
#include "backend/operator/patch_signer.h"
#include "backend/server.h"

namespace zg::backend {
namespace {

// Printed as it stands, both for help and after a `UsageError`. A new command needs its entry here
// and its branch in `Run`.
constexpr auto kUsage = R"(Usage: zeilgrund-backend COMMAND --data-dir DIR [ARGUMENTS]

  serve [--host HOST] [--port N] [--tls-cert PEM --tls-key PEM]
                                     Answer the games until stopped; on 127.0.0.1 and a free port by default.
                                     With a certificate and its key it speaks HTTPS: use it beyond loopback.
  announce TEXT                      Show TEXT at launch ("" takes it back).
  require-version VERSION            Games below VERSION show the update notice ("" takes it back).
  open-rank-lists VERSION            Open the rank lists from VERSION on ("" closes them).
  set-max-level N                    The highest main level offered.
  publish RESOURCE VERSION FILE      Offer FILE to game VERSION as RESOURCE (StaticDB, LevelMap, LevelConfig,
                                     ADConfig, IAPConfig, CodeFix or EndlessLevelConfig). Prints its name.
  publish-image FILE                 Put a chapter background on the image server.
  post-gift PLAYER [--prop ID:N]... [--medal ID:N]... [--theme ID]... [--frame ID:N]
            [--level N] [--crowns N] [--segment TAG]
                                     A compensation for a device id or a game id, handed out once.
  list-rows [TABLE]                  The analytics and error rows kept, oldest first, one JSON line each.
  set-segment-rule RULE TEXT         A rule of the business configuration ("" brings the default back).
  set-rival-seed N                   New names, looks and scores for the computer rivals.
  list-tournaments                   The tournaments offered now: id, kind, start and end (ms), phase.

  make-key --out KEY                 Writes a new private key for signing patches to the file KEY, and prints
                                     its public key, for the game's setting "patchPublicKey".
  sign-patch --key-file KEY --out ARCHIVE VERSION PATCH...
                                     Signs patch files for game VERSION; publish ARCHIVE as CodeFix.
                                     Needs no --data-dir.
)";

/// Thrown for arguments that do not fit; the usage follows the message.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words after the command, split into positional ones and options. Reading consumes them: what
// has been handed out is gone, and what remains at the end counts as a mistake of the caller.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> arguments) {
    for (std::size_t index = 0; index < arguments.size(); ++index) {
      const std::string& argument = arguments[index];
      if (!argument.starts_with("--")) {
        positional_.push_back(argument);
        continue;
      }
      if (index + 1 == arguments.size()) throw UsageError(argument + " needs a value");
      // Every option takes the next word as its value, whatever that looks like, and the index
      // skips it. "--port 80 x" gives the option "port" with "80", and "x" as positional.
      options_.emplace(argument.substr(2), arguments[++index]);
    }
  }

  /// The next positional argument.
  std::string Next(const char* what) {
    if (next_ == positional_.size()) throw UsageError(std::string("missing ") + what);
    return positional_[next_++];
  }
  std::vector<std::string> Rest() {
    // Starts behind what `Next` has handed out, so the fixed arguments of a command must be read
    // first. The result may be empty.
    std::vector<std::string> rest(positional_.begin() + static_cast<std::ptrdiff_t>(next_), positional_.end());
    next_ = positional_.size();
    return rest;
  }

  // Removes a single entry. If an option that is read this way was given twice, the second stays
  // behind and `CheckAllTaken` refuses it.
  std::optional<std::string> Take(const std::string& name) {
    const auto found = options_.find(name);
    if (found == options_.end()) return std::nullopt;
    std::string value = found->second;
    options_.erase(found);
    return value;
  }
  std::vector<std::string> TakeAll(const std::string& name) {
    std::vector<std::string> values;
    // Equal keys keep the order in which they were inserted, so the values come out as they were
    // typed.
    for (auto [first, last] = options_.equal_range(name); first != last; ++first) values.push_back(first->second);
    options_.erase(name);
    return values;
  }
  std::string Require(const std::string& name) {
    std::optional<std::string> value = Take(name);
    if (!value) throw UsageError("--" + name + " is missing");
    return *value;
  }

  /// Refuses what no command has taken.
  void CheckAllTaken() const {
    if (next_ < positional_.size()) throw UsageError("unexpected " + positional_[next_]);
    if (!options_.empty()) throw UsageError("unknown option --" + options_.begin()->first);
  }

 private:
  std::vector<std::string> positional_;
  // Index of the first positional argument not handed out yet. It never passes
  // `positional_.size()`, where `Next` throws and `Rest` leaves it.
  std::size_t next_ = 0;
  // By name without the dashes. A multimap, because options such as "--prop" may be repeated.
  std::multimap<std::string, std::string> options_;
};

int ToInt(const std::string& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // `from_chars` stops at the first character that does not fit: "12x" gives 12 with `end` at the
  // "x", so the end must be checked too. Empty text, a leading plus and numbers beyond `int` are
  // refused as well; "-5" is accepted.
  if (error != std::errc() || end != text.data() + text.size()) throw UsageError('"' + text + "\" is no number");
  return number;
}

Gift::Item ToItem(const std::string& text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) throw UsageError('"' + text + "\" is not ID:COUNT");
  // "7:3" becomes id 7, count 3. Only the first colon splits, so "7:3:1" fails in `ToInt` on
  // "3:1".
  return {.id = ToInt(text.substr(0, colon)), .count = ToInt(text.substr(colon + 1))};
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// Replaces a whole file in one step: the bytes go to a file beside it and reach the disk before it takes the name, so
/// a full disk leaves the old file (a key, above all) as it was. `ownerOnly` keeps a secret from anyone else from the
/// moment the file exists.
void WriteFileAtomically(const std::string& path, const std::string& bytes, bool ownerOnly) {
  // In the same directory, since `rename` cannot cross file systems. The process id keeps two
  // processes that write the same path out of each other's file.
  const std::string aside = path + ".new-" + std::to_string(::getpid());
  const int descriptor = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ownerOnly ? 0600 : 0666);
  if (descriptor < 0) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
  bool written = true;
  for (std::size_t done = 0; written && done < bytes.size();) {
    // `write` may take fewer bytes than offered: if 6 of 10 went out, the next round offers the
    // last 4 from offset 6.
    const ssize_t step = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    // A signal came before any byte was written; the same piece is tried again.
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) {
      // A step of zero sets no `errno`, so the message below gets a cause here. Trying on could
      // loop forever.
      if (step == 0) errno = ENOSPC;
      written = false;
    } else {
      done += static_cast<std::size_t>(step);
    }
  }
  // Must come before the rename: otherwise a crash could leave the final name on a file whose
  // bytes never reached the disk.
  written = written && ::fsync(descriptor) == 0;
  // Saved at once, because `close` and `unlink` may overwrite `errno`. While `written` is true the
  // value means nothing.
  int error = errno;
  // The descriptor is closed in either case, but a failure here counts only if nothing failed
  // earlier, so that the first cause is the one reported.
  if (::close(descriptor) != 0 && written) {
    written = false;
    error = errno;
  }
  // Until this succeeds, `path` still names the old file, if there was one.
  if (written && ::rename(aside.c_str(), path.c_str()) != 0) {
    written = false;
    error = errno;
  }
  // Every failure since the open ends here, so no half-written file stays beside the target.
  if (!written) {
    ::unlink(aside.c_str());
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
  }
}

std::int64_t CurrentTime() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

bool IsLoopback(const std::string& host) { return host == "localhost" || host == "::1" || host.starts_with("127."); }

int Serve(Arguments& arguments, const std::string& dataDir, std::ostream& out, std::ostream& err,
          const std::function<void(Server&)>& untilStopped) {
  const std::string host = arguments.Take("host").value_or("127.0.0.1");
  const int port = ToInt(arguments.Take("port").value_or("0"));
  const std::optional<std::string> certificate = arguments.Take("tls-cert");
  const std::optional<std::string> key = arguments.Take("tls-key");
  // Before the server is made, so that a mistyped option starts nothing.
  arguments.CheckAllTaken();
  if (certificate.has_value() != key.has_value()) throw UsageError("--tls-cert and --tls-key go together");
  std::optional<Tls> tls;
  if (certificate) tls = Tls{.certificate = *certificate, .key = *key};
  // Only a warning: the server starts all the same.
  if (!tls && !IsLoopback(host)) {
    err << "zeilgrund-backend: beyond loopback without --tls-cert and --tls-key, the players' tokens and passwords "
           "cross the network in clear\n";
  }
  // Its address is printed only after this, since port 0 leaves the choice of a number to the
  // listener. The server lives until `untilStopped` returns, and its destructor runs on the way
  // out.
  Server server(dataDir, host, port, tls);
  out << server.Url() << std::endl;  // NOLINT(performance-avoid-endl): a script waits for this line.
  untilStopped(server);
  return 0;
}

// Options that are absent leave the fields of `Gift` at their defaults. The caller must still run
// `CheckAllTaken`, which catches a second "--frame" or a misspelt name.
Gift ReadGift(Arguments& arguments) {
  Gift gift;
  for (const std::string& prop : arguments.TakeAll("prop")) gift.props.push_back(ToItem(prop));
  for (const std::string& medal : arguments.TakeAll("medal")) gift.medals.push_back(ToItem(medal));
  for (const std::string& theme : arguments.TakeAll("theme")) gift.themes.push_back(ToInt(theme));
  if (const auto frame = arguments.Take("frame")) gift.frame = ToItem(*frame);
  if (const auto level = arguments.Take("level")) gift.level = ToInt(*level);
  if (const auto crowns = arguments.Take("crowns")) gift.crownPoints = ToInt(*crowns);
  if (const auto segment = arguments.Take("segment")) gift.segment = ToInt(*segment);
  return gift;
}

int SignPatch(Arguments& arguments, std::ostream& out) {
  // `make-key` ends its file with a line break. The loop below strips trailing white space, so
  // that the signer gets the bare key.
  std::string key = ReadFile(arguments.Require("key-file"));
  const std::string archivePath = arguments.Require("out");
  const std::string version = arguments.Next("VERSION");
  std::map<std::string, std::string> patches;
  // The key is the file name without its folders, so of two paths that end in the same name the
  // later one stays.
  for (const std::string& path : arguments.Rest()) patches[FileNameOf(path)] = ReadFile(path);
  arguments.CheckAllTaken();

  while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back()))) key.pop_back();
  // The archive is complete in memory before anything is written, so a failure to sign leaves an
  // earlier archive untouched.
  const std::string archive = PatchSigner(key).MakeArchive(version, patches);
  WriteFileAtomically(archivePath, archive, /*ownerOnly=*/false);
  out << archivePath << '\n';
  return 0;
}

// Runs one command and returns its exit code; failures leave as exceptions. The order of the
// branches matters: the key and patch commands come first because they need no data directory, and
// `serve` comes before the `Operator` is made because it works through a `Server` of its own.
int Run(const std::string& command, Arguments& arguments, std::ostream& out, std::ostream& err,
        const std::function<void(Server&)>& untilStopped) {
  if (command == "make-key") {
    const std::string path = arguments.Require("out");
    arguments.CheckAllTaken();
    const std::string key = PatchSigner::MakePrivateKey();
    // Saved before the public key is printed, so a failed write never leaves the operator with a
    // public key whose private half is lost.
    WriteFileAtomically(path, key + '\n', /*ownerOnly=*/true);
    out << PatchSigner(key).PublicKey() << '\n';
    return 0;
  }
  if (command == "sign-patch") return SignPatch(arguments, out);

  const std::string dataDir = arguments.Require("data-dir");
  if (command == "serve") return Serve(arguments, dataDir, out, err, untilStopped);

  Operator operation(dataDir);
  const auto finish = [&] {
    arguments.CheckAllTaken();
    return 0;
  };
  if (command == "announce") {
    operation.Announce(arguments.Next("TEXT"));
  } else if (command == "require-version") {
    operation.RequireVersion(arguments.Next("VERSION"));
  } else if (command == "open-rank-lists") {
    operation.OpenRankListsFrom(arguments.Next("VERSION"));
  } else if (command == "set-max-level") {
    operation.SetMaxLevel(ToInt(arguments.Next("N")));
  } else if (command == "publish") {
    const std::string resource = arguments.Next("RESOURCE");
    const std::string version = arguments.Next("VERSION");
    const std::string path = arguments.Next("FILE");
    // Checked before the file is read and published, so a surplus word changes nothing.
    arguments.CheckAllTaken();
    out << operation.Publish(resource, version, FileNameOf(path), ReadFile(path)) << '\n';
  } else if (command == "publish-image") {
    const std::string path = arguments.Next("FILE");
    arguments.CheckAllTaken();
    operation.PublishImage(FileNameOf(path), ReadFile(path));
  } else if (command == "post-gift") {
    const std::string player = arguments.Next("PLAYER");
    const Gift gift = ReadGift(arguments);
    // Must precede the posting: with a misspelt "--crown 5" the gift would otherwise go out
    // without its crowns.
    arguments.CheckAllTaken();
    operation.PostGift(player, gift);
  } else if (command == "list-rows") {
    const std::vector<std::string> table = arguments.Rest();
    // `Rest` has taken every positional word, so `CheckAllTaken` would not notice a second table.
    if (table.size() > 1) throw UsageError("list-rows takes one table at most");
    for (const ReportRows::Entry& entry : operation.ListRows(table.empty() ? "" : table.front())) {
      // `Dump` sets no line breaks of its own and escapes those inside texts, which keeps each row
      // on one line.
      out << Dump(Json{{"received", entry.received}, {"row", entry.row}}) << '\n';
    }
  } else if (command == "set-segment-rule") {
    const std::string rule = arguments.Next("RULE");
    operation.SetSegmentRule(rule, arguments.Next("TEXT"));
  } else if (command == "set-rival-seed") {
    operation.SetRivalSeed(ToInt(arguments.Next("N")));
  } else if (command == "list-tournaments") {
    for (const std::string& line : operation.ListTournaments(CurrentTime())) out << line << '\n';
  } else {
    throw UsageError("unknown command " + command);
  }
  return finish();
}

}  // namespace

// Returns 0 for success, 1 for a command that failed and 2 for arguments that do not fit.
int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                   const std::function<void(Server&)>& untilStopped) {
  // Asking for help succeeds and prints to `out`; giving no command is an error and prints the
  // same text to `err`.
  if (arguments.empty() || arguments.front() == "--help" || arguments.front() == "help") {
    (arguments.empty() ? err : out) << kUsage;
    return arguments.empty() ? 2 : 0;
  }
  try {
    // Inside the `try`, because the constructor already throws for an option without a value.
    Arguments rest(std::vector(arguments.begin() + 1, arguments.end()));
    return Run(arguments.front(), rest, out, err, untilStopped);
  } catch (const UsageError& error) {
    // This handler has to stand first: `UsageError` is a `std::exception` too, and the general one
    // would swallow it and leave out the usage.
    err << "zeilgrund-backend: " << error.what() << "\n\n" << kUsage;
    return 2;
  } catch (const std::exception& error) {
    err << "zeilgrund-backend: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace zg::backend
