/*
 * Registers two pictures: a gift page opened with its data, and a notice announced while the game
 * is stopped at the launch screen.
 */
#include "gallery.h"
#include "game/online/gifts/server_compensate_data.h"

namespace zg::test {

ZG_PICTURE(UICompensateGift, PlayerAtLevel(12)) {
  // Three ids and three counts, each list joined by '&'.
  game.OpenPage("UICompensateGift",
                ServerCompensateData{.porpID = "10010&10003&10002", .count = "500&3&2", .themeID = "2"});
  game.Advance(1);
}

ZG_PICTURE(UINoticeAnnouncement, GameOptions{.state = PlayerAtLevel(8), .stopAtLaunchScreen = true}) {
  game.Operator().Announce("Heute Abend gibt es neue Level. Viel Spaß beim Knobeln!");
  game.Advance(1);
}

}  // namespace zg::test
