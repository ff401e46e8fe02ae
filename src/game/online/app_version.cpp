/*
 * Splits both versions at the dots into integers and lets vector comparison order them, number by
 * number, so 1.10 comes after 1.9.
 */
#include "game/online/app_version.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace zg {
namespace {

std::optional<std::vector<int>> ParseVersion(const QString& text) {
  const QStringList parts = text.split('.');
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  std::vector<int> numbers;
  for (const QString& part : parts) {
    bool isNumber = false;
    numbers.push_back(part.toInt(&isNumber));
    // QString::split keeps empty parts, so "1..2" gives three, and the middle one fails here.
    if (!isNumber || numbers.back() < 0) return std::nullopt;
  }
  return numbers;
}

}  // namespace

std::partial_ordering CompareVersions(const QString& left, const QString& right) {
  const auto leftNumbers = ParseVersion(left);
  const auto rightNumbers = ParseVersion(right);
  if (!leftNumbers || !rightNumbers) return std::partial_ordering::unordered;
  return *leftNumbers <=> *rightNumbers;
}

}  // namespace zg
