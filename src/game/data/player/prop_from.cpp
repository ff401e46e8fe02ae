/*
 * Turns the source of a credit into the text that reports carry. The names sit in an array indexed
 * by the enum's value, so the array and `PropFrom` must be changed together and in the same order.
 */
#include "game/data/player/prop_from.h"

#include <array>

namespace zg {

QString PropFromName(PropFrom from) {
  // The position is the key: `DailyReward` has the value 1 and so reads the second entry. A name
  // inserted in the middle without its enum member shifts every later one.
  static constexpr std::array kNames = {"Unknown",
                                        "DailyReward",
                                        "UserGuide",
                                        "Turnable",
                                        "Item",
                                        "Chapter",
                                        "Letters",
                                        "ExtraWord",
                                        "Shop",
                                        "FbLogin",
                                        "Achievement",
                                        "SlotMachine",
                                        "WatchAds",
                                        "Hallowmas",
                                        "Command",
                                        "GmCommand",
                                        "DailyGame",
                                        "Tournament",
                                        "ReturnReward",
                                        "AdFlyIcon",
                                        "AdFreeProp",
                                        "TournamentSoloReward",
                                        "BadgeMission",
                                        "Compensate",
                                        "Exchange",
                                        "WheelFree",
                                        "WheelCoin",
                                        "WheelGift",
                                        "WheelEndBuy",
                                        "AppleLogin",
                                        "BattlePass",
                                        "HeadFrame",
                                        "ATTAgreeReward",
                                        "ExchangeEnd",
                                        "SoloReward",
                                        "BeeProp",
                                        "BadgeTournament",
                                        "WeekTournament",
                                        "WeekendTournament",
                                        "WeekSoloReward",
                                        "PropConsumeTask"};
  // Catches a missing or surplus name, 41 being needed for the values 0 to 40, but not two names
  // swapped. It counts up to `PropConsumeTask`, so it must name the new last member when one is
  // added behind that.
  static_assert(kNames.size() == static_cast<std::size_t>(PropFrom::PropConsumeTask) + 1);
  // A negative value becomes a huge unsigned index, so the one comparison below rejects both ends
  // of the range.
  const auto index = static_cast<std::size_t>(from);
  // A value outside the enum is given as its number, such as "41", instead of reading past the
  // array.
  return index < kNames.size() ? kNames[index] : QString::number(static_cast<int>(from));
}

}  // namespace zg
