/*
 * Learns the layout of a row class by watching one object being built, then reads and writes its
 * fields through that layout. While a recorder is active, each declared column reports its name,
 * type and address to `Note`; `Finish` turns the addresses into offsets and settles the names.
 * `Column::Get` and `Column::Set` later add such an offset to a row's address, so the row passed
 * in must be of the class that the layout came from.
 */
#include "game/data/row.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/base/text.h"

namespace zg {
namespace {

// The innermost recorder of this thread, or null when none is watching. Being per thread, it keeps
// rows built on other threads out of a layout.
thread_local LayoutRecorder* activeRecorder = nullptr;

/// Calls `visit` with the column's field in `row`, as its own type.
template <class Visitor>
auto VisitField(const Column& column, const void* row, Visitor visit) {
  // The cast drops const because `Get` and `Set` share this helper; only `Set` writes through the
  // field.
  void* field = static_cast<std::byte*>(const_cast<void*>(row)) + column.offset;
  switch (column.type) {
    case ColumnType::Int:
      return visit(*static_cast<int*>(field));
    case ColumnType::Long:
      return visit(*static_cast<qint64*>(field));
    case ColumnType::Bool:
      return visit(*static_cast<bool*>(field));
    case ColumnType::Float:
      return visit(*static_cast<float*>(field));
    case ColumnType::Double:
      return visit(*static_cast<double*>(field));
    case ColumnType::Short:
      return visit(*static_cast<qint16*>(field));
    case ColumnType::Char:
      return visit(*static_cast<QChar*>(field));
    case ColumnType::Text:
    case ColumnType::Json:
    case ColumnType::Array:
      break;
  }
  // Only text may arrive here. A Json or array field is no QString, so callers must handle those
  // two types before the visit.
  return visit(*static_cast<QString*>(field));
}

// A number counts as true when its whole part is 1, so 1.9 is true but 2 is not. Text is true as
// "1" or "true" in any case, with outer blanks ignored.
bool ToFlag(const QVariant& value) {
  if (value.typeId() != QMetaType::QString) return std::trunc(value.toDouble()) == 1;
  const QString text = value.toString().trimmed();
  return text == u"1" || text.compare(u"true", Qt::CaseInsensitive) == 0;
}

void* FieldOf(const Column& column, const void* row) {
  return static_cast<std::byte*>(const_cast<void*>(row)) + column.offset;
}

}  // namespace

QVariant Column::Get(const void* row) const {
  if (type == ColumnType::Json) return {};
  if (type == ColumnType::Array) return array->write(FieldOf(*this, row));
  return VisitField(*this, row, [](const auto& field) { return QVariant(field); });
}

void Column::Set(void* row, const QVariant& value) const {
  if (type == ColumnType::Json) return;
  if (type == ColumnType::Array) {
    array->read(value.toString(), FieldOf(*this, row));
    return;
  }
  VisitField(*this, row, [&]<class T>(T& field) {
    if constexpr (std::is_same_v<T, bool>) {
      field = ToFlag(value);
    } else if constexpr (std::is_same_v<T, QChar>) {
      const QString text = value.toString();
      field = text.isEmpty() ? QChar() : text.front();
    } else {
      // A value that cannot be converted yields the type's default, 0 or empty text, and
      // overwrites what the field held.
      field = value.value<T>();
    }
  });
}

int RowLayout::IndexOf(const QString& column) const {
  const auto found = std::ranges::find(columns, column, &Column::name);
  return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

QString RowLayout::Describe(const void* row) const {
  QStringList parts;
  for (const Column& column : columns) {
    if (column.type == ColumnType::Json) continue;
    if (column.type == ColumnType::Array) {
      parts.append(column.name + " = " + column.Get(row).toString());
      continue;
    }
    parts.append(column.name + " = " + VisitField(column, row, [](const auto& field) { return ToText(field); }));
  }
  return table + " : " + parts.join(", ");
}

// The recorder that was active is kept and put back by the destructor, so recorders may nest as
// long as they end in reverse order.
LayoutRecorder::LayoutRecorder() : outer_(std::exchange(activeRecorder, this)) {}

LayoutRecorder::~LayoutRecorder() { activeRecorder = outer_; }

LayoutRecorder::Pause::Pause() : paused_(std::exchange(activeRecorder, nullptr)) {}

LayoutRecorder::Pause::~Pause() { activeRecorder = paused_; }

void LayoutRecorder::Note(const char* name, ColumnType type, const void* address, const JsonCodec* codec,
                          const ArrayCodec* array) {
  if (activeRecorder) {
    activeRecorder->seen_.push_back({name, type, reinterpret_cast<std::uintptr_t>(address), codec, array});
  }
}

RowLayout LayoutRecorder::Finish(const char* table, const void* row, std::size_t size) const {
  RowLayout layout{.table = table};
  // Addresses are compared as integers, since ordering pointers into unrelated objects has no
  // dependable result.
  const auto start = reinterpret_cast<std::uintptr_t>(row);
  QHash<QString, int> uses;
  for (const auto& [name, type, address, codec, array] : seen_) {
    if (address < start || address >= start + size) continue;  // Another row, which the constructor made in passing.
    layout.columns.push_back({.name = name, .type = type, .offset = address - start, .codec = codec, .array = array});
    ++uses[name];
  }

  // Names are counted in full before this pass, because the first of several equal names needs a
  // number too. Three columns "Count" become "Count1", "Count2" and "Count3"; two noted as
  // "Prop{0}" become "Prop1" and "Prop2".
  QHash<QString, int> numbered;
  for (Column& column : layout.columns) {
    if (uses[column.name] == 1) continue;
    const QString number = QString::number(++numbered[column.name]);
    if (!column.name.contains("{0}")) column.name += "{0}";
    column.name.replace("{0}", number);
  }
  return layout;
}

}  // namespace zg
