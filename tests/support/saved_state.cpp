/*
 * Describes a player's progress as a value and carries it out later, when `Apply` runs inside a
 * started game. Settling steps register themselves by name during static initialisation.
 */
#include "support/saved_state.h"

#include <map>

#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "support/stage_driver.h"

namespace zg::test {
namespace {

std::map<QString, std::function<void(int)>>& Steps() {
  // Made at first use, so steps in other files can register in any order. The map runs them sorted
  // by name.
  static std::map<QString, std::function<void(int)>> steps;
  return steps;
}

}  // namespace

SettlingStep::SettlingStep(const QString& name, std::function<void(int)> settle) {
  Steps().emplace(name, std::move(settle));
}

SavedState PlayerAtLevel(int number) {
  SavedState state;
  state.level_ = number;
  return state;
}

SavedState SavedState::With(std::function<void()> change) const {
  SavedState state = *this;
  state.changes_.push_back(std::move(change));
  return state;
}

SavedState SavedState::Without(const QString& step) const {
  SavedState state = *this;
  state.leftOut_ << step;
  return state;
}

void SavedState::Apply() const {
  for (const QString& name : leftOut_) {
    // Checked before anything changes, so a misspelt name leaves the player untouched.
    if (!Steps().contains(name)) throw DriverError("No settling step is named " + name);
  }
  if (level_ > 0) {
    // Level numbers count from 1: level 18 is the start id plus 17.
    DataManager::Player().SkipLevel(ConfigData::NORAML_GAME_START_ID + level_ - 1, /*skipByRemoteData=*/true,
                                    /*skipByCompensate=*/false);
    for (const auto& [name, settle] : Steps()) {
      if (!leftOut_.contains(name)) settle(level_);
    }
  }
  for (const auto& change : changes_) change();
}

}  // namespace zg::test
