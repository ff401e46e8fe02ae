#pragma once

#include <QString>
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "game/data/row.h"

/// A column of another type than the plain ones, which goes only to and from JSON: an optional (null when empty), a
/// list, a map under number or text keys, a record that lists its own columns, a `Json` object, or these nested. A
/// record with such a column is not stored in a table. A type with a comma in it needs an alias.
#define ZG_JSON_COLUMN(type, name) type name = ::zg::DeclareJsonColumn<type>(#name, &name)

namespace zg {

/// A row as a JSON object: each column under its own name, in the order of the columns, so that the text that a row
/// class writes follows from its column list alone.
Json ColumnsToJson(const RowLayout& layout, const void* row);

/// How a member of another type than its column is read. A missing or null member always leaves the column as it was.
enum class JsonReading {
  Tolerant,  ///< As `JsonInt` and its siblings: a number may come as text and a text as a number.
  Strict,    ///< A number column takes only a number and a text column only a text; anything else is left out.
};

/// Reads each column from the member of its name into `row`; a member that cannot be read leaves the column as it was.
void ColumnsFromJson(const RowLayout& layout, const Json& json, void* row, JsonReading reading = JsonReading::Tolerant);

template <class Row>
  requires requires { Row::kTable; }
Json RowToJson(const Row& row) {
  return ColumnsToJson(LayoutOf<Row>(), &row);
}

/// Columns that the JSON lacks keep the row class's defaults.
template <class Row>
  requires requires { Row::kTable; }
Row RowFromJson(const Json& json, JsonReading reading = JsonReading::Tolerant) {
  Row row{};
  ColumnsFromJson(LayoutOf<Row>(), json, &row, reading);
  return row;
}

/// How the value of a `ZG_JSON_COLUMN`, or an element of one, is written and read. `Read` leaves `field` as it was and
/// returns false for a member that it cannot take.
template <class T>
struct JsonValue;

template <class T>
concept PlainJsonValue = std::same_as<T, int> || std::same_as<T, qint64> || std::same_as<T, bool> ||
                         std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, QString>;

/// Plain values are read as the plain columns are: tolerantly as `AsInt` and its siblings, or strictly.
template <PlainJsonValue T>
struct JsonValue<T> {
  static Json Write(const T& value) { return Json(value); }
  static bool Read(const Json& member, T& field, JsonReading reading) {
    std::optional<T> value;
    if constexpr (std::same_as<T, bool>) {
      if (member.is_boolean()) value = member.get<bool>();
    } else if constexpr (std::same_as<T, QString>) {
      if (member.is_string() || reading == JsonReading::Tolerant) value = AsText(member);
    } else if (reading == JsonReading::Strict) {
      if (member.is_number()) value = member.get<T>();
    } else if constexpr (std::same_as<T, int>) {
      value = AsInt(member);
    } else if constexpr (std::same_as<T, qint64>) {
      value = AsLong(member);
    } else if (const std::optional<double> number = AsDouble(member)) {
      value = static_cast<T>(*number);
    }
    if (value) field = *value;
    return value.has_value();
  }
};

/// An object, taken whole.
template <>
struct JsonValue<Json> {
  static Json Write(const Json& value) { return value; }
  static bool Read(const Json& member, Json& field, JsonReading /*reading*/) {
    if (!member.is_object()) return false;
    field = member;
    return true;
  }
};

/// A record that lists its columns, read over what it held.
template <class Row>
  requires requires { Row::kTable; }
struct JsonValue<Row> {
  static Json Write(const Row& value) { return RowToJson(value); }
  static bool Read(const Json& member, Row& field, JsonReading reading) {
    if (!member.is_object()) return false;
    ColumnsFromJson(LayoutOf<Row>(), member, &field, reading);
    return true;
  }
};

/// Null when empty.
template <class T>
struct JsonValue<std::optional<T>> {
  static Json Write(const std::optional<T>& value) { return value ? JsonValue<T>::Write(*value) : Json(); }
  static bool Read(const Json& member, std::optional<T>& field, JsonReading reading) {
    T value{};
    if (!JsonValue<T>::Read(member, value, reading)) return false;
    field = std::move(value);
    return true;
  }
};

/// An array; elements that cannot be read are left out.
template <class T>
struct JsonValue<std::vector<T>> {
  static Json Write(const std::vector<T>& values) {
    Json json = Json::array();
    for (const T& value : values) json.push_back(JsonValue<T>::Write(value));
    return json;
  }
  static bool Read(const Json& member, std::vector<T>& field, JsonReading reading) {
    if (!member.is_array()) return false;
    field.clear();
    for (const Json& element : member) {
      T value{};
      if (JsonValue<T>::Read(element, value, reading)) field.push_back(std::move(value));
    }
    return true;
  }
};

/// An object under number or text keys, in the map's order; members that cannot be read are left out.
template <class Key, class T>
  requires std::same_as<Key, int> || std::same_as<Key, QString>
struct JsonValue<std::map<Key, T>> {
  static Json Write(const std::map<Key, T>& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values) {
      if constexpr (std::same_as<Key, int>) {
        json[std::to_string(key)] = JsonValue<T>::Write(value);
      } else {
        json[key.toStdString()] = JsonValue<T>::Write(value);
      }
    }
    return json;
  }
  static bool Read(const Json& member, std::map<Key, T>& field, JsonReading reading) {
    if (!member.is_object()) return false;
    field.clear();
    for (const auto& [name, element] : member.items()) {
      Key key{};
      if constexpr (std::same_as<Key, int>) {
        bool number = false;
        key = QString::fromStdString(name).toInt(&number);
        if (!number) continue;
      } else {
        key = QString::fromStdString(name);
      }
      T value{};
      if (JsonValue<T>::Read(element, value, reading)) field.insert_or_assign(key, std::move(value));
    }
    return true;
  }
};

template <class T>
inline constexpr JsonCodec kJsonCodec{
    [](const void* field) { return JsonValue<T>::Write(*static_cast<const T*>(field)); },
    [](const Json& member, void* field, JsonReading reading) {
      return JsonValue<T>::Read(member, *static_cast<T*>(field), reading);
    },
};

template <class T>
T DeclareJsonColumn(const char* name, T* field) {
  LayoutRecorder::Note(name, ColumnType::Json, field, &kJsonCodec<T>);
  const LayoutRecorder::Pause pause;
  return {};
}

}  // namespace zg
