/*
 * Turns a hint command from the bus into particle sparkles, one for each target, which a timer
 * deletes after three seconds. Sparkle and timer are named after the target object, so a repeated
 * hint finds the sparkle that is still there and starts it again in place of making a second one.
 */
#include "game/interface/effects/effects.h"

#include "game/interface/interface.h"
#include "game/rules/sounds.h"
#include "game/shell/messages.h"

namespace ashenveil {
namespace {

constexpr char kSparkle[] = "assets/interface/resources/effects_ho_hint";
constexpr double kSparkleTime = 3;

}  // namespace

void Effects::Init() {
  Subscribe(Command_Effect_ShowHoHint, [this](const Value& params) {
    for (const Value& entry : params["hint"].items()) {
      HoHintShowAnim({.obj_name = entry["obj_name"].AsString(),
                      .pos = {entry["pos_x"].AsNumber(), entry["pos_y"].AsNumber()},
                      .itempanel = entry["itempanel"].AsBool()});
    }
  });
}

void Effects::HoHintShowAnim(const HoHintTarget& target) {
  const Obj sparkle = scene["pfx_int_effects_ho_hint_" + target.obj_name];
  const Obj timer = scene["tmr_int_effects_ho_hint_" + target.obj_name];
  if (!sparkle.Exists()) {
    // Heard only for a new sparkle; a repeat while it lasts skips this.
    session.sounds.SoundSfx("reserved/aud_hint");
    scene.Create(sparkle.name(), Kind::kParticles, skin().name())
        .SetRes(kSparkle)
        .SetInput(false)
        .SetPos(target.pos);
    scene.Create(timer.name(), Kind::kTimer, sparkle.name());
  }
  if (target.itempanel) session.interface.ItemShowObject(target.obj_name);
  // What stands in a panel may move, and takes its sparkle along.
  if (target.itempanel || target.obj_name.find("_taskpanel_") != std::string::npos) {
    // Once attached, the position counts from the carrying object, so zero puts the sparkle right
    // on it.
    sparkle.AttachTo(target.obj_name).SetPos({});
  }
  sparkle.RestartParticles();
  timer.StartTimer(kSparkleTime, [sparkle] { sparkle.Delete(); });
}

}  // namespace ashenveil
