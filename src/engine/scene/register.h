#pragma once

#include <QtQml/qqml.h>

namespace zg {

/// Notes a type for the QML module `Zeil`, which the stage registers when it opens.
bool AddQmlType(void (*registerType)(), const QMetaObject& type, const char* name);

}  // namespace zg

/// Lets templates that `import Zeil` name the class. Write it once, in the class's .cpp file, inside its namespace.
#define ZG_REGISTER(Class) ZG_REGISTER_AS(Class, #Class)

#define ZG_REGISTER_AS(Class, name)                       \
  [[maybe_unused]] static const bool kRegistered##Class = \
      ::zg::AddQmlType([] { qmlRegisterType<Class>("Zeil", 1, 0, name); }, Class::staticMetaObject, name);
