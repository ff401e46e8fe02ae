#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/widgets.h"
#include "game/tournament/run/champ_messages.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_base.h"

namespace zg {

class HoverCell;
class UIChampionRankItem;
class UICountDown;
class UICrownShowComponent;

/// The page "UIChampionshipRank": the room's rank list of the active tournament, the player's own row highlighted
/// and pinned to the edge while it is scrolled out of view. A waiting award opens "UITourReward" above it.
class UIChampionshipRank : public PageBase {
  Q_OBJECT
  ZG_PART(Image, headIcon)
  ZG_PART(Node, content)
  ZG_PART(ScrollView, scrollRect)
  ZG_PART(Ref<zg::HoverCell>, hoverCell)  ///< Keeps the own row in sight.
  ZG_PART(Node, networkError)
  ZG_PART(Ref<UICountDown>, champCountDown)
  ZG_PART(Node, itemTemplate)
  ZG_OPTIONAL_PART(Ref<zg::UICrownShowComponent>, crownShowComponent)  ///< Plays the crown points of a claim.

 public:
  /// How long the page waits for the list while it holds the input: a server that takes the request and never
  /// answers would keep every touch from the game.
  static constexpr int kListTimeoutSeconds = 8;

  static inline UIChampionRankItem* selfRankItem = nullptr;
  [[nodiscard]] int RowCount() const { return static_cast<int>(rows_.size()); }
  /// The copy of the own row stands at the top or bottom edge.
  [[nodiscard]] bool IsPinned() const;

 protected:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;
  void OnCoverPageRemove(const QString& pageName) override;
  void OnBeginClose() override;

 private:
  void OnRankList(const std::vector<UserRank>& list);
  void BuildRows(const std::vector<UserRank>& list);
  Task ScrollToSelf();
  Task ShowCrown();
  void OnRefreshName() const;

  std::vector<UIChampionRankItem*> rows_;
  std::vector<UserRank> list_;
  std::optional<InputLock> loading_;  ///< Holds the input until the list has come or failed.
};

}  // namespace zg
