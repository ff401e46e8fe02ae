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
  int endless = 0;    ///< Endless levels to finish as well; they come once every main level is done.
  int fromLevel = 0;  ///< A fresh folder starts as a player whose newest level has this number.
  /// A fault of the embedded backend, such as "server-error" or "silent@login", for the whole run.
  QString fault;
  /// Once the game has started, no file may grow beyond this many bytes, as on a full disk.
  std::optional<long long> fullDisk;
  /// Prints a line of JSON at the start and whenever the finished levels or the coins change, for a run that is
  /// killed and compared with the next start.
  bool report = false;
};

/// What a run came to.
struct Outcome {
  int levels = 0;   ///< Finished in this run.
  int endless = 0;  ///< Endless levels finished in this run.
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
/// game's code, a logged exception, a QML warning, a missing asset or text, input locked for 30 seconds of game
/// time and a negative wallet; `progress` has what was reached by then.
Outcome Play(const Options& options, Outcome& progress);

}  // namespace zg::autoplay
