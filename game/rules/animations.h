#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/session.h"

namespace ashenveil {

// One channel of a levitation. Every cycle draws its length and its swing between these bounds.
struct Sway {
  Channel channel = Channel::kPosY;
  double t_min = 0;
  double t_max = 0;
  double delta_min = 0;
  double delta_max = 0;
};

// A throw. Speeds that are left out are drawn at random.
struct Drop {
  std::optional<double> v_x;
  std::optional<double> v_y;
  std::optional<double> v_a;  // the whole turn, to either side
  double g = 40;
  double y_max = 1000;  // it ends on leaving this band
  double y_min = -100;
  Callback func_end;
};

// A wave of pulses that runs along a row of objects.
struct Wave {
  double time = 1;
  int count = 1;
  double from = 0;
  double to = 1;
  double overlap = 0;  // of neighbouring pulses, from 0 to 1
  bool one_way = false;
};
std::vector<Keys> Liquid(const Wave& wave);  // the keys of each object

// Ready-made animations.
class Animations : public Service {
 public:
  using Service::Service;
  void Init() override;

  // With two empty names nothing plays, and `end` runs on the next tick.
  void AnimPlay(const std::string& object, const std::string& clip, Callback end = {});
  // Does nothing while the object plays.
  void PlayCheck(const std::string& object, const std::string& clip, const std::string& sound = "");

  void SwitchByAlpha(const std::string& first, const std::string& second, double seconds = 0.5,
                     bool plain = false);
  // `seconds` is the time of a full swing between 0 and `max_alpha`.
  void Light(const std::string& object, bool on, double max_alpha = 1, double seconds = 0.3,
             Callback end = {});

  void ObjLevitationStart(const std::string& object);  // a gentle drift and tilt
  void ObjLevitationStart(const std::string& object, const std::vector<Sway>& sways);
  bool ObjLevitationStop(const std::string& object);  // false when it never levitated

  void ObjDrop(const std::string& object, const Drop& drop = {});
  // Lifts a found object out of the scene and lets it vanish in sparkles.
  void FxAnmObj(const std::string& object,
                const std::string& effect = "assets/interface/resources/effects_ho",
                bool with_sound = true);

  // A puff of dust where the player clicked the scenery.
  void MicroClick(const std::string& type, double depth = 39, double interval = 0.2,
                  double lifetime = 2);

 private:
  void SwayOnce(const std::string& object, const Sway& sway, int first_quarter);

  std::map<std::string, std::vector<Sway>> levitations_;
};

}  // namespace ashenveil
