#pragma once

#include "engine/base/json.h"
#include "game/data/row.h"

namespace zg {

/// A row as a JSON object: each column under its own name, in the order of the columns, so that the text that a row
/// class writes follows from its column list alone.
Json ColumnsToJson(const RowLayout& layout, const void* row);

/// Reads each column from the member of its name into `row`, as the tolerant `JsonInt` and its siblings read: a
/// missing or mistyped member leaves the column as it was, a number may come as text and a text as a number.
void ColumnsFromJson(const RowLayout& layout, const Json& json, void* row);

template <class Row>
  requires requires { Row::kTable; }
Json RowToJson(const Row& row) {
  return ColumnsToJson(LayoutOf<Row>(), &row);
}

/// Columns that the JSON lacks keep the row class's defaults.
template <class Row>
  requires requires { Row::kTable; }
Row RowFromJson(const Json& json) {
  Row row{};
  ColumnsFromJson(LayoutOf<Row>(), json, &row);
  return row;
}

}  // namespace zg
