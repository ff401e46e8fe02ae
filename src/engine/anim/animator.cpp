/*
 * Passes calls on a node's animator to the ClipPlayer found on that node. The player is looked up
 * anew in each call and holds all the state, so the handle can be copied and its setters are
 * const. Where the lookup gives null, setters do nothing and queries give false, an empty list or
 * no value.
 */
#include "engine/anim/animator.h"

#include "engine/quick/clip_player.h"

namespace zg {
namespace {

const Clip* FindClip(const Node& node, const QString& name) {
  auto* player = node.Get<ClipPlayer>();
  return player ? player->Find(name) : nullptr;
}

}  // namespace

Animator::operator bool() const { return node_.Get<ClipPlayer>() != nullptr; }

bool Animator::GetBool(const QString& name) const {
  const auto* player = node_.Get<ClipPlayer>();
  return player && player->GetBool(name);
}

void Animator::SetBool(const QString& name, bool value) const {
  if (auto* player = node_.Get<ClipPlayer>()) player->setBool(name, value);
}

void Animator::SetTrigger(const QString& name) const {
  if (auto* player = node_.Get<ClipPlayer>()) player->setTrigger(name);
}

void Animator::Play(const QString& clip, float normalizedTime, float speed) const {
  if (auto* player = node_.Get<ClipPlayer>()) player->play(clip, normalizedTime, speed);
}

bool Animator::IsPlaying(const QString& clip) const {
  const Clip* found = FindClip(node_, clip);
  return found && found->playing;
}

QStringList Animator::ClipNames() const {
  QStringList names;
  if (auto* player = node_.Get<ClipPlayer>()) {
    for (const Clip* clip : player->Clips()) names += clip->name;
  }
  return names;
}

// No value means that the clip was not found, which keeps it apart from a clip whose length is 0.
std::optional<float> Animator::ClipLength(const QString& clip) const {
  const Clip* found = FindClip(node_, clip);
  return found ? std::optional(found->length) : std::nullopt;
}

void Animator::Reset() const {
  if (auto* player = node_.Get<ClipPlayer>()) player->Reset();
}

}  // namespace zg
