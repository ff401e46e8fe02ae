// Makes all levels from the topics and writes them to the folder "levels" of the content, or with --figures shows
// how the written main levels repeat their topics and grow harder. See docs/levels.md.

#include <QDir>
#include <iostream>
#include <stdexcept>

#include "engine/base/random.h"
#include "level_figures.h"
#include "level_files.h"
#include "level_maker.h"

namespace zg {
namespace {

constexpr std::uint64_t kShippedSeed = 2026;
constexpr int kMinTopicWords = 20;

void MakeLevels(const QDir& content, std::uint64_t seed) {
  const auto opening = ReadTopics(content.filePath("level_maker/opening.txt"), 2);
  // Only the words of the first topic line are used; at(0) below throws if there is none.
  const auto unwanted = ReadTopics(content.filePath("level_maker/unwanted.txt"), 1);
  std::vector<Topic> topics;
  // Sorted by name, because the order of the topics affects what a seed produces.
  for (const QFileInfo& file : QDir(content.filePath("topics")).entryInfoList({"*.txt"}, QDir::Files, QDir::Name)) {
    std::ranges::move(ReadTopics(file.filePath(), kMinTopicWords), std::back_inserter(topics));
  }

  Random::Seed(seed);
  // Passes a copy, as the number of topics is still needed for the last message.
  LevelMaker maker(topics, unwanted.at(0).words);
  std::vector<Level> levels = maker.MakeMainLevels(opening);
  std::ranges::move(maker.MakeDailyPuzzles(), std::back_inserter(levels));
  const std::vector<Level> endless = maker.MakeEndlessLevels();

  const LevelFiles files(content.filePath("levels"));
  // Titles() is read only after all levels are made, since making them can add titles.
  files.WriteMainAndDaily(levels, maker.Titles());
  files.WriteEndless(endless, maker.Titles());
  std::cout << levels.size() + endless.size() << " levels from " << topics.size() << " topics\n";
}

void ShowFigures(const QDir& content) {
  std::cout << Figures(ReadMainLevels(content.filePath("levels/LevelConfig.tsv"))).toStdString() << '\n';
}

}  // namespace
}  // namespace zg

int main(int argc, char** argv) try {
  // Tested first, because "--figures FOLDER" has as many arguments as "FOLDER SEED" and would
  // otherwise be taken for it.
  if (argc == 3 && QString(argv[1]) == "--figures") {
    zg::ShowFigures(QDir(QString::fromLocal8Bit(argv[2])));
    return 0;
  }
  bool seedIsNumber = true;
  // Without a seed the shipped one applies. Text that is no number clears the flag and leads to
  // the usage message below.
  const std::uint64_t seed = argc == 3 ? QString(argv[2]).toULongLong(&seedIsNumber) : zg::kShippedSeed;
  if (argc < 2 || argc > 3 || !seedIsNumber)
    throw std::runtime_error("Usage: level_maker CONTENT_FOLDER [SEED] | --figures CONTENT_FOLDER");
  zg::MakeLevels(QDir(QString::fromLocal8Bit(argv[1])), seed);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
