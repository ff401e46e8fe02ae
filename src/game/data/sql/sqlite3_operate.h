#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "game/data/row.h"
#include "game/data/sql/sqlite3_types.h"

namespace zg {

/// One comparison of a query, such as {"Id", ">", 0}.
struct Condition {
  QString column;
  QString comparison;  ///< =, !=, <, <=, > or >=; anything else throws std::invalid_argument.
  QVariant value;
};

/// Joined by AND. None selects every row.
using Conditions = std::vector<Condition>;

/// A condition built from parallel lists: names[i] operators[i] values[i], joined by connectors[i] ("AND" or "OR").
/// Throws std::invalid_argument unless there are as many names, operators and values, and one connector fewer.
struct ConditionList {
  QStringList names;
  QStringList operators;
  QVariantList values;
  QStringList connectors;
};

/// One database connection, with the typed operations on row classes.
///
/// A statement that fails is logged and answers false, none or no rows. Values are always bound and names quoted, so
/// neither can change what a statement does. A connection keeps its statements prepared until it closes; it is used
/// from the main thread only.
class SQLite3Operate {
 public:
  /// Not open: every statement fails.
  SQLite3Operate();
  SQLite3Operate(const QString& path, SQLite3OpenFlags flags);
  SQLite3Operate(SQLite3Operate&&) noexcept;
  SQLite3Operate& operator=(SQLite3Operate&&) noexcept;
  ~SQLite3Operate();

  [[nodiscard]] bool IsOpen() const;
  /// The native handle; null when the open failed or after a close.
  [[nodiscard]] void* Handle() const;
  /// Keeps the handle, and logs why, when SQLite refuses to close it.
  void CloseDb();

  /// Runs a statement that yields no rows. `values` stand for its question marks.
  bool Exec(const QString& statement, const QVariantList& values = {});
  bool CreateTable(const QString& statement) { return Exec(statement); }
  bool Insert(const QString& statement) { return Exec(statement); }
  bool Update(const QString& statement) { return Exec(statement); }
  /// Such as CreateTable("Scores", {"Id INTEGER", "Points INTEGER"}, false).
  bool CreateTable(const QString& table, const QStringList& definitions, bool overwrite);
  bool Insert(const QString& table, const QVariantList& values);
  bool Update(const QString& table, const QString& field, const QVariant& value, const QString& conditionField,
              const QVariant& conditionValue);
  /// `condition` is the game's own text, such as "Id > 3"; it goes into the statement as it stands.
  bool Update(const QString& table, const QString& field, const QVariant& value, const QString& condition);
  /// Throws std::invalid_argument for no fields, or for fewer or more values than fields.
  bool UpdateMultiValue(const QString& table, const QStringList& fields, const QVariantList& values,
                        const QString& condition);
  /// One list of values for each row of "SELECT column FROM table WHERE condition".
  std::vector<QVariantList> SelectObject(const QString& column, const QString& table, const QStringList& fields,
                                         const QStringList& operators, const QVariantList& values,
                                         const QStringList& connectors);
  /// The one value of the first row; none for no row or for a query of several columns.
  std::optional<QVariant> SelectSingleObject(const QString& column, const QString& table, const QString& field,
                                             const QVariant& value);
  /// The first column of a query's rows. None when the query failed.
  std::optional<QVariantList> SelectColumn(const QString& query, const QVariantList& values = {});
  /// Reads the whole file. A database that cannot be asked, as when it is locked, does not count as damaged.
  bool IsDamaged();

  /// Keeps all that `work` wrote, or nothing if it answers false or throws. Transactions nest.
  bool Transaction(const std::function<bool()>& work);

  /// None when the database could not be asked, which is not the same as having no tables.
  std::optional<QStringList> TableNames();
  bool TableExists(const QString& table);
  bool FieldExists(const QString& table, const QString& field);
  bool ValueExists(const QString& table, const QString& column, const QVariant& value);
  /// The query, the game's own text, yields a row.
  bool ValueExists(const QString& query);

  bool CreateTable(const RowLayout& layout, bool overwrite);
  bool DropTable(const QString& table);
  /// These add the column only to a table that is there and lacks it, and answer true then too; false only when
  /// the statement fails or the database cannot be asked.
  bool AlterAddColumn(const QString& table, const QString& column, SQLite3DataType type,
                      SQLite3Constraint constraint = SQLite3Constraint::Default);
  /// A column of a row class, with the type of its field.
  bool AlterAddColumn(const QString& table, const Column& column, std::optional<int> defaultValue = {});
  bool AlterAddColumnWithDefaultInt(const QString& table, const QString& column, SQLite3DataType type,
                                    SQLite3Constraint constraint, int defaultValue);
  /// `defaultValue` is the game's own text; it goes into the statement as it stands, unquoted.
  bool AlterAddColumnWithDefaultString(const QString& table, const QString& column, SQLite3DataType type,
                                       SQLite3Constraint constraint, const QString& defaultValue);

  /// These also compact the file, after every delete that succeeds.
  bool Delete(const QString& table, const QString& column, const QVariant& value);
  /// `comparison` is one of =, !=, <>, <, <=, > and >=; anything else throws std::invalid_argument.
  bool Delete(const QString& table, const QString& column, const QString& comparison, const QVariant& value);
  bool DeleteAll(const QString& table);

  template <class Row>
  bool CreateTable(bool overwrite) {
    return CreateTable(LayoutOf<Row>(), overwrite);
  }

  template <class Row>
  bool TableExists() {
    return TableExists(Row::kTable);
  }
  template <class Row>
  bool DropTable() {
    return DropTable(Row::kTable);
  }
  /// False for an index that is no column.
  template <class Row>
  bool FieldExists(int index) {
    const auto& columns = LayoutOf<Row>().columns;
    return index >= 0 && index < std::ssize(columns) && FieldExists(Row::kTable, columns[index].name);
  }
  template <class Row>
  bool FieldExists(const QString& field) {
    return FieldExists(Row::kTable, field);
  }
  /// A row whose column `index` holds the row's value there, or `value`.
  template <class Row>
  bool ValueExists(const Row& row, int index) {
    const Column& column = ColumnAt(LayoutOf<Row>(), index);
    return ValueExists(Row::kTable, column.name, column.Get(&row));
  }
  template <class Row>
  bool ValueExists(const QVariant& value, int index) {
    return ValueExists(Row::kTable, ColumnAt(LayoutOf<Row>(), index).name, value);
  }

  template <class Row>
  bool InsertT(const Row& row) {
    return Insert(LayoutOf<Row>(), &row);
  }
  /// All rows or none. No rows touch nothing.
  template <class Row>
  bool InsertAllT(const std::vector<Row>& rows) {
    if (rows.empty()) return true;
    return Transaction([&] {
      for (const Row& row : rows) {
        if (!InsertT(row)) return false;
      }
      return true;
    });
  }
  /// True also when no row has the key.
  template <class Row>
  bool UpdateT(const Row& row) {
    return Update(LayoutOf<Row>(), &row);
  }
  /// Writes only column `index` of the row with the row's key. Throws std::out_of_range for an index that is no
  /// column.
  template <class Row>
  bool UpdateTByKeyValue(int index, const Row& row) {
    const RowLayout& layout = LayoutOf<Row>();
    const Column& column = ColumnAt(layout, index);
    return Update(Row::kTable, column.name, column.Get(&row), layout.columns.front().name,
                  layout.columns.front().Get(&row));
  }
  template <class Row>
  bool UpdateOrInsert(const Row& row) {
    return UpdateOrInsert(LayoutOf<Row>(), &row);
  }
  template <class Row>
  bool DeleteT(const Row& row) {
    const Column& key = LayoutOf<Row>().columns.front();
    return Delete(Row::kTable, key.name, key.Get(&row));
  }
  template <class Row>
  bool DeleteAllT() {
    return DeleteAll(Row::kTable);
  }

  /// In the order in which the rows are stored.
  template <class Row>
  std::vector<Row> SelectArrayT(const Conditions& conditions = {}) {
    std::vector<Row> rows;
    Select(LayoutOf<Row>(), conditions, Sink(rows));
    return rows;
  }
  /// `condition` is the game's own text, such as "Id > 0 AND Type = 2"; empty for every row.
  template <class Row>
  std::vector<Row> SelectArrayT(const QString& condition) {
    std::vector<Row> rows;
    SelectWhere(LayoutOf<Row>(), condition, {}, Sink(rows));
    return rows;
  }
  /// names[i] operators[i] values[i], joined by connectors[i]: ({"Id", "Type"}, {">", "="}, {0, 2}, {"AND"}).
  template <class Row>
  std::vector<Row> SelectArrayT(const QStringList& names, const QStringList& operators, const QVariantList& values,
                                const QStringList& connectors) {
    return SelectByList<Row>({names, operators, values, connectors});
  }
  /// Conditions on columns by index, joined by AND.
  template <class Row>
  std::vector<Row> SelectArrayT(const std::vector<int>& indexes, const QStringList& operators,
                                const QVariantList& values) {
    return SelectByList<Row>(ByIndex(LayoutOf<Row>(), indexes, operators, values));
  }
  /// By key, which is an int or a QString. Of two rows with one key the first stays.
  template <class Row, class Key = int>
  std::map<Key, Row> SelectDictT(const Conditions& conditions = {}) {
    return ByKey<Row, Key>(SelectArrayT<Row>(conditions));
  }
  template <class Row, class Key = int>
  std::map<Key, Row> SelectDictT(const QString& condition) {
    return ByKey<Row, Key>(SelectArrayT<Row>(condition));
  }
  template <class Row, class Key = int>
  std::map<Key, Row> SelectDictT(const QStringList& names, const QStringList& operators, const QVariantList& values,
                                 const QStringList& connectors) {
    return ByKey<Row, Key>(SelectArrayT<Row>(names, operators, values, connectors));
  }
  template <class Row, class Key = int>
  std::map<Key, Row> SelectDictT(const std::vector<int>& indexes, const QStringList& operators,
                                 const QVariantList& values) {
    return ByKey<Row, Key>(SelectArrayT<Row>(indexes, operators, values));
  }
  /// By the key's text.
  template <class Row>
  std::map<QString, Row> SelectDictT_S(const QString& condition = {}) {
    return ByKey<Row, QString>(SelectArrayT<Row>(condition));
  }
  template <class Row>
  std::optional<Row> SelectTByKeyValue(const QString& column, const QVariant& value) {
    std::optional<Row> row(std::in_place);
    if (!SelectFirst(LayoutOf<Row>(), column, value, &*row)) row.reset();
    return row;
  }
  /// Throws std::out_of_range for an index that is no column.
  template <class Row>
  std::optional<Row> SelectTByKeyValue(int index, const QVariant& value) {
    return SelectTByKeyValue<Row>(ColumnAt(LayoutOf<Row>(), index).name, value);
  }
  /// The first row of a query, the game's own text; none when it has none.
  template <class Row>
  std::optional<Row> SelectTbySqlCommand(const QString& query) {
    std::optional<Row> row(std::in_place);
    if (!SelectFirstOf(LayoutOf<Row>(), query, {}, &*row)) row.reset();
    return row;
  }
  template <class Row>
  std::optional<Row> SelectTbyId(const QVariant& key) {
    return SelectTByKeyValue<Row>(LayoutOf<Row>().columns.front().name, key);
  }
  /// The row stored at `position`, from 0, counted in the stored order: row ids of deleted rows leave no gap.
  template <class Row>
  std::optional<Row> SelectTByIndex(int position) {
    std::optional<Row> row(std::in_place);
    if (!SelectAt(LayoutOf<Row>(), position, &*row)) row.reset();
    return row;
  }

 private:
  class Connection;
  /// `append` adds an empty row to `rows` and gives its address.
  struct RowSink {
    void* rows;
    void* (*append)(void* rows);
  };

  template <class Row>
  std::vector<Row> SelectByList(const ConditionList& condition) {
    std::vector<Row> rows;
    const auto [text, values] = ConditionText(condition);
    SelectWhere(LayoutOf<Row>(), text, values, Sink(rows));
    return rows;
  }
  template <class Row>
  static RowSink Sink(std::vector<Row>& rows) {
    return {&rows, [](void* to) -> void* { return &static_cast<std::vector<Row>*>(to)->emplace_back(); }};
  }
  template <class Row, class Key>
  static std::map<Key, Row> ByKey(std::vector<Row> read) {
    std::map<Key, Row> rows;
    for (Row& row : read)
      rows.try_emplace(qvariant_cast<Key>(LayoutOf<Row>().columns.front().Get(&row)), std::move(row));
    return rows;
  }
  static const Column& ColumnAt(const RowLayout& layout, int index);
  static ConditionList ByIndex(const RowLayout& layout, const std::vector<int>& indexes, const QStringList& operators,
                               const QVariantList& values);
  /// The text with question marks, and the values for them.
  static std::pair<QString, QVariantList> ConditionText(const ConditionList& condition);

  bool Insert(const RowLayout& layout, const void* row);
  bool Update(const RowLayout& layout, const void* row);
  bool UpdateOrInsert(const RowLayout& layout, const void* row);
  void Select(const RowLayout& layout, const Conditions& conditions, RowSink sink);
  void SelectWhere(const RowLayout& layout, const QString& condition, const QVariantList& values, RowSink sink);
  bool SelectFirst(const RowLayout& layout, const QString& column, const QVariant& value, void* row);
  bool SelectFirstOf(const RowLayout& layout, const QString& query, const QVariantList& values, void* row);
  bool AddColumn(const QString& table, const QString& column, const QString& definition);
  bool SelectAt(const RowLayout& layout, int position, void* row);
  void Compact();
  /// After a read that failed, says so in the log if it was for want of the table.
  void NoteFailedRead(const QString& table);

  std::unique_ptr<Connection> connection_;
};

}  // namespace zg
