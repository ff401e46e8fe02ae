#pragma once

#include <QSize>
#include <QString>
#include <any>
#include <map>

#include "support/game_driver.h"

namespace zg::test {

/// One picture of the gallery: a game of its own, and what to do in it before the picture is taken.
struct GalleryEntry {
  std::unique_ptr<GameDriver> (*start)();
  void (*arrange)(GameDriver& game);

  /// In a window of that size, or of the driver's own when it is empty.
  void TakePicture(const QString& path, QSize window = {}) const;
};

/// Every entry, by the name of its picture.
std::map<QString, GalleryEntry>& Gallery();

/// Opens `page` with `parameter` and lets it play for `seconds`, for a picture of the page as it has settled.
void ShowPage(GameDriver& game, const QString& page, std::any parameter = {}, double seconds = 1);
/// The same over the home page, once that has opened.
void ShowOverHome(GameDriver& game, const QString& page, std::any parameter = {}, double seconds = 1);

}  // namespace zg::test

/// Adds an entry, in the file of its feature. After the name comes what `GameDriver` is made from. The picture is
/// taken as soon as the body ends.
///
///     ZG_PICTURE(UIWheel, PlayerAtLevel(27)) { game.OpenPage("UIWheel"); }
#define ZG_PICTURE(name, ...)                                                                          \
  static void Arrange##name(::zg::test::GameDriver& game);                                             \
  [[maybe_unused]] static const auto kPicture##name = ::zg::test::Gallery().insert(                    \
      {#name, {[] { return std::make_unique<::zg::test::GameDriver>(__VA_ARGS__); }, Arrange##name}}); \
  static void Arrange##name([[maybe_unused]] ::zg::test::GameDriver& game)
