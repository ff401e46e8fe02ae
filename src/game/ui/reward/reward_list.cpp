/*
 * Clones reward cells on demand, fills them through one iterator that runs on across the three
 * lists, then has the node lay itself out again.
 */
#include "game/ui/reward/reward_list.h"

#include "engine/scene/register.h"

namespace zg {

ZG_REGISTER(RewardList)

void RewardList::Show(const std::vector<PropLocalData>& props, const std::vector<ThemeInfo>& themes,
                      const std::vector<MedalOwned>& badges, bool credited) {
  // The pool only grows: after five rewards, a list of two fills two cells and hides three.
  const std::size_t count = props.size() + themes.size() + badges.size();
  while (cells_.size() < count) cells_.emplace_back(cell.Clone());

  auto next = cells_.begin();
  for (const PropLocalData& prop : props) (*next++)->ShowProp(prop, credited);
  for (const ThemeInfo& theme : themes) (*next++)->ShowTheme(theme);
  for (const MedalOwned& badge : badges) (*next++)->ShowBadge(badge);
  while (next != cells_.end()) (*next++)->Hide();

  count_ = static_cast<int>(count);
  Q_EMIT countChanged();
  node().RebuildLayout();
}

}  // namespace zg
