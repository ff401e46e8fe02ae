/*
 * Reads back what the game has reported, from two sources: table rows through the backend's
 * operator, and events from the journal's channels. The event functions all go through `Pick` and
 * differ only in channel, member and filter.
 */
#include "support/reports.h"

#include "platform/app_events/journal_app_events.h"
#include "platform/data_sdk/journal_data_sdk.h"
#include "platform/host/desktop_host.h"
#include "platform/journal.h"

namespace zg::test {
namespace {

/// The member `wanted` of the channel's entries; with a `key`, only of those in which it reads as `value`.
QStringList Pick(const char* channel, const char* wanted, const char* key = nullptr, const QString& value = {}) {
  QStringList texts;
  for (const Json& entry : Journal::Read(channel)) {
    // Both sides are compared as text, which is why the callers pass platform numbers as strings.
    if (!key || JsonText(entry, key) == value) texts << JsonText(entry, wanted);
  }
  return texts;
}

}  // namespace

std::vector<Json> ReportedRows(GameDriver& game, const QString& table) {
  game.Step();
  std::vector<Json> rows;
  for (auto& entry : game.Operator().ListRows(table.toStdString())) {
    rows.push_back(std::move(entry.row));
  }
  return rows;
}

Json LastReportedRow(GameDriver& game, const QString& table) {
  const std::vector<Json> rows = ReportedRows(game, table);
  if (rows.empty()) throw DriverError("The backend has no row of the table " + table);
  return rows.back();
}

QStringList BiEvents(const QString& action) { return Pick(JournalDataSdk::kEvents, "json", "action", action); }

QStringList FirebaseEvents() {
  // Two channels feed this list: the host's, narrowed to one platform, and then Firebase's own,
  // taken whole.
  return Pick(DesktopHost::kEvents, "name", "platform", "16") + Pick(DesktopHost::kFirebaseEvents, "name");
}

QStringList AppsFlyerEvents() { return Pick(DesktopHost::kEvents, "name", "platform", "65536"); }

QStringList FacebookEvents() { return Pick(JournalAppEvents::kEvents, "name"); }

}  // namespace zg::test
