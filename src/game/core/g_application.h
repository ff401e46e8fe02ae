#pragma once

#include "game/core/scene_singleton.h"

namespace zg {

class LaunchScreen;
class UIAppAdTrace2;
class UINotice;
class UIPrivacyNotice;

/// The root of the running game: it takes the player through the launch screen and starts every manager.
class GApplication : public SceneSingleton<GApplication> {
  Q_OBJECT
  ZG_PART(Ref<LaunchScreen>, launchScreen)
  // Prototypes of the launch screen's notices. Most starts show none, so each is made when it first shows.
  ZG_PART(Node, noticePanel)
  ZG_PART(Node, adTraceTipsPanel)
  ZG_PART(Node, privacyNoticePanel)

 public:
  /// Whether the last start-up step has run. False too while there is no game, as during the reload.
  [[nodiscard]] static bool Initialized() { return Existing() && Existing()->initialized_; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  Task Run();
  Task ExecuteInitions();
  Task ShowNotice();
  Task ShowAdTraceTips();
  Task ShowPrivacyNotice();
  static Task Timer();

  /// The notice of `prototype`, made now if it has not been.
  template <class Panel>
  static Panel& Made(Ref<Panel>& panel, const Node& prototype);

  Ref<UINotice> notice;
  Ref<UIAppAdTrace2> adTraceTips;
  Ref<UIPrivacyNotice> privacyNotice;
  bool initialized_ = false;
};

}  // namespace zg
