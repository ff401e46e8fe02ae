#include "game/start/init_tasks.h"

#include "game/level/panel.h"
#include "game/tournament/season.h"
