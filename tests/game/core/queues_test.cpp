/*
 * Pins down two containers: a ring that grows when it is full, and a bounded queue that takes
 * values at both ends and in between. For the ring, slot order and growth while wrapped matter;
 * for the other, which calls ignore a value at the limit and which throw.
 */
#include <gmock/gmock.h>

#include "game/core/util/circular_queue.h"
#include "game/core/util/smart_queue.h"

namespace zg {
namespace {

TEST(CircularQueue, KeepsItsOrderWhenItGrowsWhileWrapped) {
  CircularQueue<int> queue(2);
  queue.Enqueue(1);
  queue.Enqueue(2);
  EXPECT_EQ(queue.Dequeue(), 1);
  queue.Enqueue(3);
  // The text follows the slots, not the queue: 3 took the slot that 1 left and so stands before
  // the older 2.
  EXPECT_EQ(queue.ToString(), "<3,2,");
  queue.Enqueue(4);
  // Growing from 2 to 4 slots must unroll the ring, or 3 would come out before 2. The fourth
  // Dequeue finds nothing, answers 0 and leaves the count at 0.
  for (const int expected : {2, 3, 4, 0}) EXPECT_EQ(queue.Dequeue(), expected);
  EXPECT_EQ(queue.Count(), 0);
  queue.Clear();
  EXPECT_EQ(queue.Capacity(), 4);
}

TEST(SmartQueue, InsertsAnywhereButNeverBeyondItsCapacity) {
  SmartQueue<char> queue(4);
  queue.Enqueue('b');
  queue.Push('a');
  queue.InsertBehindHead(1, 'x');
  // Position 7 lies beyond the three letters held, so z goes to the end. That fills the queue, and
  // of the three calls with '!' only Push throws; the others drop the value.
  queue.InsertBehindHead(7, 'z');
  queue.Enqueue('!');
  queue.InsertBehindHead(0, '!');
  EXPECT_THROW(queue.Push('!'), std::out_of_range);
  EXPECT_EQ(std::string(queue.begin(), queue.end()), "axbz");

  EXPECT_EQ(queue.Pop(), 'z');
  EXPECT_EQ(queue.Dequeue(), 'a');
  queue.Clear();
  EXPECT_THROW(queue.Pop(), std::out_of_range);
  EXPECT_THROW(queue.Dequeue(), std::out_of_range);
}

TEST(SmartQueue, ItsCursorsRunBothWaysOverWhatItHolds) {
  SmartQueue<char> queue(3);
  for (const char letter : {'b', 'c'}) queue.Enqueue(letter);
  queue.Push('a');
  const auto read = [](IUserDefEnumerator<char>& cursor) {
    std::string letters;
    while (cursor.MoveNext()) letters += cursor.Current();
    return letters;
  };
  // The first cursor starts at the head, where Push put a, and the second at the tail.
  EXPECT_EQ(read(*queue.GetAscendingEnumerator()), "abc");
  EXPECT_EQ(read(*queue.GetDecendingEnumerator()), "cba");
  queue.Clear();
  EXPECT_EQ(read(*queue.GetDecendingEnumerator()), "");
}

}  // namespace
}  // namespace zg
