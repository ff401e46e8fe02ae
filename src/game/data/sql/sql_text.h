#pragma once

#include <QString>

#include "game/data/row.h"

namespace zg {

/// A table or column name as it may stand in a statement.
QString QuoteName(const QString& name);

/// Such as "`Count` INTEGER".
QString ColumnDefinition(const Column& column);

/// `keyConstraint` follows the first column's type.
QString CreateTableStatement(const RowLayout& layout, const QString& keyConstraint = {});

/// With one question mark for each column.
QString InsertStatement(const RowLayout& layout);

}  // namespace zg
