/*
 * Writes finished levels as tab-separated tables and JSON blocks below one folder. Both public
 * methods take the same path: the table of levels, then the recipes, then the tables of names,
 * with every file going through Write. A name id is a position in the titles plus one, so the
 * titles passed in must be the list from which the levels got their ids. An exception ends the
 * sequence and leaves the files written before it in place.
 */
#include "level_files.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace zg {
namespace {

constexpr int kBlockSize = 100;

template <class... Cells>
QString Line(const Cells&... cells) {
  return QStringList{ToText(cells)...}.join('\t');
}

QStringList LevelLines(const std::vector<Level>& levels) {
  QStringList lines;
  qsizetype mostWords = 0;
  for (const Level& level : levels) {
    const MapPlan& plan = level.plan;
    // A plan without reverse information gets a 0 in this column.
    const int firstWordForwards = plan.wordsReverseInfo.empty() ? 0 : plan.wordsReverseInfo.front();
    // The words go in as one cell whose tabs split it into a column for each word, so they have to
    // stay last.
    lines += Line(level.id, plan.levelNumber, level.chapterId, level.nameId, plan.maxCols, plan.answerNum, plan.freeNum,
                  plan.reverseRate, plan.freeReverseRate, firstWordForwards, plan.allWords.join('\t'));
    mostWords = std::max(mostWords, plan.allWords.size());
  }
  // The header comes after the rows because the level with the most words decides how many word
  // columns it needs.
  QString header = Line("Id", "LevelId", "ChapterId", "Theme", "MaxCols", "AnswerNum", "FreeNum", "ReverseRate",
                        "FreeReverseRate", "Word1Reverse");
  for (int word = 1; word <= mostWords; ++word) header += Format("\tWord{0}", word);
  return QStringList{header} + lines;
}

}  // namespace

void LevelFiles::WriteMainAndDaily(const std::vector<Level>& levels, const QStringList& titles) const {
  WriteTable("LevelConfig", LevelLines(levels));
  WriteRecipes("LevelMapData_German", levels);

  QStringList names{Line("Id", "German")};
  for (int i = 0; i < titles.size(); ++i) names += Line(i + 1, titles[i]);
  WriteTable("LevelNameConfig", names);
}

void LevelFiles::WriteEndless(const std::vector<Level>& levels, const QStringList& titles) const {
  WriteTable("EndlessLevelConfig", LevelLines(levels));
  WriteRecipes("LevelMapData_Endless", levels);

  // A theme has one level of a difficulty, and all weigh the same in the draw.
  std::map<int, QStringList> entries;
  // Difficulty 3 with id 9000002 becomes "3|9000002|10"; the entries of a theme are later joined
  // with '&'.
  for (const Level& level : levels) entries[level.nameId] += Format("{0}|{1}|10", level.difficulty, level.id);

  QStringList pools{Line("ThemeID", "LevelsInfo")};
  QStringList nameIds{Line("ThemeID", "TextIDs")};
  QStringList names{Line("Id", "Text")};
  // The map runs by ascending name id, and a title without an endless level gets no row in these
  // tables.
  for (const auto& [theme, themeEntries] : entries) {
    pools += Line(theme, themeEntries.join('&'));
    nameIds += Line(theme, theme);
    names += Line(theme, titles.at(theme - 1));
  }
  WriteTable("ThemeGeneratedLevelsConfig", pools);
  WriteTable("ThemeNames", nameIds);
  WriteTable("EndlessLevelNameConfig", names);
}

void LevelFiles::Write(const QString& name, const QString& text) const {
  QSaveFile file(folder_.filePath(name));
  // The folder must exist before open(), since QSaveFile puts its temporary file next to the
  // target. The first step that fails skips the rest, and without commit() an existing file keeps
  // its old content.
  const bool written = folder_.mkpath(QFileInfo(name).path()) && file.open(QIODevice::WriteOnly) &&
                       file.write((text + '\n').toUtf8()) >= 0 && file.commit();
  if (!written) throw std::runtime_error("Cannot write " + file.fileName().toStdString());
}

void LevelFiles::WriteTable(const QString& table, const QStringList& lines) const {
  // ReadMainLevels skips this first line because of its '#'.
  Write(table + ".tsv", "# Written by level_maker; see docs/levels.md.\n" + lines.join('\n'));
}

void LevelFiles::WriteRecipes(const QString& subfolder, const std::vector<Level>& levels) const {
  std::map<int, Json> blocks;
  for (const Level& level : levels) {
    const int number = level.plan.levelNumber;
    // Numbers count from 1 and blocks from 0: levels 1 to 100 share block 0, level 101 opens block
    // 1, and number 10001 falls into block 100.
    blocks[(number - 1) / kBlockSize][std::to_string(number)] = level.recipe.ToString().toStdString();
  }
  // Blocks of an earlier run with more levels would otherwise stay behind. This has to happen
  // before the first block is written.
  QDir(folder_.filePath(subfolder)).removeRecursively();
  for (const auto& [block, recipes] : blocks) {
    Write(Format("{0}/LevelDataMerge/{1}.json", subfolder, block), QString::fromStdString(recipes.dump(0)));
  }
}

}  // namespace zg
