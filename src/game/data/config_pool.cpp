#include "game/data/config_pool.h"

namespace zg {

void ConfigPool::ClearPool() { rows_.clear(); }

const void* ConfigPool::Find(const RowLayout& layout, int id) const {
  const auto found = rows_.find({&layout, id});
  return found == rows_.end() ? nullptr : found->second.get();
}

void ConfigPool::Insert(const RowLayout& layout, int id, std::shared_ptr<const void> row) {
  rows_.try_emplace({&layout, id}, std::move(row));
}

}  // namespace zg
