#pragma once

#include <QString>

#include "game/data/row.h"

namespace zg {

/// A table or column name as it may stand in a statement.
QString QuoteName(const QString& name);

/// " INTEGER ", " TEXT ", " REAL " or " BLOB ".
QString ColumnTypeText(ColumnType type);

/// Such as "`Count` INTEGER ", with the column's constraint after its type.
QString ColumnDefinition(const Column& column);

/// Such as CREATE TABLE `PlayerPrefsData`(`PrefsKey` TEXT , `NumValue` REAL , `TextValue` TEXT ).
QString CreateTableStatement(const RowLayout& layout);

/// With one question mark for each column.
QString InsertStatement(const RowLayout& layout);

/// "(?,?,?)" for 3, and the empty text for none.
QString ParameterMarks(int count);

}  // namespace zg
