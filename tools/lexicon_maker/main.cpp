// Makes the database of accepted words from word lists, which may be compressed with gzip.
// A line is a word. Where it is followed by more, those are its true spellings: "BAER Bär", "MASSE Masse Maße".
// A line "-Wort" strikes a word of an earlier line, and one that starts with '#' is a comment.

#include <sqlite3.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// From the shortest swipe that counts to the height of the board.
constexpr int kMinTiles = 3;
constexpr int kMaxTiles = 13;

struct SpecialLetter {
  std::string_view spelling;
  std::string_view tiles;
  int tileCount = 1;
};
constexpr std::array<SpecialLetter, 7> kSpecialLetters{
    {{"ä", "Ä"}, {"ö", "Ö"}, {"ü", "Ü"}, {"Ä", "Ä"}, {"Ö", "Ö"}, {"Ü", "Ü"}, {"ß", "SS", 2}}};

/// The word as the tiles show it. None if it cannot lie on a board.
std::optional<std::string> ToTiles(std::string_view spelling) {
  std::string tiles;
  int count = 0;
  while (!spelling.empty()) {
    const char letter = spelling.front();
    const char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    if (upper >= 'A' && upper <= 'Z') {
      tiles += upper;
      ++count;
      spelling.remove_prefix(1);
      continue;
    }
    const auto* special = std::ranges::find_if(
        kSpecialLetters, [&](const SpecialLetter& candidate) { return spelling.starts_with(candidate.spelling); });
    if (special == kSpecialLetters.end()) return std::nullopt;
    tiles += special->tiles;
    count += special->tileCount;
    spelling.remove_prefix(special->spelling.size());
  }
  if (count < kMinTiles || count > kMaxTiles) return std::nullopt;
  return tiles;
}

/// Cuts off and returns what comes before the next `separator`.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view piece = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(text.size(), piece.size() + 1));
  return piece;
}

std::string ReadList(const std::string& path) {
  const std::unique_ptr<gzFile_s, decltype(&gzclose)> file(gzopen(path.c_str(), "rb"), &gzclose);
  if (!file) throw std::runtime_error("Cannot open " + path);
  std::string text;
  std::array<char, 1 << 16> buffer{};
  for (int size = 0; (size = gzread(file.get(), buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), size);
  int error = Z_OK;
  const char* reason = gzerror(file.get(), &error);
  if (error != Z_OK) throw std::runtime_error(std::string("Cannot read ") + reason);
  return text;
}

void AddWords(std::string_view list, std::vector<std::string>& words) {
  while (!list.empty()) {
    std::string_view line = TakeUntil(list, '\n');
    if (line.starts_with('#')) continue;
    if (line.starts_with('-')) {
      std::erase(words, ToTiles(line.substr(1)));
      continue;
    }
    if (line.find(' ') != std::string_view::npos) TakeUntil(line, ' ');
    while (!line.empty()) {
      if (auto word = ToTiles(TakeUntil(line, ' '))) words.push_back(std::move(*word));
    }
  }
}

void WriteDatabase(const std::string& path, const std::vector<std::string>& words) {
  sqlite3* opened = nullptr;
  const int openResult = sqlite3_open(path.c_str(), &opened);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, &sqlite3_close);
  const auto check = [&](int result) {
    if (result != SQLITE_OK && result != SQLITE_DONE) throw std::runtime_error(path + ": " + sqlite3_errmsg(opened));
  };
  const auto execute = [&](const char* sql) { check(sqlite3_exec(opened, sql, nullptr, nullptr, nullptr)); };
  check(openResult);
  execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN");
  execute("CREATE TABLE Lexicon (Word TEXT NOT NULL PRIMARY KEY) WITHOUT ROWID");

  sqlite3_stmt* prepared = nullptr;
  check(sqlite3_prepare_v2(opened, "INSERT OR IGNORE INTO Lexicon VALUES (?)", -1, &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> insert(prepared, &sqlite3_finalize);
  for (const std::string& word : words) {
    check(sqlite3_bind_text(prepared, 1, word.c_str(), -1, nullptr));
    check(sqlite3_step(prepared));
    check(sqlite3_reset(prepared));
  }
  execute("COMMIT; VACUUM");
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 3) throw std::runtime_error("Usage: lexicon_maker DATABASE WORD_LIST...");
  std::vector<std::string> words;
  for (int i = 2; i < argc; ++i) AddWords(ReadList(argv[i]), words);
  std::ranges::sort(words);

  // A run that is cut short must not leave a database that the build takes for finished.
  const std::string target = argv[1];
  const std::string draft = target + ".draft";
  std::filesystem::remove(draft);
  WriteDatabase(draft, words);
  std::filesystem::rename(draft, target);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
