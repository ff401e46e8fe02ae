/*
 * Holds the list of the QML types in the module `Zeil` and uses it in two ways. RegisterQmlModule
 * hands the types to the QML engine, and DescribeQmlModule writes them as text from their meta
 * objects, together with their base classes. AddQmlType appends to the list, so either function
 * covers what was added before it is called.
 */
#include "engine/quick/qml_module.h"

#include <QMetaProperty>
#include <map>

#include "engine/base/engine_log.h"
#include "engine/quick/canvas.h"
#include "engine/quick/prototype.h"
#include "engine/scene/register.h"

namespace zg {
namespace {

struct QmlType {
  void (*registerType)();
  const QMetaObject* type;
  const char* name;
};

// Made on first use, so AddQmlType finds it even when called during static initialization.
std::vector<QmlType>& Types() {
  static std::vector<QmlType> types = {
      {[] { qmlRegisterSingletonType<Texts>("Zeil", 1, 0, "Texts", [](auto*, auto*) { return new Texts; }); },
       &Texts::staticMetaObject, "Texts"}};
  return types;
}

QString DescribeProperty(const QMetaProperty& property) {
  QString type = property.typeName();
  QString traits;
  if (type.startsWith("QQmlListProperty<")) {
    // "QQmlListProperty<zg::Clip>" becomes "zg::Clip": the part after the bracket, less its last
    // character.
    type = type.section('<', 1).chopped(1);
    traits = "; isList: true";
  } else if (type.endsWith('*')) {
    type.chop(1);
    traits = "; isPointer: true";
  }
  if (property.isEnumType()) type = "int";
  if (property.hasNotifySignal()) traits += "; notify: \"" + property.notifySignal().name() + '"';
  return QString("  Property { name: \"%1\"; type: \"%2\"%3 }\n").arg(property.name(), type, traits);
}

// The type must have a superclass, whose name is read without a check, so QObject itself cannot be
// described. A null `name` leaves out the export, as for a base class that templates cannot
// create.
QString DescribeType(const QMetaObject& type, const char* name) {
  QString text = QString(" Component {\n  name: \"%1\"; prototype: \"%2\"; accessSemantics: \"reference\"\n")
                     .arg(type.className(), type.superClass()->className());
  if (name) text += QString("  exports: [\"Zeil/%1 1.0\"]; exportMetaObjectRevisions: [256]\n").arg(name);
  if (&type == &Texts::staticMetaObject) text += "  isSingleton: true\n";
  // The lookup also finds the entry of a base class, so a subclass repeats an inherited default
  // property.
  if (const int info = type.indexOfClassInfo("DefaultProperty"); info >= 0) {
    text += QString("  defaultProperty: \"%1\"\n").arg(type.classInfo(info).value());
  }
  // Starting at the offset leaves out inherited enums, as the loops below do with properties and
  // methods. Those stand in the base class's own entry.
  for (int i = type.enumeratorOffset(); i < type.enumeratorCount(); ++i) {
    const QMetaEnum choice = type.enumerator(i);
    QStringList keys;
    for (int key = 0; key < choice.keyCount(); ++key) keys += QString("\"%1\"").arg(choice.key(key));
    text += QString("  Enum { name: \"%1\"; values: [%2] }\n").arg(choice.name(), keys.join(", "));
  }
  for (int i = type.propertyOffset(); i < type.propertyCount(); ++i) text += DescribeProperty(type.property(i));
  for (int i = type.methodOffset(); i < type.methodCount(); ++i) {
    const QMetaMethod method = type.method(i);
    text += method.methodType() == QMetaMethod::Signal ? "  Signal" : "  Method";
    text += " { name: \"" + method.name() + '"';
    for (const QByteArray& parameter : method.parameterTypes())
      text += "\n   Parameter { type: \"" + parameter + "\" }";
    text += " }\n";
  }
  return text + " }\n";
}

}  // namespace

ZG_REGISTER(Prototype)

bool AddQmlType(void (*registerType)(), const QMetaObject& type, const char* name) {
  // The result is always true; it gives the call a value, so that it can initialize a variable.
  Types().push_back({registerType, &type, name});
  return true;
}

QString Texts::item(int id) const {
  QString text;
  // The text stays empty when the game has set no lookup.
  if (const auto& lookup = Canvas::Get().textLookup) Guarded([&] { text = lookup(id); });
  return text;
}

void RegisterQmlModule() {
  // Remembers how far earlier calls came, so a repeated call registers only the types added since.
  static std::size_t registered = 0;
  while (registered < Types().size()) Types()[registered++].registerType();
}

QString DescribeQmlModule() {
  std::map<const QMetaObject*, const char*> ours;  // With their base classes, which have no QML name.
  for (const QmlType& entry : Types()) {
    // A subclass listed earlier may have entered this type without a name, so the assignment puts
    // the name in. The `emplace` below, in contrast, leaves a name that is already there.
    ours[entry.type] = entry.name;
    // Climbs until the first class outside the namespace, such as QQuickItem, which gets no entry.
    for (const QMetaObject* base = entry.type; QByteArray(base->className()).startsWith("zg::");
         base = base->superClass()) {
      ours.emplace(base, nullptr);
    }
  }
  QString text = "import QtQuick.tooling 1.2\nModule {\n";
  for (const auto& [type, name] : ours) text += DescribeType(*type, name);
  return text + "}\n";
}

}  // namespace zg
