#pragma once

#include <QQmlComponent>
#include <QQuickItem>

namespace zg {

/// An item of a template that code copies with `Node::Clone`: the item that it holds, or the template at `path`,
/// which is only loaded when it is first copied and names its copies as `Scene::Instantiate` does. The prototype
/// itself never shows.
class Prototype : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* source MEMBER source_)
  Q_PROPERTY(QString path MEMBER path_)
  Q_CLASSINFO("DefaultProperty", "source")

 public:
  Prototype() { setVisible(false); }
  [[nodiscard]] QQmlComponent* Source() const { return source_; }
  [[nodiscard]] const QString& Path() const { return path_; }

 private:
  QQmlComponent* source_ = nullptr;
  QString path_;
};

}  // namespace zg
