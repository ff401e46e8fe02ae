/*
 * Sends a copy of each letter from its start to its place in a row centred on the target,
 * shrinking and fading it until it is destroyed.
 */
#include "game/board/view/flying_letters.h"

#include "game/core/resources/resources_manager.h"

namespace zg {
namespace {

constexpr float kEndScale = 0.3F;
constexpr float kHalfWayAlpha = 0.9F;

}  // namespace

void FlyLetters(const Node& root, const QString& letters, const std::vector<Vec2>& starts, const LetterFlight& flight,
                bool convertX) {
  // Three letters with a gap of 40 give 40, so the row runs from 40 left of the target to 40 right
  // of it.
  const float halfWidth = static_cast<float>(letters.size() - 1) * flight.gap / 2;
  const Vec2 first = flight.target.LocalPosition() - Vec2{halfWidth, 0};
  Vec2 end = root.ToLocal(flight.target.Parent().ToWorld(first));
  if (!convertX) end.x = first.x;
  // The caller must supply a start for each letter.
  for (int i = 0; i < letters.size(); ++i, end.x += flight.gap) {
    const Node letter = ResourcesManager::Instantiate("UI/Game/FlyCell", root);
    letter.SetLocalPosition(starts[i]);
    Label(letter.Require("Root/Character")).SetText(letters[i]);
    Tween::LocalMove(letter, end, flight.time).SetEase(flight.ease);
    Tween::Scale(letter, kEndScale, flight.time).SetEase(flight.ease);
    Tween::Sequence(letter)
        .Append(Tween::Fade(letter, kHalfWayAlpha, flight.time / 2))
        .Append(Tween::Fade(letter, 0, flight.time / 2).SetEase(flight.ease))
        .OnComplete([letter] { letter.Destroy(); });
  }
}

}  // namespace zg
