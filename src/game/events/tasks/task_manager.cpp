#include "game/events/tasks/task_manager.h"

namespace zg {

// PENDING(events)
void TaskManager::Init() {}

}  // namespace zg
