#pragma once

#include <QString>
#include <optional>

namespace zg {

/// The player's segment. Tables and the cloud copy hold its number, the analytics its name.
enum class PlayerTag {
  unknown = 999,
  waitforaf = 1000,
  user_free = 1001,
  campaign = 1002,
  highiap = 1003,
  user_pay = 1004,
  pay_low = 1005,
  pay_mid = 1006,
  pay_high = 1007,
  pay_superhigh = 1008,
  pay_huge = 1009,
  pay_superhuge = 1010,
};

/// Such as "pay_mid". A number that is no member gives its digits.
QString PlayerTagName(PlayerTag tag);
std::optional<PlayerTag> ParsePlayerTag(const QString& name);
/// None for a number that is no member.
std::optional<PlayerTag> ToPlayerTag(int number);

}  // namespace zg
