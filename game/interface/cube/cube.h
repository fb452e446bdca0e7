#pragma once

#include <optional>
#include <set>
#include <string>

#include "game/interface/widget.h"
#include "game/state/chapter_record.h"

namespace ashenveil {

inline constexpr char kLevelLoaded[] = "LevelLoaded";  // fire it once the button is added

// The button on a casket in the bar, which is the door to a room that the player may enter and
// leave at any time. Its look tells whether anything can be done inside.
class Cube : public Widget {
 public:
  enum class Look {
    kActive,  // an item from the bar can be used inside
    kOpened,  // something else can be done
    kPasive,
  };

  // The chapter's casket says where it sits and which room it opens.
  explicit Cube(Session& owner);
  void Init() override;

  void Load();                               // chooses the look
  void LoadAfter(const std::string& event);  // and again behind the event's own handlers
  std::optional<Look> GetState() const { return look_; }

  bool InCube() const;
  void GoIn();  // leaves instead, when inside
  void GoOut();

 private:
  Look ChooseLook() const;
  void Apply(Look look);
  bool PassGuard(const std::string& timer);
  void MouseDown();
  void MouseEnterAnim();
  void MouseLeaveAnim();

  const CasketRecord& casket_;
  std::optional<Look> look_;
  std::set<std::string> watched_;
};

}  // namespace ashenveil
