/*
 * Parses and dumps JSON, and reads values leniently, with an empty optional or the caller's
 * fallback for what does not fit. Most named readers fetch a member through JsonMember and leave
 * its conversion to the matching As function; AsInt narrows AsLong, which in turn relies on
 * AsDouble.
 */
#include "engine/base/json.h"

#include <cmath>
#include <utility>

namespace zg {

std::optional<Json> ParseJson(const QString& text) {
  constexpr int kMaxDepth = 64;  // Copying and dumping recurse.
  bool tooDeep = false;
  const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
    // Returning false only discards the value at hand, and the rest could still parse. The flag
    // makes the whole text fail instead.
    tooDeep = tooDeep || depth > kMaxDepth;
    return !tooDeep;
  };
  Json json = Json::parse(text.toStdString(), watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || json.is_discarded()) return std::nullopt;
  return json;
}

QString DumpJson(const Json& json) {
  // Gives one line, and replaces invalid UTF-8 where dump would otherwise throw.
  return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

const Json& JsonMember(const Json& object, const char* key) {
  // Static, so that the returned reference stays valid. find gives end() on a value that is no
  // object, which leads here too.
  static const Json null;
  const auto member = object.find(key);
  return member == object.end() ? null : *member;
}

const Json& JsonArray(const Json& object, const char* key) {
  static const Json empty = Json::array();
  const Json& member = JsonMember(object, key);
  return member.is_array() ? member : empty;
}

std::optional<QString> AsText(const Json& value) {
  if (value.is_string()) return value.get<QString>();
  if (value.is_number()) return DumpJson(value);
  return std::nullopt;
}

std::optional<double> AsDouble(const Json& value) {
  if (value.is_number()) return value.get<double>();
  bool ok = false;
  const double number = value.is_string() ? value.get<QString>().toDouble(&ok) : 0;
  return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<qint64> AsLong(const Json& value) {
  const std::optional<double> number = AsDouble(value);
  // The bound lies below 2^63, about 9.22e18, where the cast to qint64 would overflow.
  if (!number || std::abs(*number) >= 9e18) return std::nullopt;
  // Integers are read directly, since a double is exact only up to 2^53: 9007199254740993 would
  // lose its last digit. Fractions are cut toward zero, 2.9 to 2.
  return value.is_number_integer() ? value.get<qint64>() : static_cast<qint64>(*number);
}

std::optional<int> AsInt(const Json& value) {
  const std::optional<qint64> number = AsLong(value);
  // 3000000000 passes AsLong but does not fit an int, so it gives none.
  return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

QString JsonText(const Json& object, const char* key, const QString& fallback) {
  return AsText(JsonMember(object, key)).value_or(fallback);
}

int JsonInt(const Json& object, const char* key, int fallback) {
  return AsInt(JsonMember(object, key)).value_or(fallback);
}

qint64 JsonLong(const Json& object, const char* key, qint64 fallback) {
  return AsLong(JsonMember(object, key)).value_or(fallback);
}

double JsonDouble(const Json& object, const char* key, double fallback) {
  return AsDouble(JsonMember(object, key)).value_or(fallback);
}

bool JsonBool(const Json& object, const char* key, bool fallback) {
  const Json& member = JsonMember(object, key);
  // Nothing is converted here: 1 or "true" gives the fallback.
  return member.is_boolean() ? member.get<bool>() : fallback;
}

}  // namespace zg
