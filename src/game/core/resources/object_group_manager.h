#pragma once

#include <QString>
#include <map>
#include <memory>

#include "game/core/resources/object_pool.h"
#include "game/core/singleton.h"

namespace zg {

/// One pool of instances of a kind of screen part, with the template used when the caller names none.
class ObjectGroup {
 public:
  ObjectGroup(const QString& name, QString path);
  ObjectGroup(const QString& name, QString path, int capacity, float autoReleaseInterval);
  ObjectGroup(const QString& name, QString path, int capacity, float autoReleaseInterval, float expireTime);

  /// A free instance of the template, shown again, or else a new one at the scene root. The caller places it. An
  /// empty path means the group's own template; a missing template throws.
  Node ObtainTemplateInstance(const QString& path, bool needCache);
  /// Hides and parks the instance; none is ignored. One that did not come from this group throws.
  void ReleaseTemplateInstance(const Node& instance);

  [[nodiscard]] const ObjectPool<TemplateInstanceObject>& Pool() const { return *m_templatePool; }

 private:
  QString m_defaultAssetPath;
  std::shared_ptr<ObjectPool<TemplateInstanceObject>> m_templatePool;
};

/// The pools of the screen parts that come and go all the time. The caller places what it obtains.
class ObjectGroupManager : public Singleton<ObjectGroupManager> {
 public:
  void Init();

  /// None for a group that does not exist.
  Node ObtainGroupInstance(const QString& groupName, const QString& path, bool needCache);
  void ReleaseGroupInstance(const QString& groupName, const Node& instance);
  /// Null for a group that does not exist.
  [[nodiscard]] const ObjectGroup* Group(const QString& groupName) const;

  Node ObtainAnswerLineTemplate() { return ObtainGroupInstance("AnswersLineGroup", {}, true); }
  void ReleaseAnswerLineTemplate(const Node& instance) { ReleaseGroupInstance("AnswersLineGroup", instance); }
  Node ObtainAnswerItemTemplate() { return ObtainGroupInstance("AnswerItem", {}, true); }
  void ReleaseAnswerItemTemplate(const Node& instance) { ReleaseGroupInstance("AnswerItem", instance); }
  /// The page's template is not kept loaded.
  Node ObtainUIPageTemplate(const QString& path) { return ObtainGroupInstance("UiPage", path, false); }
  void ReleaseUIPageTemplate(const Node& instance) { ReleaseGroupInstance("UiPage", instance); }
  Node ObtainFlyCellTemplate() { return ObtainGroupInstance("FlyCell", {}, true); }
  void ReleaseFlyCellTemplate(const Node& instance) { ReleaseGroupInstance("FlyCell", instance); }
  Node ObtainMapChaptersTemplate() { return ObtainGroupInstance("Chapters", {}, true); }
  void ReleaseMapChaptersTemplate(const Node& instance) { ReleaseGroupInstance("Chapters", instance); }
  Node ObtainMapLevelsTemplate() { return ObtainGroupInstance("Levels", {}, true); }
  void ReleaseMapLevelsTemplate(const Node& instance) { ReleaseGroupInstance("Levels", instance); }
  Node ObtainHint3ParticleTemplate() { return ObtainGroupInstance("Hint3Particle", {}, true); }
  void ReleaseHint3ParticleTemplate(const Node& instance) { ReleaseGroupInstance("Hint3Particle", instance); }
  Node ObtainHint3TrailParticleTemplate() { return ObtainGroupInstance("Hint3TrailParticle", {}, true); }
  void ReleaseHint3TrailParticleTemplate(const Node& instance) { ReleaseGroupInstance("Hint3TrailParticle", instance); }

 private:
  std::map<QString, ObjectGroup> m_mapTemplateGroup;
};

}  // namespace zg
