#include <QQuickItem>
#include <QString>
#include <QtCore/QDateTime>

#include "app/options.h"
#include "engine/scene/node.h"
#include "game/shop/shop_manager.h"
#include "game/start/init_tasks.h"
#include "platform/settings.h"
