#pragma once

#include <QString>
#include <any>
#include <map>
#include <vector>

#include "game/core/scene_singleton.h"
#include "game/ui/input_lock.h"
#include "game/ui/page_base.h"
#include "game/ui/pages/pop_up_queue.h"
#include "game/ui/top_bar/top_bar_buttons.h"
#include "game/ui/ui_name.h"

namespace zg {

class UiMain;
enum class PropFrom;

/// The page system: the stack of open pages, the way back, the cache, the pop-up queue and the entry to the top bar.
///
/// A full page replaces the stack; a cover page opens over it. Input is locked while any page opens or closes. Pages
/// belong to the scene: to keep one beyond the current call, hold a `Ref`.
class PageManager : public SceneSingleton<PageManager> {
  Q_OBJECT
  ZG_PART(Node, pageRoot)
  ZG_PART(Node, hiddenPageRoot)

 public:
  static constexpr auto DEFAULT_PAGE_NAME = UiName::UI_HOME_PAGE_S;
  using PageListener = std::function<void(const QString& pageName, PageBase* page)>;

  void Init();

  /// Returns once the page's `OnBeginOpen` has run. Null, with a log line, when the page cannot be made.
  PageBase* OpenUI(const QString& pageName, std::any pageParam = {});
  template <class Page>
  Page* OpenUI(const QString& pageName, std::any pageParam = {}) {
    return dynamic_cast<Page*>(OpenUI(pageName, std::move(pageParam)));
  }
  /// Opens a page and ends when it has closed, or at once when it cannot be made.
  Task OpenAndWait(QString pageName, std::any pageParam = {});
  /// Ends once a page of that name has closed, whether or not one is open now.
  static Task WaitForClose(QString pageName);

  /// Queues a cover page for a moment when that full page (by default the current one) is alone on the screen.
  void AddOpenTask(const QString& pageName, std::any pageParam = {}, const QString& wantOpenInFullPage = {},
                   int priority = OpenTask::kRowPriority);
  /// No queued page opens while the hold is kept.
  [[nodiscard]] PopUpHold HoldPopUps() { return popUps_.Hold(); }
  /// Whether a queued pop-up waits for the current full page.
  [[nodiscard]] bool IsPopUpWaiting() const { return popUps_.IsWaiting(); }

  /// Also closes the pages above it. Closing a full page goes back in the history.
  void ClosePage(PageBase* pageToClose);
  void CloseCurrentPage();
  /// Opens the home page and forgets the history.
  void BackToHomeUI();

  [[nodiscard]] PageBase* GetCurrentPage() const { return activePages_.empty() ? nullptr : activePages_.back().get(); }
  [[nodiscard]] PageBase* GetCurrentFullPage() const;
  /// The name of the top page, or the empty text.
  [[nodiscard]] QString GetCurrentUIName() const;
  [[nodiscard]] int ActivePageCount() const { return static_cast<int>(activePages_.size()); }
  /// The full page has finished opening, and nothing covers it or is still leaving.
  [[nodiscard]] bool IsFullPageAlone() const;
  /// Null unless the page is open.
  [[nodiscard]] PageBase* GetActivePage(const QString& pageName) const;
  template <class Page>
  [[nodiscard]] Page* GetActivePage(const QString& pageName) const {
    return dynamic_cast<Page*>(GetActivePage(pageName));
  }
  /// The open page, the cached one, or a new one.
  PageBase* GetPage(const QString& pageName);

  // The page events of the bus. A listener ends with its owner.

  static void RegisterUiBeginOpeneEvent(Owner owner, PageListener listener);
  static void RegisterUiOpenedEvent(Owner owner, PageListener listener);
  static void RegisterUiBeginCloseEvent(Owner owner, PageListener listener);
  static void RegisterUiClosedEvent(Owner owner, PageListener listener);

  /// The parent of the open pages, and of what flies from one to another.
  [[nodiscard]] const Node& PageRoot() const { return pageRoot; }
  /// Its size; the rectangle is centred on the origin.
  [[nodiscard]] Vec2 GetUIRect() const { return pageRoot.Size(); }
  [[nodiscard]] float GetUIHeight() const { return GetUIRect().y; }

  // The top bar. Positions are in world space.

  void SetMainUIButton(const TopBarButtons& buttons);
  void SetSettingButtonActive(bool active);
  void SetMapButtonActive(bool active);
  void SetBackButtonActvie(bool active);
  [[nodiscard]] Vec2 GetGiftTipPos() const;
  [[nodiscard]] Vec2 GetCupBtnPos() const { return GetCupTrans().Position(); }
  [[nodiscard]] Vec2 GetShopCoinPos() const;
  [[nodiscard]] Node GetCupTrans() const;
  [[nodiscard]] Node GetUIMainMedalBtn() const;
  /// `id` is a ThemeTextColorConfig row.
  void ShowToast(int id, const QString& param = {});
  /// Coins fly from `start` to the counter. With `needAddGoldCount` they are credited first.
  void FlyGold(Vec2 start, int goldCount, PropFrom propFrom, bool needAddGoldCount);

 private:
  /// A page that a full page has replaced.
  struct PageHistory {
    QString pageName;
    bool isFullPage = false;
    std::any pageParam;
  };

  /// The page, ready to be opened unless it is open.
  PageBase* PreparePage(const QString& pageName);
  Task DoOpenPage(Ref<PageBase> page, std::any pageParam, bool playAnimation, bool isBack);
  void DoReopenPage(PageBase& page, std::any pageParam);
  Task DoClosePage(Ref<PageBase> page, bool playAnimation);
  void ClosePagesAbove(const PageBase& page);
  void CloseActivePagesAndSaveHistory();
  void CloseCurrentPageCover();
  Task CloseCurrentPageFull();
  /// Takes the newest stack off the history and opens its pages, the full page first.
  Task RestoreStack();
  void PutAway(PageBase& page);
  void TakeTopBarBack();

  std::vector<Ref<PageBase>> activePages_;  ///< The full page first, the top page last.
  std::map<QString, Ref<PageBase>> cachedPages_;
  std::vector<PageHistory> pageHistory_;  ///< Each replaced stack with its top page first and its full page last.
  int closingPages_ = 0;
  PopUpQueue popUps_{*this};
  Ref<UiMain> uiMain_;
};

}  // namespace zg
