#include "gallery/gallery.h"

namespace zg::test {

void GalleryEntry::TakePicture(const QString& path, QSize window) const {
  const std::unique_ptr<GameDriver> game = start();
  if (!window.isEmpty()) game->ResizeWindow(window.width(), window.height());
  arrange(*game);
  game->SavePicture(path);
  game->ThrowOnFault();
}

std::map<QString, GalleryEntry>& Gallery() {
  static std::map<QString, GalleryEntry> entries;
  return entries;
}

}  // namespace zg::test
