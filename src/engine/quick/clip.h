#pragma once

#include <QQmlListProperty>
#include <QQmlProperty>
#include <QVariant>

namespace zg {

/// The course of one property (a number or a colour) over its clip.
class Track : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* target MEMBER target_)  ///< Unless set, the animator's item.
  Q_PROPERTY(QString property MEMBER name_ REQUIRED)
  Q_PROPERTY(QVariantList values MEMBER values_)
  Q_PROPERTY(QVariant to MEMBER to_)            ///< In place of `values`: from where the property is.
  Q_PROPERTY(QVariantList times MEMBER times_)  ///< Of the values, as shares of the clip; evenly spread unless set.
  Q_PROPERTY(int easing MEMBER easing_)         ///< Between each two values.

 public:
  /// Finds the property and notes its value for `Restore`.
  void Bind(QObject* item);
  void Begin();
  void Apply(float share);
  void Restore();
  /// Gives up the property if `other` wants it.
  void YieldTo(const Track& other);

 private:
  void Write(const QVariant& value);

  QObject* target_ = nullptr;
  QString name_;
  QVariantList values_;
  QVariant to_;
  QVariantList times_;
  int easing_ = 2;  // OutQuad

  QQmlProperty property_;
  QVariant rest_;
  QVariantList keys_;  // Empty while it does not drive the property.
  bool touched_ = false;
};

/// A named animation of an Animator (animator.h shows how to write one).
class Clip : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString when MEMBER when)
  Q_PROPERTY(QString trigger MEMBER trigger)
  Q_PROPERTY(QString next MEMBER next)
  Q_PROPERTY(float length MEMBER length)
  Q_PROPERTY(bool loop MEMBER loop)
  Q_PROPERTY(bool autoplay MEMBER autoplay)
  Q_PROPERTY(QQmlListProperty<zg::Track> tracks READ TrackList)
  Q_CLASSINFO("DefaultProperty", "tracks")

 public:
  QQmlListProperty<Track> TrackList() { return {this, &tracks}; }
  [[nodiscard]] bool Holds(const QVariantMap& bools) const;

  QString name;
  QString when;
  QString trigger;
  QString next;
  float length = 0.3f;
  bool loop = false;
  bool autoplay = false;
  QList<Track*> tracks;

  bool playing = false;
  float time = 0;
  float speed = 1;  ///< Of this playing; 0 holds the clip where it began.

 Q_SIGNALS:
  void started();
  void finished();
};

}  // namespace zg
