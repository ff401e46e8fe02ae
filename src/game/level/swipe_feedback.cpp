// What the level page shows while the player swipes: the selected letters, the flight of an answer into its slot,
// the praise words, and the flight of an extra word into its button.

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/base/text.h"
#include "game/analytics/bq_analy_report.h"
#include "game/board/game_controller.h"
#include "game/board/view/cell.h"
#include "game/board/view/tile_grid.h"
#include "game/core/common_method.h"
#include "game/core/resources/object_group_manager.h"
#include "game/core/resources/resources_manager.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/level/answers/text_bg_adapter.h"
#include "game/level/answers/ui_answer_new.h"
#include "game/level/extra/extra_word_button.h"
#include "game/level/props/bee_prop.h"
#include "game/level/ui_game_menu.h"
#include "game/tournament/championship_manager.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

constexpr auto InterJectionPath = "UI/Game/Interjection_DE";
// The combo that earns the first praise word; lower combos give a negative index and no praise.
constexpr int StartInterjectionIndex = 2;
constexpr int EndInterjectionIndex = 5;
constexpr double ENCOURAGE_TIME = 35;
constexpr int ENCOURAGE_INDEX = 6;
constexpr double kPraiseSeconds = 2;
constexpr double kPraiseWidth = 760;  ///< The praise word's own room, as the template has it.
constexpr double kPraiseHeight = 150;
constexpr double kPraiseLetters = 0.8;  ///< The share of that height that its letters need.
constexpr double kPraiseNarrowest = 360;
constexpr double kPraiseMargin = 16;
constexpr double kPraiseStep = 40;
constexpr double kPraiseDrop = 240;          ///< Its own spot, below the answers.
constexpr double kPraiseSearchDepth = 1100;  ///< How far below the answers a place is looked for.
constexpr double kBoxClearSeconds = 0.7;
constexpr float kBoxLetterWidth = 60;
constexpr float kBoxPadding = 40;
constexpr float kBoxHeight = 120;
constexpr double kShownDelay = 0.9;
constexpr double kBeeDelay = 0.2;
constexpr double kTourDelay = 0.2;
constexpr Vec2 kLetterOffset{40, -20};

}  // namespace

// Shared by the landing callbacks of one answer's letters, so it lives until the last of them is
// done.
struct UiGameMenu::AnswerFlight {
  QString word;
  Ref<TextBgAdapter> slot;
  // Letters still in the air; the one that brings it to zero finishes the flight.
  int flying = 0;
  bool isBee = false;
  // The tournament score at launch, the cap for `flyCount_` on landing.
  int tourPoints = 0;
  std::vector<Node> cells;
};

// While the finger is down the box follows the letters. On lifting, an answer or a lone letter
// clears it at once, and any other word fades out and is cleared after the delay.
void UiGameMenu::OnSelectChar(const QString& letters, bool isMouseUp, bool isAnswer) {
  if (!isMouseUp) {
    selectText.SetText(letters);
    selectRect.SetActive(true);
    // Five letters give 60 * 5 + 40 = 340.
    selectRect.SetSize({kBoxLetterWidth * static_cast<float>(letters.size()) + kBoxPadding, kBoxHeight});
    KeepBoxClearOfTiles();
    Animator(selectRect).SetBool("Fade", false);
    // Without this, the delayed clearing of the last swipe would wipe the letters of the new one.
    selectedRectTimer_.Cancel();
    return;
  }
  const auto clear = [this] {
    selectText.SetText({});
    selectRect.SetActive(false);
  };
  if (isAnswer || letters.size() < 2) {
    clear();
  } else {
    Animator(selectRect).SetBool("Fade", true);
    selectedRectTimer_ = TimerTrigger::Run(kBoxClearSeconds, clear, this);
  }
  RefreshLastOperationTime();
}

// Hands the layout the distance from the parent's top edge to the highest tile. Local y is 0 at
// the parent's middle and grows upwards: with a height of 1600 and a tile top at 300, that is 800
// - 300 = 500. With no tiles, the full height is used.
void UiGameMenu::KeepBoxClearOfTiles() const {
  if (!gameController_) return;
  std::optional<float> highest;
  for (const Ref<Cell>& cell : gameController_->Tiles().AllCells()) {
    if (!cell) continue;
    const Node& tile = cell->RectTrans();
    const float top = tile.ToWorld({0, tile.Size().y / 2}).y;
    if (!highest || top > *highest) highest = top;
  }
  const Node parent = selectRect.Parent();
  // The layout counts from the top of the box's parent, downwards.
  const float tilesTop = highest ? parent.Size().y / 2 - parent.ToLocal({0, *highest}).y : parent.Size().y;
  selectRect.Set("tilesTop", tilesTop);
}

void UiGameMenu::OnAnswerFind(const QString& answer, const std::vector<Ref<Cell>>& cells) {
  TextBgAdapter* slot = uiAnswer->GetAnswerItem(answer);
  if (!slot) {
    // The level waits for this event to end, so a word that the board could not show must still raise it.
    StartTask(RaiseShown(kShownDelay, answer));
    return;
  }
  PlayWordFlyAnimToTopAnswer(answer, cells, *slot, WORD_FLY_ANIM_TIME);
  StartTask(MoveWhiteFrameAfterFindAnswerTask());
}

// Sends a copy of each tile's letter along a curve into its hole. Nothing is shown in the slot
// here; OnLetterLanded does that after the last letter. `gameController_` must be set.
void UiGameMenu::PlayWordFlyAnimToTopAnswer(const QString& answer, const std::vector<Ref<Cell>>& cells,
                                            TextBgAdapter& slot, float time) {
  GameController& board = *gameController_;
  const float s = board.MapSizeConfig().CellScale;
  const auto flight = std::make_shared<AnswerFlight>();
  flight->word = answer;
  flight->slot = &slot;
  flight->flying = static_cast<int>(cells.size());
  flight->isBee = board.IsBeeCoinAnswer(answer);
  flight->tourPoints = ChampionshipManager::Instance().LocalScore(DataManager::Player().PlayLevel);

  int sumX = 0;
  for (const auto& cell : cells) sumX += static_cast<int>(panel.ToLocal(cell->RectTrans().Position()).x);
  // The right-hand curve needs both the slot right of the panel's middle and the tiles' mean x at
  // 0 or more. The test for empty cells comes before the division. Whole-number division rounds
  // towards zero, so a sum of -2 over three tiles still counts as 0.
  const bool rightSide =
      panel.ToLocal(slot.node().Position()).x > 0 && !cells.empty() && sumX / static_cast<int>(cells.size()) >= 0;
  const float controlX = rightSide ? controlStartX1 : controlStartX;
  const float panelScale = panel.WorldScale().x;

  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    const Cell& cell = *cells[i];
    const Node fly = ObjectGroupManager::Instance().ObtainFlyCellTemplate();
    fly.SetParent(panel);
    // The letters are reused from flight to flight, so what an earlier one left on them is set
    // again.
    fly.SetRotation(0);
    fly.SetAlpha(1);
    fly.SetActive(true);
    flight->cells.push_back(fly);
    // The letter becomes a child of the panel, whose own scale must be divided out to match the
    // tile's size on screen.
    const float tileScale = cell.RectTrans().WorldScale().x / panelScale;
    const Vec2 tile = panel.ToLocal(cell.RectTrans().Position());
    const Vec2 start = tile + kLetterOffset * s;
    fly.SetLocalPosition(start);
    fly.SetScale(tileScale);
    Label(fly.Require("Root/Character")).SetText(cell.Character());

    const Node hole = slot.GetHoleTrans(i);
    const Vec2 end = panel.ToLocal(hole.Position());
    // Each further letter swings out half a tile more: at scale 1 and a tile width of 100 the
    // offsets are 0, 50 and 100. The height is midway between tile and hole.
    const Vec2 control{controlX + s * cell.RectTrans().Size().x * static_cast<float>(i) * 0.5f, (tile.y + end.y) / 2};
    // The hole's width on screen over the letter's unscaled width in the panel: a hole of 60 and a
    // letter of 120, both at world scale 1, give 0.5.
    const float holeScale = hole.Size().x * hole.WorldScale().x / (fly.Size().x * panelScale);
    DoBezier(fly, start, end, control, flyTopAnswerEase, time, {});
    // The scaling has the same time and ease as the curve, so its end also marks the letter's
    // arrival, and DoBezier gets no callback of its own.
    Tween::Scale(fly, holeScale, time).SetEase(flyTopAnswerEase).OnComplete(WhileAlive(this, [this, flight] {
      OnLetterLanded(flight);
    }));
  }
  // With no letters no tween would ever end, and the level would wait for the event in vain. The
  // counter goes from 0 to -1, which passes the test as the last landing.
  if (cells.empty()) OnLetterLanded(flight);
}

// Runs once for each letter, but only the last goes past the first line: three letters count 2, 1,
// 0. It then frees the letters and starts the slot's answer, the star, the closing event and the
// medal.
void UiGameMenu::OnLetterLanded(const std::shared_ptr<AnswerFlight>& flight) {
  if (--flight->flying > 0) return;
  double delay = 0;
  if (flight->isBee) {
    delay = kBeeDelay;
    bees_->CollectCoins(flight->word);
  }
  for (const Node& cell : std::exchange(flight->cells, {})) ObjectGroupManager::Instance().ReleaseFlyCellTemplate(cell);
  StartTask(ShowAnswer(flight->slot, flight->word, delay));
  // FlyTour raises the same counter, so extra words and answers together send no more stars than
  // the score allows.
  if (flyCount_ < flight->tourPoints) {
    ++flyCount_;
    StartTask(WaitFlyTour(delay + kTourDelay, flight->slot));
  }
  // The event comes 0.9 seconds after landing, or 1.1 for a bee answer, whose coins are collected
  // first.
  StartTask(RaiseShown(delay + kShownDelay, flight->word));
  if (flight->slot) {
    FlyMedal(flight->word, flight->slot->node(), {}, false, timeOfFlyMedalForAnswer, Ease::InCubic);
  }
}

// The arguments are taken by value, since the task outlives the call that started it. Even without
// a delay it waits one frame.
Task UiGameMenu::ShowAnswer(Ref<TextBgAdapter> slot, QString answer, double delay) {
  if (delay > 0) {
    co_await Wait(delay);
  } else {
    co_await NextFrame();
  }
  // The word is shown only if it is no longer among the remaining answers at this moment, which
  // may differ from when the letters took off.
  if (slot && gameController_ && !gameController_->GameLevelData()->MapData().remainAnswers.contains(answer)) {
    slot->ShowAnswer(true);
  }
}

Task UiGameMenu::RaiseShown(double delay, QString answer) {
  co_await Wait(delay);
  // Whether all answers are found is asked after the wait, so the listeners get the state at the
  // time of the event.
  EventDispatcher::TriggerEvent(EventKey::E_AnswerFlyAndShowFinish, answer, uiAnswer->AllAnswersFound());
}

// Tweens the curve's parameter from 0 to 1 and sets the position from it. The points are copied
// into the callback, as the caller's are gone by then.
void UiGameMenu::DoBezier(const Node& target, Vec2 start, Vec2 end, Vec2 control, Ease ease, float time,
                          std::function<void()> complete) const {
  auto tween = Tween::Value(target, 0, 1, time, [target, start, end, control](float p) {
                 target.SetLocalPosition(Bezier(start, control, end, p));
               }).SetEase(ease);
  if (complete) tween.OnComplete(std::move(complete));
}

void UiGameMenu::LoadInterjection() {
  ResourcesManager::InstantiateAsync(InterJectionPath, panel, this, [this](const Node& praise) {
    if (!praise) return;
    praise.SetActive(true);
    interjection_.clear();
    // The order is the ranking: ShowInterjection picks a word by its place in this list. Until the
    // template has loaded the list is empty and no praise appears.
    for (const char* name : {"Good_DE", "Wonderful_DE", "Awesome_DE", "Perfect_DE", "Amazing_DE", "Incredible_DE"}) {
      const Node word = praise.Require(name);
      word.SetActive(false);
      interjection_.push_back(word);
    }
  });
}

// Combo 2 gives index 0 and combo 6 gives 4; from 7 on it stays at 5, the last word. A find that
// took 35 seconds or more is treated as combo 6 whatever the real combo was, so it always earns
// index 4.
void UiGameMenu::ShowInterjection(int combo, double findTime) {
  if (findTime >= ENCOURAGE_TIME) {
    if (CommonMethod::IsPlayNewMainLevelOrMasterLevel() || CommonMethod::IsPlayDailyLevel()) {
      BQAnalyReport::PutMotivationalWord(11);
    }
    combo = ENCOURAGE_INDEX;
  }
  const int index = std::min(combo - StartInterjectionIndex, EndInterjectionIndex);
  // Catches combos below 2 as well as a list that has not been filled yet.
  if (index < 0 || index >= static_cast<int>(interjection_.size())) return;
  const Node word = interjection_[index];
  word.SetActive(false);
  PlacePraise(word);
  word.SetActive(true);
  word.SetAsLastSibling();
  TimerTrigger::Run(kPraiseSeconds, [word] { word.SetActive(false); }, this);
}

// The praise stands clear of the tiles and the answers: of the places where it fits, the one nearest to its own spot
// above the middle of the board, at the greatest width. Positions are the praise area's, in design pixels, y up.
void UiGameMenu::PlacePraise(const Node& word) const {
  const Node area = word.Parent();
  // Goes through world space, since the node and the area need not share a parent or a scale.
  // Normalizing keeps width and height positive, which the overlap test relies on.
  const auto rectOf = [&area](const Node& node) {
    const Vec2 half = node.Size() / 2;
    const Vec2 a = area.ToLocal(node.ToWorld({-half.x, -half.y}));
    const Vec2 b = area.ToLocal(node.ToWorld({half.x, half.y}));
    return QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized();
  };
  std::vector<QRectF> taken;
  if (gameController_) {
    for (const Ref<Cell>& cell : gameController_->Tiles().AllCells()) {
      // Grown by the margin on all four sides, so a tile of 100 by 100 blocks 132 by 132.
      taken.push_back(rectOf(cell.node()).adjusted(-kPraiseMargin, -kPraiseMargin, kPraiseMargin, kPraiseMargin));
    }
  }
  const QRectF page = rectOf(area);
  const QRectF answers = rectOf(gameAnswerContent);
  const double letters = kPraiseHeight * kPraiseLetters;
  // y up: a rectangle's top() is its lower edge.
  const double highest = answers.top() - letters / 2;
  // Horizontally centred and 240 below the highest place, where the letters would just touch the
  // lower edge of the answers.
  const Vec2 own{0, static_cast<float>(highest - kPraiseDrop)};

  std::optional<QRectF> best;
  double bestCost = 0;
  // Tries widths from 760 down to 360 in steps of 40, and for each one the places downwards and
  // from left to right in steps of 20.
  for (double width = kPraiseWidth; width >= kPraiseNarrowest; width -= kPraiseStep) {
    for (double y = highest; y >= highest - kPraiseSearchDepth; y -= kPraiseStep / 2) {
      for (double x = page.left() + width / 2; x <= page.right() - width / 2; x += kPraiseStep / 2) {
        const QRectF place(x - width / 2, y - letters / 2, width, letters);
        if (std::ranges::any_of(taken, [&place](const QRectF& tile) { return tile.intersects(place); })) continue;
        // Distance and lost width weigh the same. A full-width place 40 lower and 20 aside costs
        // 60, so a place at the own spot with a width of 720, at a cost of 40, wins over it.
        const double cost = std::abs(y - own.y) + std::abs(x) + (kPraiseWidth - width);
        // Only a lower cost replaces the best, so on a tie the first one tried stays: the wider,
        // then the higher, then the one further left.
        if (!best || cost < bestCost) best = place, bestCost = cost;
      }
    }
  }
  // If nothing fits, the word takes its own spot at full width, even over tiles.
  word.SetWidth(static_cast<float>(best ? best->width() : kPraiseWidth));
  word.SetLocalPosition(best ? Vec2{static_cast<float>(best->center().x()), static_cast<float>(best->center().y())}
                             : own);
}

void UiGameMenu::ShakeAnswer(const QString& word) {
  if (TextBgAdapter* slot = uiAnswer->GetAnswerItem(word)) slot->ShakeAnswer();
}

void UiGameMenu::ShowExtraRepeatAnim() {
  if (extraWordButton) extraWordButton->ShowExtraRepeatAnim();
}

// The letters start one after another and land at different times, so a shared counter finds the
// last one. With no cells nothing flies, and neither the star nor the medal follows.
void UiGameMenu::PlayExtralWordFlyAnim(const std::vector<Ref<Cell>>& cells, bool isHorizontal, const QString& word) {
  if (!extraWordButton) return;
  const float s = gameController_->MapSizeConfig().CellScale;
  const float cw = gameController_->MapSizeConfig().CellWidth;
  const Node button = extraWordButton->node();
  const Vec2 target = panel.ToLocal(button.Position());
  const auto flying = std::make_shared<int>(static_cast<int>(cells.size()));
  const float panelScale = panel.WorldScale().x;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    const Cell& cell = *cells[i];
    const Node fly = ObjectGroupManager::Instance().ObtainFlyCellTemplate();
    fly.SetParent(panel);
    fly.SetAlpha(1);
    fly.SetActive(true);
    const Vec2 start = panel.ToLocal(cell.RectTrans().Position()) + kLetterOffset * s;
    fly.SetLocalPosition(start);
    fly.SetScale(cell.RectTrans().WorldScale().x / panelScale);
    Label(fly.Require("Root/Character")).SetText(cell.Character());

    // The bend lies halfway between the start and `baseX`. In a horizontal swipe, a letter at -100
    // with the button at 300 bends at (-540 - 100) / 2 = -320; a letter level with the button or
    // right of it bends towards it.
    float baseX = 0;
    if (isHorizontal) {
      baseX = start.x < target.x ? -540 : target.x;
    } else {
      // Here a letter up to one and a half cell widths right of the button also takes the wide way
      // round.
      baseX = target.x + 1.5f * cw > start.x ? -690 : target.x;
    }
    // Level with the start, so the letter sets off sideways before it turns to the button.
    const Vec2 control{(baseX + start.x) / 2, start.y};
    const auto index = static_cast<float>(i);
    const float time = isHorizontal ? hBounsLetterFlyTime + hBounsLetterDelta * index
                                    : vBounsLetterFlyTime + vBounsLetterDelta * index;
    // The first letter has index 0 and so no delay; the others already lie over their tiles while
    // they wait.
    const float delay = (isHorizontal ? hBounsLetterDelayTime : vBounsLetterDelayTime) * index;
    const auto fly_ = [this, fly, start, target, control, time, flying, word, button] {
      Tween::Scale(fly, 0.5f, time);
      DoBezier(fly, start, target, control, flyExtralWordEase, time,
               WhileAlive(this, [this, fly, flying, word, button] {
                 // The last landing starts the tournament star and the medal, while each letter
                 // gives back its own copy.
                 if (--*flying == 0) {
                   FlyTour();
                   FlyMedal(word, button, controlOfFlyMedalStarFromExtral, true, timeOfFlyMedalForBouns, Ease::Linear);
                 }
                 ObjectGroupManager::Instance().ReleaseFlyCellTemplate(fly);
               }));
    };
    CommonMethod::DoAfterTime(delay, fly_, this);
  }
}

// The white frame marks the answers that can be swiped, once the hint prop has been used in the level.

void UiGameMenu::GetBreathWhiteFrameCurSpace(Vec2& startSpace, bool& isEnlarge) const {
  // Takes the state of the first slot that has a breathing frame, so that new frames join in the
  // same beat. If none has one, they start from zero and grow.
  for (const auto& [word, slot] : uiAnswer->TextBgAdapters()) {
    if (slot && slot->GetBreathWhiteFrameCurWidth(startSpace, isEnlarge)) return;
  }
  startSpace = {};
  isEnlarge = true;
}

// Shows before it hides: the new frames take their beat from one that is still breathing, which
// may be among those hidden next. Both steps share one list, so the grid is scanned once.
void UiGameMenu::TryMoveWhiteFrame() const {
  const QStringList swipeable = SwipeableAnswers();
  ShowWhiteFrame(swipeable);
  HideWhiteFrame(swipeable);
}

QStringList UiGameMenu::SwipeableAnswers() const {
  QStringList swipeable;
  // An empty list can mean either no answer or a hint not yet used, so the two methods below test
  // the flag themselves.
  if (!gameController_ || gameController_->isHint3UsedInThisLevel == 0) return swipeable;
  for (const WordAnswer& answer : gameController_->FindAllAnswer()) swipeable << answer.Answer;
  return swipeable;
}

void UiGameMenu::ShowWhiteFrame(const QStringList& swipeable) const {
  if (!gameController_ || gameController_->isHint3UsedInThisLevel == 0) return;
  Vec2 startSpace;
  bool isEnlarge = true;
  GetBreathWhiteFrameCurSpace(startSpace, isEnlarge);
  for (const QString& word : swipeable) {
    if (TextBgAdapter* slot = uiAnswer->GetAnswerItem(word)) slot->ShowWhiteFrame(startSpace, isEnlarge);
  }
}

void UiGameMenu::HideWhiteFrame(const QStringList& swipeable) const {
  if (!gameController_ || gameController_->isHint3UsedInThisLevel == 0) return;
  for (const auto& [word, slot] : uiAnswer->TextBgAdapters()) {
    if (slot && !swipeable.contains(word)) slot->HideWhiteFrame();
  }
}

// Two steps with two scans, as the grid changes in between: once the letters have flown, the
// frames that no longer apply go, and the new ones come after a further wait.
Task UiGameMenu::MoveWhiteFrameAfterFindAnswerTask() {
  co_await Wait(WORD_FLY_ANIM_TIME);
  HideWhiteFrame(SwipeableAnswers());
  co_await Wait(Hint3WhiteFrameMoveAfterFindAnswer);
  ShowWhiteFrame(SwipeableAnswers());  // the grid has settled meanwhile
}

}  // namespace zg
