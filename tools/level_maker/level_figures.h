#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zg {

/// What a player meets over the main levels, in the order they are played.
struct MainLevelRow {
  int number = 0;
  QString theme;
  QStringList words;
  int reverseRate = 0;
};

/// Reads the main levels back from a written LevelConfig.tsv. Throws when the file cannot be read.
std::vector<MainLevelRow> ReadMainLevels(const QString& path);

/// How fresh the main levels stay and how their difficulty grows, as a table for docs/levels.md.
QString Figures(const std::vector<MainLevelRow>& levels);

}  // namespace zg
