#include "game/data/sql/sql_text.h"

#include <QStringList>

namespace zg {

// Not double quotes: SQLite reads those as a text when no column has the name.
QString QuoteName(const QString& name) { return '`' + QString(name).replace('`', "``") + '`'; }

QString ColumnDefinition(const Column& column) {
  const bool real = column.type == ColumnType::Float || column.type == ColumnType::Double;
  const char* number = real ? " REAL" : " INTEGER";
  return QuoteName(column.name) + (column.type == ColumnType::Text ? " TEXT" : number);
}

QString CreateTableStatement(const RowLayout& layout, const QString& keyConstraint) {
  QStringList definitions;
  for (const Column& column : layout.columns) definitions.append(ColumnDefinition(column));
  if (!keyConstraint.isEmpty()) definitions.front() += ' ' + keyConstraint;
  return "CREATE TABLE " + QuoteName(layout.table) + '(' + definitions.join(", ") + ')';
}

QString InsertStatement(const RowLayout& layout) {
  QStringList names;
  for (const Column& column : layout.columns) names.append(QuoteName(column.name));
  const QStringList marks(names.size(), "?");
  return "INSERT INTO " + QuoteName(layout.table) + '(' + names.join(',') + ") VALUES(" + marks.join(',') + ')';
}

}  // namespace zg
