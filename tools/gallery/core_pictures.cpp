#include "gallery/gallery.h"

namespace zg::test {

ZG_PICTURE(LaunchScreen, GameOptions{.state = PlayerAtLevel(2), .stopAtLaunchScreen = true}) { game.Advance(0.6); }

ZG_PICTURE(UIPrivacyNotice, GameOptions{.stopAtLaunchScreen = true}) { game.Advance(1); }

}  // namespace zg::test
