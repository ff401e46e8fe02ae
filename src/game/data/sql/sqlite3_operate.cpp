/*
 * Runs SQL on one SQLite connection and moves rows between tables and row classes through their
 * layouts. The public methods build a text with question marks and pass it with its values to
 * `Connection::Run`, which prepares or reuses the statement, binds, steps, logs and resets. Rows
 * come back through a callback that also decides when to stop. The connection's last result and
 * message are shared by all calls, so they must be read before another statement runs. Failed
 * statements are reported by return value and log, while malformed arguments throw.
 */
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

// `position` counts from 1, as SQLite does. Types not named here go as text, so a `QVariant`
// without a value is bound as the empty text and not as NULL.
int Bind(sqlite3_stmt* statement, int position, const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
      return sqlite3_bind_int64(statement, position, value.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double:
      return sqlite3_bind_double(statement, position, value.toDouble());
    default:
      const QByteArray text = value.toString().toUtf8();
      // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because `text` is gone
      // when this function returns, before the statement is stepped.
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
      // The text is fetched before its length is asked for, because the fetch may convert the cell
      // and the length is that of the converted UTF-8. A blob is read as text too.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
  }
}

/// Columns go by position. Surplus ones are ignored, and missing ones keep their defaults. A flag stored as text is
/// set only by "true", in any case.
void ReadRow(sqlite3_stmt* statement, const RowLayout& layout, void* row) {
  const int count = std::min(sqlite3_column_count(statement), static_cast<int>(layout.columns.size()));
  for (int i = 0; i < count; ++i) {
    QVariant value = ReadValue(statement, i);
    const Column& column = layout.columns[i];
    if (column.type == ColumnType::Bool && value.typeId() == QMetaType::QString) {
      value = value.toString().toLower() == u"true";
    }
    column.Set(row, value);
  }
}

// An operator cannot be bound like a value and has to stand in the statement's text, so only these
// exact spellings pass; "LIKE" or "= " throws.
QString Comparison(const QString& comparison) {
  static const QStringList kComparisons = {"=", "!=", "<>", "<", "<=", ">", ">="};
  if (!kComparisons.contains(comparison)) {
    throw std::invalid_argument("Not a comparison: " + comparison.toStdString());
  }
  return comparison;
}

// Gives text such as "`Level` >= ?". The condition's value is not used here: the caller must bind
// it at the matching place.
QString ConditionText(const Condition& condition) {
  return QuoteName(condition.column) + ' ' + Comparison(condition.comparison) + " ?";
}

/// The log form of a step that did not end as it should.
enum class StepLog {
  Statement,  ///< the statement, "\nError: " and the connection's message
  Message,    ///< the connection's message alone
  Caller,     ///< nothing: the caller says what went wrong
};

QString WhereEquals(const QString& column) { return " WHERE " + QuoteName(column) + " = ?"; }

}  // namespace

/// The handle and its prepared statements. Their texts hold no values, so there are few of them.
class SQLite3Operate::Connection {
 public:
  void Open(const QString& path, int flags) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
    // Owned before the result is looked at, because SQLite usually gives a handle even when the
    // open fails, and that one must be closed too. Its message is read before the reset below
    // frees it.
    handle_.reset(handle);
    if (result == SQLITE_OK) return;
    Log::Error(sqlite3_errmsg(handle));
    handle_.reset();
    Log::Error("Database failed to open.");
  }

  [[nodiscard]] sqlite3* Handle() const { return handle_.get(); }
  [[nodiscard]] int LastResult() const { return lastResult_; }
  [[nodiscard]] bool PrepareFailed() const { return prepareFailed_; }
  [[nodiscard]] QString ErrorMessage() const { return handle_ ? sqlite3_errmsg(Handle()) : "the database is not open"; }

  /// Keeps the handle when SQLite will not let it go.
  void Close() {
    if (!handle_) return;
    // `sqlite3_close` refuses with SQLITE_BUSY while a prepared statement exists, so the cached
    // ones are finalized first.
    statements_.clear();
    const int result = sqlite3_close(Handle());
    if (result == SQLITE_OK) {
      sqlite3* closed = handle_.release();  // already closed: the deleter must not close it again
      static_cast<void>(closed);
      return;
    }
    Log::Error(ToName(static_cast<SQLite3Result>(result)) + "\n" + ErrorMessage());
  }

  /// Hands each row to `onRow` until that answers false. Without `onRow` a row is a failure.
  bool Run(const QString& text, const QVariantList& values, const std::function<bool(sqlite3_stmt*)>& onRow = {},
           StepLog log = StepLog::Statement) {
    // `onRow` must not run the same text on this connection: both runs would step the one cached
    // statement.
    sqlite3_stmt* statement = Prepare(text);
    // Kept apart from `lastResult_` so that `NoteFailedRead` can tell a failed prepare, which is
    // logged here whatever `log` says, from a failed step.
    prepareFailed_ = lastResult_ != SQLITE_OK;
    if (prepareFailed_) {
      Log::Error(text + "\nError: " + ErrorMessage());
      return false;
    }
    // Pass one value for each question mark. A surplus value ends the run with SQLITE_RANGE, and a
    // mark without one keeps what an earlier run bound, since `sqlite3_reset` does not clear
    // bindings.
    for (int i = 0; lastResult_ == SQLITE_OK && i < values.size(); ++i) lastResult_ = Bind(statement, i + 1, values[i]);
    if (lastResult_ == SQLITE_OK) {
      lastResult_ = sqlite3_step(statement);
      while (lastResult_ == SQLITE_ROW && onRow) lastResult_ = onRow(statement) ? sqlite3_step(statement) : SQLITE_DONE;
    }
    // A callback that stops early has set SQLITE_DONE above, so stopping counts as success. A row
    // that met no callback leaves SQLITE_ROW and counts as failure.
    const bool done = lastResult_ == SQLITE_DONE;
    // The low byte of an extended code is its primary code: 778, a failed write, gives 778 & 0xff
    // = 10, which is SQLITE_IOERR.
    if (const int primary = lastResult_ & 0xff; primary == SQLITE_FULL || primary == SQLITE_IOERR) {
      StorageHealth::NoteFailedWrite();
    }
    // Copied before the reset, which works on the same connection and may change its message.
    const QString error = done ? QString() : ErrorMessage();
    // Needed after failures and early stops as well: a statement left in mid-step would keep its
    // read open and could not be bound again.
    sqlite3_reset(statement);
    if (!done && log == StepLog::Statement) Log::Error(text + "\nError: " + error);
    if (!done && log == StepLog::Message) Log::Error(error);
    return done;
  }

  /// True for a row, false for none; a failure is logged with the connection's message.
  bool HasRow(const QString& text, const QVariantList& values) {
    bool found = false;
    const bool done = Run(
        text, values,
        [&found](sqlite3_stmt*) {
          found = true;
          return false;
        },
        StepLog::Message);
    // False means either no row or a failure; only the log tells them apart.
    return done && found;
  }

 private:
  struct Release {
    // Unlike `sqlite3_close`, this form always accepts the handle and puts off the actual closing
    // until nothing uses it, which suits a destructor that cannot report a refusal.
    void operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };

  sqlite3_stmt* Prepare(const QString& text) {
    // Without an open database each run ends here with SQLITE_MISUSE, and no SQLite call gets a
    // null handle.
    lastResult_ = handle_ ? SQLITE_OK : SQLITE_MISUSE;
    auto& prepared = statements_[text];
    if (handle_ && !prepared) {
      sqlite3_stmt* statement = nullptr;
      // Only the first statement in the text is compiled, as the tail is not asked for. A failure
      // leaves an empty entry in the map, so the next run of the same text tries again.
      lastResult_ = sqlite3_prepare_v2(Handle(), text.toUtf8().constData(), -1, &statement, nullptr);
      prepared.reset(statement);
    }
    return prepared.get();
  }

  // The handle is released after the statements.
  std::unique_ptr<sqlite3, Release> handle_;
  // Keyed by the exact text, and emptied only by `Close`. A value written into the text instead of
  // bound would add an entry for each different value.
  std::unordered_map<QString, std::unique_ptr<sqlite3_stmt, Release>> statements_;
  int lastResult_ = SQLITE_OK;
  bool prepareFailed_ = false;
};

SQLite3Operate::SQLite3Operate() : connection_(std::make_unique<Connection>()) {}

SQLite3Operate::SQLite3Operate(const QString& path, SQLite3OpenFlags flags) : SQLite3Operate() {
  // SQLite would take an empty name as a request for a temporary database that vanishes on
  // closing. A failed open, by contrast, does not throw: it leaves `IsOpen` false.
  if (path.isEmpty()) throw std::invalid_argument("A database needs a path.");
  connection_->Open(path, static_cast<int>(flags));
}

// The moves and the destructor are defined here because `Connection` is complete only in this
// file. A moved-from object has no connection and can only be assigned to or destroyed.
SQLite3Operate::SQLite3Operate(SQLite3Operate&&) noexcept = default;
SQLite3Operate& SQLite3Operate::operator=(SQLite3Operate&&) noexcept = default;
SQLite3Operate::~SQLite3Operate() = default;

bool SQLite3Operate::IsOpen() const { return connection_->Handle() != nullptr; }

void* SQLite3Operate::Handle() const { return connection_->Handle(); }

void SQLite3Operate::CloseDb() { connection_->Close(); }

bool SQLite3Operate::Exec(const QString& statement, const QVariantList& values) {
  return connection_->Run(statement, values);
}

// Takes the first cell of each row. An empty list means that the query ran and found nothing; none
// means that it failed, even if some rows had been read.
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
  // The check answers with the single row "ok" for a sound file and with a list of findings
  // otherwise.
  if (const auto findings = SelectColumn("PRAGMA quick_check")) return *findings != QVariantList{"ok"};
  // If the check could not run, only these two results speak of the file itself. A locked or
  // unopened database is not reported as damaged.
  return connection_->LastResult() == SQLITE_CORRUPT || connection_->LastResult() == SQLITE_NOTADB;
}

// A savepoint, unlike BEGIN, can be opened inside another transaction, so calls may nest. The
// repeated name does no harm, since SQLite takes the innermost savepoint of that name. The
// outermost RELEASE commits.
bool SQLite3Operate::Transaction(const std::function<bool()>& work) {
  if (!Exec("SAVEPOINT work")) return false;
  // ROLLBACK TO undoes the changes but leaves the savepoint open, so it takes the RELEASE after it
  // to end the transaction. The guard stays armed until the final release has succeeded, and so
  // covers a failed one as well.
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

bool SQLite3Operate::TableExists(const QString& table) {
  return connection_->HasRow("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {table});
}

// The names of the table's columns, not a search in its creation text, in which a name inside another name, the
// table's name or a type would count as a column.
bool SQLite3Operate::FieldExists(const QString& table, const QString& field) {
  return connection_->HasRow("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, field});
}

bool SQLite3Operate::ValueExists(const QString& table, const QString& column, const QVariant& value) {
  return connection_->HasRow("SELECT 1 FROM " + QuoteName(table) + WhereEquals(column) + " LIMIT 1", {value});
}

bool SQLite3Operate::ValueExists(const QString& query) { return connection_->HasRow(query, {}); }

// Without `overwrite` an existing table makes the creation fail; with it, the old table's rows are
// lost.
bool SQLite3Operate::CreateTable(const RowLayout& layout, bool overwrite) {
  return (!overwrite || DropTable(layout.table)) && Exec(CreateTableStatement(layout));
}

// Each definition goes into the statement as it is, so names in it must already be quoted where
// they need it.
bool SQLite3Operate::CreateTable(const QString& table, const QStringList& definitions, bool overwrite) {
  return (!overwrite || DropTable(table)) &&
         Exec("CREATE TABLE " + QuoteName(table) + " (" + definitions.join(", ") + ')');
}

// The values go by position and must match the table's columns in number and order.
bool SQLite3Operate::Insert(const QString& table, const QVariantList& values) {
  return Exec("INSERT INTO " + QuoteName(table) + " VALUES" + ParameterMarks(static_cast<int>(values.size())), values);
}

// True means that the statement ran, even if no row met the condition.
bool SQLite3Operate::Update(const QString& table, const QString& field, const QVariant& value,
                            const QString& conditionField, const QVariant& conditionValue) {
  return Exec("UPDATE " + QuoteName(table) + " SET " + QuoteName(field) + " = ?" + WhereEquals(conditionField),
              {value, conditionValue});
}

bool SQLite3Operate::Update(const QString& table, const QString& field, const QVariant& value,
                            const QString& condition) {
  return UpdateMultiValue(table, {field}, {value}, condition);
}

// `condition` goes into the statement as it is and `values` fills only the assignments, so any
// value in the condition must be written there as a literal. Fields A and B with values 1 and 2
// give "SET `A` = ?, `B` = ?", bound in that order.
bool SQLite3Operate::UpdateMultiValue(const QString& table, const QStringList& fields, const QVariantList& values,
                                      const QString& condition) {
  if (fields.isEmpty() || values.isEmpty()) throw std::invalid_argument("No field to update.");
  if (fields.size() != values.size()) throw std::invalid_argument("Number of field can not matched value.");
  QStringList assignments;
  for (const QString& field : fields) assignments.append(QuoteName(field) + " = ?");
  return Exec("UPDATE " + QuoteName(table) + " SET " + assignments.join(", ") + " WHERE " + condition, values);
}

// `column` is quoted as one name, so "*" or a list of columns does not work, and each row has one
// cell. At least one condition is needed, since WHERE is always written. After a failure the rows
// read so far are returned.
std::vector<QVariantList> SQLite3Operate::SelectObject(const QString& column, const QString& table,
                                                       const QStringList& fields, const QStringList& operators,
                                                       const QVariantList& conditionValues,
                                                       const QStringList& connectors) {
  const auto [where, values] = ConditionText({fields, operators, conditionValues, connectors});
  std::vector<QVariantList> rows;
  connection_->Run(
      "SELECT " + QuoteName(column) + " FROM " + QuoteName(table) + " WHERE " + where, values,
      [&rows](sqlite3_stmt* statement) {
        QVariantList row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) row.append(ReadValue(statement, i));
        rows.push_back(std::move(row));
        return true;
      },
      StepLog::Message);
  return rows;
}

// Only the first matching row counts. A NULL cell gives a result that holds an invalid `QVariant`,
// whereas no row or a failure gives none.
std::optional<QVariant> SQLite3Operate::SelectSingleObject(const QString& column, const QString& table,
                                                           const QString& field, const QVariant& value) {
  std::optional<QVariant> found;
  connection_->Run(
      "SELECT " + QuoteName(column) + " FROM " + QuoteName(table) + WhereEquals(field), {value},
      [&found](sqlite3_stmt* statement) {
        if (sqlite3_column_count(statement) == 1) found = ReadValue(statement, 0);
        return false;
      },
      StepLog::Message);
  return found;
}

bool SQLite3Operate::DropTable(const QString& table) { return Exec("DROP TABLE IF EXISTS " + QuoteName(table)); }

// SQLite's ADD has no form that skips an existing column, hence the check beforehand. A missing
// table is left alone and counts as success; only a failed lookup or a failed ALTER gives false.
bool SQLite3Operate::AddColumn(const QString& table, const QString& column, const QString& definition) {
  const std::optional<QStringList> tables = TableNames();
  if (!tables) return false;
  if (!tables->contains(table) || FieldExists(table, column)) return true;
  return Exec("ALTER TABLE " + QuoteName(table) + " ADD " + QuoteName(column) + ' ' + definition);
}

bool SQLite3Operate::AlterAddColumn(const QString& table, const QString& column, SQLite3DataType type,
                                    SQLite3Constraint constraint) {
  return AddColumn(table, column, ToName(type) + SQLite3Utility::ConvertSQLite3ConstraintToStr(constraint));
}

// SQLite adds a NOT NULL column only with a default other than NULL, so such a constraint needs a
// form with a default. Rows already in the table then read that default.
bool SQLite3Operate::AlterAddColumnWithDefaultInt(const QString& table, const QString& column, SQLite3DataType type,
                                                  SQLite3Constraint constraint, int defaultValue) {
  return AddColumn(table, column,
                   ToName(type) + " DEFAULT " + QString::number(defaultValue) +
                       SQLite3Utility::ConvertSQLite3ConstraintToStr(constraint));
}

bool SQLite3Operate::AlterAddColumnWithDefaultString(const QString& table, const QString& column, SQLite3DataType type,
                                                     SQLite3Constraint constraint, const QString& defaultValue) {
  // The default is placed in the definition as given, with no quotes added.
  return AddColumn(
      table, column,
      ToName(type) + " DEFAULT " + defaultValue + SQLite3Utility::ConvertSQLite3ConstraintToStr(constraint));
}

// Takes only the name and type from `column`, not its constraint. An Int column with default 3
// becomes "INTEGER DEFAULT 3".
bool SQLite3Operate::AlterAddColumn(const QString& table, const Column& column, std::optional<int> defaultValue) {
  const QString type = ColumnTypeText(column.type).trimmed();
  return AddColumn(table, column.name, defaultValue ? type + " DEFAULT " + ToText(*defaultValue) : type);
}

bool SQLite3Operate::Delete(const QString& table, const QString& column, const QVariant& value) {
  return Delete(table, column, "=", value);
}

bool SQLite3Operate::Delete(const QString& table, const QString& column, const QString& comparison,
                            const QVariant& value) {
  if (!Exec(
          "DELETE FROM " + QuoteName(table) + ' ' + "WHERE " + QuoteName(column) + ' ' + Comparison(comparison) + " ?",
          {value})) {
    return false;
  }
  // The result speaks for the deletion alone; a failed compaction is logged but does not change
  // it.
  Compact();
  return true;
}

bool SQLite3Operate::DeleteAll(const QString& table) {
  if (!Exec("DELETE FROM " + QuoteName(table))) return false;
  Compact();
  return true;
}

// VACUUM rewrites the whole file, so its cost grows with the database and not with the rows
// deleted. Inside `Transaction` it is skipped, because an open savepoint turns autocommit off.
// Callers come here only after a statement has succeeded, so the handle is open.
void SQLite3Operate::Compact() {
  const bool inTransaction = sqlite3_get_autocommit(connection_->Handle()) == 0;  // where SQLite refuses to
  if (!inTransaction) Exec("VACUUM");
}

bool SQLite3Operate::Insert(const RowLayout& layout, const void* row) {
  QVariantList values;
  for (const Column& column : layout.columns) values.append(column.Get(row));
  return Exec(InsertStatement(layout), values);
}

// The layout's first column is the key, and each row with that key is changed. Columns Id and
// Level holding 7 and 3 bind 7, 3 and then 7 again for the condition. True does not mean that a
// row was found.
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
  // SQLite counts matched rows even when their values stay the same, so saving an unchanged row
  // does not insert it twice. The count belongs to the latest change on the connection and must be
  // read right after the update.
  return Update(layout, row) && (sqlite3_changes(connection_->Handle()) > 0 || Insert(layout, row));
}

const Column& SQLite3Operate::ColumnAt(const RowLayout& layout, int index) {
  if (index < 0 || index >= std::ssize(layout.columns)) {
    throw std::out_of_range(Format("{0} is no column of {1}.", index, layout.table).toStdString());
  }
  return layout.columns[index];
}

ConditionList SQLite3Operate::ByIndex(const RowLayout& layout, const std::vector<int>& indexes,
                                      const QStringList& operators, const QVariantList& values) {
  ConditionList condition{.operators = operators, .values = values};
  for (const int index : indexes) condition.names.append(ColumnAt(layout, index).name);
  // One connector fewer than names: three indexes give two ANDs. The maximum keeps the count at 0
  // for no indexes.
  condition.connectors = QStringList(std::max<qsizetype>(condition.names.size() - 1, 0), "AND");
  return condition;
}

// Names, operators and values must be equally many, with a connector between each two; no names
// and no connectors give the empty text. No brackets are added, so AND binds tighter than OR.
// Names A and B with "=", ">" and the connector "or" give "`A` = ? OR `B` > ?".
std::pair<QString, QVariantList> SQLite3Operate::ConditionText(const ConditionList& condition) {
  const qsizetype count = condition.names.size();
  if (condition.operators.size() != count || condition.values.size() != count ||
      condition.connectors.size() + 1 != std::max<qsizetype>(count, 1)) {
    throw std::invalid_argument("Parameter length does not match.");
  }
  QString text;
  for (qsizetype i = 0; i < count; ++i) {
    // The qualified name reaches the free function, which this method's own name hides.
    text += ::zg::ConditionText({condition.names[i], condition.operators[i], {}});
    if (i < condition.connectors.size()) {
      const QString connector = condition.connectors[i].trimmed().toUpper();
      if (connector != u"AND" && connector != u"OR") {
        throw std::invalid_argument("Not a connector: " + connector.toStdString());
      }
      text += ' ' + connector + ' ';
    }
  }
  return {text, condition.values};
}

void SQLite3Operate::Select(const RowLayout& layout, const Conditions& conditions, RowSink sink) {
  QStringList where;
  QVariantList values;
  for (const Condition& condition : conditions) {
    where.append(::zg::ConditionText(condition));
    values.append(condition.value);
  }
  // Values were collected in the order of their question marks. No conditions give an empty text,
  // which selects the whole table.
  SelectWhere(layout, where.join(" AND "), values, sink);
}

void SQLite3Operate::SelectWhere(const RowLayout& layout, const QString& condition, const QVariantList& values,
                                 RowSink sink) {
  QString query = "SELECT * FROM " + QuoteName(layout.table);
  if (!condition.isEmpty()) query += " WHERE " + condition;
  // Left to itself, SQLite would answer a condition on the key in the key's order.
  const bool read = connection_->Run(
      query + " ORDER BY rowid", values,
      [&](sqlite3_stmt* statement) {
        // The sink supplies the place for each row as it arrives, so rows read before a failure
        // stay in it.
        ReadRow(statement, layout, sink.append(sink.rows));
        return true;
      },
      StepLog::Caller);
  if (!read) NoteFailedRead(layout.table);
}

bool SQLite3Operate::SelectFirst(const RowLayout& layout, const QString& column, const QVariant& value, void* row) {
  return SelectFirstOf(layout, "SELECT * FROM " + QuoteName(layout.table) + WhereEquals(column), {value}, row);
}

// The query must yield its columns in the layout's order, because `ReadRow` goes by position.
// `row` is left untouched when nothing is found.
bool SQLite3Operate::SelectFirstOf(const RowLayout& layout, const QString& query, const QVariantList& values,
                                   void* row) {
  bool found = false;
  const bool read = connection_->Run(
      query, values,
      [&](sqlite3_stmt* statement) {
        ReadRow(statement, layout, row);
        found = true;
        return false;
      },
      StepLog::Caller);
  if (!read) NoteFailedRead(layout.table);
  return found;
}

bool SQLite3Operate::SelectAt(const RowLayout& layout, int position, void* row) {
  // SQLite treats a negative OFFSET as 0, which would return the first row instead of none.
  if (position < 0) return false;
  bool found = false;
  const bool read = connection_->Run(
      "SELECT * FROM " + QuoteName(layout.table) + " ORDER BY rowid LIMIT 1 OFFSET ?", {position},
      [&](sqlite3_stmt* statement) {
        ReadRow(statement, layout, row);
        found = true;
        return false;
      },
      StepLog::Caller);
  if (!read) NoteFailedRead(layout.table);
  return found;
}

void SQLite3Operate::NoteFailedRead(const QString& table) {
  // A statement that did not prepare has said so already.
  const bool stepFailed = !connection_->PrepareFailed();
  // Taken before `TableNames` runs its own statement, which overwrites both the message and the
  // prepare flag.
  const QString message = connection_->ErrorMessage();
  if (const auto tables = TableNames(); tables && !tables->contains(table)) {
    Log::Error("No such table : " + table);
  } else if (stepFailed) {
    Log::Error(message);
  }
}

}  // namespace zg
