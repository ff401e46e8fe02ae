/*
 * Builds the parameter of the reward page. The shorter constructors delegate, some in several
 * steps, to the longest one, which alone allocates the shared prop list and draws the title.
 */
#include "game/ui/reward/game_reward_param.h"

#include <array>

#include "engine/base/random.h"
#include "game/core/local_language.h"
#include "game/data/config/theme_tables.h"
#include "game/data/data_manager.h"

namespace zg {
namespace {

constexpr std::array kRandomTitles = {70039, 70040, 70041, 70042};

}  // namespace

GameRewardParam::GameRewardParam(int itemId, int count, PropFrom from)
    : GameRewardParam(PropLocalData(itemId, count), from) {}

GameRewardParam::GameRewardParam(const PropLocalData& prop, PropFrom from) : GameRewardParam(std::vector{prop}, from) {}

GameRewardParam::GameRewardParam(std::vector<PropLocalData> props, PropFrom from)
    : GameRewardParam(std::move(props), {}, {}, from) {}

GameRewardParam::GameRewardParam(const ThemeConfig& theme, PropFrom from, QString tipsText)
    : GameRewardParam({}, {}, {}, from, std::move(tipsText)) {
  // The caller already holds the row, so the theme is added directly instead of being looked up by
  // id.
  themeRewards.emplace_back(theme);
}

GameRewardParam::GameRewardParam(std::vector<PropLocalData> props, const std::vector<int>& themeIds,
                                 std::vector<MedalOwned> badges, PropFrom from, QString tipsText)
    : rewards(std::make_shared<std::vector<PropLocalData>>(std::move(props))),
      themeRewards(GetThemeInfos(themeIds)),
      badgeInfos(std::move(badges)),
      propFrom(from),
      title(LocalLanguage::Item(Random::Pick(kRandomTitles))),
      tips(std::move(tipsText)) {}

// Keeps the order and the duplicates of the ids. The result can be shorter than the input, so the
// two must not be matched by index: ids 4, 5 and 6 with no row for 5 give the themes 4 and 6.
std::vector<ThemeInfo> GameRewardParam::GetThemeInfos(const std::vector<int>& themeIds) {
  std::vector<ThemeInfo> themes;
  for (const int id : themeIds) {
    if (const auto row = DataManager::Instance().SelectConfigById<ThemeConfig>(id)) themes.emplace_back(*row);
  }
  return themes;
}

}  // namespace zg
