// A player has taken today's daily gift already, also one who reaches its level today.

#include "game/core/game_manager.h"
#include "game/data/u_player_prefs.h"
#include "support/saved_state.h"

namespace zg::test {
namespace {

const SettlingStep kEvents("events", [](int /*levelNumber*/) {
  UPlayerPrefs::SetInt("GiftIsGet", 1);
  UPlayerPrefs::SetString("LastSignTime", GameManager::Instance().ServerTime().toUTC().date().toString("MM/dd/yyyy"));
});

}  // namespace
}  // namespace zg::test
