/*
 * Answers which ids are avatar frames, icons or chips by searching rows that others supply. A
 * provider is stored for each row type, and each query calls it again, so nothing is copied or
 * cached here. The `Is` methods ask whether a row matches, and the chip methods turn a chip id
 * into the id of its frame or icon.
 */
#include <algorithm>

#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/data/config/battle_pass_tables.h"

namespace zg {
namespace {

// One static provider per row type, created empty on first use.
template <class Row>
std::function<std::span<const Row>()>& Rows() {
  static std::function<std::span<const Row>()> rows;
  return rows;
}

template <class Row, class Value>
const Row* FindRow(Value Row::* column, const Value& value) {
  // Calling an empty `std::function` throws, so an unset provider stands for an empty table.
  const std::span<const Row> rows = Rows<Row>() ? Rows<Row>()() : std::span<const Row>();
  const auto row = std::ranges::find(rows, value, column);
  // The first match wins. The pointer leads into the provider's own rows and is valid only as long
  // as they are.
  return row == rows.end() ? nullptr : &*row;
}

// Both id columns of a frame are text, so the number is compared as text: 7 matches "7" but not
// "07".
const HeadFrameConfig* FindFrame(QString HeadFrameConfig::* column, int id) { return FindRow(column, ToText(id)); }

const HeadIconConfig* FindIcon(int HeadIconConfig::* column, int id) { return FindRow(column, id); }

}  // namespace

void CommonMethod::SetHeadFrameRows(std::function<std::span<const HeadFrameConfig>()> rows) {
  Rows<HeadFrameConfig>() = std::move(rows);
}

void CommonMethod::SetHeadIconRows(std::function<std::span<const HeadIconConfig>()> rows) {
  Rows<HeadIconConfig>() = std::move(rows);
}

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
