#pragma once

#include "game/ui/page_base.h"

// The tutorials of the tournaments and of renaming. Each is a button to tap, which may lead on to a page.

namespace zg {

/// Points at the home page's tournament entry, and leads to the sign-up.
class UIGuideTourStart : public PageBase {
  Q_OBJECT
  ZG_PART(Button, button)
  ZG_PART(Node, offsetRoot)  ///< "Panel/Shadow", whose cut-out must lie over the entry.
  ZG_PART(Node, tip)         ///< The words below the cut-out, kept on the screen wherever the cut-out goes.

 private:
  void OnAwake() override;
  void OnOpened(bool isBack) override;
};

/// Points a cut-out at the home page's entry that this tutorial is about, and closes when its button is tapped. The
/// achievement tutorial is one.
class UIGuideSpot : public PageBase {
  Q_OBJECT
  ZG_PART(Button, button)
  ZG_PART(Node, offsetRoot)  ///< "Panel/Shadow", whose cut-out must lie over the entry.
  ZG_PART(Node, tip)         ///< The words below the cut-out, kept on the screen wherever the cut-out goes.

 private:
  void OnAwake() override;
  void OnOpened(bool isBack) override;
};

/// Explains the tournament's cup at a level start.
class UIGuideTourCup : public PageBase {
  Q_OBJECT
  ZG_PART(Button, btn)

 private:
  void OnAwake() override;
  void OnOpened(bool isBack) override;
};

/// Shows the player's own rank row and leads to the choice of a name.
class UIGuideTourChangeName : public PageBase {
  Q_OBJECT
  ZG_PART(Button, btn)
  ZG_PART(Node, onlyme)
  ZG_PART(Label, rankTxt)
  ZG_PART(Image, rankHead)
  ZG_PART(Label, rankName)
  ZG_PART(Node, rankGoldGroup)
  ZG_OPTIONAL_PART(Label, rankGoldGroupTxt)
  ZG_PART(Label, rankScore)
  ZG_PART(Node, rewardObj)

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;
};

/// Leads from the profile's name to the choice of a name.
class UIGuideInfoChangeName : public PageBase {
  Q_OBJECT
  ZG_PART(Button, btn)

 private:
  void OnAwake() override;
  void OnOpened(bool isBack) override;
};

/// Explains the rank lists; the leaderboard page queues it and keeps its flag.
class UIGuideRankList : public PageBase {
  Q_OBJECT
};

}  // namespace zg
