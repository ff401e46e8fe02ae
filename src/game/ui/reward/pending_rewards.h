#pragma once

#include <functional>
#include <vector>

#include "game/data/player/prop_from.h"
#include "game/data/player/prop_local_data.h"

namespace zg {

struct GameRewardParam;

/// Rewards that have been decided but not yet credited, kept in the player's database so that neither a kill nor a
/// quit loses one. Whoever decides a reward long before its page opens (a draw that an animation shows first, a gift
/// that comes after a delay) keeps it at once; the reward page keeps every other one when it opens.
///
///     GameRewardParam reward(prize.id, prize.count, PropFrom::WheelFree);
///     PendingRewards::Keep(reward);  // The draw is stored; so is its prize.
///     co_await Spin();
///     PageManager::Instance().OpenUI(UiName::UI_GAME_REWARD_S, reward);
namespace PendingRewards {

/// How a won theme is granted; the feature that owns the themes sets it in its `Init`. Without it a theme is logged
/// as lost.
void SetThemeGranter(std::function<void(int themeId)> grant);

/// Stores what crediting `reward` will give, unless it is kept already or gives nothing. Without a usable database it
/// stays unkept and is credited as before.
void Keep(GameRewardParam& reward);
/// The same for a reward whose page is made later: it gives the id for `GameRewardParam::pendingId`, or 0.
int Keep(const std::vector<PropLocalData>& props, const std::vector<int>& themeIds, PropFrom from);
/// Stores the counts of a kept reward again, after they have changed.
void Update(const GameRewardParam& reward);
/// Credits the props (when the page is to add them) and unlocks the themes, and forgets the kept row in the same
/// transaction. A kept reward whose row has gone was credited already, through another copy, and gives nothing.
void Credit(const GameRewardParam& reward);
/// Credits what a run that ended before the claim left behind. Gives the number of rewards.
int CreditLeftOver();

}  // namespace PendingRewards
}  // namespace zg
