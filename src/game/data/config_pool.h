#pragma once

#include <map>
#include <memory>
#include <utility>

#include "game/data/row.h"

namespace zg {

/// Configuration rows that were read before, by table and id.
class ConfigPool {
 public:
  template <class Row>
  [[nodiscard]] const Row* SelectConfigById(int id) const {
    return static_cast<const Row*>(Find(LayoutOf<Row>(), id));
  }
  template <class Row>
  void InsertConfig(int id, const Row& row) {
    Insert(LayoutOf<Row>(), id, std::make_shared<Row>(row));
  }
  void ClearPool();

 private:
  [[nodiscard]] const void* Find(const RowLayout& layout, int id) const;
  void Insert(const RowLayout& layout, int id, std::shared_ptr<const void> row);

  std::map<std::pair<const RowLayout*, int>, std::shared_ptr<const void>> rows_;
};

}  // namespace zg
