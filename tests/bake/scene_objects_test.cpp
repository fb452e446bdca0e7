/*
 * Checks what a bake makes of objects written in YAML: their input, parents and actions in the
 * decoded scene, the files and tables in the output folder, and the errors it reports. Tests about
 * reuse, leftovers and snapshots run several bakes in one temporary project, so there each bake
 * depends on what the one before left on disk.
 */
#include <utime.h>

#include "tests/bake/scene_project.h"
#include "tools/bake/paint/rgba.h"

namespace ashenveil::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using SceneObjects = SceneProject;

std::string Action(const ObjectData& object, Slot slot) {
  return object.actions[static_cast<size_t>(slot)];
}

// The sign takes input because a box two levels down does, and a click has to get through each
// parent to reach it. obj_yard_dead holds such a box as well, but its own input: false wins.
TEST_F(SceneObjects, SceneryIsInputlessUnlessAClickMustPassThroughIt) {
  BakeYard(R"(
rm_yard:
  objects:
    spr_yard_wall: {art: [fill: {box: [100, 200, 40, 20], color: red}]}
    txt_yard_sign: {raw: Inn, objects: {fx_yard_sign: {objects: {gfx_yard_sign: {box: [0, 0, 9, 9]}}}}}
    obj_yard_dead: {input: false, objects: {gfx_yard_dead: {box: [10, 20, 100, 40]}}}
)");
  EXPECT_FALSE(Object("spr_yard_wall").props.input);
  EXPECT_TRUE(Object("txt_yard_sign").props.input);
  EXPECT_FALSE(Object("obj_yard_dead").props.input);
  // The box [10, 20, 100, 40] puts the object at its centre, 10 + 50 and 20 + 20. The clickable
  // area is measured from there, so it starts at -50, -20.
  EXPECT_EQ(Object("gfx_yard_dead").props.pos, Vec(60, 40));
  EXPECT_EQ(Object("gfx_yard_dead").props.input_rect, (Rect{-50, -20, 100, 40}));
  EXPECT_LT((PictureOf("spr_yard_wall").bounds.Centre() - Vec(120, 210)).Length(), 1);
}

TEST_F(SceneObjects, GatesAndPickUpsGetWhatTheirNamesImply) {
  BakeYard(R"(
rm_yard:
  objects:
    grm_yard_road: {box: [0, 600, 200, 50], cursor: down, enabled: false}
    gho_yard_shed: {box: [0, 0, 80, 60]}
    spr_yard_coin: {item: coin, at: [5, 6], size: 40, enabled: false, shadow: spr_yard_coin_sh}
spr_yard_win: {item: coin}
)");
  EXPECT_EQ(Action(Object("grm_yard_road"), Slot::kEnter),
            R"(common_impl.Gate_MEnter("grm_yard_road", 6))");
  EXPECT_EQ(Object("grm_yard_road_focus").parent, "grm_yard_road");
  EXPECT_FALSE(Object("grm_yard_road_focus").props.input);
  EXPECT_EQ(Named(index_.effects, Object("gho_yard_shed").props.res).area,
            (Rect{-40, -30, 80, 60}));
  EXPECT_EQ(Object("gfx_yard_coin").props.pos, Vec(5, 6));
  EXPECT_FALSE(Object("gfx_yard_coin").props.input);
  EXPECT_FALSE(Object("spr_yard_coin_sh").props.visible);
  EXPECT_THROW(Object("gfx_yard_win"), std::out_of_range);
}

TEST_F(SceneObjects, EachFillsInRowsAndParentsComeFirst) {
  // The lists under each are read row by row: s gives 1, 2, 3 and sx gives 100, 140, 180, so the
  // third row is obj_3_180 at [5, 6]. $self becomes the quoted name of the row's own object.
  BakeYard(R"(
obj_$s_$sx:
  each: {s: 1..3, sx: 100 by 40, at: [[1, 2], [3, 4], [5, 6]]}
  parent: rm_yard
  at: $at
  on: {down: 'yard.Turn($self, $s)'}
rm_yard: {}
)");
  // rm_yard is written last but is the parent, so it must come before its children in the scene.
  EXPECT_EQ(scene_.objects.front().name, "rm_yard");
  EXPECT_EQ(Object("obj_3_180").props.pos, Vec(5, 6));
  EXPECT_EQ(Action(Object("obj_2_140"), Slot::kDown), R"(yard.Turn("obj_2_140", 2))");
}

TEST_F(SceneObjects, InventoryItemsComeFromTheCatalogueAndTakeLayersFromAnyFolder) {
  Write("game/levels/level/inv_complex_chest/chest.yaml",
        "inv_chest: {objects: {inv_chest_state_1: {item: coin}, inv_chest_back: {z: 2}}}");
  BakeYard("inventory: level_inv_hub");
  EXPECT_TRUE(Object("inv_coin").props.drag);
  EXPECT_THAT(Action(Object("inv_chest"), Slot::kDown), HasSubstr("ShowComplexItem"));
  EXPECT_THAT(Object("inv_chest_back").props.res, HasSubstr("inv_chest_back"));
  EXPECT_EQ(Object("inv_chest_back").props.pos_z, 2);
  for (const char* layer : {"inv_chest_back", "inv_chest_state_1", "spr_chest_plus"}) {
    EXPECT_EQ(Object(layer).parent, "inv_chest");
    EXPECT_FALSE(Object(layer).props.input) << layer << " would swallow the item's clicks";
  }
  // coin1 is marked part: true in the catalogue, so it becomes neither an inventory object nor a
  // pop-up text.
  EXPECT_THROW(Object("inv_coin1"), std::out_of_range);
  EXPECT_EQ(Output("strings.json"), R"({"pop_inv_chest":"Chest","pop_inv_coin":"Coin"})");
}

TEST_F(SceneObjects, OneRunReportsEveryMistakeAtItsLine) {
  const std::pair<std::string, std::string> mistakes[] = {
      {"spr_a: {alpah: 1}", "unknown key 'alpah'"},
      {"spr_b: {item: spoon}", "spoon"},
      {"spr_c: {picture: nowhere}", "no picture 'nowhere'"},
      {"spr_d: {picture: spr_d}", "stands for itself"},
      {"spr_e: {snapshot: spr_e}", "shows itself"},
      {"gfx_f: {on: {down: 'open('}}", "module.Operation"},
      {"fx_g: {effect: confetti}", "no effect 'confetti'"},
      {"anm_h: {clip: open}", "no clip 'open'"},
      {"anm_i: {clips: {open: [lid: {turn: 5}]}}", "no part 'lid'"},
      {"obj_j: {parent: obj_j}", "circle"},
      {"obj_shared: {}", "is also at"},
      {"obj_$n: {each: {n: 1..2, x: [1, 2, 3]}}", "expected 3 values"},
      {"spr_k: {item: coin, shadow: true}", "the name of its shadow"}};
  // One mistake per line, so a mistake's place in the table is also its line in the file. A source
  // that ran over two lines would shift the numbers checked below.
  std::string yaml;
  for (const auto& [line, what] : mistakes) yaml += line + "\n";
  WriteYard(yaml + "obj_twice: {}");
  Write("game/interface/bar/bar.yaml", "obj_shared: {}");
  Write("game/levels/menu/menu.yaml", "obj_twice: {}");  // another level may use the name again

  const std::vector<std::string> errors = TryBake();
  // The exact count also proves that obj_twice, repeated in another level, raises nothing.
  EXPECT_EQ(errors.size(), std::size(mistakes));
  int line = 0;
  for (const auto& [source, what] : mistakes) {
    const std::string place = "rm_yard/yard.yaml:" + std::to_string(++line) + ": ";
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr(place), HasSubstr(what))));
  }
  EXPECT_EQ(TryBake(), errors) << "a failed bake must not count as up to date";
}

TEST_F(SceneObjects, OnlyWhatChangedIsBakedAndOnlyItsOwnLeftoversGo) {
  const std::string kept = "spr_a: {item: coin}\nspr_b: {item: coin}\n";
  BakeYard(kept + "spr_c: {item: chest}");
  // Both paths are taken now because the last bake drops spr_c from index_.
  const std::string coin = OutputPath(PictureOf("spr_a").file);
  const std::string chest = OutputPath(PictureOf("spr_c").file);
  const auto painted = std::filesystem::last_write_time(coin);
  EXPECT_EQ(PictureOf("spr_a").file, PictureOf("spr_b").file);
  EXPECT_THAT(TryBake(), IsEmpty());
  EXPECT_FALSE(worked_);

  // A deleted output has to come back though no source changed. The later comparison with painted
  // shows that it returned with its old write time instead of being painted again.
  std::filesystem::remove(coin);
  EXPECT_THAT(TryBake(), IsEmpty());
  EXPECT_TRUE(std::filesystem::exists(coin));

  Write("out/notes.txt", "mine");
  BakeYard(kept);
  EXPECT_EQ(std::filesystem::last_write_time(coin), painted);
  EXPECT_FALSE(std::filesystem::exists(chest));
  EXPECT_EQ(Output("notes.txt"), "mine");
}

TEST_F(SceneObjects, TheCacheDropsWhatNoBakeHasUsedForAMonth) {
  const auto cached = [this](const std::string& object) {
    // A cached file has the same name as its output and sits in a folder named after the first two
    // characters.
    const std::string name = std::filesystem::path(PictureOf(object).file).filename();
    return root_ / ("cache/" + name.substr(0, 2) + "/" + name);
  };
  BakeYard("spr_a: {item: coin}\nspr_b: {item: chest}\nspr_c: {item: coin1}");
  const std::string used = cached("spr_a");
  const std::string forgotten = cached("spr_b");
  const std::string recent = cached("spr_c");
  // One second into 1970, for both access and change. Each file then tests one case: used is old
  // but needed again, recent is no longer needed but new, and forgotten is both old and unneeded.
  const utimbuf long_ago{1, 1};
  for (const std::string& file : {used, forgotten}) ASSERT_EQ(utime(file.c_str(), &long_ago), 0);

  BakeYard("spr_a: {item: coin}");
  EXPECT_TRUE(std::filesystem::exists(used));
  EXPECT_TRUE(std::filesystem::exists(recent));
  EXPECT_FALSE(std::filesystem::exists(forgotten));
}

TEST_F(SceneObjects, ASnapshotFollowsItsPlaceAndAHandPaintedPicture) {
  const auto bake_and_look = [this](const std::string& options) {
    BakeYard("pictures: {mini: {snapshot: zz_pit, size: [20, 20], " + options + R"(}}
zz_pit:
  size: [40, 40]
  backdrop: [fill: {box: [-30, -30, 60, 60], color: "#0000ff"}]
  objects: {spr_pit_coin: {item: coin, size: 30, visible: false}}
)");
    const Image image = LoadImage(OutputPath(PictureOf("mini").file), {});
    return image.pixels[image.width * (image.height / 2) + image.width / 2];
  };
  // Blue is the lowest byte of a pixel. A threshold replaces an exact match because the picture is
  // a JPEG, which can shift colours a little.
  const auto is_blue = [](uint32_t pixel) { return (pixel & 0xff) > 200; };
  EXPECT_TRUE(is_blue(bake_and_look("")));
  EXPECT_TRUE(PictureOf("mini").file.ends_with(".jpg"));
  EXPECT_FALSE(is_blue(bake_and_look("show: [spr_pit_coin]")));
  // The options after this are those of the first bake, so only this green picture can change the
  // result. The bake must therefore notice that the file has appeared.
  SaveImage({1, 1, {0xff00ff00}}, root_ / "game/levels/level/rm_yard/zz_pit.png");
  EXPECT_FALSE(is_blue(bake_and_look("")));
}

TEST_F(SceneObjects, ThingsAndPartsTakeTheLightOfTheirPlaceButNotWhatGlowsNorAMiniGameOrAMenu) {
  Write("game/levels/menu/rm_den/den.yaml", R"(
rm_den:
  backdrop: [fill: {box: [-171, 0, 1366, 768], color: grey}, dusk: {}]
  objects: {spr_den_button: {at: [1000, 600], art: [fill: {box: [-20, -20, 40, 40], color: grey}]}}
)");
  // Through its holder spr_yard_far ends up at 600 + 400, 0 + 600 = (1000, 600), and so does the
  // door's leaf. The glow, the mini-game's piece and the den's button stand at (1000, 600)
  // themselves. With the same grey square at the same spot, a difference in colour comes from how
  // each kind is lit.
  BakeYard(R"(
rm_yard:
  backdrop: &lit [fill: {box: [-171, 0, 1366, 768], color: grey}, light: {at: [100, 300]}, dusk: {}]
  objects:
    spr_yard_by_lamp: {at: [100, 300], art: &square [fill: {box: [-20, -20, 40, 40], color: grey}]}
    spr_yard_holder: {at: [600, 0], objects: {spr_yard_far: {at: [400, 600], art: *square}}}
    spr_yard_glow: {at: [1000, 600], additive: true, art: *square}
    anm_yard_door: {at: [600, 0], parts: {leaf: {at: [400, 600], art: *square}}, clips: {}}
mg_yard:
  backdrop: *lit
  objects: {spr_yard_piece: {at: [1000, 600], art: *square}}
)");
  const auto middle = [this](const std::string& name) {
    const Image image = LoadImage(OutputPath(PictureOf(name).file), {});
    return Unpack(image.pixels[image.width * (image.height / 2) + image.width / 2]);
  };
  const Rgba plain = middle("spr_yard_piece");
  EXPECT_EQ(Pack(middle("spr_yard_glow")), Pack(plain));
  // PictureOf looks only under the yard's path, so the menu's button is found by its full path.
  const auto button = std::ranges::find(index_.pictures, "assets/levels/menu/rm_den/spr_den_button",
                                        &Picture::path);
  ASSERT_NE(button, index_.pictures.end());
  const Image den = LoadImage(OutputPath(button->file), {});
  EXPECT_EQ(den.pixels[den.width * (den.height / 2) + den.width / 2], Pack(plain));
  const Rgba far = middle("spr_yard_far");
  const Rgba by_lamp = middle("spr_yard_by_lamp");
  EXPECT_LT(far.Brightness(), plain.Brightness() - 0.05);
  EXPECT_EQ(Pack(middle("anm_yard_door.leaf")), Pack(far));  // a clip's part, where it rests
  // The square is grey, with red equal to blue, so the wider gap between them near the lamp shows
  // its warm tint.
  EXPECT_GT(by_lamp.r - by_lamp.b, far.r - far.b + 0.1);
}

TEST_F(SceneObjects, TablesKeepTheirTypesAndTheGuideItsOrder) {
  Write("game/config.yaml", "bar: {size: 6, open: true, version: '1.0', name: oak}");
  Write("game/strings.yaml", "one: First\ntwo: Second");
  Write("game/levels/levelext/strings.yaml", "one: First\nbonus: More");
  Write("game/a/guide.yaml", "{order: 20, chapter: two, pages: [text: C]}");
  Write("game/b/guide.yaml", "{order: 10, chapter: one, pages: [text: A, text: B]}");
  BakeYard("");
  // Both sides are parsed, so spacing does not matter, but 6 and true must not turn into text, nor
  // '1.0' into a number.
  EXPECT_EQ(Value::Parse(Output("config.json")),
            Value::Parse(R"({"bar": {"size": 6, "open": true, "version": "1.0", "name": "oak"}})"));
  // one has the same text in both tables, so only bonus is left for this one.
  EXPECT_EQ(Output("strings_ce.json"), R"({"bonus":"More"})");
  const Value chapters = Value::Parse(Output("guide.json")).value()["chapters"];
  // Chapters go by order, not by folder: b with 10 comes before a with 20. The chapter key two is
  // looked up in the strings and gives the title Second.
  EXPECT_EQ(chapters.At(0)["pages"].At(1)["text"].AsString(), "B");
  EXPECT_EQ(chapters.At(1)["title"].AsString(), "Second");

  Write("game/a/strings.yaml", "one: Another");
  EXPECT_THAT(TryBake(), ElementsAre(HasSubstr("'one' has another text")));

  // A line written in between a block's key and its lines leaves the block empty.
  Write("game/a/strings.yaml", "rules: >-\nlook: Short.\n  The long rules.");
  // The write above replaced the clashing file, so the earlier error is gone and this is the only
  // one.
  EXPECT_THAT(TryBake(), ElementsAre(HasSubstr("'rules' has an empty text")));
}

TEST_F(SceneObjects, TheCheckFindsMissingTextsPicturesAndSounds) {
  WriteYard("txt_a: {text: str_lost}\nspr_b: {picture: assets/lost}");
  Write("game/sounds.yaml", "aud_here: click");
  Write("game/yard.cpp", R"(Play("aud_here", "aud_lost", "aud_hi_voc", "aud_get_" + item);)");
  // A missing reference counts as a gap, not an error. Neither aud_hi_voc nor aud_get_, whose name
  // is completed at run time, may be reported.
  Problems problems;
  CheckAssets(settings(), problems);
  EXPECT_THAT(problems.errors(), IsEmpty());
  EXPECT_THAT(problems.gaps(), UnorderedElementsAre(HasSubstr("str_lost"), HasSubstr("assets/lost"),
                                                    HasSubstr("aud_lost")));
}

// Runs on the default settings instead of a temporary project, and adds one failure per finding so
// that a single run lists them all.
TEST(AssetCheck, TheGameNamesNothingThatIsMissing) {
  Problems problems;
  CheckAssets({.threads = 4}, problems);
  for (const std::string& error : problems.errors()) ADD_FAILURE() << error;
  for (const std::string& gap : problems.gaps()) ADD_FAILURE() << gap;
}

}  // namespace
}  // namespace ashenveil::bake
