#pragma once

#include <map>
#include <memory>

#include "game/data/row.h"

namespace zg {

/// Configuration rows that were read before, by id alone, whatever their table: the first row offered for an id
/// stays, also when it was none.
class ConfigPool {
 public:
  explicit ConfigPool(int capacity = 100) { static_cast<void>(capacity); }

  /// Null unless the id holds a row of this class.
  template <class Row>
  [[nodiscard]] const Row* SelectConfigById(int id) const {
    const auto found = rows_.find(id);
    if (found == rows_.end() || found->second.layout != &LayoutOf<Row>()) return nullptr;
    return static_cast<const Row*>(found->second.row.get());
  }
  /// `row` is none for an id without a row.
  template <class Row>
  void InsertConfig(int id, const Row* row) {
    rows_.try_emplace(id, Entry{&LayoutOf<Row>(), row ? std::make_shared<Row>(*row) : nullptr});
  }
  void DeleteConfig(int id);
  void ClearPool();

 private:
  struct Entry {
    const RowLayout* layout;
    std::shared_ptr<const void> row;  ///< Null for none.
  };
  std::map<int, Entry> rows_;
};

}  // namespace zg
