#include "game/levels/level/progress_names.h"

#include <iterator>
#include <string_view>

namespace ashenveil {
namespace {

// When moving an event, keep an item's giver before its uses, or a load brings the used item back.
// Events that one action marks together stay side by side, the one the player performs first.
// clang-format off
constexpr std::string_view kWalkthrough[] = {
    // The town square: a carrot for the horse, and a ram for the logs at the mayor's door.
    "opn_entrypoint", "get_dove", "clk_entrypointfirst", "get_oilclosed", "get_carrot",
    "get_brokenram", "get_portraitpart1", "use_carrot", "get_metalrod", "clk_wagon",
    "get_corkscrew", "use_corkscrew", "get_oil", "use_metalrod", "use_oil", "get_ram", "use_ram",
    "clk_logjamdoor",

    // The mayor's hall: the portrait and the shoe shelf.
    "opn_mansion", "dlg_mansion_robert1", "get_ericmedalion", "get_clockarrow", "use_clockarrow",
    "get_portraitpart2", "use_portraitpart1", "use_portraitpart2", "win_portrait",
    "get_fullportrait", "use_fullportrait", "get_fruitman", "use_fruitman", "get_shoerivet",
    "get_shoelace", "use_shoerivet", "win_shoeshelf", "get_pliers",

    // Eric's medallion, his room and his letters.
    "use_pliers_clock", "get_spring", "use_pliers_toericplace", "get_ironbutton",
    "clk_ericmedalion1", "clk_ericmedalion1spring", "use_spring", "clk_ericmedalion2",
    "clk_ericmedalion3", "get_skullkey", "use_skullkey", "clk_scullkey", "opn_ericsecrets",
    "win_ericsecrets", "use_ironbutton", "clk_wagonbutton", "get_figure1", "use_shoelace",
    "get_ericbag", "use_monograme", "clk_ericbagletter", "get_ericbagletters", "get_figure2",
    "use_ericbagletters", "dlg_mansion_robert2", "get_statuesign", "clk_entrypointstatuesign",
    "use_statuesign",

    // Henrietta's house, and the key to the park from the owl clock.
    "opn_henriettahouse", "dlg_henriettahouse_henrietta1", "get_suitcase", "get_scalpel",
    "use_scalpel", "get_buckle", "use_buckle", "clk_suitcasenote", "get_umbrella",
    "get_screwdriver", "use_umbrella", "get_wedge", "use_screwdriver", "get_figure3", "use_figure",
    "win_clockmg", "get_silverkey", "use_silverkey", "clk_topark",

    // The park: glue for the parrot.
    "opn_park", "get_brokenparrot", "get_bowler", "get_parrotwing", "get_forkspoon", "use_wedge",
    "clk_hempwedge", "get_tile", "use_tile", "get_stalk", "use_stalk", "get_scapula", "use_scapula",
    "get_pharmacykey", "use_forkspoon", "get_flour", "get_wheel", "get_gluerecipe", "use_wheel",
    "opn_inpantry", "win_inpantry", "use_pharmacykey", "win_medecinemg", "get_ingredient",
    "use_rake", "use_bowler", "get_bowlerwithwoter", "use_gluerecipe", "use_flour",
    "use_ingredient", "use_bowlerwithwoter", "clk_veranda", "clk_verandaglue", "get_glue",
    "use_glue", "use_parrotwing", "get_parrot", "use_parrot", "dlg_henriettahouse_henrietta2",
    "get_workerfigure", "use_workerfigure", "get_crowbar", "use_crowbar_toruins1",
    "use_crowbar_toruins2", "use_crowbar_toruins3",

    // The ruined music school.
    "opn_ruins", "clk_ruinsfirst", "get_net", "use_net", "get_spatula", "use_spatula", "get_note",
    "use_note", "win_royale1", "get_holder", "use_holder", "get_mitten", "use_mitten",
    "get_candlestick", "get_key1", "use_key1", "use_candlestick", "opn_fireplaceho",
    "win_fireplaceho", "use_code", "win_code",

    // The watermill, and the bundle in Ada's piano.
    "opn_watermill", "clk_watermillfirst", "get_chisel", "get_key2", "use_key2", "win_music",
    "get_collapsedpaper", "clk_collapsedpaper1", "clk_collapsedpaper2", "clk_collapsedpaper3",
    "clk_collapsedpaper4", "get_statuesplane", "get_millwings", "get_bluntknife",
    "use_statuesplane", "get_dovewing", "use_millwings", "win_millentrance",

    // Inside the mill: the star door opens and Olivia is turned to stone.
    "opn_inmill", "use_dovewing", "get_goldenshard1", "use_goldenshard1", "use_bluntknife",
    "get_knife", "use_knife", "get_mechmart", "use_mechmart", "get_oliviastatuete",
    "use_oliviastatuete", "get_oliviascetch", "get_goldenshard2", "use_goldenshard2",
    "win_secretdoor", "dlg_inmill_tristan1", "clk_outro1", "dlg_inmill_tristan2", "get_package",
    "use_oliviascetch", "clk_openpackage", "clk_openpackage2", "get_keyhalf1", "get_forestmap",
    "use_forestmap", "win_toworkshop",

    // The workshop yard: the footbridge and the two halves of the key.
    "opn_atworkshop", "clk_atworkshopfirst", "get_boathook", "use_boathook", "get_axe", "use_axe",
    "get_planks", "use_planks", "clk_planks", "get_bag", "clk_openbag", "get_camomile", "get_seeds",
    "get_clasppin", "use_keyhalf1", "use_camomile", "use_seeds", "get_keyhalf2", "use_keyhalf2",
    "win_workshopenter",

    // Tristan's workshop: the second sketch.
    "opn_tristanworkshop", "get_tristancloset", "get_tristancase", "use_clasppin",
    "get_springpruner", "get_leatherglove", "clk_cabinetopen", "use_chisel", "get_locomotive",
    "use_locomotive", "get_knightfigurine", "use_leatherglove", "get_closedbottle",
    "use_tristancloset_closedbottle", "use_corkscrew_closedbottle", "get_bottleofacid",
    "use_knightfigurine", "get_woodenhandle", "use_woodenhandle", "get_oliviascetch2", "get_rose",

    // Olivia is mended, and three flowers open the garden door.
    "dlg_inmill_olivia1", "get_chain", "use_oliviascetch2", "opn_statuerepair", "win_statuerepair",
    "dlg_inmill_oliviastatue", "get_oliviastatue", "use_chain", "get_tulip", "use_rose",
    "use_tulip", "win_tofrontgarden",

    // The museum garden: the fire.
    "opn_frontgarden", "clk_frontgardenfirst", "clk_gardenlocker", "use_leatherglove_gardenlocker",
    "get_crossscrewdriver", "use_bottleofacid", "get_gardengnome", "use_gardengnome",
    "get_patternpart2", "use_crossscrewdriver", "get_framepiece", "use_framepiece",
    "get_patternpart1", "use_patternpart1", "use_patternpart2", "win_basrelief", "get_arrow",
    "use_arrow", "get_emeraldclasp", "use_emeraldclasp", "get_cabinethandle", "get_wire",
    "use_cabinethandle", "get_emptycan", "get_brokenpruner", "use_emptycan",

    // The museum: the stone mastiff, and a pruner for the covered window.
    "opn_atmuseum", "use_oliviastatue_atmuseum", "win_transform", "clk_after_good_dog",
    "get_tristanbox", "opn_grandhall", "get_forceps", "use_forceps_dinoskeleton", "get_emberclasp",
    "use_emberclasp", "get_loupe", "get_file", "use_file", "get_eaglefigurine", "use_eaglefigurine",
    "get_guardkey", "use_guardkey", "clk_guardkey", "get_prunerpart", "get_angelfigurine1",
    "use_prunerpart", "use_springpruner", "get_pruner", "use_pruner_flowerbed", "get_disk1",
    "use_pruner_canvas", "dlg_grandhall_oliviastatue2",

    // Handbells to lure Eric away, and the dial door.
    "use_pruner_awning", "opn_oldfireplace", "win_oldfireplace", "use_glasscutter", "get_disk2",
    "get_brokenbells", "use_disk1", "use_disk2", "win_fountain", "get_localring", "use_localring",
    "get_bone", "use_bone", "get_angelfigurine2", "use_angelfigurine1", "use_angelfigurine2",
    "get_brooch", "use_brooch", "get_bells", "get_rubyclasp", "use_rubyclasp", "clk_paper_remove",
    "get_cypher", "get_oliviavignette", "use_cypher", "use_loupe", "win_tosmallhall", "use_bells",
    "use_oliviastatue_brokenbells", "get_oliviastatuewithbells", "use_oliviastatuewithbells",

    // The small hall: Tristan is found and lost again.
    "opn_smallhall", "clk_smallhallfirst", "dlg_smallhall_tristan3", "get_monogramt", "get_blade",
    "use_forceps_stainedglass", "get_beak", "use_beak", "get_shopwindowclasp",
    "get_stainedglasspiece1", "use_shopwindowclasp", "get_tristanvignette", "use_monogramt",
    "use_tristanvignette", "use_oliviavignette", "get_owleye", "get_stainedglasspiece2",
    "use_owleye", "get_beetle", "use_beetle", "win_insects", "get_stainedglasspiece3", "clk_menace",
    "use_stainedglasspiece", "opn_stainedglassho", "win_stainedglassho", "clk_outro2", "get_handy",
    "use_wire", "get_birdbody", "use_wingsamulet", "use_birdbody", "win_aftermuseum",
    "clk_imitation1", "clk_aftermuseum_first",

    // The statue park: Maya is trapped.
    "opn_statuepark", "clk_statueparkfirst", "dlg_statuepark_maya1", "get_promt",
    "use_forceps_togarden", "get_dogfigurine", "get_nuts", "use_dogfigurine", "get_goldcoin1",
    "get_wrench", "use_nuts", "get_goldcoin2", "use_blade_squirrel", "get_brokenslingshot",
    "use_goldcoin1", "use_goldcoin2", "win_togarden",

    // The cliff garden: Maya is freed, and three masks open the estate.
    "opn_garden", "clk_firsttobreakage", "get_gordonvignette", "use_forceps_garden", "get_branches",
    "opn_leavesho", "win_leavesho", "get_belt", "use_belt", "get_panicle", "use_panicle",
    "get_magnet", "get_scrap", "use_scrap", "dlg_statuepark_maya2", "get_masks3",
    "use_wrench_plate", "get_cockerel", "use_cockerel", "use_wrench_alcove", "get_fungus",
    "use_fungus", "get_masks2", "use_masks", "win_goal",

    // Gordon's estate: the key in the mailbox.
    "opn_estate", "get_brokenshacksaw", "get_wallet", "get_shacksawpart", "use_shacksawpart",
    "get_shacksaw", "use_gordonvignette", "use_magnet", "get_envelope1", "use_envelope1",
    "use_shacksaw", "get_chain2", "use_chain2", "get_winder", "use_winder", "get_elastic",
    "use_elastic", "get_slingshot", "use_slingshot", "win_alcove", "get_envelope2", "use_envelope2",
    "clk_moveenvelopes", "get_hunterkey", "use_hunterkey", "win_hunterpuzzle",
    "clk_hunterpuzzleanim",

    // The lodge and the trophy room: the safe.
    "opn_hunterhome", "get_brokencrossbow", "use_blade_toroom", "get_deer1", "use_deer1",
    "use_promt", "get_candle1", "use_candle1", "opn_tradingroom", "clk_firsttradingroom",
    "dlg_tradingroom_oliviastatue3", "get_gordonnotes", "get_pegasuspart", "use_pegasuspart",
    "get_deer2", "use_deer2", "win_safe", "opn_gordonho", "win_gordonho", "clk_opensac",
    "clk_opensac1", "get_crossbowpart1", "get_twig",

    // The chest, the wallet and what became of Gordon.
    "use_twig_chest", "get_commodehandle", "get_cord", "use_twig_pig", "get_coin1", "use_coin1",
    "get_unicornfigurine", "use_unicornfigurine", "get_roller", "use_commodehandle",
    "get_monogramh", "use_monogramh", "clk_walletreadnote", "clk_flashback1", "get_diamond",
    "use_roller", "win_chest", "get_vinegar", "get_twoguns", "use_twoguns", "use_diamond",
    "win_gordonnotes", "get_pigfang", "use_pigfang", "get_crossbowpart2",

    // A hook to cross the chasm.
    "use_vinegar", "get_nippers", "get_amuletinfinity", "use_amuletinfinity", "get_bronzekey",
    "get_lettery", "use_lettery", "opn_bearho", "win_bearho", "use_crook", "get_crookwithcord",
    "use_nippers", "get_netting", "use_crookwithcord", "win_balance",

    // The Breakage: Olivia is freed, Eric is netted and the rope is cut.
    "opn_breakage", "clk_firstbreakage", "dlg_breakage_eric1", "get_woodladder",
    "get_crossbowpart3", "use_woodladder", "use_bronzekey", "get_amuletdrop",
    "dlg_tradingroom_oliviastatue4", "use_amuletdrop", "get_bowstring", "use_crossbowpart",
    "use_bowstring", "use_netting", "get_crossbow", "use_crossbow", "use_oliviastatue_breakage",
    "win_battle", "clk_afterbatle", "use_blade_tristanzz", "dlg_breakage_gordon", "clk_outro3",
};
// clang-format on

}  // namespace

std::vector<std::string> MainChapterEvents() {
  return {std::begin(kWalkthrough), std::end(kWalkthrough)};
}

}  // namespace ashenveil
