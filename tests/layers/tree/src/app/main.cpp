#include "backend/server.h"
#include "engine/base/json.h"
#include "game/core/log.h"
#include "platform/settings.h"
