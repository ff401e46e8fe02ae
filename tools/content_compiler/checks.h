#pragma once

#include <QDir>

#include "game/data/row.h"
#include "problems.h"
#include "table.h"

namespace zg::content {

/// One line of a Checks.tsv: what the values in some cells must refer to. docs/content.md explains the columns.
struct Check {
  ZG_TABLE(Checks);
  ZG_COLUMN(QString, Table);
  ZG_COLUMN(QString, Column);
  ZG_COLUMN(QString, Pick);
  ZG_COLUMN(QString, Kind);
  ZG_COLUMN(QString, Target);
  ZG_COLUMN(QString, When);
};

/// Holds all tables to the rows of their table "Checks".
void RunChecks(const Tables& tables, const QDir& assets, Problems& problems);

}  // namespace zg::content
