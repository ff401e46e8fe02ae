#pragma once

#include <QString>
#include <any>
#include <memory>
#include <vector>

#include "engine/base/task.h"

namespace zg {

class PageBase;
class PageManager;

/// A cover page that waits for a calm moment on a full page.
struct OpenTask {
  static constexpr int kRowPriority = -1;

  QString pageName;
  QString wantRootFullPageName;  ///< Empty means the current one.
  std::any openParams;
  int priority = kRowPriority;  ///< Lower values open first.
};

/// While one is kept, no pop-up opens: something that plays on the full page, such as a tutorial's closing show,
/// is seen before the next page covers it. An empty one holds nothing.
class PopUpHold {
 public:
  PopUpHold() = default;

 private:
  friend class PopUpQueue;
  explicit PopUpHold(std::shared_ptr<const int> token) : token_(std::move(token)) {}

  std::shared_ptr<const int> token_;
};

/// Opens waiting pop-ups one at a time, whenever their full page is alone on the screen, nothing holds them and the
/// player is not in the middle of a tap or a swipe.
class PopUpQueue : public Mortal {
 public:
  explicit PopUpQueue(PageManager& pages) : pages_(pages) {}

  /// A page that is waiting already, for whichever full page, is not added again.
  void Add(OpenTask task);
  /// Looks for pop-ups of the current full page, unless it is doing so already.
  void Start();
  /// The page has been opened by other means: a pop-up of that name without a parameter of its own waits no more, or
  /// it would come again right after the player has closed it (the wheel's chip offer, which the home page queues and
  /// the wheel's entry opens).
  void Answered(const QString& pageName);
  /// Whether a pop-up waits for the current full page.
  [[nodiscard]] bool IsWaiting() const;
  /// The queue waits until the hold and its copies are gone.
  [[nodiscard]] PopUpHold Hold();

 private:
  [[nodiscard]] bool IsHeld() const;
  Task PopTask();
  /// The most urgent pop-up of that page; of equals, the oldest.
  [[nodiscard]] const OpenTask* Next(const PageBase* fullPage) const;

  PageManager& pages_;
  std::vector<OpenTask> waiting_;
  std::vector<std::weak_ptr<const int>> holds_;
  TaskHandle runner_;
};

}  // namespace zg
