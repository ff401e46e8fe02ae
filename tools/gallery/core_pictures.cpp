/*
 * Registers pictures of the launch screen and of the notices that can hold a start up. Every entry
 * stops the game at the launch screen, then arranges the cause of its notice: a missing program, a
 * required version or a full disk.
 */
#include "app/stand_ins.h"
#include "backend/operator/operator.h"
#include "engine/scene/scene.h"
#include "gallery/gallery.h"
#include "support/full_disk.h"

namespace zg::test {

ZG_PICTURE(LaunchScreen, GameOptions{.state = PlayerAtLevel(2), .stopAtLaunchScreen = true}) { game.Advance(0.6); }

ZG_PICTURE(LaunchScreenWinter, GameOptions{.state = PlayerAtLevel(2),
                                           .date = QDate(2026, 12, 24).startOfDay(Qt::UTC),
                                           .stopAtLaunchScreen = true}) {
  game.Advance(0.6);
}

// Without a saved state the game starts as new, which brings up the privacy notice.
ZG_PICTURE(UIPrivacyNotice, GameOptions{.stopAtLaunchScreen = true}) { game.Advance(1); }

ZG_PICTURE(UIPrivacyNoticeLinkFailed, GameOptions{.stopAtLaunchScreen = true}) {
  // Must come before the tap, so that the host has no program for the link when it is followed.
  game.GetStandIns().host->SetWithoutPrograms(true);
  game.TapWhenReady([] { return Scene::Root().Find("Game/LaunchScreen/UICanvas/UIPrivacyNotice/Panel/Privacy"); });
  game.Advance(0.6);
}

ZG_PICTURE(UINotice, GameOptions{.stopAtLaunchScreen = true}) {
  game.Operator().RequireVersion("99.0.0");
  game.Advance(1);
}

// A data folder on a disk without room for the word list.
ZG_PICTURE(UINoticeCannotStart, GameOptions{.state = PlayerAtLevel(2), .stopAtLaunchScreen = true}) {
  // Removed before the disk fills up, so the word list has to be written again and finds no room.
  QFile::remove(game.DataDir() + "/Lexicon.db");
  {
    // Lives until the notice is seen. It is gone before the picture is saved, which has to write a
    // file itself.
    const FullDisk full(1 << 20);
    game.WaitUntil([] { return GameDriver::Shows("MB freien Speicher"); }, "the notice that the game cannot start");
  }
  game.Advance(1);
}

}  // namespace zg::test
