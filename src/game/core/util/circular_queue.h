#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "game/core/log.h"

namespace zg {

/// A first-in, first-out ring buffer that doubles when it is full.
template <class T>
class CircularQueue {
 public:
  explicit CircularQueue(int capacity) : slots_(std::max(capacity, 1)) {}

  [[nodiscard]] int Count() const { return count_; }
  [[nodiscard]] int Capacity() const { return static_cast<int>(slots_.size()); }

  void Enqueue(T item) {
    if (count_ == Capacity()) {
      std::rotate(slots_.begin(), slots_.begin() + head_, slots_.end());
      head_ = 0;
      slots_.resize(slots_.size() * 2);
    }
    slots_[(head_ + count_) % Capacity()] = std::move(item);
    ++count_;
  }

  /// An empty queue logs that and gives a default T.
  T Dequeue() {
    if (count_ == 0) {
      Log::Error("Circular queue is empty!");
      return T();
    }
    T item = std::exchange(slots_[head_], T());
    head_ = (head_ + 1) % Capacity();
    --count_;
    return item;
  }

  /// Keeps the capacity.
  void Clear() { *this = CircularQueue(Capacity()); }

  /// Every slot, also the empty ones, for debugging.
  [[nodiscard]] QString ToString() const {
    QString text = "<";
    for (const T& slot : slots_) text += ToText(slot) + ',';
    return text;
  }

 private:
  std::vector<T> slots_;
  int head_ = 0;
  int count_ = 0;
};

}  // namespace zg
