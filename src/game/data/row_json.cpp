/*
 * Turns a row into a JSON object and fills a row from one, guided by its `RowLayout`. Plain
 * columns pass through `Column::Get` and `Column::Set` as variants, whereas Json columns go
 * straight from the field to their codec, because those two functions skip them. Reading changes
 * the row in place.
 */
#include "game/data/row_json.h"

#include <cstddef>

namespace zg {
namespace {

void* FieldOf(const Column& column, const void* row) {
  return static_cast<std::byte*>(const_cast<void*>(row)) + column.offset;
}

}  // namespace

Json ColumnsToJson(const RowLayout& layout, const void* row) {
  // Starting from an object makes a row without columns come out as {} and not as null.
  Json json = Json::object();
  for (const Column& column : layout.columns) {
    const std::string key = column.name.toStdString();
    const QVariant value = column.Get(row);
    switch (column.type) {
      case ColumnType::Int:
      case ColumnType::Short:
        json[key] = value.toInt();
        break;
      case ColumnType::Long:
        json[key] = value.toLongLong();
        break;
      case ColumnType::Bool:
        json[key] = value.toBool();
        break;
      case ColumnType::Float:
        json[key] = value.toFloat();
        break;
      case ColumnType::Double:
        json[key] = value.toDouble();
        break;
      case ColumnType::Text:
      case ColumnType::Char:
      case ColumnType::Array:  // as its text
        json[key] = value.toString().toStdString();
        break;
      case ColumnType::Json:
        json[key] = column.codec->write(FieldOf(column, row));
        break;
    }
  }
  return json;
}

namespace {

/// The member as the column's type, or an invalid variant.
QVariant StrictValue(const Json& member, ColumnType type) {
  switch (type) {
    case ColumnType::Int:
    case ColumnType::Short:
      return member.is_number() ? QVariant(member.get<int>()) : QVariant();
    case ColumnType::Long:
      return member.is_number() ? QVariant(member.get<qint64>()) : QVariant();
    case ColumnType::Bool:
      return member.is_boolean() ? QVariant(member.get<bool>()) : QVariant();
    case ColumnType::Float:
    case ColumnType::Double:
      return member.is_number() ? QVariant(member.get<double>()) : QVariant();
    case ColumnType::Text:
    case ColumnType::Char:
    case ColumnType::Array:
    case ColumnType::Json:
      break;
  }
  return member.is_string() ? QVariant(member.get<QString>()) : QVariant();
}

}  // namespace

void ColumnsFromJson(const RowLayout& layout, const Json& json, void* row, JsonReading reading) {
  for (const Column& column : layout.columns) {
    if (column.type != ColumnType::Json) continue;
    const Json& member = JsonMember(json, column.name.toStdString().c_str());
    // The codec's result can be ignored: a member that it cannot take leaves the field as it was.
    if (!member.is_null()) column.codec->read(member, FieldOf(column, row), reading);
  }
  if (reading == JsonReading::Strict) {
    for (const Column& column : layout.columns) {
      const QVariant value = StrictValue(JsonMember(json, column.name.toStdString().c_str()), column.type);
      // A Json column whose member is a string also gets a valid value here, but `Set` does
      // nothing for that type, so what the codec read stays.
      if (value.isValid()) column.Set(row, value);
    }
    return;
  }
  for (const Column& column : layout.columns) {
    // This string must outlive the switch, since `key` points into it.
    const std::string name = column.name.toStdString();
    const char* key = name.c_str();
    // Taken before anything is written, so that each reader below receives the field's present
    // value along with the key.
    const QVariant now = column.Get(row);
    switch (column.type) {
      case ColumnType::Int:
      case ColumnType::Short:
        column.Set(row, JsonInt(json, key, now.toInt()));
        break;
      case ColumnType::Long:
        column.Set(row, JsonLong(json, key, now.toLongLong()));
        break;
      case ColumnType::Bool:
        column.Set(row, JsonBool(json, key, now.toBool()));
        break;
      case ColumnType::Float:
      case ColumnType::Double:
        column.Set(row, JsonDouble(json, key, now.toDouble()));
        break;
      case ColumnType::Text:
      case ColumnType::Char:
      case ColumnType::Array:
        // For an array column `Set` parses this text into elements; text that cannot be parsed
        // leaves the array empty.
        column.Set(row, JsonText(json, key, now.toString()));
        break;
      case ColumnType::Json:
        break;
    }
  }
}

}  // namespace zg
