#pragma once

#include <vector>

#include "engine/widgets/widgets.h"
#include "game/data/config/level_tables.h"
#include "game/home/scroll_glide.h"
#include "game/ui/page_base.h"

namespace zg {

class UIMap;

/// The page "UIMap": every main level, in groups of five chapters of ten levels. One group at a time unfolds to
/// its chapter pictures and the ten levels of the chosen chapter; a reached level is played again with a tap. Only
/// the group headers near the view are in the list, and only the chosen group holds chapter and level cells.
class UIMap : public PageBase {
  Q_OBJECT
  ZG_PART(ScrollView, scrollRect)
  ZG_PART(Node, contentTrans)
  ZG_PART(Node, cellColumn)     ///< Stacks the shown group cells below the room of those above them.
  ZG_PART(Node, spacer)         ///< That room.
  ZG_PART(Node, poolTrans)      ///< Holds the group cells that are not in the list, hidden.
  ZG_PART(Node, groupTemplate)  ///< A Prototype of the group cell.
  ZG_SETTING(float, top, 150)
  ZG_SETTING(float, spacing, 20)

 public:
  static constexpr int END_CHAPTER_ID = 60000;
  static constexpr int kChaptersPerGroup = 5;
  static constexpr int kLevelsPerChapter = 10;
  static constexpr int kFoldHeight = 160;
  static constexpr int kUnfoldExtra = 1250;
  static constexpr int kGroupTitle = 70034;

  /// A chapter picture of the chosen group.
  struct UIChapter {
    Node lockObj;
    Button chapterImage;
    Node defaultImage;
    Node overed;
    Node selected;
    ChapterConfig chapterConfig;
    bool reached = false;
    bool isSelected = false;  ///< Its mark shows.
  };

  /// A level cell of the chosen group.
  struct UILevel {
    Label numberText;
    Label levelText;
    Node lockObj;
    Node curLevelObj;
    Button levBtn;
    std::optional<LevelConfig> levelConfig;
  };

  /// One group of five chapters and its cell.
  struct UIChapterGroup {
    Node cell;
    Label titleText;
    Label levText;
    Node lockObj;
    Node trophy;
    Node trophyBG;
    Button btn;
    Node chaptersTran;
    Node levelsTran;
    std::vector<UIChapter> uIChapters;
    std::vector<UILevel> uILevels;
    bool isFold = true;
    int groupIndex = 0;
  };

  void OnClickChapterGroup(int chapterGroupIndex);
  void ShowCell(int id, bool unused = false);
  void HideCell(int id, bool unused = false);
  /// The centre of a group cell, from the top of the list downwards, negative.
  [[nodiscard]] float CalcCellPosY(int index) const;

  [[nodiscard]] int ChapterId() const { return chapterId_; }
  [[nodiscard]] int GroupCount() const { return chapterOpenCount; }
  [[nodiscard]] int SelectedGroup() const { return curSelectedGroup; }
  [[nodiscard]] int UnFoldChapterIndex() const { return unFoldChapterIndex_; }
  [[nodiscard]] const std::vector<int>& Showing() const { return chapterShowing; }
  [[nodiscard]] const UIChapterGroup& Group(int index) const { return groups.at(index); }
  [[nodiscard]] bool IsMoving() const { return glide_.IsMoving(); }

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void LateUpdate() override;

  void RefreshDerived();
  void SelectedChaptersGroupWithLowMemory(int selectedGroupIndex);
  void ReleaseGroup(UIChapterGroup& group) const;
  void SelectChapter(UIChapterGroup& group, int chapterIndex);
  void FillLevels(UIChapterGroup& group, const ChapterConfig& chapter);
  void SetFoldState(UIChapterGroup& group, bool fold, bool animate);
  void UpdateLock(UIChapterGroup& group) const;
  void SetMapPerferPos();
  void ScrollToGroup(int group);
  void KeepViewFilled();
  void OnClickLevel(const LevelConfig& level);
  [[nodiscard]] float HeaderOffset(int group) const;
  [[nodiscard]] float ContentHeight() const;

  int curChapter2Group = 0;
  int curSelectedGroup = -1;
  int chapterOpenCount = 20;
  int chapterId_ = 0;
  int unFoldChapterIndex_ = -1;
  int perferShowChapterCount = 0;
  ScrollGlide glide_;
  bool finishAll_ = false;
  std::vector<int> chapterShowing;
  std::vector<UIChapterGroup> groups;
  std::vector<ChapterConfig> chapterConfigs;
  std::optional<LevelConfig> OpenMaxLevCfg;
};

}  // namespace zg
