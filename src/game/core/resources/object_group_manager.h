#pragma once

#include <QString>
#include <map>

#include "game/core/resources/object_pool.h"
#include "game/core/singleton.h"

namespace zg {

/// The pools of the screen parts that come and go all the time. The caller places what it obtains.
class ObjectGroupManager : public Singleton<ObjectGroupManager> {
 public:
  void Init();

  /// None for a group that does not exist.
  Node ObtainGroupInstance(const QString& groupName);
  void ReleaseGroupInstance(const QString& groupName, const Node& instance);

  Node ObtainAnswerItemTemplate() { return ObtainGroupInstance("AnswerItem"); }
  void ReleaseAnswerItemTemplate(const Node& instance) { ReleaseGroupInstance("AnswerItem", instance); }
  Node ObtainFlyCellTemplate() { return ObtainGroupInstance("FlyCell"); }
  void ReleaseFlyCellTemplate(const Node& instance) { ReleaseGroupInstance("FlyCell", instance); }
  Node ObtainMapChaptersTemplate() { return ObtainGroupInstance("Chapters"); }
  void ReleaseMapChaptersTemplate(const Node& instance) { ReleaseGroupInstance("Chapters", instance); }
  Node ObtainMapLevelsTemplate() { return ObtainGroupInstance("Levels"); }
  void ReleaseMapLevelsTemplate(const Node& instance) { ReleaseGroupInstance("Levels", instance); }
  Node ObtainHint3ParticleTemplate() { return ObtainGroupInstance("Hint3Particle"); }
  void ReleaseHint3ParticleTemplate(const Node& instance) { ReleaseGroupInstance("Hint3Particle", instance); }
  Node ObtainHint3TrailParticleTemplate() { return ObtainGroupInstance("Hint3TrailParticle"); }
  void ReleaseHint3TrailParticleTemplate(const Node& instance) { ReleaseGroupInstance("Hint3TrailParticle", instance); }

 private:
  struct ObjectGroup {
    QString path;
    ObjectPool pool;
  };

  std::map<QString, ObjectGroup> groups_;
};

}  // namespace zg
