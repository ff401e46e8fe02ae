#pragma once

namespace zg {

/// The kind of an item, as `ItemConfig::Type` stores it.
enum class ItemType {
  None,
  Gold,
  Shuffle,
  Hint1,       ///< The spyglass.
  Hint2,       ///< The hint.
  LimitHint1,  ///< Minutes of free spyglasses.
  BeeHint,
  Medal,
  HeadFrame,
  HeadFrameChip,
  HeadIconCoin,
  HeadIcon,
  HeadIconChip,
  Theme,
  WininPoint,
  CupPoint,
  TopScore,
  MedalPoint,
};

}  // namespace zg
