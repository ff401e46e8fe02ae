/*
 * Erases cached rows, so that InsertConfig can fill their ids anew.
 */
#include "game/data/config_pool.h"

namespace zg {

void ConfigPool::DeleteConfig(int id) { rows_.erase(id); }

void ConfigPool::ClearPool() { rows_.clear(); }

}  // namespace zg
