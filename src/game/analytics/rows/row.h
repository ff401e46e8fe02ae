#pragma once

#include <initializer_list>
#include <utility>

#include "engine/base/json.h"

/// How a report row is declared: its table, and then its columns in their order.
///
///     Put("BlackSpot", {Identity, Place, UserType, {"blackSpotWord", word}});
///
/// A name stands for columns that many rows share (shared_columns.h). Keys are part of the tables' schemas.
namespace zg::bq {

/// A column with its value, or a function that adds shared ones.
class Columns {
 public:
  using Shared = void (*)(Json& row);

  /// A text is written as it is, also a null one; pass a text argument of a row through `Text`.
  Columns(const char* key, Json value) : key_(key), value_(std::move(value)) {}
  Columns(Shared shared) : shared_(shared) {}  // NOLINT(*-explicit-*)

  /// Nothing at all, unless `present`.
  static Columns If(bool present, const char* key, Json value) { return {present ? key : nullptr, std::move(value)}; }

  void AddTo(Json& row) const;

 private:
  const char* key_ = nullptr;
  Json value_;
  Shared shared_ = nullptr;
};

/// Builds the row and posts it to the row endpoint. It neither throws nor waits, and a row that does not arrive is
/// lost.
void Put(const QString& table, std::initializer_list<Columns> columns);
/// The same to another endpoint.
void PostRow(const QString& url, const QString& table, std::initializer_list<Columns> columns);

}  // namespace zg::bq
