#pragma once

#include <QByteArray>
#include <vector>

#include "table.h"

namespace zg::content {

/// The bytes of an SQLite file that holds `tables`. The same rows give the same bytes. Throws ContentError.
QByteArray BuildDatabase(const std::vector<const Table*>& tables);

}  // namespace zg::content
