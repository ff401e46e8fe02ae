#pragma once

#include <QDateTime>
#include <QString>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/json.h"

namespace zg::bi {

/// A value of a custom parameter or of a profile change: any JSON value, or a time, which is written as text.
using ObjectValue = std::variant<Json, QDateTime>;
/// Text keys to such values, in their order.
using ObjectMap = std::vector<std::pair<QString, ObjectValue>>;

class Util {
 public:
  /// Such as "2024-03-05 14:07:09.045".
  static QString DateText(const QDateTime& time);
  static Json ToJsonValue(const ObjectValue& value);

  /// Replaces the times in `map` itself by their text and writes it as JSON; empty text for no map.
  static QString dic2json(ObjectMap* map);

  /// The library's JSON: compact, and pure ASCII, anything outside 32 to 126 escaped as \u and four hex digits.
  static QString ToJson(const Json& json);
};

}  // namespace zg::bi
