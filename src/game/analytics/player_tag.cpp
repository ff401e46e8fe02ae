/*
 * Turns a segment into its name and turns names and numbers back into segments. All three
 * functions rest on the name table, whose order must follow the enum's consecutive numbers from
 * 999. A new tag therefore needs its name at the matching place.
 */
#include "game/analytics/player_tag.h"

#include <array>

namespace zg {
namespace {

constexpr int kFirstTag = static_cast<int>(PlayerTag::unknown);
constexpr std::array kNames{"unknown", "waitforaf", "user_free", "campaign",      "highiap",  "user_pay",
                            "pay_low", "pay_mid",   "pay_high",  "pay_superhigh", "pay_huge", "pay_superhuge"};

}  // namespace

QString PlayerTagName(PlayerTag tag) {
  const int number = static_cast<int>(tag);
  if (number < kFirstTag || number >= kFirstTag + std::ssize(kNames)) return QString::number(number);
  // 1006 - 999 = 7 gives "pay_mid"; 1011 is past the twelve names and has already returned as
  // digits.
  return kNames.at(number - kFirstTag);
}

std::optional<PlayerTag> ParsePlayerTag(const QString& name) {
  for (int i = 0; i < std::ssize(kNames); ++i) {
    if (name == kNames.at(i)) return static_cast<PlayerTag>(kFirstTag + i);
  }
  return std::nullopt;
}

std::optional<PlayerTag> ToPlayerTag(int number) {
  if (number < kFirstTag || number >= kFirstTag + std::ssize(kNames)) return std::nullopt;
  return static_cast<PlayerTag>(number);
}

}  // namespace zg
