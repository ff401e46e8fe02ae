// Makes the database of accepted words from word lists, which may be compressed with gzip.
// A line is a word. Where it is followed by more, those are its true spellings: "BAER Bär", "MASSE Masse Maße".
// A line "-Wort" strikes a word of an earlier line, and one that starts with '#' is a comment.
// Rules hold for the words of every list, whichever file names them; a rule line may name several words:
//   "*Stamm"  strikes every word that contains the stem: all its forms and compounds.
//   "!Teil"   excuses a stem that lies inside this part of a word ("!Mohrrübe" for "*Mohr").
//   "=Name"   strikes a name and its genitive in -s.
//   "+Wort"   keeps a word that the rule for words without a vowel (abbreviations) would strike.
// With --struck, the words that the rules strike are listed with their reason, for review.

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
#include <unordered_set>
#include <utility>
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

/// A rule's word as the tiles show it, also in the spelling with AE, OE and UE that some lines of a list use.
std::vector<std::string> RuleForms(std::string_view spelling, const std::string& line) {
  const auto tiles = ToTiles(spelling);
  if (!tiles) throw std::runtime_error("Not a word of 3 to 13 tiles: " + std::string(spelling) + " in " + line);
  constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kPlain{
      {{"Ä", "AE"}, {"Ö", "OE"}, {"Ü", "UE"}}};
  std::string plain;
  for (std::string_view rest = *tiles; !rest.empty();) {
    const auto* umlaut = std::ranges::find_if(kPlain, [&](const auto& pair) { return rest.starts_with(pair.first); });
    if (umlaut == kPlain.end()) {
      plain += rest.front();
      rest.remove_prefix(1);
      continue;
    }
    plain += umlaut->second;
    rest.remove_prefix(umlaut->first.size());
  }
  if (plain == *tiles) return {*tiles};
  return {*tiles, plain};
}

struct Rules {
  std::vector<std::string> stems;
  std::vector<std::string> excuses;
  std::unordered_set<std::string> names;
  std::unordered_set<std::string> kept;
};

/// Takes a rule line ("*Neger", "=Klaus Jens" ...) into the rules; false for a line of words.
bool AddRule(std::string_view line, Rules& rules) {
  if (line.empty() || std::string_view("*!=+").find(line.front()) == std::string_view::npos) return false;
  const char kind = line.front();
  for (std::string_view rest = line.substr(1); !rest.empty();) {
    const std::string_view word = TakeUntil(rest, ' ');
    if (word.empty()) continue;
    for (std::string& form : RuleForms(word, std::string(line))) {
      switch (kind) {
        case '*':
          rules.stems.push_back(std::move(form));
          break;
        case '!':
          rules.excuses.push_back(std::move(form));
          break;
        case '=':
          rules.names.insert({form, form + 'S'});
          break;
        default:
          rules.kept.insert(std::move(form));
          break;
      }
    }
  }
  return true;
}

void AddWords(std::string_view list, std::vector<std::string>& words, Rules& rules) {
  while (!list.empty()) {
    std::string_view line = TakeUntil(list, '\n');
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with('#') || AddRule(line, rules)) continue;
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

/// Whether the word contains a stem that no excuse covers.
bool HasStem(std::string_view word, const Rules& rules) {
  for (const std::string& stem : rules.stems) {
    for (std::size_t at = word.find(stem); at != std::string_view::npos; at = word.find(stem, at + 1)) {
      const bool excused = std::ranges::any_of(rules.excuses, [&](const std::string& excuse) {
        for (std::size_t from = word.find(excuse); from != std::string_view::npos && from <= at;
             from = word.find(excuse, from + 1)) {
          if (from + excuse.size() >= at + stem.size()) return true;
        }
        return false;
      });
      if (!excused) return true;
    }
  }
  return false;
}

/// Abbreviations such as "BLZ" or "WWW"; Y counts as a vowel, as in "TYP".
bool HasVowel(std::string_view word) {
  return word.find_first_of("AEIOUY") != std::string_view::npos || word.find("Ä") != std::string_view::npos ||
         word.find("Ö") != std::string_view::npos || word.find("Ü") != std::string_view::npos;
}

/// Why a rule strikes the word, or none.
std::optional<std::string_view> StrikeReason(const std::string& word, const Rules& rules) {
  if (HasStem(word, rules)) return "stem";
  if (rules.names.contains(word)) return "name";
  if (!HasVowel(word) && !rules.kept.contains(word)) return "no vowel";
  return std::nullopt;
}

void ApplyRules(std::vector<std::string>& words, const Rules& rules, bool listStruck) {
  for (const std::string& excuse : rules.excuses) {
    if (!HasStem(excuse, Rules{.stems = rules.stems}))
      throw std::runtime_error("The excuse contains no stem: " + excuse);
  }
  for (const std::string& word : rules.kept) {
    if (HasVowel(word)) throw std::runtime_error("No rule strikes the kept word " + word);
  }
  std::erase_if(words, [&](const std::string& word) {
    const auto reason = StrikeReason(word, rules);
    if (reason && listStruck) std::cout << word << '\t' << *reason << '\n';
    return reason.has_value();
  });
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
  const bool listStruck = argc > 1 && std::string_view(argv[1]) == "--struck";
  const int first = listStruck ? 2 : 1;
  if (argc < first + 2) throw std::runtime_error("Usage: lexicon_maker [--struck] DATABASE WORD_LIST...");
  std::vector<std::string> words;
  Rules rules;
  for (int i = first + 1; i < argc; ++i) AddWords(ReadList(argv[i]), words, rules);
  std::ranges::sort(words);
  words.erase(std::ranges::unique(words).begin(), words.end());
  ApplyRules(words, rules, listStruck);

  // A run that is cut short must not leave a database that the build takes for finished.
  const std::string target = argv[first];
  const std::string draft = target + ".draft";
  std::filesystem::remove(draft);
  WriteDatabase(draft, words);
  std::filesystem::rename(draft, target);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
