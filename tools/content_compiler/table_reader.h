#pragma once

#include <QString>

#include "problems.h"
#include "table.h"

namespace zg::content {

/// Adds the rows of one file to `table`, in the format of docs/content.md. `path` is for the messages.
void ReadTable(const QString& path, const QString& text, Table& table, Problems& problems);

}  // namespace zg::content
