#include <algorithm>

#include "game/battlepass/head_frame_manager.h"
#include "game/battlepass/head_icon_manager.h"
#include "game/core/common_method.h"
#include "game/core/log.h"

namespace zg {
namespace {

template <class Row, class Value>
const Row* FindRow(const auto& rows, Value Row::* column, const Value& value) {
  const auto row = std::ranges::find(rows, value, column);
  return row == rows.end() ? nullptr : &*row;
}

const HeadFrameConfig* FindFrame(QString HeadFrameConfig::* column, int id) {
  return FindRow(HeadFrameManager::Instance().HeadFrameTaskConfigs(), column, ToText(id));
}

const HeadIconConfig* FindIcon(int HeadIconConfig::* column, int id) {
  return FindRow(HeadIconManager::Instance().Configs(), column, id);
}

}  // namespace

bool CommonMethod::IsHeadFrame(int id) { return FindFrame(&HeadFrameConfig::FrameID, id) != nullptr; }

bool CommonMethod::IsHeadFrameChip(int id) { return FindFrame(&HeadFrameConfig::ChipID, id) != nullptr; }

int CommonMethod::GetFrameIDByChipID(int chipId) {
  if (const HeadFrameConfig* frame = FindFrame(&HeadFrameConfig::ChipID, chipId)) return TryParseInt(frame->FrameID);
  Log::Error(Format("{0} is not a headframe chip id", chipId));
  return 0;
}

bool CommonMethod::IsHeadIcon(int id) { return FindIcon(&HeadIconConfig::Id, id) != nullptr; }

bool CommonMethod::IsHeadIconChip(int id) { return FindIcon(&HeadIconConfig::ChipID, id) != nullptr; }

int CommonMethod::GetHeadIconIDByChipID(int chipId) {
  if (const HeadIconConfig* icon = FindIcon(&HeadIconConfig::ChipID, chipId)) return icon->Id;
  Log::Error(Format("{0} is not a headicon chip id", chipId));
  return 0;
}

}  // namespace zg
