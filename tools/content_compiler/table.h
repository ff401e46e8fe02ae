#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <map>
#include <vector>

#include "content_error.h"
#include "game/data/row.h"

namespace zg::content {

/// One row, with a value for every column, and the line that it came from.
struct TableRow {
  Place place;
  QVariantList values;
};

/// The rows of one table, gathered from all of its files.
class Table {
 public:
  explicit Table(const RowLayout& layout) : layout_(&layout) {}

  [[nodiscard]] const RowLayout& Layout() const { return *layout_; }
  [[nodiscard]] const std::vector<TableRow>& Rows() const { return rows_; }

  // These throw ContentError.

  [[nodiscard]] int ColumnNamed(const QString& name) const;
  /// "*" in `pattern` matches any part of a name. At least one column must match.
  [[nodiscard]] std::vector<int> ColumnsMatching(const QString& pattern) const;
  /// `cells` has one text for each column.
  void AddRow(const Place& place, const QStringList& cells);
  /// Lets rows share the value of their first column.
  void AllowRepeatedKeys() { uniqueKeys_ = false; }

 private:
  const RowLayout* layout_;
  std::vector<TableRow> rows_;
  QHash<QString, Place> keys_;
  bool uniqueKeys_ = true;
};

/// By the name of their files.
using Tables = std::map<QString, Table>;

}  // namespace zg::content
