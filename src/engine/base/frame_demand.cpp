/*
 * Keeps one flag that Ask raises and Take reads and clears, so repeated requests between two Takes
 * call the waker once.
 */
#include "engine/base/frame_demand.h"

#include <utility>

namespace zg {
namespace {

bool asked = false;
std::function<void()> waker;

}  // namespace

void FrameDemand::Ask() {
  if (std::exchange(asked, true)) return;
  if (waker) waker();
}

bool FrameDemand::Take() { return std::exchange(asked, false); }

void FrameDemand::SetWaker(std::function<void()> wake) { waker = std::move(wake); }

}  // namespace zg
