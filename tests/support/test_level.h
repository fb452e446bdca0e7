#pragma once

#include <functional>

#include "game/shell/level_module.h"

namespace ashenveil {

// A bare menu and a small chapter with all of the main chapter's widgets.
//
//   rm_yard   spr_yard_coin; gzz_yard_chest to zz_chest; grm_yard_shed to rm_shed
//   zz_chest  spr_chest_key
//   rm_shed   gfx_shed_key_zone, which takes inv_key; grm_shed_yard back
//
// Its events, in order: get_coin, get_key, use_key (which shows spr_shed_open).
// The menu starts in rm_intro, which leads on to rm_menu by itself; that has menu_but_play,
// menu_but_options, menu_but_profile and menu_but_quit. rm_credits can be visited from both.
//
// The replay level, "levelscr", plays the same chapter with the replay's rules.
//
// `extend` runs just before the chapter loads, to add rooms, events, objects or widgets.
LevelCatalog TestLevels(std::function<void(Session&)> extend = {});

// A sprite of one colour.
Obj AddBlock(Session& session, const std::string& name, const std::string& parent, Rect bounds,
             Color color = {});

}  // namespace ashenveil
