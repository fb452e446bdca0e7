/*
 * Fills the main chapter's inventory when the base class asks for its description. It first
 * registers what is not tied to an opening item: the sets of parts go to the chapter's item hub,
 * the near misses to the session's item use. Then it passes each opening item, looked up by its
 * bare name, to the function that lists its steps. The popup and the half-size videos are set up
 * last, once those items are described.
 */
#include "game/levels/level/inventory/level_inv.h"

#include "game/frames/chapter.h"
#include "game/levels/level/inventory/early_items.h"
#include "game/levels/level/inventory/late_items.h"
#include "game/rules/item_use.h"
#include "game/rules/port.h"
#include "game/shell/level.h"

namespace ashenveil {
namespace {

void AddMultiPartItems(ItemHub& items) {
  // The parts are names of events, not of items, so a set can grow by something other than a
  // pick-up.
  items.AddMultiPart({.item = "inv_figure",
                      .parts = {"get_figure1", "get_figure2", "get_figure3"},
                      .counter = "anm_figure",
                      .shows_parts = true});
  items.AddMultiPart(
      {.item = "inv_stainedglasspiece",
       .parts = {"get_stainedglasspiece1", "get_stainedglasspiece2", "get_stainedglasspiece3"},
       .counter = "anm_stainedglasspiece",
       .shows_parts = true});
  // The first mask comes from winning a scene, so "win_leavesho" stands here beside two "get_"
  // events.
  items.AddMultiPart({.item = "inv_masks",
                      .parts = {"win_leavesho", "get_masks2", "get_masks3"},
                      .counter = "anm_masks",
                      .shows_parts = true});
  items.AddMultiPart({.item = "inv_crossbowpart",
                      .parts = {"get_crossbowpart1", "get_crossbowpart2", "get_crossbowpart3"},
                      .counter = "anm_crossbowpart",
                      .shows_parts = true});
}

void AddNearMisses(ItemUse& item_use) {
  // Keyed by the item held, then by the zone it is tried on. This assigns the whole table and
  // drops what it held before, so a further near miss for this chapter belongs in the same list.
  item_use.use_add = {
      {"inv_scalpel", {{"gfx_topark_screwdriver_zone", "scalpel_wrong"}}},
      {"inv_tristancloset",
       {{"gfx_gardenlocker_leatherglove_gardenlocker_zone", "tristancloset_wrong"}}},
      {"inv_forceps", {{"gfx_dinoskeleton_bone_zone", "forceps_wrong"}}},
  };
}

}  // namespace

void LevelInv::Describe() {
  AddMultiPartItems(Chapter::Of(session).items);
  AddNearMisses(session.item_use);

  DescribeBrokenRam(Item("brokenram"));
  DescribeEricMedalion(Item("ericmedalion"));
  DescribeEricBag(Item("ericbag"));
  DescribeSuitcase(Item("suitcase"));
  DescribeBrokenParrot(Item("brokenparrot"));
  DescribeCollapsedPaper(Item("collapsedpaper"));
  DescribeDove(Item("dove"));
  DescribeOilClosed(Item("oilclosed"));
  DescribePackage(Item("package"));
  DescribeBag(Item("bag"));
  DescribeClosedBottle(Item("closedbottle"));
  DescribeTristanCase(Item("tristancase"));
  DescribeBrokenPruner(Item("brokenpruner"));
  DescribeBrokenBells(Item("brokenbells"));
  DescribeTristanBox(Item("tristanbox"));
  DescribeHandy(Item("handy"));
  DescribeBranches(Item("branches"));
  DescribeBrokenSlingshot(Item("brokenslingshot"));
  DescribeSac(Item("sac"));
  DescribeWallet(Item("wallet"));
  DescribeGordonNotes(Item("gordonnotes"));
  DescribeCord(Item("cord"));
  DescribeBrokenCrossbow(Item("brokencrossbow"));
  DescribeBrokenShacksaw(Item("brokenshacksaw"));

  // For this chapter the holder is "level_inv_hub", from kRecord in main_chapter_table.cpp.
  session.port.InventoryPopupInit(session.level.chapter().item_holder);
  session.port.VideoResizeInRoom(name());
}

}  // namespace ashenveil
