#include "game/analytics/rows/row.h"

#include "game/analytics/quietly.h"
#include "game/data/config_data.h"
#include "game/online/net/net_api.h"

namespace zg::bq {

void Columns::AddTo(Json& row) const {
  if (shared_) shared_(row);
  if (key_) row[key_] = value_;
}

void Put(const QString& table, std::initializer_list<Columns> columns) {
  PostRow(ConfigData::FunctionURL("vuzidi-zevivuroVuduru"), table, columns);
}

void PostRow(const QString& url, const QString& table, std::initializer_list<Columns> columns) {
  Quietly([&] {
    Json row = {{"table", table}};
    for (const Columns& some : columns) some.AddTo(row);
    NetAPI::PostForm(Owner::Scene(), url, {{"row", DumpJson(row)}});
  });
}

}  // namespace zg::bq
