#pragma once

#include <QObject>
#include <QString>

namespace zg {

/// The templates' way to the game's texts: `Texts.item(70039)`.
class Texts : public QObject {
  Q_OBJECT

 public:
  [[nodiscard]] Q_INVOKABLE QString item(int id) const;
};

/// Registers every type of the module `Zeil`, once.
void RegisterQmlModule();

/// The module's types as the QML linter reads them.
QString DescribeQmlModule();

}  // namespace zg
