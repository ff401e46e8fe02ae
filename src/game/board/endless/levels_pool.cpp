/*
 * Draws a level from the pool of one difficulty, and converts the history to and from its stored
 * text. A draw first ends the rest of themes that have waited long enough, then picks by weight
 * among the themes not at rest, then falls back on the one that has rested longest. When that
 * fails too, it releases the pool's levels and draws once more. The draw itself only removes
 * things from the history; recording the level drawn is left to the caller.
 */
#include "game/board/endless/levels_pool.h"

#include <algorithm>

#include "engine/base/random.h"
#include "game/core/common_method.h"
#include "game/core/log.h"

namespace zg {
namespace {

using Entry = LevelsWithSameThemeDifficulty;

constexpr QChar MEMBER_SEPARATOR = u'|';
constexpr QChar LEVEL_SEPARATOR = u',';
constexpr QChar PICKED_THEME_INFO_SEPARATOR = u',';
constexpr QChar kListSeparator = u'&';

// Filters a copy, so the entry keeps its full list for the draws after a release.
std::vector<int> UnpickedLevels(const Entry& entry, const EndlessHistory& history) {
  std::vector<int> levels = entry.Levels;
  std::erase_if(levels, [&](int id) { return std::ranges::count(history.pickedLevels, id) > 0; });
  return levels;
}

/// By weight among the themes that do not rest; 0 when they weigh nothing.
int PickByWeight(const std::vector<Entry>& entries, const EndlessHistory& history) {
  std::vector<const Entry*> eligible;
  int totalWeight = 0;
  for (const Entry& entry : entries) {
    // A theme whose levels are all picked must not add its weight, and Random::Pick below relies
    // on a list that is not empty.
    if (history.pickedThemes.contains(entry.ThemeID) || UnpickedLevels(entry, history).empty()) continue;
    eligible.push_back(&entry);
    totalWeight += entry.AppearWordsCount;
  }
  if (totalWeight <= 0) return 0;

  // The share of a theme is its weight over the total of the eligible ones: with weights 5 and 15
  // the range is 20, and the second theme holds 15 of it.
  const auto drawn = Random::IndexByWeight(
      eligible, [](const Entry* entry) { return entry->AppearWordsCount; }, Random::Range(0, totalWeight));
  return drawn ? Random::Pick(UnpickedLevels(*eligible[*drawn], history)) : 0;
}

/// From the theme that has rested longest, if it was picked at `latestPick` or before; else 0.
int PickLongestRested(const std::vector<Entry>& entries, const EndlessHistory& history, int latestPick) {
  const Entry* oldest = nullptr;
  for (const Entry& entry : entries) {
    const auto* picked = history.pickedThemes.find(entry.ThemeID);
    if (!picked || picked->second > latestPick) continue;
    if (UnpickedLevels(entry, history).empty()) continue;
    oldest = &entry;
    // Lowering the limit below the pick just found lets only an older one replace it, and the
    // first entry wins a tie. With a limit of 50 and picks at 40, 20 and 20, the limit goes to 39,
    // then 19, and the third theme is passed over.
    latestPick = picked->second - 1;
  }
  return oldest ? Random::Pick(UnpickedLevels(*oldest, history)) : 0;
}

// Ends the rest of all themes, also those at rest because of another difficulty, but gives back
// only the levels of this pool.
void Release(const std::vector<Entry>& entries, EndlessHistory& history) {
  history.pickedThemes.clear();
  for (const Entry& entry : entries) {
    for (const int id : entry.Levels) {
      if (const auto picked = std::ranges::find(history.pickedLevels, id); picked != history.pickedLevels.end()) {
        history.pickedLevels.erase(picked);
      }
    }
  }
}

}  // namespace

int& PickedThemes::operator[](int theme) {
  const auto entry = std::ranges::find(entries_, theme, &std::pair<int, int>::first);
  // The reference points into the vector, so it holds only until the next insertion or erasure.
  return entry != entries_.end() ? entry->second : entries_.emplace_back(theme, 0).second;
}

const std::pair<int, int>* PickedThemes::find(int theme) const {
  const auto entry = std::ranges::find(entries_, theme, &std::pair<int, int>::first);
  return entry != entries_.end() ? &*entry : nullptr;
}

void PickedThemes::erase(int theme) {
  std::erase_if(entries_, [theme](const auto& entry) { return entry.first == theme; });
}

Entry LevelsWithSameThemeDifficulty::Parse(int themeId, const QString& text) {
  const QStringList members = text.split(MEMBER_SEPARATOR);
  // For example, "3|101,102|5" gives difficulty 3, levels 101 and 102, and weight 5.
  if (members.size() < 3) {
    Log::Error("ThemeLevelsWithSameDifficulty invalid SerializedString: " + text);
    return {themeId};
  }
  return {themeId, CommonMethod::TryParseInt(members[0]), CommonMethod::TryParseListInt(members[1], LEVEL_SEPARATOR),
          CommonMethod::TryParseInt(members[2])};
}

EndlessHistory EndlessHistory::Parse(const QString& themesText, const QString& levelsText) {
  EndlessHistory history{.pickedLevels = CommonMethod::TryParseListInt(levelsText, kListSeparator)};
  for (const QString& text : CommonMethod::TryParseListString(themesText, kListSeparator)) {
    const QStringList members = text.split(PICKED_THEME_INFO_SEPARATOR);
    if (members.size() < 2) {
      Log::Error("Invalid PickedThemeInfo : " + text);
      continue;
    }
    // "12,340&7,355" puts theme 12 at index 340 and then theme 7 at 355. If a theme occurs twice,
    // the later index wins.
    history.pickedThemes[CommonMethod::TryParseInt(members[0])] = CommonMethod::TryParseInt(members[1]);
  }
  return history;
}

QString EndlessHistory::ThemesText() const {
  QStringList entries;
  for (const auto& [theme, index] : pickedThemes)
    entries << ToText(theme) + PICKED_THEME_INFO_SEPARATOR + ToText(index);
  return entries.join(kListSeparator);
}

QString EndlessHistory::LevelsText() const { return CommonMethod::ListToString(pickedLevels, kListSeparator); }

int LevelsPool::Pick(EndlessHistory& history, int endlessIndex, const Save& save) const {
  for (const Entry& entry : themes) {
    const auto* picked = history.pickedThemes.find(entry.ThemeID);
    // At index 500 a theme picked at 300 is free again, while one picked at 301 rests on.
    if (picked && endlessIndex - picked->second >= THEME_PICK_CD) {
      history.pickedThemes.erase(entry.ThemeID);
      if (save) save(history, false);
    }
  }
  if (const int id = PickByWeight(themes, history)) return id;
  // At index 500 the limit is 330, so a theme picked at 331 stays out. The chosen theme is not
  // erased from the history.
  if (const int id = PickLongestRested(themes, history, endlessIndex - kShortestRest)) return id;

  Release(themes, history);
  // Stored before the second draw, with the levels, because the release has changed both lists.
  if (save) save(history, true);
  const int id = PickByWeight(themes, history);
  if (id == 0) Log::Error("After release pool, GetPoolTotalWeight return 0!");
  return id;
}

}  // namespace zg
