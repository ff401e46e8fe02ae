/*
 * Runs a gallery entry from a new game to a saved picture, and holds the registry that the
 * ZG_PICTURE entries fill.
 */
#include "gallery/gallery.h"

namespace zg::test {

void GalleryEntry::TakePicture(const QString& path, QSize window) const {
  const std::unique_ptr<GameDriver> game = start();
  if (!window.isEmpty()) game->ResizeWindow(window.width(), window.height());
  arrange(*game);
  // Saved before the fault check, so a picture remains to look at even when the game reported a
  // fault.
  game->SavePicture(path);
  game->ThrowOnFault();
}

std::map<QString, GalleryEntry>& Gallery() {
  // A local static is built at the first call. Entries register from static initialisers in
  // several files, whose order is not fixed, so a global map might not exist yet.
  static std::map<QString, GalleryEntry> entries;
  return entries;
}

void ShowPage(GameDriver& game, const QString& page, std::any parameter, double seconds) {
  game.OpenPage(page, std::move(parameter));
  game.Advance(seconds);
}

void ShowOverHome(GameDriver& game, const QString& page, std::any parameter, double seconds) {
  game.WaitForPage("UIHomePage");
  ShowPage(game, page, std::move(parameter), seconds);
}

}  // namespace zg::test
