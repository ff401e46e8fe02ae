#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "engine/base/json.h"
#include "support/game_driver.h"

// What the analytics have really sent: rows to the backend, and events to the stand-ins' journal. All are oldest first,
// and include those of the run that made the saved state. Rows sent in one frame may arrive in any order.

namespace zg::test {

/// Steps a frame, so that the rows under way arrive.
std::vector<Json> ReportedRows(GameDriver& game, const QString& table);
/// Throws when there is none.
Json LastReportedRow(GameDriver& game, const QString& table);

/// The JSON texts of the BI events, exactly as the data SDK got them.
QStringList BiEvents(const QString& action = "CustomEvent");

/// The names of the events that have reached each marketing channel.
QStringList FirebaseEvents();
QStringList AppsFlyerEvents();
QStringList FacebookEvents();

}  // namespace zg::test
