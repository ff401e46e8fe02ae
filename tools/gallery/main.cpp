#include <QDir>
#include <cstdlib>
#include <iostream>

#include "gallery/gallery.h"

namespace {

using zg::test::Gallery;

QStringList AllPages() {
  QStringList pages;
  for (const auto& [page, entry] : Gallery()) pages << page;
  return pages;
}

bool Complain(const QString& message) {
  std::cerr << "zeilgrund-gallery: " << message.toStdString() << '\n';
  return false;
}

bool TakePicture(const QString& page, const QDir& folder) {
  const auto entry = Gallery().find(page);
  if (entry == Gallery().end()) return Complain("There is no page " + page + ". Try --help.");
  try {
    entry->second.TakePicture(folder.filePath(page + ".png"));
    return true;
  } catch (const std::exception& error) {
    return Complain(page + ": " + error.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  QStringList pages(argv + 1, argv + argc);
  if (pages.isEmpty() || pages.front().startsWith('-')) {
    std::cout << "Usage: zeilgrund-gallery OUTDIR [PAGE...]\n\nWrites a picture of each page, or of all of them:\n  "
              << AllPages().join("\n  ").toStdString() << '\n';
    return pages.contains("--help") ? EXIT_SUCCESS : EXIT_FAILURE;
  }

  const QDir folder(pages.takeFirst());
  if (!folder.mkpath(".")) {
    Complain("Cannot create " + folder.path());
    return EXIT_FAILURE;
  }
  bool allTaken = true;
  for (const QString& page : pages.isEmpty() ? AllPages() : pages) allTaken &= TakePicture(page, folder);
  return allTaken ? EXIT_SUCCESS : EXIT_FAILURE;
}
