#include "gallery.h"
#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/data/player/prop_from.h"

namespace zg::test {
namespace {

// A player with a worn frame, one waiting to be taken and some chips of an icon.
SavedState Collector() {
  return PlayerAtLevel(40).With([] {
    HeadFrameManager& frames = HeadFrameManager::Instance();
    frames.ChipTask("501", 1, PropFrom::BattlePass);
    frames.WearHeadFrame(501);
    frames.ChipTask("503", 10, PropFrom::HeadFrame);
    HeadIconManager::Instance().GetHeadIconChip(14, 2, PropFrom::HeadFrame);
  });
}

}  // namespace

ZG_PICTURE(UIMedalAvatar, Collector()) {
  game.OpenPage("UIMedalAvatar");
  game.Advance(1);
}

ZG_PICTURE(UIMedalAvatarFrames, Collector()) {
  game.OpenPage("UIMedalAvatar");
  game.Tap("UIMedalAvatar", "Case2");
  game.Advance(0.3);
}

}  // namespace zg::test
