#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <optional>
#include <vector>

template <>
struct nlohmann::adl_serializer<QString> {
  static void to_json(ordered_json& json, const QString& text) { json = text.toStdString(); }
  static void from_json(const ordered_json& json, QString& text) {
    text = QString::fromStdString(json.get_ref<const std::string&>());
  }
};

namespace zg {

/// Keeps the order of its keys, as the wire formats do.
using Json = nlohmann::ordered_json;

/// None for text that is not JSON or nests deeper than any of our formats. Prefer these to `Json::parse` and `dump`,
/// which throw and are slow to compile.
std::optional<Json> ParseJson(const QString& text);
QString DumpJson(const Json& json);

/// Tolerant readers for JSON from outside. A missing or mistyped member, or an `object` that is none, gives the
/// fallback; numbers are also read from texts and texts from numbers.
const Json& JsonMember(const Json& object, const char* key);  ///< null when absent
const Json& JsonArray(const Json& object, const char* key);   ///< empty unless the member is an array
QString JsonText(const Json& object, const char* key, const QString& fallback = {});
int JsonInt(const Json& object, const char* key, int fallback = 0);
qint64 JsonLong(const Json& object, const char* key, qint64 fallback = 0);
double JsonDouble(const Json& object, const char* key, double fallback = 0);
bool JsonBool(const Json& object, const char* key, bool fallback = false);

/// The same for a value itself, such as an array's element.
std::optional<QString> AsText(const Json& value);
std::optional<int> AsInt(const Json& value);
std::optional<qint64> AsLong(const Json& value);
std::optional<double> AsDouble(const Json& value);

/// The objects of the array `key`, each read by `Row::FromJson`; other elements are skipped.
template <class Row>
std::vector<Row> JsonObjects(const Json& object, const char* key) {
  std::vector<Row> rows;
  for (const Json& row : JsonArray(object, key))
    if (row.is_object()) rows.push_back(Row::FromJson(row));
  return rows;
}

}  // namespace zg
