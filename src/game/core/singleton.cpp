#include "game/core/singleton.h"

#include <vector>

namespace zg {
namespace {

std::vector<std::unique_ptr<Disposable>>& TempList() {
  static std::vector<std::unique_ptr<Disposable>> managers;
  return managers;
}

}  // namespace

void SingletonPool::Add(std::unique_ptr<Disposable> manager) { TempList().push_back(std::move(manager)); }

void SingletonPool::Clear() {
  // A manager that goes may touch another and so make it anew.
  while (!TempList().empty()) {
    auto managers = std::exchange(TempList(), {});
    for (const auto& manager : managers) manager->EndLife();
    for (const auto& manager : managers) manager->Dispose();
    while (!managers.empty()) managers.pop_back();
  }
}

}  // namespace zg
