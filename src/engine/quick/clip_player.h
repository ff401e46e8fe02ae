#pragma once

#include "engine/quick/clip.h"
#include "engine/scene/component.h"

namespace zg {

/// What templates call `Animator`: plays clips as its bools and triggers say.
///
/// Its clips are made when they are first needed: when it is enabled, or with `onDemand` only when a bool or trigger
/// first starts one (so none of them may autoplay). A board of many tiles that are never touched then costs no clips.
class ClipPlayer : public Component {
  Q_OBJECT
  Q_PROPERTY(QVariantMap bools MEMBER bools_ NOTIFY boolsChanged)
  Q_PROPERTY(QQmlListProperty<zg::Clip> clips READ ClipList)
  Q_PROPERTY(bool onDemand MEMBER onDemand_)
  Q_CLASSINFO("DefaultProperty", "clips")
  Q_CLASSINFO("DeferredPropertyNames", "clips")

 public:
  QQmlListProperty<Clip> ClipList() { return {this, &clips_}; }
  [[nodiscard]] const QList<Clip*>& Clips();
  [[nodiscard]] Clip* Find(const QString& name);
  [[nodiscard]] bool GetBool(const QString& name) const { return bools_.value(name).toBool(); }

  Q_INVOKABLE void setBool(const QString& name, bool value);
  Q_INVOKABLE void setTrigger(const QString& name);
  Q_INVOKABLE void play(const QString& name, float normalizedTime = 0, float speed = 1);
  void Reset();

 Q_SIGNALS:
  void boolsChanged();

 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { Reset(); }

  void MakeClips();
  void Begin(Clip& clip, float normalizedTime, float speed = 1);
  void Show(Clip& clip);

  QList<Clip*> clips_;
  QVariantMap bools_;
  bool onDemand_ = false;
  bool made_ = false;
  bool bound_ = false;
};

}  // namespace zg
