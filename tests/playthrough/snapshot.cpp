#include "tests/playthrough/snapshot.h"

#include <fmt/format.h>

#include "game/interface/interface.h"
#include "game/rules/progress.h"

namespace ashenveil {
namespace {

constexpr double kFaintest = 0.01;

// Highlights pulse and lights flicker, each at its own beat.
bool ComesAndGoes(const Obj& object) {
  return object.name().ends_with("_focus") || object.IsAnimating(Channel::kAlp);
}

// Empty for an object that draws nothing, or nothing lasting: idle videos take turns at random.
std::string Look(const Obj& object) {
  switch (object.kind()) {
    case Kind::kSprite: return object.props().res.empty() ? "" : "shows " + object.name();
    case Kind::kText: return fmt::format("{} reads \"{}\"", object.name(), object.ShownText());
    case Kind::kClip:
      if (object.clip().empty()) return "";
      if (object.IsPlaying()) return object.name() + " plays";
      return fmt::format("{} rests at frame {} of {}", object.name(), object.frame(),
                         object.clip());
    default: return "";
  }
}

void AddLooks(Scene& scene, const Obj& object, Snapshot& snapshot) {
  if (!object.visible() || object.alp() < kFaintest || ComesAndGoes(object)) return;
  if (const std::string look = Look(object); !look.empty()) snapshot.insert(look);
  for (const std::string& child : object.children()) AddLooks(scene, scene[child], snapshot);
}

}  // namespace

Snapshot TakeSnapshot(Player& player) {
  player.Run("move 1,1\n wait 2\n settle");  // nothing stays lit under the pointer
  Session& session = player.session();
  Snapshot snapshot{"the room is " + player.Room()};
  for (const std::string& item : session.interface.InventoryItems()) {
    snapshot.insert("carries " + item);
  }
  for (const std::string& event : player.PossibleEvents()) {
    const HintRecord& hint = *session.progress.FindHint(event);
    if (hint.room == player.Room() || hint.zz == player.Room() || hint.room == kComplexRoom) {
      snapshot.insert("can do " + event);
    }
  }
  for (const std::string& place : {player.Room(), player.Place()}) {
    AddLooks(session.scene, session.scene[place], snapshot);
  }
  return snapshot;
}

std::string Differences(const Snapshot& before, const Snapshot& after) {
  std::string text;
  for (const std::string& fact : before) {
    if (!after.contains(fact)) text += "\n  only before: " + fact;
  }
  for (const std::string& fact : after) {
    if (!before.contains(fact)) text += "\n  only after:  " + fact;
  }
  return text;
}

}  // namespace ashenveil
