/*
 * Small stateless calculations for ratios, cents and six-way splits.
 */
#include "game/core/common_method.h"
#include "game/core/log.h"

namespace zg {

float CommonMethod::GetPercent(double numerator, double denominator) {
  if (denominator != 0) return static_cast<float>(numerator / denominator);
  Log::Error("InDenominator is Zero!");
  return 1;
}

int CommonMethod::GetCentCout(float price) {
  const float cents = price * 100;
  const int whole = static_cast<int>(cents);
  // A price of 4.99 becomes about 498.99997, which the remainder lifts from 498 to 499.
  return cents - static_cast<float>(whole) > 0.5F ? whole + 1 : whole;
}

std::array<int, 6> CommonMethod::GetSixPartInts(int total) {
  const int part = total / 6;
  // The last part takes the remainder: 20 gives five 3s and a 5.
  return {part, part, part, part, part, total - 5 * part};
}

}  // namespace zg
