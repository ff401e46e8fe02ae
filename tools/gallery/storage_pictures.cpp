#include "gallery.h"
#include "game/data/storage_health.h"
#include "game/ui/ui_name.h"

namespace zg::test {

// The longest notice about the player's files: a damaged save found at the start, and then a full disk.
ZG_PICTURE(StorageTrouble, PlayerAtLevel(60)) {
  game.WaitForPage(UiName::UI_HOME_PAGE_S);
  StorageHealth::NoteDamagedFile();
  StorageHealth::NoteFailedWrite();
  game.Advance(6);  // the next look at the files
  game.WaitForPage(UiName::UI_WINDOW_TIPS);
  game.Advance(0.5);
}

}  // namespace zg::test
