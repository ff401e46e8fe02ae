#pragma once

#include <QDate>
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>

namespace zg::autoplay {

/// How the autoplayer is to play.
struct Options {
  QString dataDir;
  int levels = 30;
  int randomTaps = 0;  ///< Random taps, swipes, pauses and clock jumps, spread over the run.
  std::uint64_t seed = 1;
  std::optional<QDate> date;
  bool offline = false;
  QString serverUrl;  ///< Empty for the embedded backend.
};

/// What a run came to.
struct Outcome {
  int levels = 0;  ///< Finished in this run.
  int currentLevel = 0;
  int coins = 0;
  QSet<QString> pages;
  double peakRssMb = 0;

  /// One line of JSON.
  [[nodiscard]] QString ToJson() const;
};

/// Parses the command line. Gives the reason when it cannot.
std::optional<Options> ParseOptions(const QStringList& arguments, QString& error);

/// Plays the real game through pointer events alone until that many levels are finished. Throws on a crash of the
/// game's code, a logged exception, a QML warning, a missing asset or text, and input locked for 30 seconds of game
/// time; `progress` has what was reached by then.
Outcome Play(const Options& options, Outcome& progress);

}  // namespace zg::autoplay
