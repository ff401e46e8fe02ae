/*
 * Lists the chapters in foldable groups and starts the level that is tapped. OnAwake makes one
 * cell per group; scrolling then moves those cells between a pool and the visible column. Choosing
 * a group gives it a chapter panel and a level panel from shared pools, folds the group chosen
 * before and glides the list to it, while choosing a chapter refills the level cells. Sizes,
 * scroll targets and the cells kept in view follow from curSelectedGroup, unFoldChapterIndex_ and
 * each group's isFold, so these must change together and in the order used here.
 */
#include "game/home/map/ui_map.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/scene/register.h"
#include "game/analytics/bq_analy_report.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/core/common_method.h"
#include "game/core/local_language.h"
#include "game/core/log.h"
#include "game/core/resources/object_group_manager.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"

namespace zg {
namespace {

constexpr float kWidth = 1040;
constexpr float kFoldSeconds = 0.3F;
/// Where a chosen group's header comes to rest, below the top of the view.
constexpr float kHeaderAfterOpen = 150;
constexpr float kHeaderAfterTap = 310;
/// A group that folds keeps its header this far above the middle of the view, near where its panel stood.
constexpr float kFoldedHeaderAboveMiddle = 535;

/// Newest first, each followed by "_".
QString Newest(const QStringList& words) {
  // The words AB and CD, in that order, give CD_AB_; an empty list gives an empty text.
  QString text;
  for (auto word = words.rbegin(); word != words.rend(); ++word) text += *word + '_';
  return text;
}

}  // namespace

ZG_REGISTER(UIMap)

// Creation

void UIMap::OnAwake() {
  chapterConfigs =
      DataManager::Instance().SelectConfigArrayT<ChapterConfig>({{"Id", ">", 0}, {"Id", "<", END_CHAPTER_ID}});
  // Rounds down, so chapters that don't fill a whole group are left out. This also keeps the
  // lookup of a group's chapters by position inside chapterConfigs.
  chapterOpenCount = static_cast<int>(chapterConfigs.size()) / kChaptersPerGroup;
  groups.resize(chapterOpenCount);
  // Needs chapterConfigs, which it searches for the player's chapter.
  RefreshDerived();
  unFoldChapterIndex_ = curChapter2Group;
  // The number of folded cells that fill the view, rounded up so that a partly visible one counts.
  perferShowChapterCount =
      static_cast<int>(std::ceil((scrollRect.Size().y - top) / (spacing + static_cast<float>(kFoldHeight))));

  for (int g = 0; g < chapterOpenCount; ++g) {
    UIChapterGroup& group = groups[g];
    group.groupIndex = g;
    // A group keeps this cell for good. Its parent tells whether it is in the list: poolTrans when
    // hidden, cellColumn when shown.
    group.cell = groupTemplate.Clone(poolTrans);
    group.cell.SetName(QString::number(g));
    group.cell.SetActive(false);
    const Node header = group.cell.Find("GroupMask/Title");
    group.titleText = header.Find("Level");
    group.levText = header.Find("Text");
    group.lockObj = header.Find("Lock/Lock");
    group.trophy = group.cell.Find("Trophy");
    group.trophyBG = header.Find("TrophyBG");
    group.btn = group.cell.Find("Button");
    group.titleText.SetText(Format(LocalLanguage::Item(kGroupTitle), g + 1));
    // Group 2 reads 101-150.
    group.levText.SetText(Format("{0}-{1}", 50 * g + 1, 50 * g + 50));
    group.btn.OnClick(this, [this, header, g] {
      Animator(header).SetTrigger("Pressed");
      OnClickChapterGroup(g);
    });
  }
}

// Reads the player's progress again. If the level or its chapter isn't found, it returns early and
// chapterId_ and curChapter2Group keep their former values. A level's ChapterId is matched against
// the Id of a chapter row, while that row's own ChapterId is the number used for grouping and
// display.
void UIMap::RefreshDerived() {
  finishAll_ = DataManager::Instance().GetBool(PlayerData::kFinishAllLevelsKey, false);
  OpenMaxLevCfg = DataManager::Instance().LevelCfgSQL().SelectTbyId<LevelConfig>(DataManager::Player().CurrentLevel);
  if (!OpenMaxLevCfg) return;
  const auto current = std::ranges::find(chapterConfigs, OpenMaxLevCfg->ChapterId, &ChapterConfig::Id);
  if (current == chapterConfigs.end()) return;
  chapterId_ = current->ChapterId;
  // ChapterId counts from 1, hence the subtraction: with five chapters per group, chapter 5 gives
  // 4 / 5 = 0 and chapter 6 gives 5 / 5 = 1.
  curChapter2Group = (chapterId_ - 1) / kChaptersPerGroup;
}

// Opening

void UIMap::OnBeginOpen(bool /*isBack*/) {
  RefreshDerived();
  unFoldChapterIndex_ = curChapter2Group;
  // Starts at the player's group, or earlier if too few groups follow to fill the view: with 20
  // groups, 6 of them fitting and the player in group 18, it starts at 14. With fewer groups than
  // fit it starts at 0, and ShowCell ignores the ids past the end.
  const int first = std::max(std::min(chapterOpenCount - perferShowChapterCount, curChapter2Group), 0);
  for (auto shown = chapterShowing.rbegin(); shown != chapterShowing.rend();) HideCell(*shown++);
  chapterShowing.clear();
  for (int g = first; g < first + perferShowChapterCount; ++g) ShowCell(g);

  // Runs while curSelectedGroup still names the group chosen last time, because it decides from
  // that which panels to keep.
  SelectedChaptersGroupWithLowMemory(curChapter2Group);
  for (UIChapterGroup& group : groups) {
    SetFoldState(group, group.groupIndex != curChapter2Group, /*animate=*/false);
    UpdateLock(group);
  }
  curSelectedGroup = curChapter2Group;
  // Comes last, since the offset depends on the content height, which follows from the fold states
  // set above.
  SetMapPerferPos();
}

// A group's content: only the chosen group holds chapter and level cells, and the one chosen before it keeps them
// until the next choice, so that its fold still shows them.
void UIMap::SelectedChaptersGroupWithLowMemory(int selectedGroupIndex) {
  if (!OpenMaxLevCfg) {
    Log::Error("can not fin current level data!");
    return;
  }
  if (selectedGroupIndex < 0 || selectedGroupIndex >= chapterOpenCount) return;
  UIChapterGroup& group = groups[selectedGroupIndex];
  // Choosing the same group again skips the panels and just refreshes the chapter states below.
  // curSelectedGroup is still the previous choice here: after groups 2 and 5, choosing 7 releases
  // the panels of 2 and leaves 5 and 7 with theirs.
  if (selectedGroupIndex != curSelectedGroup || !group.chaptersTran) {
    for (UIChapterGroup& other : groups) {
      if (other.groupIndex != curSelectedGroup && other.groupIndex != selectedGroupIndex) ReleaseGroup(other);
    }
    // A group that was chosen just before the current one still has its panels, so going back to
    // it reuses them.
    if (!group.chaptersTran) {
      ObjectGroupManager& pools = ObjectGroupManager::Instance();
      const Node mask = group.cell.Find("GroupMask");
      group.chaptersTran = pools.ObtainMapChaptersTemplate();
      group.levelsTran = pools.ObtainMapLevelsTemplate();
      group.chaptersTran.SetParent(mask);
      group.levelsTran.SetParent(mask);
      group.chaptersTran.SetActive(true);
      group.levelsTran.SetActive(true);
      for (int i = 0; i < kLevelsPerChapter; ++i) {
        const Node cell = group.levelsTran.Find("Lev" + QString::number(i));
        UILevel level{.numberText = cell.Find("SerialNumber"),
                      .levelText = cell.Find("ThemeText"),
                      .lockObj = cell.Find("itemLock"),
                      .curLevelObj = cell.Find("Current"),
                      .levBtn = cell,
                      .levelConfig = std::nullopt};
        group.uILevels.push_back(level);
      }
      for (int i = 0; i < kChaptersPerGroup; ++i) {
        const Node cell = group.chaptersTran.Find("Chapter" + QString::number(i));
        UIChapter chapter{.lockObj = cell.Find("Lock"),
                          .chapterImage = cell.Find("Image"),
                          .defaultImage = cell.Find("Image/Default"),
                          .overed = cell.Find("Image/Overed"),
                          .selected = cell.Find("Image/Selected"),
                          .chapterConfig = chapterConfigs[kChaptersPerGroup * selectedGroupIndex + i]};
        Label(cell.FindDescendant("Number")).SetText(QString::number(chapter.chapterConfig.ChapterId));
        chapter.selected.SetActive(false);  // A pooled panel may still show the mark of its last group.
        group.uIChapters.push_back(chapter);
      }
      // The panels come from pools and were bound to another group before: only this group's handlers may stay.
      for (int i = 0; i < kLevelsPerChapter; ++i) {
        group.uILevels[i].levBtn.ClearClickListeners();
        group.uILevels[i].levBtn.OnClick(group.levelsTran, [this, selectedGroupIndex, i] {
          // Looked up at the tap, because FillLevels puts another config into the cell whenever a
          // chapter is chosen.
          const UILevel& level = groups[selectedGroupIndex].uILevels[i];
          if (level.levelConfig) OnClickLevel(*level.levelConfig);
        });
      }
      for (int i = 0; i < kChaptersPerGroup; ++i) {
        group.uIChapters[i].chapterImage.ClearClickListeners();
        group.uIChapters[i].chapterImage.OnClick(group.chaptersTran, [this, selectedGroupIndex, i] {
          if (groups[selectedGroupIndex].uIChapters[i].reached) SelectChapter(groups[selectedGroupIndex], i);
        });
      }
    }
  }

  int reached = 0;
  for (UIChapter& chapter : group.uIChapters) {
    // Chapters up to the player's own are reached. That one counts as completed only once all
    // levels are finished, the earlier ones at once.
    chapter.reached = chapter.chapterConfig.Id <= OpenMaxLevCfg->ChapterId;
    const bool completed = chapter.reached && (chapter.chapterConfig.Id < OpenMaxLevCfg->ChapterId || finishAll_);
    chapter.lockObj.SetActive(!chapter.reached);
    chapter.chapterImage.SetInteractable(chapter.reached);
    chapter.defaultImage.SetActive(!completed);
    chapter.overed.SetActive(completed);
    if (chapter.reached) ++reached;
  }
  // The player's group opens at the last chapter reached, so three reached chapters give index 2;
  // other groups open at their first.
  SelectChapter(group, selectedGroupIndex == curChapter2Group ? std::max(reached - 1, 0) : 0);
}

// Gives both panels back to their pools. The chapter and level entries hold nodes inside those
// panels, so they are dropped as well.
void UIMap::ReleaseGroup(UIChapterGroup& group) const {
  group.uIChapters.clear();
  group.uILevels.clear();
  if (!group.chaptersTran || !group.levelsTran) return;
  ObjectGroupManager& pools = ObjectGroupManager::Instance();
  pools.ReleaseMapChaptersTemplate(group.chaptersTran);
  pools.ReleaseMapLevelsTemplate(group.levelsTran);
  // The empty handles mark the group as having no panels, so the next choice obtains new ones
  // instead of using some that may by then belong to another group.
  group.chaptersTran = {};
  group.levelsTran = {};
}

void UIMap::SelectChapter(UIChapterGroup& group, int chapterIndex) {
  // Also covers a group without panels, whose chapter list is empty.
  if (chapterIndex >= std::ssize(group.uIChapters)) return;
  for (int i = 0; i < std::ssize(group.uIChapters); ++i) {
    const bool on = i == chapterIndex;
    UIChapter& chapter = group.uIChapters[i];
    // The mark of the chapter left shrinks away with its own clip rather than vanishing at once.
    if (chapter.isSelected && !on) Animator(chapter.selected).SetTrigger("Off");
    if (on) {
      chapter.selected.SetActive(true);
      Animator(chapter.selected).SetTrigger("Pop");
    }
    // Set after the test above, which needs the old value to find the chapter being left.
    chapter.isSelected = on;
  }
  FillLevels(group, group.uIChapters[chapterIndex].chapterConfig);
}

void UIMap::FillLevels(UIChapterGroup& group, const ChapterConfig& chapter) {
  const std::vector<LevelConfig> rows =
      DataManager::Instance().LevelCfgSQL().SelectArrayT<LevelConfig>({{"ChapterId", "=", chapter.Id}});
  const int current = DataManager::Player().CurrentLevel;
  for (int i = 0; i < std::ssize(group.uILevels); ++i) {
    UILevel& cell = group.uILevels[i];
    // A chapter with fewer rows than cells leaves the rest empty rather than showing another chapter's levels.
    cell.levBtn.SetActive(i < std::ssize(rows));
    if (i >= std::ssize(rows)) {
      // Without a config the tap handler does nothing.
      cell.levelConfig.reset();
      continue;
    }
    const LevelConfig& row = rows[i];
    cell.levelConfig = row;
    // The player's current level and those before it are open, later ones locked.
    const bool locked = current < row.Id;
    // Numbers run on across chapters. With ten levels per chapter, the first cell of chapter 3
    // shows 3 * 10 + 0 - 9 = 21; the 9 fits no other chapter size.
    cell.numberText.SetText(QString::number(chapter.ChapterId * kLevelsPerChapter + i - 9));
    cell.lockObj.SetActive(locked);
    cell.levelText.SetActive(!locked);
    if (!locked) cell.levelText.SetText(LocalLanguage::GetLevelName(row.Theme.toInt()));
    cell.curLevelObj.SetActive(row.Id == current);
    cell.levBtn.SetInteractable(!locked);
  }
}

void UIMap::UpdateLock(UIChapterGroup& group) const {
  const int g = group.groupIndex;
  // Group g holds the chapters from kChaptersPerGroup * g + 1 on. With five per group, group 2 has
  // 11 to 15: it is locked up to chapter 10 and shows its trophy from chapter 16, or once all
  // levels are finished.
  const bool locked = chapterId_ <= kChaptersPerGroup * g;
  group.lockObj.SetActive(locked);
  group.btn.SetInteractable(!locked);
  const bool passed = kChaptersPerGroup * g + kChaptersPerGroup < chapterId_ || finishAll_;
  group.trophy.SetActive(passed);
  group.trophyBG.SetActive(passed);
}

// With animate, the cell takes kFoldSeconds to reach its size, but isFold and the content height
// take their final values at once. Scroll targets can therefore be worked out right after the
// call.
void UIMap::SetFoldState(UIChapterGroup& group, bool fold, bool animate) {
  const Vec2 size{kWidth, static_cast<float>(fold ? kFoldHeight : kFoldHeight + kUnfoldExtra)};
  if (group.isFold != fold || group.cell.Size() != size) {
    animate ? static_cast<void>(Tween::Resize(group.cell, size, kFoldSeconds)) : group.cell.SetSize(size);
  }
  group.isFold = fold;
  // ContentHeight reads isFold, so the flag has to be set first.
  contentTrans.SetSize({contentTrans.Size().x, ContentHeight()});
}

// The list

float UIMap::ContentHeight() const {
  // Goes by the flags and not by the cells' present sizes, so a running fold doesn't affect the
  // result. The extra height is added once, however many groups are unfolded.
  const bool unfolded = std::ranges::any_of(groups, [](const UIChapterGroup& group) { return !group.isFold; });
  return std::floor(top) + static_cast<float>(chapterOpenCount) * (std::floor(spacing) + kFoldHeight) +
         (unfolded ? kUnfoldExtra : 0);
}

// The middle of a cell, negative because y falls down the list. Cells below the unfolded group
// move by its whole extra height; the group itself moves by half, as its middle sinks by that
// much. An index of -1 means that none is unfolded.
float UIMap::CalcCellPosY(int index) const {
  float extra = 0;
  if (unFoldChapterIndex_ >= 0 && index > unFoldChapterIndex_) extra = kUnfoldExtra;
  if (unFoldChapterIndex_ >= 0 && index == unFoldChapterIndex_) extra = kUnfoldExtra / 2.0F;
  return -(top + (spacing + kFoldHeight) * static_cast<float>(index) + kFoldHeight / 2.0F + extra);
}

// The top of a header, from the top of the list, with every group above it folded.
float UIMap::HeaderOffset(int group) const { return top + (spacing + kFoldHeight) * static_cast<float>(group); }

void UIMap::ShowCell(int id, bool /*unused*/) {
  // A cell already in the list is left alone, so KeepViewFilled can call this each frame for its
  // whole range.
  if (id < 0 || id >= chapterOpenCount || groups[id].cell.Parent() != poolTrans) return;
  // chapterShowing stays sorted, so the place in it is also the place in the column: adding 5 to
  // 3, 4, 6 gives index 2 and, after the spacer, sibling 3.
  const auto place = std::ranges::lower_bound(chapterShowing, id);
  const int index = static_cast<int>(place - chapterShowing.begin());
  chapterShowing.insert(place, id);
  UIChapterGroup& group = groups[id];
  group.cell.SetParent(cellColumn);
  group.cell.SetSiblingIndex(index + 1);  // After the spacer.
  group.cell.SetActive(true);
  group.cell.SetScale(1);
  if (id == unFoldChapterIndex_) SetFoldState(group, false, false);
  const int first = chapterShowing.front();
  spacer.SetActive(first > 0);
  // Stands in for the hidden groups above the first cell. It is one gap short, so that with the
  // gap after it the cell lands at HeaderOffset(first). At 0 the height would be negative, and the
  // spacer is switched off.
  spacer.SetSize({kWidth, (spacing + kFoldHeight) * static_cast<float>(first) - spacing});
}

void UIMap::HideCell(int id, bool /*unused*/) {
  if (id < 0 || id >= chapterOpenCount || groups[id].cell.Parent() != cellColumn) return;
  groups[id].cell.SetParent(poolTrans);
  groups[id].cell.SetActive(false);
  std::erase(chapterShowing, id);
  const int first = chapterShowing.empty() ? 0 : chapterShowing.front();
  spacer.SetActive(first > 0);
  spacer.SetSize({kWidth, (spacing + kFoldHeight) * static_cast<float>(first) - spacing});
}

// Each frame: the cells that the view reaches come into the list, those far from it go, but never one that is
// unfolded or still folding; then the scroll animation takes its step.
void UIMap::LateUpdate() {
  if (!IsOpen()) return;
  KeepViewFilled();
  glide_.Step(scrollRect);
}

void UIMap::KeepViewFilled() {
  if (chapterOpenCount == 0) return;
  // Reaches one gap beyond the view on both sides, so cells come in slightly before they are
  // visible.
  const float viewTop = scrollRect.Offset() - spacing;
  const float viewBottom = scrollRect.Offset() + scrollRect.Size().y + spacing;
  // If no group qualifies, these values make an empty range: all shown cells are hidden and the
  // last loop doesn't run.
  int first = chapterOpenCount;
  int last = -1;
  float edge = top;
  for (const UIChapterGroup& group : groups) {
    const bool shown = group.cell.Parent() == cellColumn;
    // A shown cell may be in the middle of folding, so its real height counts; a hidden one takes
    // up a folded row.
    const float height = shown ? group.cell.Size().y : kFoldHeight;
    const bool tall = std::floor(height) > kFoldHeight;
    // Just the ends of the range are kept, because the column can't have holes: the spacer
    // replaces nothing but the groups above the first cell. If the view reaches 8 to 12 and group
    // 4 is unfolded, 4 to 12 are shown.
    if ((edge < viewBottom && edge + height > viewTop) || (shown && tall)) {
      first = std::min(first, group.groupIndex);
      last = std::max(last, group.groupIndex);
    }
    edge += height + spacing;
  }
  // Loops over a copy, as HideCell erases from chapterShowing.
  for (const int id : std::vector(chapterShowing)) {
    if (id < first || id > last) HideCell(id);
  }
  for (int id = first; id <= last; ++id) ShowCell(id);
}

void UIMap::SetMapPerferPos() {
  if (curChapter2Group < 0 || curChapter2Group >= chapterOpenCount) return;
  const float maxOffset = ContentHeight() - scrollRect.Size().y;
  // The whole list fits into the view; this also prevents a division by zero below.
  if (maxOffset <= 0) return;
  const float offset = std::clamp(HeaderOffset(curChapter2Group) - kHeaderAfterOpen, 0.0F, maxOffset);
  // The normalized position is 1 at the top and 0 at the bottom, the reverse of the offset.
  scrollRect.SetNormalizedPosition(1 - offset / maxOffset);
  // A glide still running would pull the list away from this position.
  glide_.Stop();
}

void UIMap::OnClickChapterGroup(int chapterGroupIndex) {
  if (chapterGroupIndex < 0 || chapterGroupIndex >= chapterOpenCount) return;
  UIChapterGroup& group = groups[chapterGroupIndex];
  // A tap on the chosen group folds or unfolds it and keeps its panels.
  if (chapterGroupIndex == curSelectedGroup) {
    SetFoldState(group, !group.isFold, /*animate=*/true);
  } else {
    // Has to come before curSelectedGroup changes, or the group now folding would lose its panels
    // while still visible.
    SelectedChaptersGroupWithLowMemory(chapterGroupIndex);
    if (curSelectedGroup >= 0) SetFoldState(groups[curSelectedGroup], true, /*animate=*/true);
    SetFoldState(group, false, /*animate=*/true);
  }
  curSelectedGroup = chapterGroupIndex;
  // Read after the fold state is set; -1 when the tap has folded the group.
  unFoldChapterIndex_ = group.isFold ? -1 : chapterGroupIndex;
  ScrollToGroup(chapterGroupIndex);
}

// Aims at where the header will be once the folding ends, since both the offset and the content
// height assume the final sizes.
void UIMap::ScrollToGroup(int group) {
  const float maxOffset = ContentHeight() - scrollRect.Size().y;
  if (maxOffset <= 0) return;
  // In a view 2000 high, a folded group's header rests at 2000 / 2 - 535 = 465 below the top, an
  // unfolded one's at 310. The clamp below gives way near the ends of the list.
  const float rest = groups[group].isFold ? scrollRect.Size().y / 2 - kFoldedHeaderAboveMiddle : kHeaderAfterTap;
  const float offset = std::clamp(HeaderOffset(group) - rest, 0.0F, maxOffset);
  glide_.Start(scrollRect, 1 - offset / maxOffset);
}

void UIMap::OnClickLevel(const LevelConfig& level) {
  // Leaving a running main or daily level reports its words first, while the board is still that
  // level's; InitLevel comes after.
  if (CommonMethod::IsPlayNewMainLevel() || CommonMethod::IsPlayDailyLevel()) {
    if (const GameController* board = GameSceneController::Instance().GameController()) {
      QStringList open;
      for (const WordAnswer& answer : board->FindAllAnswer()) open.push_back(answer.Answer);
      BQAnalyReport::PutWordSwipe(Newest(board->FoundAnswerList()), "", Newest(open));
    }
  }
  // Sets the level to play and leaves CurrentLevel alone, so replaying an old level doesn't move
  // the locks on the map.
  DataManager::Player().PlayLevel = level.Id;
  GameSceneController::Instance().InitLevel(level.Id, /*needOpenMenu=*/true, /*needShowInter=*/false);
}

}  // namespace zg
