/*
 * Parses recipe text, line by line, into the notes that the synthesiser renders. A Line separates
 * plain words from key=value options, and Reader acts on the first word: an instrument is stored
 * under its name, a sound opens a new recipe, and a play appends notes to the latest recipe. Order
 * therefore matters: an instrument must come before the play that names it, and the latest sound's
 * tempo converts beats to seconds. The first malformed line throws and ends the reading.
 */
#include "recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace zg::sound {
namespace {

// An empty text gives no pieces and a separator at the end adds none, but two in a row give an
// empty piece.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

double ParseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // from_chars stops at the first character that does not fit, so the check of `end` is what
  // rejects "12x".
  if (error != std::errc() || end != text.end()) throw std::runtime_error("not a number: " + std::string(text));
  return number;
}

// Equal temperament, with A4 at 440 Hz.
double ParsePitch(std::string_view name) {
  // A letter's index is its distance from C in semitones; the dots keep the places of the sharps.
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  const std::size_t step = name.size() < 2 || name[0] == '.' ? std::string_view::npos : kOctave.find(name[0]);
  if (step == std::string_view::npos) throw std::runtime_error("not a note: " + std::string(name));
  const int sharp = name[1] == '#' ? 1 : 0;
  // A has index 9, so A4 gives 0. C#5 gives 12 * (5 - 4) + 0 + 1 - 9 = 4 semitones, about 554.4
  // Hz.
  const double aboveA4 = 12 * (ParseNumber(name.substr(1 + sharp)) - 4) + static_cast<double>(step) + sharp - 9;
  return 440 * std::exp2(aboveA4 / 12);
}

/// The words and the key=value options of one line.
class Line {
 public:
  explicit Line(const std::string& text) {
    std::istringstream stream(text);
    // Only a word that begins with # starts a comment, so the sharp in C#5 survives. A lone | is
    // dropped and takes no time.
    for (std::string word; stream >> word && word[0] != '#';) {
      if (const std::size_t equals = word.find('='); equals != std::string::npos) {
        options_[word.substr(0, equals)] = word.substr(equals + 1);
      } else if (word != "|") {
        words.push_back(word);
      }
    }
  }

  std::string TakeText(const std::string& key, const std::string& fallback) {
    // Taking an option removes it, so whatever is left once a command is done was not known to it.
    const auto option = options_.extract(key);
    return option ? option.mapped() : fallback;
  }
  double Take(const std::string& key, double fallback) {
    const auto option = options_.extract(key);
    return option ? ParseNumber(option.mapped()) : fallback;
  }
  void CheckAllTaken() const {
    if (!options_.empty()) throw std::runtime_error("unknown option: " + options_.begin()->first);
  }

  std::vector<std::string> words;

 private:
  std::map<std::string, std::string> options_;
};

class Reader {
 public:
  void Read(Line line) {
    if (line.words.empty()) return;
    if (line.words.size() < 2) throw std::runtime_error("a name is missing");
    const std::string& command = line.words[0];
    if (command == "instrument") {
      ReadInstrument(line);
    } else if (command == "sound") {
      ReadSound(line);
    } else if (command == "play") {
      ReadPlay(line);
    } else {
      throw std::runtime_error("unknown command: " + command);
    }
    line.CheckAllTaken();
  }

  std::vector<Recipe> recipes;

 private:
  void ReadInstrument(Line& line) {
    Instrument instrument{.noiseQ = line.Take("noise", 0),
                          .attack = line.Take("attack", 0.004),
                          .decay = line.Take("decay", 0),
                          .damping = line.Take("damping", 0),
                          .release = line.Take("release", 0.05)};
    for (const std::string& partial : Split(line.TakeText("partials", "1:1"), ',')) {
      const auto halves = Split(partial, ':');
      if (halves.size() != 2) throw std::runtime_error("not ratio:level: " + partial);
      instrument.partials.push_back({ParseNumber(halves[0]), ParseNumber(halves[1])});
    }
    // Notes hold a copy of their instrument, so defining the same name again changes only later
    // plays.
    instruments_[line.words[1]] = instrument;
  }

  void ReadSound(Line& line) {
    const std::string& name = line.words[1];
    if (std::ranges::count(recipes, name, &Recipe::name) > 0) throw std::runtime_error("a second sound " + name);
    // Seconds per beat: a tempo of 120 gives 0.5. It stays in force for the plays that follow,
    // until the next sound.
    beat_ = 60 / line.Take("tempo", 60);
    recipes.push_back({.name = name,
                       .peakDecibels = line.Take("peak", -12),
                       .room = line.Take("room", 0),
                       .loopSeconds = line.Take("loop", 0) * beat_});
  }

  void ReadPlay(Line& line) {
    if (recipes.empty()) throw std::runtime_error("play before any sound");
    const auto instrument = instruments_.find(line.words[1]);
    if (instrument == instruments_.end()) throw std::runtime_error("unknown instrument: " + line.words[1]);
    const double step = line.Take("step", 0.1) * beat_;
    const double hold = line.Take("hold", 0) * beat_;
    const double swell = line.Take("swell", 1);
    // Without a hold, a decaying note gets at least four decay times, by when it has fallen to
    // about 2%. A step of 0.5 s and a decay of 0.3 s hold it for 1.2 s.
    const Note first{.instrument = instrument->second,
                     .hold = hold > 0 ? hold : std::max(step, 4 * instrument->second.decay),
                     .glide = line.Take("glide", 0),
                     .gain = line.Take("gain", 1)};

    for (const std::string& at : Split(line.TakeText("at", "0"), ',')) {
      Note note = first;
      note.start = ParseNumber(at) * beat_;
      // The loop header advances time and gain, so a rest counts for both: in "C4 - E4" with swell
      // 0.5, E4 starts two steps in at a quarter of the gain. Pitches joined by + share one start.
      for (std::size_t i = 2; i < line.words.size(); ++i, note.start += step, note.gain *= swell) {
        if (line.words[i] == "-") continue;
        for (const std::string& pitch : Split(line.words[i], '+')) {
          note.hertz = ParsePitch(pitch);
          recipes.back().notes.push_back(note);
        }
      }
    }
  }

  std::map<std::string, Instrument> instruments_;
  double beat_ = 1;
};

}  // namespace

std::vector<Recipe> ReadRecipes(const std::vector<std::string>& paths) {
  // One reader serves all the paths, so instruments from an earlier file can be played in a later
  // one.
  Reader reader;
  for (const std::string& path : paths) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot be read");
    int number = 1;
    try {
      for (std::string text; std::getline(file, text); ++number) reader.Read(Line(text));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(path + ':' + std::to_string(number) + ": " + error.what());
    }
  }
  return reader.recipes;
}

}  // namespace zg::sound
