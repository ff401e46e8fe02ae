/*
 * Hands out one endless level at a time and keeps it in the key-value store until it is finished.
 * GetLevel returns the stored level while it is still valid. Otherwise it looks up the difficulty
 * for the player's endless index, lets the pool of that difficulty draw a level, and stores the
 * level, a name for its theme and the updated history. The pools and the history are loaded from
 * the tables and the store before the first draw, and the history is written back whenever a draw
 * changes it.
 */
#include "game/board/endless/endless_level_manager.h"

#include <algorithm>

#include "engine/base/random.h"
#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/data/config/endless_tables.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"

namespace zg {
namespace {

constexpr QChar LEVELS_WITH_SAME_DIFFICULTY_SEPARATOR = u'&';
constexpr int LEVEL_DIFFICULTY_CURVER_COUNT = 100;
constexpr int LEVEL_DIFFICULTY_MIN = 1;
constexpr int LEVEL_DIFFICULTY_MAX = 8;

constexpr auto kCurrentPlayLevelKey = "EndlessCurrentPlayLevel";
constexpr auto kCurrentThemeTextKey = "EndlessCurrentThemeTextID";
constexpr auto kNeedShowBeginPageKey = "EndlessNeedShowBeginPage";
constexpr auto kPickedThemesKey = "EndlessPickedThemes";
constexpr auto kPickedLevelsKey = "EndlessPickedLevels";

DataManager& Store() { return DataManager::Instance(); }
SQLite3Operate& Tables() { return DataManager::Instance().EndlessLevelSQL(); }
int EndlessIndex() { return DataManager::Player().EndlessLevelIndex; }

// The curve repeats every 100 levels: index 250 reads the row with id 50, and index 100 starts
// again at row 0. A missing row is logged and a random difficulty takes its place, so the game can
// go on.
int CurrentDifficulty() {
  const int position = EndlessIndex() % LEVEL_DIFFICULTY_CURVER_COUNT;
  if (const auto row = Tables().SelectTbyId<EndlessLevelDifficultyCurve>(position)) return row->Difficulty;
  Log::Error(Format("Get DifficultyCurve by Id {0} return null!", position));
  return Random::Range(LEVEL_DIFFICULTY_MIN, LEVEL_DIFFICULTY_MAX + 1);
}

std::vector<int> NamesOf(int themeId) {
  const auto names = Tables().SelectTbyId<ThemeNames>(themeId);
  return CommonMethod::TryParseListInt(names ? names->TextIDs : QString(), u'&');
}

int PickName(int themeId) {
  const auto ids = NamesOf(themeId);
  return ids.empty() ? 0 : Random::Pick(ids);
}

/// A new release may give the number of an unfinished level to a level of another theme, which the name picked for
/// the old one does not fit. A name that no theme lists any longer moved nowhere, and the level stays.
bool MovedToAnotherTheme(const LevelConfig& level, int nameId) {
  const int themeId = CommonMethod::TryParseInt(level.Theme);
  bool elsewhere = false;
  for (const ThemeNames& names : Tables().SelectArrayT<ThemeNames>()) {
    const auto ids = CommonMethod::TryParseListInt(names.TextIDs, u'&');
    if (std::ranges::find(ids, nameId) == ids.end()) continue;
    // Several themes may list the same name, and the level's own theme settles it. With name 7
    // listed by themes 2 and 5 and a level of theme 5, row 2 sets `elsewhere`, but row 5 still
    // returns false.
    if (names.ThemeID == themeId) return false;
    elsewhere = true;
  }
  return elsewhere;
}

void SaveThemes(const EndlessHistory& history) { Store().SetString(kPickedThemesKey, history.ThemesText()); }
void SaveLevels(const EndlessHistory& history) { Store().SetString(kPickedLevelsKey, history.LevelsText()); }

}  // namespace

int EndlessLevelManager::CurrentPlayLevel() const { return Store().GetInt(kCurrentPlayLevelKey); }
void EndlessLevelManager::SetCurrentPlayLevel(int id) { Store().SetInt(kCurrentPlayLevelKey, id); }
int EndlessLevelManager::CurrentThemeTextID() const { return Store().GetInt(kCurrentThemeTextKey); }
void EndlessLevelManager::SetCurrentThemeTextID(int id) { Store().SetInt(kCurrentThemeTextKey, id); }
bool EndlessLevelManager::NeedShowBeginPage() const { return Store().GetBool(kNeedShowBeginPageKey, true); }
void EndlessLevelManager::SetNeedShowBeginPage(bool due) { Store().SetBool(kNeedShowBeginPageKey, due); }

void EndlessLevelManager::Init() {
  // Init appends to the pools, so a second run would enter each theme twice; GetLevel checks this
  // flag first.
  inited_ = true;
  history_ = EndlessHistory::Parse(Store().GetString(kPickedThemesKey), Store().GetString(kPickedLevelsKey));
  for (const auto& theme : Tables().SelectArrayT<ThemeGeneratedLevelsConfig>()) {
    for (const QString& text : theme.LevelsInfo.split(LEVELS_WITH_SAME_DIFFICULTY_SEPARATOR)) {
      const auto entry = LevelsWithSameThemeDifficulty::Parse(theme.ThemeID, text);
      // An entry that failed to parse has difficulty 0 and no levels, so it adds nothing that can
      // be drawn.
      allLevelsPool_[entry.Difficulty].themes.push_back(entry);
    }
  }
}

std::optional<LevelConfig> EndlessLevelManager::GetLevel() {
  if (CurrentPlayLevel() > 0) {
    auto unfinished = Tables().SelectTbyId<LevelConfig>(CurrentPlayLevel());
    // A stored level that has left the table or changed theme falls through to a new pick. The
    // endless index has not advanced, so the replacement is drawn for the same position on the
    // curve.
    if (unfinished && !MovedToAnotherTheme(*unfinished, CurrentThemeTextID())) return unfinished;
  }
  if (!inited_) Init();

  auto row = PickLevel();
  if (row) {
    const int themeId = CommonMethod::TryParseInt(row->Theme);
    SetCurrentPlayLevel(row->Id);
    SetCurrentThemeTextID(PickName(themeId));
    // The theme's rest counts from this index. A theme that was brought back early is still in the
    // history, and its old index is overwritten here.
    history_.pickedThemes[themeId] = EndlessIndex();
    history_.pickedLevels.push_back(row->Id);
    SaveThemes(history_);
    SaveLevels(history_);
  }
  return row;
}

std::optional<LevelConfig> EndlessLevelManager::PickLevel() {
  const int difficulty = CurrentDifficulty();
  const auto pool = allLevelsPool_.find(difficulty);
  if (pool == allLevelsPool_.end()) {
    Log::Error(Format("EndlessLevelManager.GetLevelConfig: Can't get LevelsPool with difficulty {0}", difficulty));
    return std::nullopt;
  }
  // Pick may drop resting themes or release levels before it knows its result, so the callback
  // stores those changes even when no level comes of it.
  const int id = pool->second.Pick(history_, EndlessIndex(), [](const EndlessHistory& history, bool withLevels) {
    SaveThemes(history);
    if (withLevels) SaveLevels(history);
  });
  if (id <= 0) return std::nullopt;
  auto row = Tables().SelectTbyId<LevelConfig>(id);
  if (!row) {
    Log::Error(Format("DataManager.Instance.EndlessLevelSQL.SelectTbyId<LevelConfig> return null! LevelID:  {0}", id));
  }
  return row;
}

// Both steps are needed: without the reset GetLevel would return the finished level again, and
// without the new index the curve would not move on.
void EndlessLevelManager::EndlessLevelFinish() {
  SetCurrentPlayLevel(0);
  DataManager::Player().AddEndlessLevelIndex();
}

}  // namespace zg
