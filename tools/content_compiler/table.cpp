/*
 * Turns the text cells of a row into typed values and collects the rows, checking them against the
 * table's layout. AddRow parses the cells before it looks at the key, and stores the row only once
 * nothing has thrown, so a faulty row leaves the table unchanged. Columns are looked up by name or
 * wildcard and passed on as indexes into the layout.
 */
#include "table.h"

#include <QRegularExpression>
#include <cmath>

namespace zg::content {
namespace {

QVariant ParseCell(const Column& column, const QString& cell) {
  if (column.type == ColumnType::Text) return cell;
  if (cell.isEmpty()) return 0;

  bool valid = false;
  QVariant value;
  if (column.type == ColumnType::Bool) {
    value = cell == u"1" || cell.toLower() == u"true" ? 1 : 0;
    valid = value == 1 || cell == u"0" || cell.toLower() == u"false";
  } else if (column.type == ColumnType::Float || column.type == ColumnType::Double) {
    value = cell.toDouble(&valid);
    valid = valid && std::isfinite(value.toDouble());
  } else {
    value = column.type == ColumnType::Int ? cell.toInt(&valid) : cell.toLongLong(&valid);
  }
  if (!valid) {
    throw ContentError(column.name + ": \"" + cell + "\" is not a " +
                       (column.type == ColumnType::Bool ? "flag" : "number"));
  }
  return value;
}

}  // namespace

int Table::ColumnNamed(const QString& name) const {
  const int index = layout_->IndexOf(name);
  if (index < 0) throw ContentError(layout_->table + " has no column \"" + name + '"');
  return index;
}

std::vector<int> Table::ColumnsMatching(const QString& pattern) const {
  const QRegularExpression wildcard = QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive);
  std::vector<int> matching;
  for (int i = 0; i < std::ssize(layout_->columns); ++i) {
    if (wildcard.match(layout_->columns[i].name).hasMatch()) matching.push_back(i);
  }
  // With no match the pattern is tried as a plain name, and ColumnNamed throws if there is no such
  // column.
  return matching.empty() ? std::vector{ColumnNamed(pattern)} : matching;
}

void Table::AddRow(const Place& place, const QStringList& cells) {
  TableRow row{.place = place};
  for (int i = 0; i < cells.size(); ++i) row.values.append(ParseCell(layout_->columns[i], cells[i]));

  // The raw text is tested, since an empty number cell has already become 0.
  if (cells.front().isEmpty()) throw ContentError("the row has no " + layout_->columns.front().name);
  // The key comes from the parsed value, so "07" and "7" clash in a whole-number column.
  const QString key = row.values.front().toString();
  if (uniqueKeys_ && keys_.contains(key))
    throw ContentError("the key " + key + " is already used at " + keys_[key].Text());
  keys_.insert(key, place);
  rows_.push_back(std::move(row));
}

}  // namespace zg::content
