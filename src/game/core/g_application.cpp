#include "game/core/g_application.h"

#include "engine/scene/register.h"
#include "game/core/localization_adapter.h"

namespace zg {

ZG_REGISTER(GApplication)

}  // namespace zg
