#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QChar>
#include <QString>
#include <QVariant>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "game/data/sql/convert_type_utility.h"

/// A row class is a plain struct that names its table and declares its columns in their order, the key first:
///
///     struct ChestConfig {
///       ZG_TABLE(ChestConfig);
///       ZG_COLUMN(int, Id);
///       ZG_COLUMN(QString, chestIcon);
///     };
///
/// Other members are not stored. The columns of a nested struct count too, and a name that comes up several times, as
/// in an array of such structs, is numbered from 1. Give columns their values in a constructor's body, never in its
/// member initialisers: those skip the declaration, and the default constructor would then list no such column.
#define ZG_TABLE(name) static constexpr const char* kTable = #name
/// A table of a configuration database, whose key is unique and never empty.
#define ZG_CONFIG_TABLE(name)                  \
  static constexpr const char* kTable = #name; \
  static constexpr int kKeyConstraint = 12
#define ZG_COLUMN(type, name) type name = ::zg::DeclareColumn<type>(#name, &name)

/// `count` columns in one array. "{0}" in `pattern` stands for a column's number, from 1.
#define ZG_COLUMN_SERIES(type, name, count, pattern) \
  std::array<type, count> name = ::zg::DeclareColumns<type, count>(pattern, &name)

namespace zg {

/// `Json` is a column that only goes to and from JSON (see `ZG_JSON_COLUMN` in row_json.h); it has no place in a table.
enum class ColumnType { Int, Long, Bool, Float, Double, Text, Json, Short, Char, Array };

enum class JsonReading;

/// How a `Json` column's field is written and read; `read` leaves the field as it was and returns false for a member
/// that it cannot take.
struct JsonCodec {
  nlohmann::ordered_json (*write)(const void* field);
  bool (*read)(const nlohmann::ordered_json& member, void* field, JsonReading reading);
};

/// How an `Array` column's field is kept as text (see `ConvertTypeUtility`).
struct ArrayCodec {
  QString (*write)(const void* field);
  void (*read)(const QString& text, void* field);
};

/// One column of a row class. `row` is the address of an object of that class.
struct Column {
  QString name;
  ColumnType type = ColumnType::Int;
  std::size_t offset = 0;
  const JsonCodec* codec = nullptr;   ///< For a `Json` column only.
  const ArrayCodec* array = nullptr;  ///< For an `Array` column only.
  /// `SQLite3Constraint` flags, written after the type when the table is created.
  int constraint = 0;

  /// An invalid variant for a `Json` column.
  [[nodiscard]] QVariant Get(const void* row) const;
  /// Converts `value` to the column's type; does nothing to a `Json` column.
  void Set(void* row, const QVariant& value) const;
};

/// The table and the columns of a row class.
struct RowLayout {
  QString table;
  std::vector<Column> columns;

  /// -1 for a name that is no column.
  [[nodiscard]] int IndexOf(const QString& column) const;
  /// Such as "ConstantConfig : Id = 7, Value = 300".
  [[nodiscard]] QString Describe(const void* row) const;
};

/// Learns a layout by watching one object of the class being constructed. Use `LayoutOf`.
class LayoutRecorder {
 public:
  LayoutRecorder();
  LayoutRecorder(const LayoutRecorder&) = delete;
  LayoutRecorder& operator=(const LayoutRecorder&) = delete;
  ~LayoutRecorder();

  /// Keeps the recorder from watching the columns of a record inside a column, which belong to that record.
  class Pause {
   public:
    Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;
    ~Pause();

   private:
    LayoutRecorder* paused_;
  };

  /// Does nothing unless a recorder is watching.
  static void Note(const char* name, ColumnType type, const void* address, const JsonCodec* codec = nullptr,
                   const ArrayCodec* array = nullptr);
  [[nodiscard]] RowLayout Finish(const char* table, const void* row, std::size_t size) const;

 private:
  struct Sighting {
    const char* name;
    ColumnType type;
    std::uintptr_t address;
    const JsonCodec* codec;
    const ArrayCodec* array;
  };
  std::vector<Sighting> seen_;
  LayoutRecorder* outer_;
};

constexpr ColumnType ColumnTypeOf(const int*) { return ColumnType::Int; }
constexpr ColumnType ColumnTypeOf(const qint64*) { return ColumnType::Long; }
constexpr ColumnType ColumnTypeOf(const bool*) { return ColumnType::Bool; }
constexpr ColumnType ColumnTypeOf(const float*) { return ColumnType::Float; }
constexpr ColumnType ColumnTypeOf(const double*) { return ColumnType::Double; }
constexpr ColumnType ColumnTypeOf(const QString*) { return ColumnType::Text; }
constexpr ColumnType ColumnTypeOf(const qint16*) { return ColumnType::Short; }
constexpr ColumnType ColumnTypeOf(const QChar*) { return ColumnType::Char; }

template <class T>
struct ArrayColumn {
  static QString Write(const void* field) {
    return ConvertTypeUtility::ArrayToString(*static_cast<const std::vector<T>*>(field));
  }
  static void Read(const QString& text, void* field) {
    *static_cast<std::vector<T>*>(field) =
        ConvertTypeUtility::StringToArray<std::vector<T>>(text).value_or(std::vector<T>());
  }
  static constexpr ArrayCodec kCodec{&Write, &Read};
};

template <class T>
struct IsArrayColumn : std::false_type {};
template <class T>
struct IsArrayColumn<std::vector<T>> : std::true_type {
  using Element = T;
};

/// An array of up to three levels is kept as text.
template <class T>
T DeclareColumn(const char* name, T* field) {
  if constexpr (IsArrayColumn<T>::value) {
    LayoutRecorder::Note(name, ColumnType::Array, field, nullptr,
                         &ArrayColumn<typename IsArrayColumn<T>::Element>::kCodec);
  } else {
    LayoutRecorder::Note(name, ColumnTypeOf(field), field);
  }
  return {};
}

template <class T, std::size_t Count>
std::array<T, Count> DeclareColumns(const char* pattern, void* fields) {
  for (std::size_t i = 0; i < Count; ++i) DeclareColumn(pattern, static_cast<T*>(fields) + i);
  return {};
}

/// Built once for each class, which needs a public constructor without arguments.
template <class Row>
const RowLayout& LayoutOf() {
  static const RowLayout layout = [] {
    LayoutRecorder recorder;
    const Row row{};
    RowLayout finished = recorder.Finish(Row::kTable, &row, sizeof(Row));
    if constexpr (requires { Row::kKeyConstraint; }) finished.columns.front().constraint = Row::kKeyConstraint;
    if constexpr (requires { Row::kConstraints; }) {
      for (const auto& [column, flags] : Row::kConstraints)
        finished.columns.at(finished.IndexOf(column)).constraint = flags;
    }
    return finished;
  }();
  return layout;
}

/// A row's text form, for `Format` and the log.
template <class Row>
  requires requires { Row::kTable; }
QString ToText(const Row& row) {
  return LayoutOf<Row>().Describe(&row);
}

}  // namespace zg
