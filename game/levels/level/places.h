/*
 * Declares the functions that make the chapter's places, so that code can create a place without
 * seeing its class. Each takes the session and a name and hands ownership of the new place to the
 * caller.
 */
#pragma once

// The places of the main chapter. Each is made in the folder of its name.

#include <memory>
#include <string>

#include "game/shell/place.h"

namespace ashenveil {

using PlaceMaker = std::unique_ptr<Place>(Session& session, const std::string& name);

// PlaceMaker is a function type, not a pointer, so these lines declare functions and not
// variables. Such an alias can't be used to define one: a definition has to spell out the return
// type and parameters.
PlaceMaker MakeEntrypoint;
PlaceMaker MakeMansion;
PlaceMaker MakeEricSecrets;
PlaceMaker MakeHenriettaHouse;
PlaceMaker MakeClockMg;
PlaceMaker MakePark;
PlaceMaker MakeInPantry;
PlaceMaker MakeMedecineMg;
PlaceMaker MakeRuins;
PlaceMaker MakeFireplaceHo;
PlaceMaker MakeWatermill;
PlaceMaker MakeMusicMg;
PlaceMaker MakeInMill;
PlaceMaker MakeToWorkshop;
PlaceMaker MakeAtWorkshop;
PlaceMaker MakeTristanWorkshop;
PlaceMaker MakeStatueRepair;
PlaceMaker MakeFrontGarden;
PlaceMaker MakeAtMuseum;
PlaceMaker MakeTransformMg;
PlaceMaker MakeGrandHall;
PlaceMaker MakeOldFireplace;
PlaceMaker MakeSmallHall;
PlaceMaker MakeInsects;
PlaceMaker MakeStainedGlassHo;
PlaceMaker MakeAfterMuseum;
PlaceMaker MakeStatuePark;
PlaceMaker MakeGarden;
PlaceMaker MakeLeavesHo;
PlaceMaker MakeEstate;
PlaceMaker MakeHunterHome;
PlaceMaker MakeTradingRoom;
PlaceMaker MakeBearHo;
PlaceMaker MakeBalance;
PlaceMaker MakeBreakage;
PlaceMaker MakeGordonHo;
PlaceMaker MakeHunterPuzzle;
PlaceMaker MakeBattle;

}  // namespace ashenveil
