#pragma once

#include <QString>
#include <compare>

namespace zg {

/// Orders two versions of two to four dotted numbers; 1.2 comes before 1.2.0. Unordered when either is malformed, so
/// that it is neither older nor as new.
std::partial_ordering CompareVersions(const QString& left, const QString& right);

}  // namespace zg
