/*
 * Compiles QML text from a test, with the common imports put before it, and instantiates it as
 * "Inline".
 */
#include "engine/inline_template.h"

#include "engine/quick/canvas.h"

namespace zg::test {

Node MakeInline(const QString& qml) {
  QQmlComponent component(&Canvas::Get().Engine());
  component.setData(("import QtQuick; import Zeil; import kit\n" + qml).toUtf8(), QUrl("qrc:/Inline.qml"));
  return Canvas::Get().Instantiate(component, {}, "Inline");
}

}  // namespace zg::test
