// Holds every level that ships to the rules that make it worth playing.

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/board/endless/levels_pool.h"
#include "game/board/level_data/level_map_load_utility.h"
#include "game/board/map/letter_grid.h"
#include "game/core/common_method.h"
#include "game/core/local_language.h"
#include "game/data/config/endless_tables.h"
#include "game/data/config/level_tables.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "support/game_driver.h"

namespace zg::test {
namespace {

constexpr int kMostTiles = 100;
constexpr int kMainLevels = 1000;
constexpr int kLevelsPerChapter = 10;
// Rests are distances between level indexes: a topic used at index 3 may return at 103 at the
// earliest, an answer at 53.
constexpr int kTopicRest = 100;
constexpr int kAnswerRest = 50;

// Gives the tests the shipped rows from their databases. Main levels and daily puzzles share one
// and are told apart by Id, with 100001 the first daily puzzle; endless levels have their own,
// with Ids above 9000000.
class ShippedLevels : public testing::Test {
 protected:
  static std::vector<LevelConfig> Rows(SQLite3Operate& levels, const char* op, int id) {
    return levels.SelectArrayT<LevelConfig>({{"Id", op, id}});
  }
  static std::vector<LevelConfig> MainLevels() { return Rows(DataManager::Instance().LevelCfgSQL(), "<", 100001); }
  static std::vector<LevelConfig> DailyPuzzles() { return Rows(DataManager::Instance().LevelCfgSQL(), ">=", 100001); }
  static std::vector<LevelConfig> EndlessLevels() {
    return Rows(DataManager::Instance().EndlessLevelSQL(), ">", 9000000);
  }

  /// Lexicon words other than answers that the daily spyglass can use on the untouched board.
  static QSet<QString> ExtraWordsOn(const MapData& map) {
    return LetterGrid(map).WordsAcrossAnswers(map.AllAnswers(), IsWord);
  }

  // Serves both as a direct check of the answers and as the filter for words found across them, so
  // the two go by the same lexicon.
  static bool IsWord(const QString& letters) {
    return DataManager::Instance().LexiconSQLite3Operate().ValueExists(Lexicon::kTable, "Word", letters);
  }

  // No test body names it; it is built before each test and torn down after it, around all the
  // lookups.
  GameDriver game;
};

/// Replays each recipe, and plays the board out taking always the first answer that can be read. That must not need a
/// shuffle; other orders may.
TEST_F(ShippedLevels, EveryRecipeGivesItsAnswersLettersAndCanBeFinishedWithoutAShuffle) {
  std::vector<LevelConfig> all = MainLevels();
  // One list for all three kinds, so that a level number used by both a main level and a daily
  // puzzle is noticed too.
  for (auto more : {DailyPuzzles(), EndlessLevels()}) all.insert(all.end(), more.begin(), more.end());
  // 1000 main levels, at least 366 daily puzzles and at least 1000 endless levels.
  ASSERT_GE(all.size(), 2366);

  std::set<int> levelNumbers;
  for (const LevelConfig& row : all) {
    SCOPED_TRACE(row.Id);
    EXPECT_TRUE(levelNumbers.insert(row.LevelId).second) << "the level number keys recipes and saves";
    const MapData map = LevelMapLoadUtility::LoadLevelMapData(row);
    // The checks that follow need a board laid out by its recipe, so a failure here ends the test
    // and the remaining rows are not looked at.
    ASSERT_TRUE(map.HasFixedSize()) << "no recipe, or one that does not give exactly the answers' letters";
    EXPECT_LE(map.cellsData.size(), kMostTiles);
    // A set drops repeats, so equal sizes mean that no answer occurs twice in the level.
    EXPECT_EQ(QSet(map.AllAnswers().begin(), map.AllAnswers().end()).size(), map.AllAnswers().size());
    for (const QString& answer : map.AllAnswers()) EXPECT_TRUE(IsWord(answer)) << answer.toStdString();

    // front() needs a list that is not empty, so this choice relies on being asked only while some
    // answer can be read.
    const auto first = [](const std::vector<WordAnswer>& readable) { return readable.front(); };
    EXPECT_TRUE(PlayOut(LetterGrid(map), map.AllAnswers(), first).isEmpty());
  }
}

TEST_F(ShippedLevels, MainLevelsRunWithoutAGapThroughNamedChaptersAndSpaceTheirTopicsAndAnswers) {
  const std::vector<LevelConfig> levels = MainLevels();
  ASSERT_EQ(levels.size(), kMainLevels);
  std::map<QString, int> topicSeen;
  std::map<QString, int> answerSeen;
  for (int i = 0; i < kMainLevels; ++i) {
    const LevelConfig& row = levels[i];
    SCOPED_TRACE(row.Id);
    // From here on the index stands for the level's place, also in the chapter checks below, so a
    // missing or misplaced row has to stop the test.
    ASSERT_EQ(row.Id, ConfigData::NORAML_GAME_START_ID + i);
    EXPECT_EQ(row.LevelId, i + 1);
    // Indexes 0 to 9 belong to chapter 1001, 10 to 19 to 1002, and 999 to 1100.
    EXPECT_EQ(row.ChapterId, 1001 + i / kLevelsPerChapter);
    EXPECT_FALSE(LocalLanguage::GetLevelName(CommonMethod::TryParseInt(row.Theme)).isEmpty());

    // The map keeps the last index of each topic. It is read before it is overwritten; the other
    // way round every distance would be 0.
    if (const auto seen = topicSeen.find(row.Theme); seen != topicSeen.end()) EXPECT_GE(i - seen->second, kTopicRest);
    topicSeen[row.Theme] = i;
    for (const QString& answer : LevelMapConfigInfos(row).plan.allWords) {
      if (const auto seen = answerSeen.find(answer); seen != answerSeen.end()) {
        EXPECT_GE(i - seen->second, kAnswerRest) << answer.toStdString();
      }
      // Updated inside the loop, so an answer listed twice in one level has a distance of 0 and
      // fails as well.
      answerSeen[answer] = i;
    }
  }
  // The swipe tutorial points at these two.
  EXPECT_THAT(LevelMapConfigInfos(levels[0]).plan.allWords, testing::UnorderedElementsAre("FINGER", "WORT"));
  // From a couple of words to a dozen and more.
  EXPECT_LE(LevelMapConfigInfos(levels[1]).plan.allWords.size(), 3);
  EXPECT_GE(LevelMapConfigInfos(levels.back()).plan.allWords.size(), 12);

  const auto chapters = DataManager::Instance().SelectConfigArrayT<ChapterConfig>({{"Id", ">", 0}});
  ASSERT_EQ(chapters.size(), kMainLevels / kLevelsPerChapter);
  for (const ChapterConfig& chapter : chapters) {
    SCOPED_TRACE(chapter.Id);
    // ChapterId counts from 1 here, whereas a level row's ChapterId holds the chapter's Id.
    // Chapter 3 starts 20 levels after the first, and the level at index 20 names 1003.
    EXPECT_EQ(chapter.StartLevelId, ConfigData::NORAML_GAME_START_ID + (chapter.ChapterId - 1) * kLevelsPerChapter);
    EXPECT_EQ(chapter.LevelCount, kLevelsPerChapter);
    EXPECT_EQ(levels[chapter.StartLevelId - ConfigData::NORAML_GAME_START_ID].ChapterId, chapter.Id);
    EXPECT_FALSE(LocalLanguage::Item(103500 + chapter.ChapterId).isEmpty());
  }
}

/// A topic that comes back brings mostly new answers, the topics come back in a new order, and the levels grow harder
/// to the last one.
TEST_F(ShippedLevels, MainLevelsStayFreshAndGrowHarderToTheEnd) {
  const std::vector<LevelConfig> levels = MainLevels();
  ASSERT_EQ(levels.size(), kMainLevels);
  // Gathers the answers of all earlier levels on a topic, not just those of its last appearance.
  std::map<QString, std::set<QString>> answeredByTopic;
  std::set<std::pair<QString, QString>> neighbours;
  double knownShares = 0;
  int comebacks = 0;
  struct Block {
    double words = 0;
    double letters = 0;
    double reverseRate = 0;
  };
  // Ten sums over a hundred levels each, which even out the differences between single levels.
  std::vector<Block> blocks(kMainLevels / 100);
  for (int i = 0; i < kMainLevels; ++i) {
    const LevelConfig& row = levels[i];
    SCOPED_TRACE(row.Id);
    const QStringList answers = LevelMapConfigInfos(row).plan.allWords;
    // Indexing creates an empty set at a topic's first level, and that is how the first appearance
    // is told from a comeback.
    std::set<QString>& answered = answeredByTopic[row.Theme];
    if (!answered.empty()) {
      const auto known =
          std::ranges::count_if(answers, [&](const QString& answer) { return answered.contains(answer); });
      // Doubling avoids a rounded half: of 5 answers 2 may be known, of 6 answers 3.
      EXPECT_LE(2 * known, answers.size()) << "more than half of the answers are known from the topic's earlier levels";
      knownShares += static_cast<double>(known) / static_cast<double>(answers.size());
      ++comebacks;
    }
    // Must come after the count, or every answer would already be known.
    answered.insert(answers.begin(), answers.end());
    // Pairs are ordered and the set keeps each once. A thousand levels have 999 neighbouring
    // pairs, so at most 49 may repeat an earlier one; topics returning in a fixed order would
    // repeat far more.
    if (i > 0) neighbours.emplace(levels[i - 1].Theme, row.Theme);

    Block& block = blocks[i / 100];
    block.words += static_cast<double>(answers.size());
    block.letters += static_cast<double>(answers.join(QString()).size());
    block.reverseRate += row.ReverseRate;
  }
  // Guards the division that follows. The average counts every comeback alike, however many
  // answers it has.
  ASSERT_GT(comebacks, 0);
  EXPECT_LT(knownShares / comebacks, 0.15);
  EXPECT_GE(neighbours.size(), 950) << "the topics come back in the same order";

  for (std::size_t i = 1; i < blocks.size(); ++i) {
    // Names the block by its first level: 301 for i = 3.
    SCOPED_TRACE(i * 100 + 1);
    // A chapter's wave lets the sums of two blocks on one step of the ladder differ by a little.
    EXPECT_GE(blocks[i].words, 0.98 * blocks[i - 1].words) << "fewer answers than the levels before";
    EXPECT_GE(blocks[i].letters, 0.98 * blocks[i - 1].letters) << "fewer letters than the levels before";
    EXPECT_GE(blocks[i].reverseRate, blocks[i - 1].reverseRate);
  }
  // The last three hundred levels still grow in every respect.
  EXPECT_GT(blocks[9].words, blocks[7].words);
  // Letters and the reverse rate must rise at both of the last steps, while the number of words
  // need only rise over the two together.
  EXPECT_GT(blocks[9].letters, blocks[8].letters);
  EXPECT_GT(blocks[8].letters, blocks[7].letters);
  EXPECT_GT(blocks[9].reverseRate, blocks[8].reverseRate);
  EXPECT_GT(blocks[8].reverseRate, blocks[7].reverseRate);
}

TEST_F(ShippedLevels, DailyPuzzlesFillAYearInSetsAndEachHasExtraWordsForTheSpyglass) {
  const std::vector<LevelConfig> puzzles = DailyPuzzles();
  // Enough for every day of a leap year.
  ASSERT_GE(puzzles.size(), 366);
  std::set<int> sets;
  for (int i = 0; i < std::ssize(puzzles); ++i) {
    const LevelConfig& row = puzzles[i];
    SCOPED_TRACE(row.Id);
    ASSERT_EQ(row.Id, 100001 + i);
    EXPECT_LT(row.ChapterId, 1001) << "a set number must not be a chapter's";
    sets.insert(row.ChapterId);
    EXPECT_FALSE(LocalLanguage::GetLevelName(CommonMethod::TryParseInt(row.Theme)).isEmpty());
    EXPECT_GE(ExtraWordsOn(LevelMapLoadUtility::LoadLevelMapData(row)).size(), 4);
  }
  EXPECT_EQ(puzzles.front().ChapterId, 0);
  EXPECT_GE(sets.size(), 2);
  // The std::set is sorted, so rbegin is the highest number. Sets 0, 1 and 3 would give 3 against
  // an expected 2.
  EXPECT_EQ(*sets.rbegin(), std::ssize(sets) - 1) << "the sets are numbered from 0 without a gap";
}

TEST_F(ShippedLevels, EndlessModeHasItsCurveAndAWeightedPoolOfNamedThemesForEachDifficulty) {
  SQLite3Operate& endless = DataManager::Instance().EndlessLevelSQL();
  std::map<int, LevelConfig> levels;
  // Keyed by Id, because the theme entries below refer to levels by number.
  for (LevelConfig& row : EndlessLevels()) levels.emplace(row.Id, std::move(row));
  EXPECT_GE(levels.size(), 1000);

  const auto themes = endless.SelectArrayT<ThemeGeneratedLevelsConfig>();
  EXPECT_GE(themes.size(), 200);
  std::map<int, int> weights;
  std::set<int> listed;
  for (const ThemeGeneratedLevelsConfig& theme : themes) {
    SCOPED_TRACE(theme.ThemeID);
    const auto names = endless.SelectTbyId<ThemeNames>(theme.ThemeID);
    ASSERT_TRUE(names);
    for (const QString& id : names->TextIDs.split(u'&')) {
      EXPECT_TRUE(endless.SelectTbyId<EndlessLevelNameConfig>(id.toInt())) << id.toStdString();
    }
    for (const QString& text : theme.LevelsInfo.split(u'&')) {
      const auto entry = LevelsWithSameThemeDifficulty::Parse(theme.ThemeID, text);
      // Adds up the weights of all themes by difficulty; one theme may have entries for several.
      weights[entry.Difficulty] += entry.AppearWordsCount;
      for (const int id : entry.Levels) {
        // Insertion fails for a level already listed, be it under another theme or another
        // difficulty.
        EXPECT_TRUE(listed.insert(id).second) << id;
        // at() throws for an unknown Id, so the test has to stop before it.
        ASSERT_TRUE(levels.contains(id)) << id;
        EXPECT_EQ(CommonMethod::TryParseInt(levels.at(id).Theme), theme.ThemeID) << id;
      }
    }
  }
  // Each listed Id is known to exist and to be listed once, so equal counts leave no level
  // unlisted.
  EXPECT_EQ(listed.size(), levels.size()) << "every endless level can be picked";
  // Indexing adds a missing difficulty with weight 0, which then fails here.
  for (int difficulty = 1; difficulty <= 8; ++difficulty) EXPECT_GT(weights[difficulty], 0) << difficulty;

  // Each of the positions 0 to 99 needs a row of its own, with a difficulty that the pool knows.
  for (int position = 0; position < 100; ++position) {
    const auto row = endless.SelectTbyId<EndlessLevelDifficultyCurve>(position);
    ASSERT_TRUE(row) << position;
    EXPECT_TRUE(weights.contains(row->Difficulty)) << position;
  }
}

}  // namespace
}  // namespace zg::test
