/*
 * Builds an SQLite database in memory and returns its file image as bytes. The tables are written
 * one after another in the order given, each through a single prepared insert statement. Any
 * SQLite call that is checked and fails ends the build with a ContentError.
 */
#include "database_writer.h"

#include <sqlite3.h>

#include <memory>

#include "game/data/sql/sql_text.h"

namespace zg::content {
namespace {

void Require(bool succeeded, sqlite3* database) {
  if (!succeeded) throw ContentError(sqlite3_errmsg(database));
}

void WriteTable(sqlite3* database, const Table& table) {
  // Not a primary key, which would take the rowid's place: the game relies on the order of the rows.
  const QByteArray create = CreateTableStatement(table.Layout()).toUtf8();
  Require(sqlite3_exec(database, create.constData(), nullptr, nullptr, nullptr) == SQLITE_OK, database);

  sqlite3_stmt* insert = nullptr;
  // The result needs no check of its own: on an error the statement stays null, which is tested
  // below.
  sqlite3_prepare_v2(database, InsertStatement(table.Layout()).toUtf8().constData(), -1, &insert, nullptr);
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(insert, sqlite3_finalize);
  Require(insert != nullptr, database);

  for (const TableRow& row : table.Rows()) {
    // A column's declared type turns a number's text back into the number.
    for (int i = 0; i < row.values.size(); ++i) {
      // Parameters count from 1. SQLite must copy the text, because the temporary byte array is
      // gone before the step.
      sqlite3_bind_text(insert, i + 1, row.values[i].toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
    Require(sqlite3_step(insert) == SQLITE_DONE, database);
    // A statement that has run must be reset before it can take the next row's values.
    sqlite3_reset(insert);
  }
}

}  // namespace

QByteArray BuildDatabase(const std::vector<const Table*>& tables) {
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(":memory:", &database);
  // Takes ownership before the check, since a failed open can also leave a handle to close.
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(database, sqlite3_close);
  Require(opened == SQLITE_OK, database);

  for (const Table* table : tables) WriteTable(database, *table);

  sqlite3_int64 size = 0;
  const std::unique_ptr<void, decltype(&sqlite3_free)> bytes(sqlite3_serialize(database, "main", &size, 0),
                                                             sqlite3_free);
  Require(bytes != nullptr, database);
  // The byte array copies the image, which is freed on return.
  return {static_cast<const char*>(bytes.get()), size};
}

}  // namespace zg::content
