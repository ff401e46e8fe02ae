#pragma once

#include <any>
#include <functional>
#include <optional>

#include "engine/anim/tween.h"
#include "engine/widgets/widgets.h"
#include "game/core/event_dispatcher.h"
#include "game/data/config/general_tables.h"
#include "game/ui/pages/animation_ui.h"

namespace zg {

/// Base of every screen and pop-up, and itself the class of a page that needs no code. See docs/pages.md.
///
/// A page overrides the hooks that it needs; those of the base are empty. What it starts with `Listen`, `Run` or
/// `WhileOpen` ends when it begins to close, so there is nothing to undo.
class PageBase : public AnimationUI {
  Q_OBJECT

 public:
  [[nodiscard]] const QString& Name() const { return pageConfig_.Name; }
  [[nodiscard]] const UISystemConfig& PageConfig() const { return pageConfig_; }
  [[nodiscard]] bool IsFullPage() const { return pageConfig_.CloseOtherPage; }
  [[nodiscard]] bool SaveToHistory() const { return pageConfig_.CanBack; }
  [[nodiscard]] bool AlwaysInMemory() const { return pageConfig_.NeedCache; }
  [[nodiscard]] bool TakesTopBar() const { return !pageConfig_.mainUIButton.isEmpty(); }

  /// From the first step of an open until the first step of a close.
  [[nodiscard]] bool IsOpen() const { return state_ == State::Opening || state_ == State::Open; }
  /// The same, but only once the enter animation is over.
  [[nodiscard]] bool IsOpened() const { return state_ == State::Open; }

  /// What the opener passed. Null when that was nothing, or not exactly a `T`.
  template <class T>
  [[nodiscard]] T* Param() {
    return std::any_cast<T>(&pageParam_);
  }
  template <class T>
  [[nodiscard]] T ParamOr(T fallback) {
    return Param<T>() ? *Param<T>() : fallback;
  }
  [[nodiscard]] const std::any& PageParam() const { return pageParam_; }

  /// Closes this page and any above it.
  void Close();
  /// What the top bar's back button does while this page is on top: by default it closes the page.
  virtual void GoBack();
  void MoveToFront() const { node().SetAsLastSibling(); }

 protected:
  /// Once, when the page has been made: bind the buttons here.
  virtual void OnAwake() {}
  /// On every open, before the enter animation: read `Param` and fill the page. `isBack`: it comes from the history.
  virtual void OnBeginOpen(bool /*isBack*/) {}
  /// On every open, after `E_PageBeginOpen`: `Listen` here.
  virtual void RegisterEvents() {}
  /// After the enter animation, unless the page was closed during it.
  virtual void OnOpened(bool /*isBack*/) {}
  /// A cover page that is open already was opened again. `Param` is the new one.
  virtual void OnReopen() {}
  virtual void OnCoveredByOtherPage() {}
  virtual void OnCoverPageRemove(const QString& /*pageName*/) {}
  /// Only for what `Listen` does not cover.
  virtual void UnregisterEvents() {}
  virtual void OnBeginClose() {}
  /// After the leave animation.
  virtual void OnClosed() {}
  /// Shows the top-bar buttons that the row's flags name.
  virtual void SetMainUIButtons(const QString& flags);

  void OnBeginShow(bool playAnimation) override;
  void OnBeginHide(bool playAnimation) override;

  /// The owner for timers, tweens and requests that belong to this opening.
  [[nodiscard]] Owner WhileOpen() const { return opening_ ? &*opening_ : nullptr; }
  /// Runs a task until the page begins to close. One that closes the page itself ends at its next wait.
  TaskHandle Run(Task task) const { return zg::StartTask(WhileOpen(), std::move(task)); }
  /// Listens until the page begins to close, with a member function or a lambda.
  template <class... Payload, class Handler>
  void Listen(Event<Payload...> key, Handler handler) {
    EventDispatcher::AddEventListener(key, WhileOpen(), Bound(std::move(handler)));
  }
  /// Binds a button for the page's whole life, to a member function or a lambda.
  template <class Handler>
  void OnClick(const Button& button, Handler handler) {
    button.OnClick(this, Bound(std::move(handler)));
  }

  /// Closes the page when tapped.
  ZG_OPTIONAL_PART(Button, closeButton)

 private:
  friend class PageFactory;
  friend class PageManager;
  enum class State { Closed, Opening, Open, Closing };

  template <class Handler>
  static Handler Bound(Handler handler) {
    return handler;
  }
  template <class Page, class Method>
  auto Bound(Method Page::* method) {
    return std::bind_front(method, static_cast<Page*>(this));
  }

  void Init(UISystemConfig pageConfig);
  void PageAwake();
  // Each of these two stops the other.
  TaskHandle OpenPage(std::any pageParam, bool playAnimation, bool isBack);
  TaskHandle ClosePage(bool playAnimation);
  void Reopen(std::any pageParam);
  /// Ends a close that is under way now, with its hook and its event.
  void FinishClosing();

  Task Enter(bool playAnimation, bool isBack);
  Task Leave(bool playAnimation);
  void SetMask(bool show, bool playAnimation);

  UISystemConfig pageConfig_;
  std::any pageParam_;
  State state_ = State::Closed;
  std::optional<Mortal> opening_;
  TaskHandle leaving_;
  Node pageMask_;
};

}  // namespace zg
