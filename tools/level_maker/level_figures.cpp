/*
 * Reads the main levels back from a tab-separated level table and sums them up in two Markdown
 * tables. ReadMainLevels finds its columns by the names in the header line, so their order is
 * free, except that the words must come last. Figures walks the levels in the order given, because
 * both the repeats of a topic and the pairs of neighbours depend on which level came earlier.
 */
#include "level_figures.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/base/text.h"

namespace zg {
namespace {

// Rows with this id or a higher one are not main levels. The value has to agree with the constant
// of the same name in level_maker.cpp, or daily puzzles would slip into the figures.
constexpr int kFirstDailyId = 100001;
constexpr int kBlockSize = 100;

QString Percent(double share) { return QString::number(100 * share, 'f', 1) + " %"; }
// A count of zero gives 0.0 instead of a division by zero.
QString Average(double sum, qsizetype count) { return QString::number(count > 0 ? sum / count : 0, 'f', 1); }

}  // namespace

std::vector<MainLevelRow> ReadMainLevels(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) throw std::runtime_error("Cannot read " + path.toStdString());
  QStringList header;
  std::vector<MainLevelRow> levels;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
    if (line.startsWith('#')) continue;
    const QStringList cells = line.split('\t');
    // The first line that is neither empty nor a comment names the columns; every later one is a
    // level.
    if (header.isEmpty()) {
      header = cells;
      continue;
    }
    // For a column that the header lacks, indexOf gives -1 and value() an empty string, which then
    // reads as 0 or as an empty title.
    const auto cell = [&](const QString& column) { return cells.value(header.indexOf(column)); };
    if (cell("Id").toInt() >= kFirstDailyId) continue;
    MainLevelRow row{
        .number = cell("LevelId").toInt(), .theme = cell("Theme"), .reverseRate = cell("ReverseRate").toInt()};
    // Rows differ in length, so the words end at the first empty cell or at the end of the row,
    // whichever comes first.
    for (qsizetype i = header.indexOf("Word1"); i >= 0 && i < cells.size() && !cells[i].isEmpty(); ++i)
      row.words += cells[i];
    levels.push_back(std::move(row));
  }
  return levels;
}

QString Figures(const std::vector<MainLevelRow>& levels) {
  // A word counts as repeated when an earlier level of the same topic already had it among its answers.
  QHash<QString, QSet<QString>> answeredByTopic;
  std::vector<double> repeats;
  for (const MainLevelRow& level : levels) {
    QSet<QString>& answered = answeredByTopic[level.theme];
    // The first level of a topic has nothing to repeat and adds no entry, so the average and the
    // maximum below cover returning levels only.
    if (!answered.isEmpty()) {
      const auto repeated =
          std::ranges::count_if(level.words, [&](const QString& word) { return answered.contains(word); });
      repeats.push_back(static_cast<double>(repeated) / static_cast<double>(level.words.size()));
    }
    // This must follow the count above, or every word of the level would pass as known.
    answered.unite({level.words.begin(), level.words.end()});
  }
  // The callers pass 0.2501 and 0.5001 to turn "at least" into "more than": a level with 2 of 8
  // answers known has 0.25 and is not counted as above a quarter.
  const auto share = [&](double least) { return std::ranges::count_if(repeats, [&](double r) { return r >= least; }); };

  QSet<QString> pairs;
  // The order within a pair matters: A before B and B before A are two pairs.
  for (std::size_t i = 1; i < levels.size(); ++i) pairs.insert(levels[i - 1].theme + '>' + levels[i].theme);

  QStringList lines{
      "| figure | value |",
      "|---|---|",
      Format("| main levels, topics | {0}, {1} |", levels.size(), answeredByTopic.size()),
      Format("| levels that bring back a topic | {0} |", repeats.size()),
      Format("| their answers known from earlier levels of the topic, on average | {0} |",
             Percent(repeats.empty() ? 0 : std::accumulate(repeats.begin(), repeats.end(), 0.0) / repeats.size())),
      Format("| the most in one level | {0} |", Percent(repeats.empty() ? 0 : std::ranges::max(repeats))),
      Format("| levels with more than a quarter, more than half known | {0}, {1} |", share(0.2501), share(0.5001)),
      Format("| different pairs of neighbouring topics | {0} of {1} |", pairs.size(),
             levels.empty() ? 0 : levels.size() - 1),
      "",
      "| levels | words | letters | longest word | letters a word | reverse rate |",
      "|---|---|---|---|---|---|",
  };
  // The last block may be shorter. With 250 levels the third one covers the indexes 200 to 249,
  // and its averages divide by 50.
  for (std::size_t first = 0; first < levels.size(); first += kBlockSize) {
    double words = 0;
    double letters = 0;
    double longest = 0;
    double reverseRate = 0;
    const std::size_t end = std::min(levels.size(), first + kBlockSize);
    for (std::size_t i = first; i < end; ++i) {
      words += static_cast<double>(levels[i].words.size());
      const QString tiles = levels[i].words.join(QString());
      letters += static_cast<double>(tiles.size());
      longest += static_cast<double>(std::ranges::max(levels[i].words, {}, &QString::size).size());
      reverseRate += levels[i].reverseRate;
    }
    const auto count = static_cast<qsizetype>(end - first);
    // Letters a word are divided by the words of the block, the other averages by its levels: 100
    // levels with 800 words and 4400 letters give 44.0 letters and 5.5 letters a word.
    lines += Format("| {0} to {1} | {2} | {3} | {4} | {5} | {6} |", levels[first].number, levels[end - 1].number,
                    Average(words, count), Average(letters, count), Average(longest, count),
                    Average(letters, static_cast<qsizetype>(words)), Average(reverseRate, count) + " %");
  }
  return lines.join('\n');
}

}  // namespace zg
