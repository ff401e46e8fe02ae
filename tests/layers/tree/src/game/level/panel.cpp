#include "game/level/panel.h"

#include "game/board/game_controller.h"
#include "game/shop/shop_manager.h"
#include "game/start/init_tasks.h"
