#pragma once

#include <QQmlComponent>
#include <QQuickItem>

namespace zg {

/// An item of a template that code copies with `Node::Clone`. The prototype itself never shows.
class Prototype : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* source MEMBER source_ REQUIRED)
  Q_CLASSINFO("DefaultProperty", "source")

 public:
  Prototype() { setVisible(false); }
  [[nodiscard]] QQmlComponent* Source() const { return source_; }

 private:
  QQmlComponent* source_ = nullptr;
};

}  // namespace zg
