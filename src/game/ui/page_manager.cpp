/*
 * Keeps the list of open pages, puts their nodes under pageRoot while they are open and under
 * hiddenPageRoot afterwards, and records replaced pages by name and parameter so that they can
 * come back. Opening and closing end in DoOpenPage and DoClosePage, tasks that change activePages_
 * first and then wait for the page. They run up to their first wait at once, so the code after
 * StartTask relies on the changed list. Hooks and listeners run inside these calls and may open or
 * close pages themselves, hence the repeated IsOpen() tests.
 */
#include "game/ui/page_manager.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "game/core/log.h"
#include "game/ui/pages/page_factory.h"
#include "game/ui/top_bar/ui_main.h"

namespace zg {

ZG_REGISTER(PageManager)

void PageManager::Init() {
  if (uiMain_) return Log::Error("PageManager.Init: Already initialized!");
  uiMain_ = node().Require("MainUI");
}

// Opening

PageBase* PageManager::OpenUI(const QString& pageName, std::any pageParam) {
  PageBase* page = PreparePage(pageName);
  if (!page) return nullptr;
  popUps_.Answered(pageName);
  if (page->IsOpen()) {
    DoReopenPage(*page, std::move(pageParam));
    return page;
  }

  // The old stack leaves activePages_ before DoOpenPage appends the new page, which keeps the full
  // page at the front. A cover page leaves the stack alone and only tells the page below.
  if (page->IsFullPage()) {
    CloseActivePagesAndSaveHistory();
  } else if (PageBase* covered = GetCurrentPage()) {
    covered->OnCoveredByOtherPage();
  }
  StartTask(DoOpenPage(page, std::move(pageParam), /*playAnimation=*/true, /*isBack=*/false));
  return page;
}

Task PageManager::OpenAndWait(QString pageName, std::any pageParam) {
  const PageBase* page = OpenUI(pageName, std::move(pageParam));
  if (page && page->IsOpen()) co_await WaitForClose(pageName);
}

Task PageManager::WaitForClose(QString pageName) {
  // Stays true once set, so that another page closing before the next check cannot clear it.
  bool closed = false;
  const ScopeGuard listening = EventDispatcher::Subscribe(
      EventKey::E_PageClosed, [&](const QString& name, PageBase*) { closed = closed || name == pageName; });
  co_await WaitUntil([&closed] { return closed; });
}

void PageManager::AddOpenTask(const QString& pageName, std::any pageParam, const QString& wantOpenInFullPage,
                              int priority) {
  popUps_.Add({pageName, wantOpenInFullPage, std::move(pageParam), priority});
}

void PageManager::BackToHomeUI() {
  OpenUI(DEFAULT_PAGE_NAME);
  // Cleared after the opening, because OpenUI has just saved the replaced pages to the history.
  pageHistory_.clear();
}

PageBase* PageManager::GetPage(const QString& pageName) {
  if (PageBase* open = GetActivePage(pageName)) return open;
  if (const auto cached = cachedPages_.find(pageName); cached != cachedPages_.end()) return cached->second.get();

  // Only a new page gets PageAwake, so a cached one keeps the button bindings of its first
  // creation. A page without NeedCache is not stored and is made anew for its next opening.
  PageBase* page = PageFactory::CreatePage(pageName, hiddenPageRoot);
  if (!page) return nullptr;
  if (page->AlwaysInMemory()) cachedPages_[pageName] = page;
  page->PageAwake();
  return page;
}

PageBase* PageManager::PreparePage(const QString& pageName) {
  PageBase* page = GetPage(pageName);
  if (page) page->FinishClosing();  // A cached page may still be leaving, and someone may wait for that to end.
  return page;
}

Task PageManager::DoOpenPage(Ref<PageBase> page, std::any pageParam, bool playAnimation, bool isBack) {
  // Lives as long as the task, so input stays locked through the enter animation.
  const InputLock lock;
  activePages_.push_back(page);
  page.node().SetParent(pageRoot);
  if (page->TakesTopBar()) uiMain_.node().SetParent(page.node());
  co_await page->OpenPage(std::move(pageParam), playAnimation, isBack);
  // The page may be gone after the wait, so the Ref is tested before it is used.
  if (page && page->IsFullPage()) popUps_.Start();
}

void PageManager::DoReopenPage(PageBase& page, std::any pageParam) {
  // An open full page is only uncovered: it keeps its old parameter and gets no OnReopen. A cover
  // page moves to the end of the list, in step with its node, which Reopen brings to the front.
  if (page.IsFullPage()) return ClosePagesAbove(page);
  std::erase(activePages_, Ref<PageBase>(&page));
  activePages_.emplace_back(&page);
  page.Reopen(std::move(pageParam));
}

// Closing

void PageManager::ClosePage(PageBase* pageToClose) {
  if (!pageToClose || !pageToClose->IsOpen()) return Log::Error("pageToClose is not open page");
  ClosePagesAbove(*pageToClose);
  // A hook of a page above may have closed this one already. Otherwise it is now the top page.
  if (pageToClose->IsOpen()) CloseCurrentPage();
}

void PageManager::CloseCurrentPage() {
  const PageBase* current = GetCurrentPage();
  if (!current) return;
  if (current->IsFullPage()) {
    StartTask(CloseCurrentPageFull());
  } else {
    CloseCurrentPageCover();
  }
}

void PageManager::CloseCurrentPageCover() {
  if (ActivePageCount() <= 1) return Log::Error("关闭Cover界面后，无ActivePage");
  // Copied before pop_back removes the entry. The page below is then already the current one when
  // its hook runs, and the count tested above ensures that there is one.
  const Ref<PageBase> cover = activePages_.back();
  activePages_.pop_back();
  GetCurrentPage()->OnCoverPageRemove(cover->Name());
  StartTask(DoClosePage(cover, /*playAnimation=*/true));
}

Task PageManager::CloseCurrentPageFull() {
  const InputLock lock;
  StartTask(DoClosePage(activePages_.back(), /*playAnimation=*/true));

  // A full page that cannot be made any more is skipped, with its covers.
  while (!GetCurrentFullPage() && !pageHistory_.empty() && pageHistory_.back().isFullPage) co_await RestoreStack();
  // With an empty or unusable history the home page opens, so that the screen is not left without
  // a full page.
  if (GetCurrentFullPage()) co_return;
  Log::Error("History wrong! Prepage is not full page?");
  BackToHomeUI();
}

// Needs a history whose last entry is a full page. For cover B over full page A, after an older
// full page H, the history is H, B, A: the loop takes A, then B, and stops at H, so A opens before
// B.
Task PageManager::RestoreStack() {
  std::vector<PageHistory> stack;
  do {
    stack.push_back(std::move(pageHistory_.back()));
    pageHistory_.pop_back();
  } while (!pageHistory_.empty() && !pageHistory_.back().isFullPage);

  for (PageHistory& entry : stack) {
    // Cover pages return only over their own full page. When that could not be made, or a hook has
    // led to another one, the rest of the stack is dropped.
    if (!entry.isFullPage && (!GetCurrentFullPage() || GetCurrentFullPage()->Name() != stack.front().pageName)) break;
    PageBase* page = PreparePage(entry.pageName);
    if (!page || page->IsOpen()) continue;
    co_await DoOpenPage(page, std::move(entry.pageParam), /*playAnimation=*/entry.isFullPage, /*isBack=*/true);
  }
}

void PageManager::ClosePagesAbove(const PageBase& page) {
  // A copy, because closing erases from activePages_ during the walk. The given page must be in
  // the list, or the walk would close every open page.
  const std::vector<Ref<PageBase>> pages = activePages_;
  for (auto above = pages.rbegin(); above != pages.rend() && above->get() != &page; ++above) {
    if ((*above)->IsOpen()) StartTask(DoClosePage(*above, /*playAnimation=*/false));
  }
}

void PageManager::CloseActivePagesAndSaveHistory() {
  const std::vector<Ref<PageBase>> pages = activePages_;
  for (auto top = pages.rbegin(); top != pages.rend(); ++top) {
    PageBase& page = **top;
    if (!page.IsOpen()) continue;  // A hook of the page above has closed it.
    // Walking from the top stores cover pages before their full page, the order that RestoreStack
    // reads backwards. The parameter is saved as it is now, with what the page changed through
    // Param().
    if (page.SaveToHistory()) pageHistory_.push_back({page.Name(), page.IsFullPage(), page.PageParam()});
    StartTask(DoClosePage(&page, /*playAnimation=*/true));
  }
}

Task PageManager::DoClosePage(Ref<PageBase> page, bool playAnimation) {
  const InputLock lock;
  // The page stops counting as active before its leave animation, while closingPages_ keeps
  // IsFullPageAlone() false until that is over.
  std::erase(activePages_, page);
  ++closingPages_;
  co_await page->ClosePage(playAnimation);
  // If leaving_ runs again by now, the page was reopened and closed once more, and that later
  // close puts it away.
  --closingPages_;
  // Meanwhile a cached page may have been opened again.
  if (page && !page->IsOpen() && !page->leaving_.IsRunning()) PutAway(*page);
}

void PageManager::PutAway(PageBase& page) {
  // The bar has to move out first, or it would be hidden or destroyed as a child of the page.
  if (uiMain_.node().Parent() == page.node()) TakeTopBarBack();
  page.node().SetParent(hiddenPageRoot);
  if (!page.AlwaysInMemory()) page.node().Destroy();
}

// The bar goes right above the top page that shows it, so that pop-ups still cover its buttons.
void PageManager::TakeTopBarBack() {
  const Node topBar = uiMain_.node();
  topBar.SetParent(pageRoot);
  const auto below = std::find_if(activePages_.rbegin(), activePages_.rend(),
                                  [](const Ref<PageBase>& page) { return page->TakesTopBar(); });
  // Over a page at sibling index 2 the bar goes to 3. When no open page shows it, it goes to 0,
  // behind them all.
  topBar.SetSiblingIndex(below == activePages_.rend() ? 0 : below->node().SiblingIndex() + 1);
}

// Questions

PageBase* PageManager::GetCurrentFullPage() const {
  const auto found = std::ranges::find_if(activePages_, [](const Ref<PageBase>& page) { return page->IsFullPage(); });
  return found == activePages_.end() ? nullptr : found->get();
}

QString PageManager::GetCurrentUIName() const { return GetCurrentPage() ? GetCurrentPage()->Name() : QString(); }

bool PageManager::IsFullPageAlone() const {
  // The count is tested first, so GetCurrentPage() is not null in the tests after it.
  return ActivePageCount() == 1 && GetCurrentPage()->IsFullPage() && GetCurrentPage()->IsOpened() && closingPages_ == 0;
}

PageBase* PageManager::GetActivePage(const QString& pageName) const {
  const auto found = std::ranges::find(activePages_, pageName, [](const Ref<PageBase>& page) { return page->Name(); });
  return found == activePages_.end() ? nullptr : found->get();
}

// Page events

void PageManager::RegisterUiBeginOpeneEvent(Owner owner, PageListener listener) {
  EventDispatcher::AddEventListener(EventKey::E_PageBeginOpen, std::move(owner), std::move(listener));
}

void PageManager::RegisterUiOpenedEvent(Owner owner, PageListener listener) {
  EventDispatcher::AddEventListener(EventKey::E_PageOpened, std::move(owner), std::move(listener));
}

void PageManager::RegisterUiBeginCloseEvent(Owner owner, PageListener listener) {
  EventDispatcher::AddEventListener(EventKey::E_PageBeginClose, std::move(owner), std::move(listener));
}

void PageManager::RegisterUiClosedEvent(Owner owner, PageListener listener) {
  EventDispatcher::AddEventListener(EventKey::E_PageClosed, std::move(owner), std::move(listener));
}

// The top bar

void PageManager::SetMainUIButton(const TopBarButtons& buttons) { uiMain_->SetButtons(buttons); }
// The calls from here on go to the bar that Init() found, so Init() must have run before them.
void PageManager::SetSettingButtonActive(bool active) { uiMain_->SetSettingButtonActive(active); }
void PageManager::SetMapButtonActive(bool active) { uiMain_->SetMapButtonActive(active); }
void PageManager::SetBackButtonActvie(bool active) { uiMain_->SetBackButtonActive(active); }
Vec2 PageManager::GetGiftTipPos() const { return uiMain_->GetGiftTipPos(); }
Vec2 PageManager::GetShopCoinPos() const { return uiMain_->GetShopCoinPos(); }
Node PageManager::GetCupTrans() const { return uiMain_->GetCupIcon(); }
Node PageManager::GetUIMainMedalBtn() const { return uiMain_->GetMedalBtn(); }
void PageManager::ShowToast(int id, const QString& param) { uiMain_->ShowToast(id, param); }

void PageManager::FlyGold(Vec2 start, int goldCount, PropFrom propFrom, bool needAddGoldCount) {
  uiMain_->FlyGold(start, goldCount, propFrom, needAddGoldCount);
}

}  // namespace zg
