#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/frames/steps.h"
#include "game/interface/ho_list.h"
#include "game/shell/place.h"

namespace ashenveil {

struct EventRecord;

// A hidden-object scene, entered by "gho_<location>_<token>". Its things have the keys "aaa", "bbb"
// and so on. A replay makes the same class under the token "<token>scr", so names of objects are
// built with Named.
class HiddenObjectScene : public Place {
 public:
  enum class Panel {
    kWords,        // the task panel's own lines
    kOwnList,      // "obj_<token>_taskpanel", carried by the task panel
    kSilhouettes,  // the item panel
  };

  // How a replay of the scene plays otherwise than the chapter's. Each is read by the scene that
  // sets it, and only in a replay.
  struct ReplayVariant {
    bool every_find_counts = false;      // at once: nothing found waits for a note
    std::string ambience;                // in place of the chapter scene's
    bool piece_fits_while_open = false;  // wherever its drawer is open, whatever lies over it
    bool pairs_freely =
        false;  // a pair that a thing's click makes takes no lock; its sign blinks on
  };

  struct Setup {
    std::string location;  // the token of the location that holds its gate
    Panel panel = Panel::kWords;
    int things = 12;
    std::string reward;         // an item, without "inv_"; may be empty
    std::string ambience = "";  // in place of that of its location
    ReplayVariant replay = {};
  };

  HiddenObjectScene(Session& owner, std::string name, Setup setup);

  void Init() final;
  void PreOpen() override;
  void PreClose() override;
  void Close() override;
  void HoComplete() override;

 protected:
  static std::string KeyOf(int index) { return std::string(3, static_cast<char>('a' + index)); }

  // Declares covers, and binds whatever is not a plain find.
  virtual void Describe() {}
  // The first entry of all: writes the scene's own `state`, where it has one.
  virtual void Prepare() {}
  // The first entry after a level load: brings the look in line with the record.
  virtual void Restore();
  // A click on "spr_<token>_<key>".
  virtual void Find(const std::string& key);
  virtual HintGroups HintOf(const std::string& key) const;
  virtual bool IsMarked(const std::string& key) const { return covers_.contains(key); }
  // How many things its line asks for; each is found by a click on its own object.
  virtual int CountOf(const std::string& /*key*/) const { return 1; }
  virtual void ShowPanel();

  // A thing that needs another action first. `hint` shows that action; `look` is what it leaves.
  void Cover(const std::string& key, HintGroup hint, Effect look);
  void Uncover(const std::string& key, const Steps& steps);
  // A cover that goes with a click on "obj_<token>_<key>_unmark".
  void CoverUntilClicked(const std::string& key, const Steps& steps, const Effect& look);
  // A thing that is whole once "spr_<token>_<key>_tounmark" is dropped on
  // "obj_<token>_<key>_place". The piece then shows as its child "spr_<token>_<key>_dop", and casts
  // `shadow` if it has one.
  void CoverUntilMended(const std::string& key, const std::string& sound,
                        const std::string& shadow = "");

  // A click on a zone, under the hand cursor.
  void OnClick(const std::string& zone, const Effect& effect);
  // Plays the steps under the input lock.
  void Hold(const Steps& steps, const Effect& afterwards = {});
  // Lets the player carry a piece. Let go over `target` it does `used`. Anywhere else it stays
  // where it fell, or as near as is clear of the HUD. Its shadow "<piece>_sh" is hidden meanwhile.
  void Draggable(const std::string& piece, const std::string& target, const Effect& used,
                 const Effect& picked_up = {}, const Effect& missed = {});
  // For a hint of the scene's own: points at one of the groups that are not empty, the first from
  // a random place on.
  void PointAtOneOf(const HintGroups& candidates);
  // Lifts an object above the HUD, where it fades in a trail of sparks. It may move meanwhile.
  void Sparkle(const Obj& object, bool with_sound = true);

  // The scene's replay variant in a replay, and the chapter's way anywhere else.
  const ReplayVariant& variant() const;

  std::string Named(const std::string& prefix, const std::string& subject) const;
  Obj Own(const std::string& prefix, const std::string& subject) const;
  bool IsFound(const std::string& key) const;
  EventRecord& Record() const;
  const Value& State() const;  // the scene's own part of the record

  const std::string token;
  const Setup setup;
  std::vector<std::string> keys;

 private:
  struct Covered {
    HintGroup hint;
    Effect look;
  };

  void Reward();
  bool AreFindsSound() const;
  void KeepInReach(const Obj& piece, Vec home) const;

  std::map<std::string, Covered> covers_;
  bool restored_ = false;
};

}  // namespace ashenveil
