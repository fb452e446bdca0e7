// The main chapter's places, in load order, and the lists that the shared services read of it.

#include "game/frames/place_table.h"
#include "game/levels/level/main_chapter.h"

namespace ashenveil {

// Where several places answer one event, they do it in this order. A scene's or mini-game's number
// is its place in the replays' carousel, among the chapter's own of its kind. Each class is that
// of the place's own file; the row needs no more of it than its name.
constexpr PlaceEntry kPlaces[] = {
    PlaceRow<class Entrypoint>("rm_entrypoint"),
    PlaceRow<class Mansion>("rm_mansion"),
    PlaceRow<class EricSecrets>("ho_ericsecrets", 1),
    PlaceRow<class HenriettaHouse>("rm_henriettahouse"),
    PlaceRow<class ClockMg>("mg_clockmg", 1),
    PlaceRow<class Park>("rm_park"),
    PlaceRow<class InPantry>("ho_inpantry", 3),
    PlaceRow<class MedecineMg>("mg_medecinemg", 2),
    PlaceRow<class Ruins>("rm_ruins"),
    PlaceRow<class FireplaceHo>("ho_fireplaceho", 2),
    PlaceRow<class Watermill>("rm_watermill"),
    PlaceRow<class MusicMg>("mg_music", 3),
    PlaceRow<class InMill>("rm_inmill"),
    PlaceRow<class ToWorkshop>("mg_toworkshop", 6),
    PlaceRow<class AtWorkshop>("rm_atworkshop"),
    PlaceRow<class TristanWorkshop>("rm_tristanworkshop"),
    PlaceRow<class StatueRepair>("ho_statuerepair", 5),
    PlaceRow<class FrontGarden>("rm_frontgarden"),
    PlaceRow<class AtMuseum>("rm_atmuseum"),
    PlaceRow<class TransformMg>("mg_transform", 4),
    PlaceRow<class GrandHall>("rm_grandhall"),
    PlaceRow<class OldFireplace>("ho_oldfireplace", 4),
    PlaceRow<class SmallHall>("rm_smallhall"),
    PlaceRow<class Insects>("mg_insects", 5),
    PlaceRow<class StainedGlassHo>("ho_stainedglassho", 6),
    PlaceRow<class AfterMuseum>("mg_aftermuseum", 7),
    PlaceRow<class StatuePark>("rm_statuepark"),
    PlaceRow<class Garden>("rm_garden"),
    PlaceRow<class LeavesHo>("ho_leavesho", 9),
    PlaceRow<class Estate>("rm_estate"),
    PlaceRow<class HunterHome>("rm_hunterhome"),
    PlaceRow<class TradingRoom>("rm_tradingroom"),
    PlaceRow<class BearHo>("ho_bearho", 7),
    PlaceRow<class Balance>("mg_balance", 8),
    PlaceRow<class Breakage>("rm_breakage"),
    PlaceRow<class GordonHo>("ho_gordonho", 8),
    PlaceRow<class HunterPuzzle>("mg_hunterpuzzle", 9),
    PlaceRow<class Battle>("mg_battle", 10),
};

namespace {

// Exits as "<from>_<to>", and whether each pulses from the start.
constexpr ExitRow list_gates_1[] = {
    {"atmuseum_frontgarden", true},
    {"atworkshop_watermill", true},
    {"breakage_garden", true},
    {"estate_garden", true},
    {"frontgarden_atworkshop", true},
    {"garden_statuepark", true},
    {"grandhall_atmuseum", true},
    {"henriettahouse_entrypoint", true},
    {"hunterhome_estate", true},
    {"inmill_watermill", true},
    {"mansion_entrypoint", true},
    {"park_henriettahouse", true},
    {"ruins_park", true},
    {"smallhall_grandhall", true},
    {"statuepark_atmuseum", true},
    {"statuepark_smallhall", true},
    {"tradingroom_hunterhome", true},
    {"tristanworkshop_atworkshop", true},
    {"watermill_ruins", true},
    {"bearho_hunterhome", false},
    {"ericsecrets_mansion", false},
    {"fireplaceho_ruins", false},
    {"gordonho_hunterhome", false},
    {"inpantry_henriettahouse", false},
    {"leavesho_garden", false},
    {"oldfireplace_grandhall", false},
    {"stainedglassho_smallhall", false},
    {"statuerepair_inmill", false},
    {"aftermuseum_smallhall", false},
    {"balance_garden", false},
    {"battle_breakage", false},
    {"clockmg_mansion", false},
    {"hunterpuzzle_estate", false},
    {"insects_smallhall", false},
    {"medecinemg_henriettahouse", false},
    {"music_ruins", false},
    {"toworkshop_watermill", false},
    {"transform_atmuseum", false},
    {"atmuseum_grandhall", false},
    {"atmuseum_statuepark", false},
    {"atworkshop_frontgarden", false},
    {"atworkshop_tristanworkshop", false},
    {"entrypoint_mansion", false},
    {"entrypoint_henriettahouse", false},
    {"estate_hunterhome", false},
    {"frontgarden_atmuseum", false},
    {"garden_breakage", false},
    {"garden_estate", false},
    {"grandhall_smallhall", false},
    {"henriettahouse_park", false},
    {"hunterhome_tradingroom", false},
    {"park_ruins", false},
    {"ruins_watermill", false},
    {"smallhall_statuepark", false},
    {"statuepark_garden", false},
    {"watermill_atworkshop", false},
    {"watermill_inmill", false},
};

// The first field names the owner without the "rm_" that kPlaces has, and the second is the video
// object's full name. The two need not resemble each other: the bridge clips of "garden" begin
// with "vid_tobreakage_", and the one of "henriettahouse" with "vid_topark_". Videos inside items
// stand under "level_inv", whichever room the item is opened in, and LevelInv::Describe asks for
// them with the inventory's own name. The three wallet rows are the pages that wallet.cpp counts
// with kPages, so a page added there needs a row here.
constexpr HalfSizeVideo list_video_resize[] = {
    {"level_inv", "vid_brokenbells_vid_oliviastatuewithbells"},
    {"level_inv", "vid_wallet_vid_flashback_1"},
    {"level_inv", "vid_wallet_vid_flashback_2"},
    {"level_inv", "vid_wallet_vid_flashback_3"},
    {"atworkshop", "vid_atworkshop_vid_maya_broke_bridge"},
    {"breakage", "vid_breakage_vid_gordon_fall_in_abyss"},
    {"breakage", "vid_breakage_vid_erik_tristan_static"},
    {"breakage", "vid_breakage_gordonfall_static"},
    {"breakage", "vid_breakage_vid_outro3_1"},
    {"breakage", "vid_breakage_vid_outro3_2"},
    {"breakage", "vid_breakage_vid_emergence_gordona"},
    {"breakage", "vid_breakage_vid_oliviya_erik"},
    {"breakage", "vid_breakage_vid_erik_crossbow_net"},
    {"entrypoint", "vid_entrypoint_vid_horse_static_2"},
    {"entrypoint", "vid_entrypoint_vid_horse_static_1"},
    {"entrypoint", "vid_entrypoint_give_carrot"},
    {"entrypoint", "vid_entrypoint_horse_click"},
    {"entrypoint", "vid_entrypoint_vid_intro"},
    {"entrypoint", "vid_entrypoint_vid_first_click"},
    {"entrypoint", "vid_entrypoint_vid_girl"},
    {"entrypoint", "vid_entrypoint_vid_preintro"},
    {"garden", "vid_tobreakage_vid_bridge_destruction_123"},
    {"garden", "vid_tobreakage_vid_binding_tristana_143"},
    {"grandhall", "vid_grandhall_vid_peeping"},
    {"henriettahouse", "vid_topark_vid_use_screwdriver"},
    {"inmill", "vid_inmill_tristan_appear"},
    {"inmill", "vid_inmill_vid_oliviya_revival_48"},
    {"inmill", "vid_inmill_outro1"},
    {"outro", "spr_outro_vid_logo"},
    {"park", "vid_park_vid_fp"},
    {"ruins", "vid_ruins_vid_collusion_stat"},
    {"ruins", "vid_ruins_vid_collusion"},
    {"smallhall", "vid_smallhall_vid_outro_220"},
    {"smallhall", "vid_smallhall_vid_tristan_eric"},
    {"smallhall", "vid_smallhall_vid_diversion"},
    {"statuepark", "vid_statuepark_maya_fall_330"},
    {"statuepark", "vid_statuepark_vid_maya_go_out_260"},
    {"watermill", "vid_watermill_vid_dog_agr"},
};

// The number is the part of the map that a room is on, and the third field is the room it is
// reached from. That room stands in an earlier row, and the two are joined by exits both ways in
// list_gates_1: "park" names "henriettahouse", and the gates hold "park_henriettahouse" and
// "henriettahouse_park". The exit back towards the third field is the one that pulses from the
// start. Only the rooms with an "rm_" name in kPlaces are listed, all nineteen of them; scenes and
// mini-games are not. A new room therefore needs its place, its two exits and its row here.
constexpr MapRoom map_rooms[] = {
    {"entrypoint", 1},
    {"mansion", 1, "entrypoint"},
    {"henriettahouse", 1, "entrypoint"},
    {"park", 1, "henriettahouse"},
    {"ruins", 1, "park"},
    {"watermill", 1, "ruins"},
    {"inmill", 1, "watermill"},

    {"atworkshop", 2, "watermill"},
    {"tristanworkshop", 2, "atworkshop"},
    {"frontgarden", 2, "atworkshop"},
    {"atmuseum", 2, "frontgarden"},
    {"grandhall", 2, "atmuseum"},
    {"smallhall", 2, "grandhall"},

    {"statuepark", 3, "smallhall"},
    {"garden", 3, "statuepark"},
    {"estate", 3, "garden"},
    {"hunterhome", 3, "estate"},
    {"tradingroom", 3, "hunterhome"},
    {"breakage", 3, "garden"},
};

// An arrow is given by the part it is drawn on, its side, and the part and room it leads to. They
// come in pairs, one for each link in map_rooms that crosses from one part to another.
// "atworkshop" on part 2 is reached from "watermill" on part 1, so part 1 has an arrow right to
// "atworkshop" and part 2 one left to "watermill"; "statuepark" and "smallhall" join parts 2 and 3
// in the same way. The target's number must agree with that room's row in map_rooms, so moving a
// room to another part means changing both lists.
constexpr PlacedArrow map_arrows[] = {
    {1, Side::kRight, {2, "atworkshop"}},
    {2, Side::kLeft, {1, "watermill"}},
    {2, Side::kRight, {3, "statuepark"}},
    {3, Side::kLeft, {2, "smallhall"}},
};

// A jump's number, the event it goes to and the room it opens in. Rooms carry their "rm_" prefix
// here, as in kPlaces and unlike in map_rooms. Jumps 2 and 3 open in the last rooms listed for map
// parts 1 and 2. An event chosen here should be the first of its group in kEventGroups, or in no
// group: "win_secretdoor" leads its group and "get_blade" is in none. Were jump 2 to name
// "clk_outro1" instead, it would still land before "win_secretdoor", by the rule given for the
// groups.
constexpr DeveloperJump kJumps[] = {
    {1, "", ""},
    {2, "win_secretdoor", "rm_inmill"},
    {3, "get_blade", "rm_smallhall"},
};

// Events that play marks done in one tick: a use and what it hands over, a talk and its gift, a
// first visit and what follows it on entering. A jump to any but the first lands before the first.
// clang-format off
constexpr EventGroup kEventGroups[] = {
    {"dlg_mansion_robert1", "get_ericmedalion"},
    {"use_pliers_toericplace", "get_ironbutton"},
    {"use_skullkey", "clk_scullkey"},
    {"use_ericbagletters", "get_statuesign"},
    {"use_scalpel", "get_buckle"},
    {"use_umbrella", "get_wedge"},
    {"use_screwdriver", "get_figure3"},
    {"use_bowler", "get_bowlerwithwoter"},
    {"use_parrotwing", "get_parrot"},
    {"use_parrot", "get_workerfigure"},
    {"use_mitten", "get_key1"},
    {"opn_watermill", "clk_watermillfirst"},
    {"clk_collapsedpaper4", "get_statuesplane"},
    {"use_statuesplane", "get_dovewing"},
    {"use_bluntknife", "get_knife"},
    {"use_knife", "get_mechmart"},
    {"use_mechmart", "get_oliviastatuete"},
    {"win_secretdoor", "clk_outro1"},
    {"dlg_inmill_tristan2", "get_package"},
    {"use_boathook", "get_axe"},
    {"use_leatherglove", "get_closedbottle"},
    {"dlg_inmill_olivia1", "get_chain"},
    {"dlg_inmill_oliviastatue", "get_oliviastatue"},
    {"use_gardengnome", "get_patternpart2"},
    {"use_forceps_dinoskeleton", "get_emberclasp"},
    {"use_file", "get_eaglefigurine"},
    {"use_pruner_canvas", "dlg_grandhall_oliviastatue2"},
    {"use_localring", "get_bone"},
    {"use_oliviastatue_brokenbells", "get_oliviastatuewithbells"},
    {"clk_smallhallfirst", "get_monogramt"},
    {"use_forceps_stainedglass", "get_beak"},
    {"win_insects", "get_stainedglasspiece3"},
    {"win_aftermuseum", "clk_imitation1", true},  // the bird door opens for an older save
    {"opn_statuepark", "get_promt"},
    {"use_forceps_togarden", "get_dogfigurine"},
    {"use_blade_squirrel", "get_brokenslingshot"},
    {"use_forceps_garden", "get_branches"},
    {"use_scrap", "get_masks3"},
    {"clk_firsttradingroom", "dlg_tradingroom_oliviastatue3"},
    {"clk_walletreadnote", "clk_flashback1"},
    {"use_nippers", "get_netting"},
    {"clk_firstbreakage", "dlg_breakage_eric1"},
    {"get_woodladder", "get_crossbowpart3"},
    {"use_bronzekey", "dlg_tradingroom_oliviastatue4"},
    {"use_blade_tristanzz", "dlg_breakage_gordon"},
};
// clang-format on

constexpr PairCoverSounds kCoverSounds[] = {
    {"tree", "aud_click_ho_tree_things", "aud_ho_tree_things_back"},
};

// Pairs a kind of notification with the tutorial step that explains it. The pairing goes by row
// and not by likeness of name: "morphing" leads to "tutorial_coll", while "tutorial_morph" belongs
// to "morphtrash".
constexpr NotificationTip kNotificationTips[] = {
    {"achievement", "tutorial_ach"},
    {"morphing", "tutorial_coll"},
    {"morphtrash", "tutorial_morph"},
};

// Gathers the lists above, with the chapter's single settings, into the one record that shared
// code reads. Designated initialisers must keep the order in which ChapterRecord declares its
// fields, and a field left out takes its default. Some values have to agree with other files:
// item_holder is what LevelInv::Describe passes to the popup, and task_prefix is the start of the
// text names that Tasks in main_chapter.cpp relies on. The last event, "clk_outro3", is not among
// those tasks, whose list ends with "win_battle". The casket's room is named only here and has no
// row in kPlaces.
constexpr ChapterRecord kRecord{
    .progress = ProgressType::kStd,
    .folder = "assets/levels/level",
    .item_holder = "level_inv_hub",
    .policy = kStoryPolicy,
    .gates = {"list_gates_1", list_gates_1},
    .videos = list_video_resize,
    .map_rooms = map_rooms,
    .map_arrows = map_arrows,
    .jumps = kJumps,
    .event_groups = kEventGroups,
    .task_prefix = "leveltask_",
    .last_event = "clk_outro3",
    .map_tutorial = "tutorial_map1",
    .casket = {.item = "inv_casket", .room = "mg_casket", .win = "win_casket"},
    .notification_tips = kNotificationTips,
    .companion = {.mouse_from = "get_mouse", .mouse_until = "use_elf_sewingtable"},
    .cover_sounds = kCoverSounds,
    .pairs_count_achievements = true,
    .item_closes_close_up = true,
};

}  // namespace

// A static member, so the chapter's places and lists can be read without a MainChapter having been
// made.
const ChapterTable& MainChapter::Table() {
  // Static because a reference to it is returned, so each call gives the same table. It can be
  // built at compile time because kRecord and kPlaces are constants of static storage, whose
  // addresses are themselves constant; a record made inside this function without static could not
  // be used so. The level id is the one that the MainChapter constructor passes to Chapter, and
  // the two must stay the same.
  static constexpr ChapterTable kTable{LevelId::kLevel, &kRecord, kPlaces};
  return kTable;
}

}  // namespace ashenveil
