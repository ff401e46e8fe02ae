#include "game/level/guide/ui_guide_swipe_word.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/register.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/core/log.h"

namespace zg {
namespace {

// The tile root is drawn larger than its layout says, and the frames' art sits a little high on a tile.
constexpr float kFrameLowering = 11;

/// Truncated toward zero, as a slot's column or row.
int CellIndex(float coordinate) { return static_cast<int>(std::trunc(coordinate)); }

}  // namespace

ZG_REGISTER(UIGuideSwipeWord)

void UIGuideSwipeWord::Fit() const {
  const GameSceneController* run = GameSceneController::Existing();
  const GameController* board = run ? run->GameController() : nullptr;
  if (!board) return Log::Error("UIGuideSwipeWord：GameController == null");
  if (!board->GameLevelData()) return Log::Error("UIGuideSwipeWord：GameController.MapSizeConfig == null");
  const MapSizeConfig& layout = board->MapSizeConfig();

  const int columns = std::abs(wordStartCellX - wordEndCellX) + 1;
  const int rows = std::abs(wordStartCellY - wordEndCellY) + 1;
  node().SetSize({layout.CellWidth * static_cast<float>(columns) * MapSizeConfig::kRootScale,
                  layout.CellHeight * static_cast<float>(rows) * MapSizeConfig::kRootScale});

  // For an odd number of tiles the middle one, for an even number the point between the two middle ones.
  const float middleX = static_cast<float>(wordStartCellX + wordEndCellX) * 0.5F;
  const float middleY = static_cast<float>(wordStartCellY + wordEndCellY) * 0.5F;
  const Vec2 low = board->GetCellPosition(CellIndex(middleX), CellIndex(middleY));
  const Vec2 high = board->GetCellPosition(CellIndex(middleX + 0.5F), CellIndex(middleY + 0.5F));
  node().SetPosition((low + high) * 0.5F);
  node().SetLocalPosition(node().LocalPosition() - Vec2{0, kFrameLowering * layout.CellScale});
}

}  // namespace zg
