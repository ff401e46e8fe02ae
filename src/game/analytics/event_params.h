#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace zg {

/// The parameters of a named event, in their order: `{{"level", "12"}, {"from", "home"}}`.
using EventParams = std::vector<std::pair<QString, QString>>;

}  // namespace zg
