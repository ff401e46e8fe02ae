#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>
#include <utility>

#include "game/core/log.h"

namespace zg {

/// A cursor over a queue. Read `Current` only after a `MoveNext` that returned true.
template <class T>
class IUserDefEnumerator {
 public:
  virtual ~IUserDefEnumerator() = default;
  [[nodiscard]] virtual const T& Current() const = 0;
  virtual bool MoveNext() = 0;
};

/// Front to back, over the items the queue held when the cursor was made.
template <class T>
class SmartQueueAsEnumerator : public IUserDefEnumerator<T> {
 public:
  SmartQueueAsEnumerator(const std::deque<T>& array, int size) : array_(&array), size_(size) {}
  [[nodiscard]] const T& Current() const override { return (*array_)[index_]; }
  bool MoveNext() override { return ++index_ < size_; }

 private:
  const std::deque<T>* array_;
  int index_ = -1;
  int size_;
};

/// Back to front, the same way.
template <class T>
class SmartQueueDeEnumerator : public IUserDefEnumerator<T> {
 public:
  SmartQueueDeEnumerator(const std::deque<T>& array, int size) : array_(&array), size_(size) {}
  [[nodiscard]] const T& Current() const override { return (*array_)[size_ - 1 - index_]; }
  bool MoveNext() override { return ++index_ < size_; }

 private:
  const std::deque<T>* array_;
  int index_ = -1;
  int size_;
};

/// A double-ended queue of a fixed capacity. It iterates from front to back, or in reverse. Taking from an empty
/// queue throws std::out_of_range.
template <class T>
class SmartQueue {
 public:
  explicit SmartQueue(int capacity) : capacity_(std::max(capacity, 1)) {}

  [[nodiscard]] int Count() const { return static_cast<int>(items_.size()); }

  /// At the back. A full queue logs that and drops the item.
  void Enqueue(T item) {
    if (IsFull()) {
      Log::Error(kOutOfRange);
      return;
    }
    items_.push_back(std::move(item));
  }

  /// At the front. A full queue throws.
  void Push(T item) {
    if (IsFull()) throw std::out_of_range(kOutOfRange);
    items_.push_front(std::move(item));
  }

  /// Makes it the item at `index` from the front, or the last one. A full queue stays as it is.
  void InsertBehindHead(int index, T item) {
    if (!IsFull()) items_.insert(items_.begin() + std::clamp(index, 0, Count()), std::move(item));
  }

  /// From the back.
  T Pop() {
    if (items_.empty()) throw std::out_of_range(kOutOfRange);
    T item = std::move(items_.back());
    items_.pop_back();
    return item;
  }

  /// From the front.
  T Dequeue() {
    T item = Peek();
    items_.pop_front();
    return item;
  }

  [[nodiscard]] const T& Peek() const {
    if (items_.empty()) throw std::out_of_range("Not value in smart queue.");
    return items_.front();
  }

  void Clear() { items_.clear(); }

  /// The cursors hold the queue: it must outlive them and not change while they are read.
  [[nodiscard]] std::unique_ptr<IUserDefEnumerator<T>> GetAscendingEnumerator() const {
    return std::make_unique<SmartQueueAsEnumerator<T>>(items_, Count());
  }
  [[nodiscard]] std::unique_ptr<IUserDefEnumerator<T>> GetDecendingEnumerator() const {
    return std::make_unique<SmartQueueDeEnumerator<T>>(items_, Count());
  }

  [[nodiscard]] auto begin() const { return items_.begin(); }
  [[nodiscard]] auto end() const { return items_.end(); }
  [[nodiscard]] auto rbegin() const { return items_.rbegin(); }
  [[nodiscard]] auto rend() const { return items_.rend(); }

 private:
  static constexpr auto kOutOfRange = "Out of range.";

  [[nodiscard]] bool IsFull() const { return Count() >= capacity_; }

  int capacity_;
  std::deque<T> items_;
};

}  // namespace zg
