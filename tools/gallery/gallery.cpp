#include "gallery/gallery.h"

namespace zg::test {

void GalleryEntry::TakePicture(const QString& path) const {
  const std::unique_ptr<GameDriver> game = start();
  arrange(*game);
  game->SavePicture(path);
  game->ThrowOnFault();
}

std::map<QString, GalleryEntry>& Gallery() {
  static std::map<QString, GalleryEntry> entries;
  return entries;
}

}  // namespace zg::test
