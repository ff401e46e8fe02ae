#pragma once

#include "engine/base/json.h"
#include "game/data/row.h"

namespace zg {

/// A row as a JSON object: each column under its own name, in the order of the columns, so that the text that a row
/// class writes follows from its column list alone.
Json ColumnsToJson(const RowLayout& layout, const void* row);

/// How a member of another type than its column is read. A missing member always leaves the column as it was.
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

}  // namespace zg
