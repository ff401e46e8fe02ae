/*
 * Builds the board of answer slots from a word list and keeps a word-to-slot map, through which
 * slots are found, revealed and checked. InitAnswers computes the layout from the node's size, and
 * CreateLayout turns each layout row into a cloned row node filled with slots from the object
 * group manager. Reset gives the slots back and then destroys the rows. InitAnswers clears nothing
 * itself, so Reset has to come between two fillings of the same board.
 */
#include "game/level/answers/ui_answer_new.h"

#include "engine/scene/register.h"
#include "game/core/log.h"
#include "game/core/resources/object_group_manager.h"
#include "game/level/answers/text_bg_adapter.h"
#include "game/ui/messages/ui_window_tips.h"
#include "game/ui/page_manager.h"

namespace zg {

ZG_REGISTER(UiAnswerNew)

void UiAnswerNew::InitAnswers(const QStringList& answers) {
  const Vec2 size = node().Size();
  layout_ = LayOutAnswers(answers, {paddingLeft, paddingUp, paddingDown, elemGap2elem, size.x, size.y});
  CreateLayout();
}

void UiAnswerNew::CreateLayout() {
  lines.Set("spacing", layout_.verticalSpace);
  const float hole = layout_.HoleSize();
  // The gap scales with the slot: a hole of 80 at the default ratio of 0.5 gives a space of 40.
  const float space = hole * elemGap2elem;
  for (const QStringList& words : layout_.rows) {
    const Node row = lineAsset.Clone(lines);
    row.SetActive(true);
    row.Set("spacing", space);
    rows_.push_back(row);
    for (const QString& word : words) {
      // The map holds one slot per word, so a repeated word ends the build. Rows and slots made so
      // far stay, and the layout is rebuilt here because the return skips the rebuild at the end.
      if (answerItemsMap_.contains(word)) {
        Log::Error("Error: Repeated Answer => " + word);
        PageManager::Instance().AddOpenTask(
            UiName::UI_WINDOW_TIPS,
            WindowTipsParam{
                .title = "Error", .content = "Repeated Answer!", .btnText = "Ok", .iconStr = "HD_Texture_Tips"},
            {}, -1);
        lines.RebuildLayout();
        return;
      }
      const Node slot = ObjectGroupManager::Instance().ObtainAnswerItemTemplate();
      auto* adapter = slot.Get<TextBgAdapter>();
      if (!adapter) continue;
      adapter->Reset();
      slot.SetParent(row);
      slot.SetLocalPosition({});
      slot.SetScale(1);
      slot.SetActive(true);
      adapter->ShowHoleState(word, static_cast<int>(hole), space);
      answerItemsMap_.emplace(word, adapter);
    }
  }
  lines.RebuildLayout();
}

void UiAnswerNew::Reset() {
  layout_ = {};
  // The slots sit inside the rows, so they are released before the rows are destroyed. The
  // exchange empties the member first, which leaves no stale entries behind.
  for (const auto& [word, slot] : std::exchange(answerItemsMap_, {})) {
    if (slot) ObjectGroupManager::Instance().ReleaseAnswerItemTemplate(slot->node());
  }
  for (const Node& row : std::exchange(rows_, {})) row.DestroyImmediate();
  lines.RebuildLayout();
}

TextBgAdapter* UiAnswerNew::GetAnswerItem(const QString& answer) const {
  const auto slot = answerItemsMap_.find(answer);
  return slot == answerItemsMap_.end() ? nullptr : slot->second.get();
}

void UiAnswerNew::ShowAllAnswer(bool isAni) const {
  for (const auto& [word, slot] : answerItemsMap_) {
    if (slot) slot->ShowAnswer(isAni);
  }
}

bool UiAnswerNew::AllAnswersFound() const {
  for (const auto& [word, slot] : answerItemsMap_) {
    // An empty reference is passed over, so it cannot keep the board from counting as finished.
    if (slot && !slot->AnswerFound()) return false;
  }
  return true;
}

}  // namespace zg
