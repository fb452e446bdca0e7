// The bonus chapter's places, in load order, and the lists that the shared services read of it.

#include "game/frames/place_table.h"
#include "game/levels/levelext/bonus_chapter.h"

namespace ashenveil {

// Where several places answer one event, they do it in this order. A scene's or mini-game's number
// is its place in the replays' carousel, among the chapter's own of its kind. A planned row is a
// place that this build does not have yet; while there is one, the menu does not offer the chapter.
// One row a line, so that a place is one line to change. Each class is that of the place's own
// file, outside any unnamed namespace.
// clang-format off
constexpr PlaceEntry kPlaces[] = {
    PlaceRow<class EntrypointExt>("rm_entrypointext"),
    PlaceRow<class CommodeHoExt>("ho_commodehoext", 1),
    PlaceRow<class WatermillExt>("rm_watermillext"),
    PlaceRow<class AtWorkshopExt>("rm_atworkshopext"),
    PlaceRow<class WorkshopExt>("rm_workshopext"),
    PlaceRow<class PuzzleExt>("mg_puzzleext", 1),
    PlaceRow<class InmillExt>("rm_inmillext"),
    PlaceRow<class InPantryExt>("ho_inpantryext", 2),
    PlaceRow<class ForestExt>("rm_forestext"),
    PlaceRow<class MargeExt>("rm_margeext"),
    PlaceRow<class WoodyExt>("mg_woodyext", 2),
    PlaceRow<class VanHoExt>("ho_vanhoext", 3),
    PlaceRow<class WitchHouseExt>("rm_witchhouseext"),
    PlaceRow<class VillageExt>("rm_villageext"),
    PlaceRow<class PharmacyHoExt>("ho_pharmacyhoext", 4),
    PlaceRow<class ShopMgExt>("mg_shopmgext", 3),
};
// clang-format on

namespace {

// Exits as "<from>_<to>", and whether each pulses from the start.
constexpr ExitRow list_gates_2[] = {
    {"atworkshopext_watermillext", true},  {"forestext_atworkshopext", true},
    {"inmillext_watermillext", true},      {"margeext_forestext", true},
    {"villageext_margeext", true},         {"watermillext_atworkshopext", true},
    {"watermillext_entrypointext", true},  {"witchhouseext_margeext", true},
    {"workshopext_atworkshopext", true},   {"commodehoext_entrypointext", false},
    {"inpantryext_inmillext", false},      {"pharmacyhoext_villageext", false},
    {"vanhoext_margeext", false},          {"puzzleext_watermillext", false},
    {"shopmgext_villageext", false},       {"woodyext_forestext", false},
    {"atworkshopext_forestext", false},    {"atworkshopext_workshopext", false},
    {"entrypointext_watermillext", false}, {"forestext_margeext", false},
    {"margeext_villageext", false},        {"margeext_witchhouseext", false},
    {"watermillext_inmillext", false},
};

constexpr HalfSizeVideo list_video_resize[] = {
    {"levelext_inv", "vid_booksext_vid_flashback_4"},
    {"levelext_inv", "vid_booksext_vid_flashback_5"},
    {"levelext_inv", "vid_booksext_vid_flashback_6"},
    {"entrypointext", "vid_entrypointext_vid_outro"},
    {"entrypointext", "vid_entrypointext_vid_intro"},
    {"forestext", "vid_forestext_fall_tree_330"},
    {"margeext", "vid_margeext_vid_left_hand_180"},
    {"villageext", "vid_villageext_vid_hands_infection_159"},
    {"witchhouseext", "vid_witchhouseext_vid_healing_hands_376"},
};

// Its pages follow the main chapter's three.
constexpr MapRoom map_rooms[] = {
    {"entrypointext", 4},
    {"watermillext", 4, "entrypointext"},
    {"inmillext", 4, "watermillext"},
    {"atworkshopext", 4, "watermillext"},
    {"workshopext", 4, "atworkshopext"},
    {"forestext", 4, "atworkshopext"},

    {"margeext", 5, "forestext"},
    {"witchhouseext", 5, "margeext"},
    {"villageext", 5, "margeext"},
};

constexpr PlacedArrow map_arrows[] = {
    {4, Side::kRight, {5, "margeext"}},
    {5, Side::kLeft, {4, "margeext"}},
};

constexpr DeveloperJump kJumps[] = {
    {4, "opn_entrypointext", "rm_entrypointext"},
};

// Events that play marks done in one tick: a use and what it hands over, a talk and its gift, a
// first visit and what follows it on entering. A jump to any but the first lands before the first.
// clang-format off
constexpr EventGroup kEventGroups[] = {
    {"use_glassext", "get_glasswithwaterext"},
    {"use_corkscrewhandleext", "get_corkscrewext"},
    {"use_screwdriverext_windowext", "get_puzzleext4"},
    {"use_ropeext_toforestext", "get_planeext"},
    {"use_pliersext", "get_puzzleext6"},
    {"use_recordsext", "get_badgeext"},
    {"get_bagext", "get_screwext"},
    {"use_traceext", "clk_opennetsext"},
    {"use_lizardext", "get_recipeext"},
    {"use_wrenchext", "get_wicketext2"},
    {"opn_villageext", "clk_firstenterext3"},
    {"clk_openpiperext2", "get_tubeext"},
    {"clk_canext", "get_fungusext"},
    {"use_ingredientsext", "get_cureext"},
    {"use_cureext", "clk_outroext"},
};
// clang-format on

constexpr PairPieceSounds kPieceSounds[] = {
    {"cachehoext", "aaa", "aud_click_cachehoext_vase", "aud_click_cachehoext_teddybear"},
    {"cachehoext", "bbb", "aud_click_cachehoext_sun", "aud_click_cachehoext_book"},
    {"cachehoext", "ccc", "aud_click_cachehoext_christmasbook", "aud_click_cachehoext_plate"},
    {"cachehoext", "ddd", "aud_click_cachehoext_curtain", "aud_click_cachehoext_statuette"},
    {"cachehoext", "eee", "aud_click_cachehoext_box", "aud_click_cachehoext_shield"},
    {"cachehoext", "fff", "aud_click_cachehoext_wreath", "aud_click_cachehoext_binoculars"},
};

constexpr ChapterRecord kRecord{
    .progress = ProgressType::kExt,
    .folder = "assets/levels/levelext",
    .item_holder = "levelext_inv_hub",
    .policy = kStoryPolicy,
    .gates = {"list_gates_2", list_gates_2},
    .videos = list_video_resize,
    .map_rooms = map_rooms,
    .map_arrows = map_arrows,
    .jumps = kJumps,
    .event_groups = kEventGroups,
    .task_prefix = "leveltask_ce_",
    .last_event = "clk_outroext",
    .companion = {.fairy_from = "get_fairyext"},
    .piece_sounds = kPieceSounds,
};

}  // namespace

const ChapterTable& BonusChapter::Table() {
  static constexpr ChapterTable kTable{LevelId::kLevelExt, &kRecord, kPlaces};
  return kTable;
}

}  // namespace ashenveil
