/*
 * Counts the bonus words found in a level, moves a bar toward the next reward and pays that reward
 * when the bar fills. `Init` loads the band in progress, brings it into line with the player's
 * total and starts to listen. Each bonus word then runs a coroutine of its own, which updates the
 * player's data at once and the bar after the animation. These coroutines can overlap and share
 * the band, the total and the full-animation flag. `Uninit` ends the listening, not the coroutines
 * already started.
 */
#include "game/level/extra/extra_word_button.h"

#include "engine/scene/register.h"
#include "game/board/game_controller.h"
#include "game/board/play_events.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/host/native_bridge.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/level/extra/extra_word_bands.h"
#include "game/level/ui_game_menu.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

constexpr int kPageOrder = 10;

std::vector<ExtraWordConfig> Bands() {
  return DataManager::Instance().SelectConfigArrayT<ExtraWordConfig>({{"Id", ">", 0}});
}

// Every group other than `U_B` counts as group A.
bool IsGroupA() { return NativeBridge::GetUserIDGroup() != UserIDGroup::U_B; }

}  // namespace

ZG_REGISTER(ExtraWordButton)

void ExtraWordButton::OnCreate() {
  button.OnClick(this, [this] { OnExtraBtnClicked(); });
}

ExtraWordConfig ExtraWordButton::GetExtraWordConfig() {
  if (!CommonMethod::IsPlayNewMainLevelOrMasterLevel()) return ExtraWordBand({}, 0);
  const int id = DataManager::Player().ExtraRewardId;
  // An id past the table's end has no row and falls through to a band derived from the last one.
  if (auto row = DataManager::Instance().SelectConfigById<ExtraWordConfig>(id)) return *row;
  return ExtraWordBand(Bands(), id);
}

void ExtraWordButton::Init(UiGameMenu& page) {
  uiGameMenu = &page;
  // Loaded before the exchange, which leaves `mConfig` alone when the stored id already fits the
  // total.
  mConfig = GetExtraWordConfig();
  mTotalFoundCount = DataManager::Player().GetExtraWordTotalCount();
  HandleExchangeConfig();
  sliderRoot.SetActive(CommonMethod::IsPlayDailyLevel() || CommonMethod::IsPlayNewMainLevelOrMasterLevel());
  SetSlider(-1, -1);
  // A repeated `Init` replaces the old listener, so that one word is not counted twice.
  listening_ = std::make_unique<Mortal>();
  EventDispatcher::AddEventListener(EventKey::FindWord, listening_.get(),
                                    [this](const FindWordParam& param) { OnExtraWordFound(param); });
}

void ExtraWordButton::Uninit() { listening_.reset(); }

void ExtraWordButton::HandleExchangeConfig() {
  if (!CommonMethod::IsPlayNewMainLevelOrMasterLevel()) return;
  PlayerData& player = DataManager::Player();
  const int id = BandIdForTotal(Bands(), mTotalFoundCount, player.ExtraRewardId);
  if (id == player.ExtraRewardId) return;
  player.SetExtraRewardId(id);
  mConfig = GetExtraWordConfig();
}

// A negative `current` and a `total` of 0 or less ask for the band's own values: 55 words in a
// band that starts at 50 and is 20 wide give 5 / 20, a fill of 0.25. The label shows the number of
// stored extra words, not this progress.
void ExtraWordButton::SetSlider(int current, int total) {
  if (current < 0) current = mTotalFoundCount - mConfig.MinWordNum;
  if (total <= 0) total = mConfig.WordNum;
  slider.SetFillAmount(static_cast<float>(current) / static_cast<float>(total));
  countText.SetText(QString::number(DataManager::Player().GetExtraWord().size()));
}

void ExtraWordButton::SetCanvasHigh() const { node().SetSortingOverride(kPageOrder); }

void ExtraWordButton::OnExtraWordFound(const FindWordParam& param) {
  if (param.wordType == WordType::Bonus) StartTask(OnExtraWordFoundTask(param.word));
}

// On the button, not the page: a reward whose bar has filled is paid even when the player leaves the level.
Task ExtraWordButton::OnExtraWordFoundTask(QString word) {
  ++mTotalFoundCount;
  PlayerData& player = DataManager::Player();
  player.AddExtraWord(word);
  // Both values are kept from before the band moves on, so that the bar can still be drawn full,
  // say 20 of 20, when `mConfig` already holds the next band.
  const int progress = mTotalFoundCount - mConfig.MinWordNum;
  const int need = mConfig.WordNum;
  const bool full = progress >= need;
  const bool groupA = IsGroupA();
  int coins = 0;
  if (full) {
    player.SetExtraRewardId(mConfig.Id + 1);
    mConfig = GetExtraWordConfig();
    if (!groupA) {
      // Credited now, before the show, so that leaving cannot lose it.
      coins = mConfig.ItemNumB;
      player.AddProp(ConfigData::GOLD_ID, coins, PropFrom::ExtraWord);
    }
  }
  co_await ExtraFoundAnim();
  // While the full animation of another word runs, a word that fills nothing leaves the bar alone;
  // the last step of that other coroutine redraws it.
  if (full || !mIsPlayingFullAnimation) SetSlider(progress, need);
  if (!full) co_return;
  co_await ExtraFullAnim();

  if (!groupA) {
    PageManager::Instance().FlyGold(node().Position(), coins, PropFrom::ExtraWord, false);
  } else {
    // Bees land only on the level being played; a player who has left it meanwhile gets the coins instead.
    const bool playing = uiGameMenu && uiGameMenu->IsOpen() && uiGameMenu->Board();
    std::vector<WordAnswer> answers =
        playing ? uiGameMenu->Board()->GetBeeAnswers(mConfig.ItemNumA) : std::vector<WordAnswer>{};
    if (answers.empty()) {
      const ItemConfig* bee = DataManager::Instance().GetItemConfig(ConfigData::BEE_ID);
      PageManager::Instance().FlyGold(node().Position(), bee ? CommonMethod::TryParseInt(bee->Param3) : 0,
                                      PropFrom::ExtraWord, true);
    } else {
      uiGameMenu->UseFreeBeeProp(mConfig.ItemNumA, std::move(answers), true);
    }
  }
  // `mConfig` has moved on, so the bar drops to the progress in the new band, including words
  // found during the animation.
  SetSlider(-1, -1);
}

Task ExtraWordButton::ExtraFoundAnim() {
  if (mIsPlayingFullAnimation) co_return;
  co_await Wait(kAddDelay);
  Animator(node()).SetTrigger("add");
}

Task ExtraWordButton::ExtraFullAnim() {
  mIsPlayingFullAnimation = true;
  Animator(node()).SetTrigger("full");
  co_await Wait(kFullSeconds);
  mIsPlayingFullAnimation = false;
}

void ExtraWordButton::OnExtraBtnClicked() const {
  const QString page = IsGroupA() ? UiName::UI_EXTRA_WORD_S : UiName::UI_EXTRA_WORD_S1;
  PageManager& pages = PageManager::Instance();
  // A click while the page is already on top closes it.
  if (pages.GetCurrentUIName() == page) {
    pages.CloseCurrentPage();
  } else {
    pages.OpenUI(page);
  }
}

}  // namespace zg
