/*
 * Places and fades one shadow image per column, shown only if the column has a tile in row 0.
 * UpdateCellShadows resets all images and shows the needed ones at once, while ShowCellShadow can
 * also fade a single one in.
 */
#include "game/board/view/column_shadows.h"

#include "engine/anim/tween.h"
#include "game/core/log.h"

namespace zg {
namespace {

constexpr float kFadeInTime = 0.5F;

}  // namespace

Node ColumnShadows::ImageOf(int column) const {
  if (column >= 0 && column < std::ssize(images_)) return images_[column];
  Log::Error("InColumnIndex < 0 || InColumnIndex >= cellArray.Length || InColumnIndex >= CellShadows.Length");
  return {};
}

void ColumnShadows::HideShadows() const {
  for (const Node& image : images_) {
    // A fade-in that is still running would raise the alpha again after the reset.
    Tween::KillAll(image);
    image.SetAlpha(0);
  }
}

void ColumnShadows::ShowCellShadow(int column, const LetterGrid& grid, const MapSizeConfig& layout,
                                   bool animate) const {
  const Node image = ImageOf(column);
  if (!image || !grid.At({column, 0})) return;
  // Only x follows the layout; the image keeps its own height.
  image.SetLocalPosition({layout.PositionOf({column, 0}).x, image.LocalPosition().y});
  image.SetScale(layout.CellScale);
  if (animate) {
    Tween::Fade(image, 1, kFadeInTime).SetEase(Ease::InQuart);
  } else {
    image.SetAlpha(1);
  }
}

void ColumnShadows::UpdateCellShadows(const LetterGrid& grid, const MapSizeConfig& layout) const {
  HideShadows();
  for (int column = 0; column < std::ssize(images_); ++column) ShowCellShadow(column, grid, layout, false);
}

void ColumnShadows::MoveShadow(int column, float toX, float seconds) const {
  // A column out of range is skipped without the error that ImageOf logs.
  if (column >= 0 && column < std::ssize(images_)) Tween::LocalMoveX(images_[column], toX, seconds);
}

}  // namespace zg
