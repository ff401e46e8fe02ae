// A player has taken today's daily gift already, also one who reaches its level today. A player who has come past
// a treasure chest's level has opened all of the chest that is due, so that its stages pay nothing in between. The
// wheel of the day has introduced itself, and would not offer its chips once it is over, also to a player who reaches
// its level later.

#include "game/core/game_manager.h"
#include "game/data/data_manager.h"
#include "game/data/u_player_prefs.h"
#include "game/events/chest/personal_treasure_chest_manager.h"
#include "game/events/wheel/wheel_manager.h"
#include "support/saved_state.h"

namespace zg::test {
namespace {

const SettlingStep kEvents("events", [](int /*levelNumber*/) {
  UPlayerPrefs::SetInt("GiftIsGet", 1);
  UPlayerPrefs::SetString("LastSignTime", GameManager::Instance().ServerTime().toUTC().date().toString("MM/dd/yyyy"));
});

const SettlingStep kChest("chest", [](int /*levelNumber*/) {
  PersonalTreasureChestManager& chest = PersonalTreasureChestManager::Instance();
  chest.RefreshState();
  // Past its last stage.
  if (chest.CurrentChestState() == PersonalTreasureChestState::Open) UPlayerPrefs::SetInt("ChestCurrentProgress", 99);
});

const SettlingStep kWheel("wheel", [](int /*levelNumber*/) {
  WheelManager& wheel = WheelManager::Instance();
  wheel.RefreshWheelData();
  const WheelConfig* current = wheel.CurrentConfig();
  if (!current) return;
  DataManager::Instance().SetInt("WheelLastShownBeginPageID", current->Id);
  DataManager::Instance().SetInt("WheelLastShownBuyPageID", current->Id);
});

}  // namespace
}  // namespace zg::test
