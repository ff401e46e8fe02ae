#include "game/home/settings/ui_command.h"

#include "engine/scene/register.h"

namespace zg {

// Registers the page; its behaviour comes entirely from PageBase.
ZG_REGISTER(UICommand)

}  // namespace zg
