/*
 * Stores sent rows as JSON text in a log addressed by byte position, like a ring buffer whose
 * positions never wrap. `Add` places a row at the end of the newest one and drops the rows that
 * fall out of the window; `List` reads them back in that order.
 */
#include "backend/state/report_rows.h"

#include "backend/refusal.h"

namespace zg::backend {

// A row's key is the number of bytes received before it, so the rows to drop are found without adding anything up.
ReportRows::ReportRows(Database& database, std::int64_t maxBytes) : database_(database), maxBytes_(maxBytes) {
  database.Run(
      "CREATE TABLE IF NOT EXISTS report_rows (start INTEGER PRIMARY KEY, bytes INTEGER NOT NULL, "
      "received INTEGER NOT NULL, table_name TEXT NOT NULL, json TEXT NOT NULL)");
}

void ReportRows::Add(const Json& row, std::int64_t now) const {
  constexpr int kLargestShare = 10;
  const std::string table = TextMember(row, "table");
  const std::string json = Dump(row);
  const std::int64_t bytes = std::ssize(json);
  if (table.empty()) throw Refusal("the row names no table");
  // With the default limit of 8388608 bytes, a row may have up to 838860.
  if (bytes > maxBytes_ / kLargestShare) throw Refusal("the row is too large", 413);

  // The newest row always outlives the deletion below, as it is far smaller than the limit, so
  // positions keep rising and 0 is used only for an empty table.
  const Json lastEnd = database_.Value("SELECT start + bytes FROM report_rows ORDER BY start DESC LIMIT 1");
  const std::int64_t start = lastEnd.is_null() ? 0 : lastEnd.get<std::int64_t>();
  database_.Run("INSERT INTO report_rows VALUES (?, ?, ?, ?, ?)", start, bytes, now, table, json);
  // With a limit of 1000, a row of 100 bytes at 950 ends at 1050, so rows that start before 50 go,
  // even one that reaches past 50. What stays is never above the limit.
  database_.Run("DELETE FROM report_rows WHERE start < ?", start + bytes - maxBytes_);
}

std::vector<ReportRows::Entry> ReportRows::List(const std::string& table) const {
  std::vector<Entry> entries;
  for (const Json& kept :
       database_.Run("SELECT received, json FROM report_rows WHERE ? IN ('', table_name) ORDER BY start", table)) {
    entries.push_back({IntMember(kept, "received"), Parse(TextMember(kept, "json"))});
  }
  return entries;
}

}  // namespace zg::backend
