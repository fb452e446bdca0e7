#include "game/levels/levelext/inventory/levelext_inv.h"

#include "game/frames/chapter.h"
#include "game/levels/levelext/inventory/bonus_items.h"
#include "game/rules/item_use.h"
#include "game/rules/port.h"
#include "game/shell/level.h"

namespace ashenveil {

void LevelExtInv::Describe() {
  // Two pieces in the sick room, two at the mill and two in the workshop; the whole opens the
  // mill door.
  Chapter::Of(session).items.AddMultiPart(
      {.item = "inv_puzzleext",
       .parts = {"get_puzzleext1", "get_puzzleext2", "get_puzzleext3", "get_puzzleext4",
                 "get_puzzleext5", "get_puzzleext6"},
       .counter = "anm_puzzleext"});
  // The mitten is no use against the hammer in the workshop window: it wants a bare hand.
  session.item_use.use_add = {
      {"inv_mittenext", {{"gfx_windowext_hammerext_zone", "wrongmittenext"}}},
  };

  // The items that open, in the order of the story, each from its own folder below inventory/.
  DescribeValiseExt(Item("valiseext"));
  DescribeBooksExt(Item("booksext"));
  DescribeDullSawExt(Item("dullsawext"));
  DescribeBagExt(Item("bagext"));
  DescribePackageExt(Item("packageext"));
  DescribePiperExt(Item("piperext"));
  DescribeCanExt(Item("canext"));
  DescribeRecipeExt(Item("recipeext"));

  session.port.InventoryPopupInit(session.level.chapter().item_holder);
  session.port.VideoResizeInRoom(name());
}

}  // namespace ashenveil
