#include "engine/anim/beat.h"

#include <QQuickItem>
#include <cmath>
#include <vector>

#include "engine/scene/register.h"

namespace zg {
namespace {

// A frame that comes this share of a beat early still strikes it: a timer may wake a millisecond soon.
constexpr double kEarly = 0.25;

double clock = 0;  // game seconds
std::int64_t beats = 0;
std::vector<Beat*> all;

}  // namespace

ZG_REGISTER(Beat)

Beat::Beat(QObject* parent) : QObject(parent), born_(beats) { all.push_back(this); }

Beat::~Beat() { std::erase(all, this); }

double Beat::time() const { return static_cast<double>(beats - born_) / kRate; }

Signal<float>& Beat::Struck() {
  static Signal<float> struck;
  return struck;
}

bool Beat::Advance(double seconds) {
  clock += seconds;
  const auto reached = static_cast<std::int64_t>(std::floor(clock * kRate + kEarly));
  if (reached <= beats) return false;
  const auto passed = static_cast<float>(reached - beats) / kRate;
  beats = reached;
  Struck()(passed);  // first, so that a template that follows what code moves sees this beat's steps
  for (Beat* beat : std::vector(all)) {
    if (std::ranges::find(all, beat) == all.end()) continue;  // gone with one that struck before it
    const auto* item = qobject_cast<QQuickItem*>(beat->parent());
    if (!item || item->isVisible()) Q_EMIT beat->struck();
  }
  return true;
}

double Beat::SecondsToNext() { return std::max(static_cast<double>(beats + 1) / kRate - clock, 0.0); }

std::int64_t Beat::Count() { return beats; }

}  // namespace zg
