#include "backend/server.h"
#include "game/data/row.h"
