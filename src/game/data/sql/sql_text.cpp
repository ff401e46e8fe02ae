/*
 * Builds statement text from names and row layouts. Names are quoted into the text, while row
 * values are left as question marks for the caller to bind, so one layout yields the same text
 * each time.
 */
#include "game/data/sql/sql_text.h"

#include <QStringList>

#include "game/data/sql/sqlite3_types.h"

namespace zg {

// Not double quotes: SQLite reads those as a text when no column has the name.
QString QuoteName(const QString& name) { return '`' + QString(name).replace('`', "``") + '`'; }

QString ColumnTypeText(ColumnType type) {
  switch (type) {
    case ColumnType::Int:
    case ColumnType::Long:
    case ColumnType::Bool:
    case ColumnType::Short:
      return " INTEGER ";
    case ColumnType::Text:
    case ColumnType::Char:
    case ColumnType::Array:
      return " TEXT ";
    case ColumnType::Float:
    case ColumnType::Double:
      return " REAL ";
    case ColumnType::Json:
      break;
  }
  return " BLOB ";
}

QString ColumnDefinition(const Column& column) {
  // The type text ends in a space, so the constraint can follow it directly.
  return QuoteName(column.name) + ColumnTypeText(column.type) + SQLite3ConstraintAttribute(column.constraint).Text();
}

QString CreateTableStatement(const RowLayout& layout) {
  QString definitions;
  for (const Column& column : layout.columns) definitions += ColumnDefinition(column) + ", ";
  definitions.chop(2);
  return "CREATE TABLE " + QuoteName(layout.table) + '(' + definitions + ')';
}

// Names no columns, so the values must be bound in the order of the table's own columns, which is
// the layout's order if `CreateTableStatement` made the table.
QString InsertStatement(const RowLayout& layout) {
  const QStringList marks(static_cast<qsizetype>(layout.columns.size()), "?");
  return "INSERT INTO " + QuoteName(layout.table) + " VALUES(" + marks.join(',') + ')';
}

QString ParameterMarks(int count) {
  if (count <= 0) return {};
  return '(' + QStringList(count, "?").join(',') + ')';
}

}  // namespace zg
