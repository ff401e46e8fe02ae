/*
 * Turns a declared list of columns into one JSON row and sends it, either through
 * `BQAnalyReport::Put` or as the form field `row` to a given address. Building and sending both
 * run inside `Quietly`.
 */
#include "game/analytics/rows/row.h"

#include "game/analytics/bq_analy_report.h"
#include "game/analytics/quietly.h"
#include "game/online/net/net_api.h"

namespace zg::bq {

void Columns::AddTo(Json& row) const {
  if (shared_) shared_(row);
  // A null key, as `If` leaves it when not `present`, adds nothing.
  if (key_) row[key_] = value_;
}

namespace {

Json RowOf(const QString& table, std::initializer_list<Columns> columns) {
  Json row = {{"table", table}};
  // On a repeated key the later column wins.
  for (const Columns& some : columns) some.AddTo(row);
  return row;
}

}  // namespace

void Put(const QString& table, std::initializer_list<Columns> columns) {
  Quietly([&] { BQAnalyReport::Put(RowOf(table, columns)); });
}

void PostRow(const QString& url, const QString& table, std::initializer_list<Columns> columns) {
  Quietly([&] { NetAPI::PostForm(Owner::Scene(), url, {{"row", DumpJson(RowOf(table, columns))}}); });
}

}  // namespace zg::bq
