#pragma once

namespace zg {

/// The names under which the cloud copy keeps the values of the player's record and wallet that this layer stores.
/// The cloud copy calls the spyglass "Hint" and the hint "Spyglass".
struct CloudKeys {
  static constexpr auto kCoin = "Coin";
  static constexpr auto kFrameCoin = "FrameCoin";
  static constexpr auto kHint = "Hint";
  static constexpr auto kShuffle = "Shuffle";
  static constexpr auto kSpyglass = "Spyglass";
  static constexpr auto kBee = "Bee";
  /// Also the name of the record's column.
  static constexpr auto kEndlessLevelIndex = "EndlessLevelIndex";
};

}  // namespace zg
