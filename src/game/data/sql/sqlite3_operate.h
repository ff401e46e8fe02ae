#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/row.h"

namespace zg {

/// One comparison of a query, such as {"Id", ">", 0}.
struct Condition {
  QString column;
  QString comparison;  ///< =, !=, <, <=, > or >=; anything else throws std::invalid_argument.
  QVariant value;
};

/// Joined by AND. None selects every row.
using Conditions = std::vector<Condition>;

enum class SQLite3OpenFlags { ReadOnly, ReadWriteCreate };

/// One database connection, with the typed operations on row classes.
///
/// A statement that fails is logged and answers false, none or no rows. Values are always bound and names quoted, so
/// neither can change what a statement does.
class SQLite3Operate {
 public:
  /// Not open: every statement fails.
  SQLite3Operate();
  SQLite3Operate(const QString& path, SQLite3OpenFlags flags);
  SQLite3Operate(SQLite3Operate&&) noexcept;
  SQLite3Operate& operator=(SQLite3Operate&&) noexcept;
  ~SQLite3Operate();

  [[nodiscard]] bool IsOpen() const;
  void CloseDb();

  /// Runs a statement that yields no rows. `values` stand for its question marks.
  bool Exec(const QString& statement, const QVariantList& values = {});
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

  bool CreateTable(const RowLayout& layout, bool overwrite);
  bool DropTable(const QString& table);
  /// True also when the column was there already, or there is no such table to add it to.
  bool AlterAddColumn(const QString& table, const Column& column, std::optional<int> defaultValue = {});

  /// These also compact the file.
  bool Delete(const QString& table, const QString& column, const QVariant& value);
  bool DeleteAll(const QString& table);

  template <class Row>
  bool CreateTable(bool overwrite) {
    return CreateTable(LayoutOf<Row>(), overwrite);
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
    Select(LayoutOf<Row>(), conditions,
           {&rows, [](void* to) -> void* { return &static_cast<std::vector<Row>*>(to)->emplace_back(); }});
    return rows;
  }
  /// By key, which is an int or a QString. Of two rows with one key the first stays.
  template <class Row, class Key = int>
  std::map<Key, Row> SelectDictT(const Conditions& conditions = {}) {
    std::map<Key, Row> rows;
    for (Row& row : SelectArrayT<Row>(conditions)) {
      rows.try_emplace(qvariant_cast<Key>(LayoutOf<Row>().columns.front().Get(&row)), std::move(row));
    }
    return rows;
  }
  template <class Row>
  std::optional<Row> SelectTByKeyValue(const QString& column, const QVariant& value) {
    std::optional<Row> row(std::in_place);
    if (!SelectFirst(LayoutOf<Row>(), column, value, &*row)) row.reset();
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

  bool Insert(const RowLayout& layout, const void* row);
  bool Update(const RowLayout& layout, const void* row);
  bool UpdateOrInsert(const RowLayout& layout, const void* row);
  void Select(const RowLayout& layout, const Conditions& conditions, RowSink sink);
  bool SelectFirst(const RowLayout& layout, const QString& column, const QVariant& value, void* row);
  bool SelectAt(const RowLayout& layout, int position, void* row);
  void Compact();
  /// After a read that failed, says so in the log if it was for want of the table.
  void NoteIfMissing(const QString& table);

  std::unique_ptr<Connection> connection_;
};

}  // namespace zg
