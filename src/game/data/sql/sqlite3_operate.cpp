#include "game/data/sql/sqlite3_operate.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/lifetime.h"
#include "game/core/log.h"
#include "game/data/sql/sql_text.h"
#include "game/data/storage_health.h"

namespace zg {
namespace {

int Bind(sqlite3_stmt* statement, int position, const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
      return sqlite3_bind_int64(statement, position, value.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double:
      return sqlite3_bind_double(statement, position, value.toDouble());
    default:
      const QByteArray text = value.toString().toUtf8();
      return sqlite3_bind_text(statement, position, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
}

QVariant ReadValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    case SQLITE_NULL:
      return {};
    default:
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
  }
}

/// Columns go by position. Surplus ones are ignored, and missing ones keep their defaults.
void ReadRow(sqlite3_stmt* statement, const RowLayout& layout, void* row) {
  const int count = std::min(sqlite3_column_count(statement), static_cast<int>(layout.columns.size()));
  for (int i = 0; i < count; ++i) layout.columns[i].Set(row, ReadValue(statement, i));
}

QString ConditionText(const Condition& condition) {
  static const QStringList kComparisons = {"=", "!=", "<", "<=", ">", ">="};
  if (!kComparisons.contains(condition.comparison)) {
    throw std::invalid_argument("Not a comparison: " + condition.comparison.toStdString());
  }
  return QuoteName(condition.column) + ' ' + condition.comparison + " ?";
}

QString WhereEquals(const QString& column) { return " WHERE " + QuoteName(column) + " = ?"; }

}  // namespace

/// The handle and its prepared statements. Their texts hold no values, so there are few of them.
class SQLite3Operate::Connection {
 public:
  void Open(const QString& path, int flags) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
    handle_.reset(handle);
    if (result == SQLITE_OK) return;
    Log::Error(sqlite3_errmsg(handle));
    handle_.reset();
    Log::Error("Database failed to open.");
  }

  [[nodiscard]] sqlite3* Handle() const { return handle_.get(); }
  [[nodiscard]] int LastResult() const { return lastResult_; }

  /// Hands each row to `onRow` until that answers false. Without `onRow` a row is a failure.
  bool Run(const QString& text, const QVariantList& values, const std::function<bool(sqlite3_stmt*)>& onRow = {}) {
    sqlite3_stmt* statement = Prepare(text);
    for (int i = 0; lastResult_ == SQLITE_OK && i < values.size(); ++i) lastResult_ = Bind(statement, i + 1, values[i]);
    if (lastResult_ == SQLITE_OK) {
      lastResult_ = sqlite3_step(statement);
      while (lastResult_ == SQLITE_ROW && onRow) lastResult_ = onRow(statement) ? sqlite3_step(statement) : SQLITE_DONE;
    }
    const bool done = lastResult_ == SQLITE_DONE;
    if (const int primary = lastResult_ & 0xff; primary == SQLITE_FULL || primary == SQLITE_IOERR) {
      StorageHealth::NoteFailedWrite();
    }
    const QString error = done ? QString() : ErrorMessage();
    sqlite3_reset(statement);
    if (!done) Log::Error(text + "\nError: " + error);
    return done;
  }

 private:
  struct Release {
    void operator()(sqlite3* handle) const { sqlite3_close(handle); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };

  sqlite3_stmt* Prepare(const QString& text) {
    lastResult_ = handle_ ? SQLITE_OK : SQLITE_MISUSE;
    auto& prepared = statements_[text];
    if (handle_ && !prepared) {
      sqlite3_stmt* statement = nullptr;
      lastResult_ = sqlite3_prepare_v2(Handle(), text.toUtf8().constData(), -1, &statement, nullptr);
      prepared.reset(statement);
    }
    return prepared.get();
  }

  [[nodiscard]] QString ErrorMessage() const { return handle_ ? sqlite3_errmsg(Handle()) : "the database is not open"; }

  std::unique_ptr<sqlite3, Release> handle_;
  std::unordered_map<QString, std::unique_ptr<sqlite3_stmt, Release>> statements_;
  int lastResult_ = SQLITE_OK;
};

SQLite3Operate::SQLite3Operate() : connection_(std::make_unique<Connection>()) {}

SQLite3Operate::SQLite3Operate(const QString& path, SQLite3OpenFlags flags) : SQLite3Operate() {
  if (path.isEmpty()) throw std::invalid_argument("A database needs a path.");
  const bool readOnly = flags == SQLite3OpenFlags::ReadOnly;
  connection_->Open(path, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

SQLite3Operate::SQLite3Operate(SQLite3Operate&&) noexcept = default;
SQLite3Operate& SQLite3Operate::operator=(SQLite3Operate&&) noexcept = default;
SQLite3Operate::~SQLite3Operate() = default;

bool SQLite3Operate::IsOpen() const { return connection_->Handle() != nullptr; }

void SQLite3Operate::CloseDb() { connection_ = std::make_unique<Connection>(); }

bool SQLite3Operate::Exec(const QString& statement, const QVariantList& values) {
  return connection_->Run(statement, values);
}

std::optional<QVariantList> SQLite3Operate::SelectColumn(const QString& query, const QVariantList& values) {
  QVariantList column;
  const auto append = [&](sqlite3_stmt* statement) {
    column.append(ReadValue(statement, 0));
    return true;
  };
  if (!connection_->Run(query, values, append)) return std::nullopt;
  return column;
}

bool SQLite3Operate::IsDamaged() {
  if (const auto findings = SelectColumn("PRAGMA quick_check")) return *findings != QVariantList{"ok"};
  return connection_->LastResult() == SQLITE_CORRUPT || connection_->LastResult() == SQLITE_NOTADB;
}

bool SQLite3Operate::Transaction(const std::function<bool()>& work) {
  if (!Exec("SAVEPOINT work")) return false;
  ScopeGuard undo([this] {
    Exec("ROLLBACK TO work");
    Exec("RELEASE work");
  });
  if (!work() || !Exec("RELEASE work")) return false;
  undo.Dismiss();
  return true;
}

std::optional<QStringList> SQLite3Operate::TableNames() {
  const auto names = SelectColumn("SELECT name FROM sqlite_master WHERE type = 'table'");
  if (!names) return std::nullopt;
  return QVariant(*names).toStringList();
}

bool SQLite3Operate::TableExists(const QString& table) { return TableNames().value_or(QStringList()).contains(table); }

bool SQLite3Operate::FieldExists(const QString& table, const QString& field) {
  const auto found = SelectColumn("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, field});
  return found && !found->isEmpty();
}

bool SQLite3Operate::ValueExists(const QString& table, const QString& column, const QVariant& value) {
  const auto found = SelectColumn("SELECT 1 FROM " + QuoteName(table) + WhereEquals(column) + " LIMIT 1", {value});
  return found && !found->isEmpty();
}

bool SQLite3Operate::CreateTable(const RowLayout& layout, bool overwrite) {
  return (!overwrite || DropTable(layout.table)) && Exec(CreateTableStatement(layout));
}

bool SQLite3Operate::DropTable(const QString& table) { return Exec("DROP TABLE IF EXISTS " + QuoteName(table)); }

bool SQLite3Operate::AlterAddColumn(const QString& table, const Column& column, std::optional<int> defaultValue) {
  const std::optional<QStringList> tables = TableNames();
  if (!tables) return false;
  if (!tables->contains(table) || FieldExists(table, column.name)) return true;
  const QString defaultText = defaultValue ? " DEFAULT " + ToText(*defaultValue) : QString();
  return Exec("ALTER TABLE " + QuoteName(table) + " ADD " + ColumnDefinition(column) + defaultText);
}

bool SQLite3Operate::Delete(const QString& table, const QString& column, const QVariant& value) {
  if (!Exec("DELETE FROM " + QuoteName(table) + WhereEquals(column), {value})) return false;
  Compact();
  return true;
}

bool SQLite3Operate::DeleteAll(const QString& table) {
  if (!Exec("DELETE FROM " + QuoteName(table))) return false;
  Compact();
  return true;
}

void SQLite3Operate::Compact() {
  const bool inTransaction = sqlite3_get_autocommit(connection_->Handle()) == 0;  // where SQLite refuses to
  if (!inTransaction) Exec("VACUUM");
}

bool SQLite3Operate::Insert(const RowLayout& layout, const void* row) {
  QVariantList values;
  for (const Column& column : layout.columns) values.append(column.Get(row));
  return Exec(InsertStatement(layout), values);
}

bool SQLite3Operate::Update(const RowLayout& layout, const void* row) {
  // The key is assigned too, so that a table of one column needs no case of its own.
  QStringList assignments;
  QVariantList values;
  for (const Column& column : layout.columns) {
    assignments.append(QuoteName(column.name) + " = ?");
    values.append(column.Get(row));
  }
  const Column& key = layout.columns.front();
  values.append(key.Get(row));
  return Exec("UPDATE " + QuoteName(layout.table) + " SET " + assignments.join(", ") + WhereEquals(key.name), values);
}

bool SQLite3Operate::UpdateOrInsert(const RowLayout& layout, const void* row) {
  return Update(layout, row) && (sqlite3_changes(connection_->Handle()) > 0 || Insert(layout, row));
}

void SQLite3Operate::Select(const RowLayout& layout, const Conditions& conditions, RowSink sink) {
  QString query = "SELECT * FROM " + QuoteName(layout.table);
  QVariantList values;
  for (const Condition& condition : conditions) {
    query += (values.isEmpty() ? " WHERE " : " AND ") + ConditionText(condition);
    values.append(condition.value);
  }
  // Left to itself, SQLite would answer a condition on the key in the key's order.
  const bool read = connection_->Run(query + " ORDER BY rowid", values, [&](sqlite3_stmt* statement) {
    ReadRow(statement, layout, sink.append(sink.rows));
    return true;
  });
  if (!read) NoteIfMissing(layout.table);
}

bool SQLite3Operate::SelectFirst(const RowLayout& layout, const QString& column, const QVariant& value, void* row) {
  bool found = false;
  const bool read = connection_->Run("SELECT * FROM " + QuoteName(layout.table) + WhereEquals(column), {value},
                                     [&](sqlite3_stmt* statement) {
                                       ReadRow(statement, layout, row);
                                       found = true;
                                       return false;
                                     });
  if (!read) NoteIfMissing(layout.table);
  return found;
}

bool SQLite3Operate::SelectAt(const RowLayout& layout, int position, void* row) {
  if (position < 0) return false;
  bool found = false;
  const bool read = connection_->Run("SELECT * FROM " + QuoteName(layout.table) + " ORDER BY rowid LIMIT 1 OFFSET ?",
                                     {position}, [&](sqlite3_stmt* statement) {
                                       ReadRow(statement, layout, row);
                                       found = true;
                                       return false;
                                     });
  if (!read) NoteIfMissing(layout.table);
  return found;
}

void SQLite3Operate::NoteIfMissing(const QString& table) {
  if (const auto tables = TableNames(); tables && !tables->contains(table)) Log::Error("No such table : " + table);
}

}  // namespace zg
