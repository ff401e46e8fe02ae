#include "game/core/launch/launch_plan.h"

#include "game/core/init_waitting_interface.h"
#include "game/core/log.h"

namespace zg {

Task InitTask::Run() const {
  try {
    act();
    if (initWaittingTask) co_await initWaittingTask().WattingInit();
  } catch (const std::exception& exception) {
    Log::Exception(exception);
  }
}

}  // namespace zg
