#include <QQuickItem>
#include <QString>
#include <QtCore/QDateTime>

#include "app/options.h"
#include "engine/scene/node.h"
#include "platform/settings.h"
