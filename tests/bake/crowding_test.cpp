#include "tools/bake/scene/crowding.h"

#include <fmt/format.h>

#include "tests/bake/scene_project.h"

namespace ashenveil::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Crowd : public SceneProject {
 protected:
  void WriteScene(const std::string& name, const std::string& yaml) {
    Write(fmt::format("game/levels/level/ho_{0}/{0}.yaml", name), yaml);
  }

  Crowding Measured() {
    Problems problems;
    Bakery bakery(settings(), problems);
    Crowding crowding = MeasureScenes(bakery, 2, problems);
    EXPECT_THAT(problems.errors(), IsEmpty());
    return crowding;
  }

  const ListedThing& Thing(const Crowding& crowding, const std::string& scene,
                           const std::string& name) {
    return Named(crowding.Find(scene)->listed, name);
  }
};

// Two red discs to find on a dark wall: the first among three props of the backdrop and under a
// curtain's fold, the second alone on the wall.
constexpr char kNook[] = R"(
ho_nook:
  backdrop:
    - room: {}
    - shape: {circle: [280, 300, 40], material: brass}
    - shape: {circle: [360, 300, 40], material: slate}
    - shape: {box: [300, 330, 40, 60], material: oak}
    - shape: {box: [0, 250, 1024, 150], material: oak, opacity: 0.6}
  objects:
    spr_nook_aaa: {at: [320, 320], art: [shape: {circle: [0, 0, 36], material: red}]}
    spr_nook_fold: {art: [shape: {box: [330, 280, 40, 80], material: velvet}]}
    spr_nook_bbb: {at: [800, 420], art: [shape: {circle: [0, 0, 36], material: red}]}
    spr_nook_shine: {additive: true, art: [shape: {box: [770, 400, 60, 40], material: gold}]}
    spr_nook_bbb_sh: {color: '#000000', art: [shape: {box: [770, 400, 60, 40], material: gold}]}
)";

TEST_F(Crowd, CountsThingsOverAListedOneAndWhatIsDrawnOverIt) {
  WriteScene("nook", kNook);
  const Crowding crowding = Measured();
  const ListedThing& crowded = Thing(crowding, "ho_nook", "spr_nook_aaa");
  // The two discs and the block in the backdrop and the fold over it; the wall-wide board is
  // scenery, however much of it lies behind.
  EXPECT_EQ(crowded.neighbours, 4);
  EXPECT_GT(crowded.covered, 0.15);
  EXPECT_LT(crowded.covered, 0.5);
  // Neither a glow nor a shadow hides anything.
  const ListedThing& alone = Thing(crowding, "ho_nook", "spr_nook_bbb");
  EXPECT_EQ(alone.neighbours, 0);
  EXPECT_EQ(alone.covered, 0);
  // Half of them crowded is not most.
  EXPECT_FALSE(crowding.Passes("ho_nook"));
  EXPECT_THAT(Report(crowding), testing::HasSubstr("HIDES TOO LITTLE"));
}

TEST_F(Crowd, AThingBuriedFromTheStartIsUnfairButOneUnderACoverIsNot) {
  static constexpr char kBox[] = R"(
ho_{0}:
  backdrop: [room: {{}}, shape: {{circle: [480, 300, 30], material: slate}}, shape: {{circle: [540, 300, 30], material: brass}}]
  objects:
    spr_{0}_aaa: {{at: [510, 300], input: {1}, art: [shape: {{circle: [0, 0, 30], material: red}}]}}
    spr_{0}_bbb: {{at: [510, 340], art: [shape: {{circle: [0, 0, 30], material: red}}]}}
    spr_{0}_lid: {{art: [shape: {{box: [470, 260, 80, 80], material: oak}}]}}
)";
  WriteScene("open", fmt::format(kBox, "open", "true"));
  WriteScene("shut", fmt::format(kBox, "shut", "false"));
  const Crowding crowding = Measured();
  EXPECT_TRUE(Thing(crowding, "ho_open", "spr_open_aaa").Buried());
  EXPECT_EQ(crowding.Find("ho_open")->Buried(), 1);
  EXPECT_FALSE(crowding.Passes("ho_open"));
  // Under its lid until clicked, and the other half out below it: both crowded, one partly
  // covered.
  const SceneCrowding& shut = *crowding.Find("ho_shut");
  EXPECT_EQ(shut.Buried(), 0);
  EXPECT_EQ(shut.Crowded(), 2);
  EXPECT_EQ(shut.Covered(), 1);
  EXPECT_TRUE(crowding.Passes("ho_shut"));
}

TEST_F(Crowd, APropInMoreThanTwoScenesFailsThemAllUnlessOnlyListedThingsAreMadeOfIt) {
  static constexpr char kShelf[] = R"(
ho_{0}:
  backdrop: [room: {{}}, {1}, shape: {{circle: [350, 300, 30], material: slate}}]
  objects:
    spr_{0}_aaa: {{at: [325, 300], art: [item: {{name: {2}, size: 60}}]}}
    spr_{0}_lid: {{art: [shape: {{box: [300, 260, 30, 30], material: oak}}]}}
)";
  constexpr char kCoin[] = "item: {name: coin, at: [300, 300], size: 60}";
  constexpr char kDisc[] = "shape: {circle: [300, 300, 30], material: brass}";
  WriteScene("one", fmt::format(kShelf, "one", kCoin, "chest"));
  WriteScene("two", fmt::format(kShelf, "two", kCoin, "chest"));
  WriteScene("three", fmt::format(kShelf, "three", kDisc, "chest"));
  Crowding crowding = Measured();
  EXPECT_THAT(crowding.shared, ElementsAre(AllOf(Field(&SharedProp::prop, "chest"),
                                                 Field(&SharedProp::only_listed, true))));
  for (const char* scene : {"ho_one", "ho_two", "ho_three"}) {
    EXPECT_TRUE(crowding.Passes(scene)) << scene;
  }

  WriteScene("three", fmt::format(kShelf, "three", kCoin, "coin"));
  crowding = Measured();
  EXPECT_THAT(crowding.shared, ElementsAre(AllOf(Field(&SharedProp::prop, "coin"),
                                                 Field(&SharedProp::only_listed, false))));
  EXPECT_THAT(crowding.shared.front().scenes, ElementsAre("ho_one", "ho_three", "ho_two"));
  for (const char* scene : {"ho_one", "ho_two", "ho_three"}) {
    EXPECT_FALSE(crowding.Passes(scene)) << scene;
  }
}

TEST_F(Crowd, LooseThingsOfEveryKindOfPlaceRestOnContactShadowsButNotWhatHangs) {
  static constexpr char kShelf[] = R"(
  backdrop:
    - room: {}
    - item: {name: coin, at: [300, 500], size: 60}
    - use: {name: nail_and_string, at: [400, 420]}
    - item: {name: coin, at: [400, 440], size: 60}
    - item: {name: coin, at: [500, 500], size: 60, contact: false}
    - use: {name: sack, at: [600, 500]}
    - jars: {box: [100, 500, 120, 60]}
    - item: {name: coin, at: [700, 500], size: 60, shadow: true}
    - item: {name: coin, at: [800, 200], size: 60}
  objects:
    spr_$_aaa: {art: [item: {name: coin, size: 60}, fill: {circle: [0, 0, 9]}]}
    spr_$_lid: {art: [item: {name: coin, size: 60}]}
)";
  const auto place = [&](const std::string& name) {
    std::string yaml = kShelf;
    for (size_t at; (at = yaml.find('$')) != std::string::npos;)
      yaml.replace(at, 1, name.substr(name.find('_') + 1));
    return name + ":" + yaml;
  };
  WriteScene("nook", place("ho_nook"));
  Write("game/levels/level/rm_yard/yard.yaml",
        place("rm_yard") + place("zz_gate") + place("inv_complex_box") + place("mg_lock"));
  Problems problems;
  Bakery bakery(settings(), problems);
  ASSERT_THAT(problems.errors(), IsEmpty());
  const auto keys = [&](const std::string& object, const char* key, size_t stroke) {
    const Source strokes = bakery.stage.Find(object)->where[key];
    return strokes.Items().at(stroke).Entries().front().second;
  };
  const auto contact = [&](const std::string& object, const char* key, size_t stroke) {
    return keys(object, key, stroke)["contact"].Flag(false);
  };
  // A scene's own drop shadows were painted along with its contact ones; elsewhere a thing with a
  // drop shadow hangs, or lies on that; and what is high on a location's wall hangs there.
  const std::vector<bool> in_scene{false, true, false, false, false, true, true, true, true};
  for (size_t i = 0; i < in_scene.size(); ++i) {
    EXPECT_EQ(contact("ho_nook", "backdrop", i), in_scene[i]) << i;
    for (const char* other : {"zz_gate", "inv_complex_box"})
      EXPECT_EQ(contact(other, "backdrop", i), in_scene[i] && i != 7) << other << " " << i;
    EXPECT_EQ(contact("rm_yard", "backdrop", i), in_scene[i] && i < 7) << i;
    EXPECT_FALSE(contact("mg_lock", "backdrop", i)) << i;
  }
  // The jars keep the roll of the dice they were painted with before they had a shadow.
  EXPECT_TRUE(keys("rm_yard", "backdrop", 6)["seed"]);
  EXPECT_FALSE(keys("rm_yard", "backdrop", 6)["seed"]["contact"]);
  EXPECT_TRUE(contact("spr_nook_aaa", "art", 0));
  EXPECT_FALSE(contact("spr_nook_aaa", "art", 1));
  EXPECT_FALSE(contact("spr_nook_lid", "art", 0));
  EXPECT_FALSE(contact("spr_yard_aaa", "art", 0));
  // High on a room's wall a thing casts its shadow on the wall, away from the key light, which
  // without lights of the dusk's own is the upper left corner; not in the open air, nor elsewhere.
  const Vec on_wall = keys("rm_yard", "backdrop", 8)["shadow"].Point();
  EXPECT_GT(on_wall.x, 2);
  EXPECT_GT(on_wall.y, 0.5);
  EXPECT_TRUE(keys("rm_yard", "backdrop", 8)["seed"]);
  for (const char* other : {"ho_nook", "zz_gate", "mg_lock"})
    EXPECT_FALSE(keys(other, "backdrop", 8)["shadow"]) << other;
  Write("game/levels/level/rm_yard/yard.yaml",
        "rm_yard: {backdrop: [sky: {}, item: {name: coin, at: [800, 200], size: 60}]}");
  Problems outdoors;
  Bakery open_air(settings(), outdoors);
  ASSERT_THAT(outdoors.errors(), IsEmpty());
  const Source sky = open_air.stage.Find("rm_yard")->where["backdrop"];
  EXPECT_FALSE(sky.Items().at(1).Entries().front().second["shadow"]);
}

// A pick-up outside the scenes lies on its patch as a child of its own, which the bar leaves
// behind; one with its own drop shadow, or `contact: false`, has none.
TEST_F(Crowd, APickUpLiesOnAShadowOfItsOwnThatItDoesNotCarry) {
  Write("game/levels/level/rm_yard/yard.yaml", R"(
rm_yard:
  backdrop: [room: {}]
  objects:
    spr_yard_coin: {item: coin, at: [300, 500], size: 60, turn: 30}
    spr_yard_key: {item: coin, at: [400, 500], contact: false}
    spr_yard_ring: {item: coin, at: [500, 500], shadow: spr_yard_ring_sh}
)");
  WriteScene("nook", R"(
ho_nook:
  backdrop: [room: {}]
  objects:
    spr_nook_coin: {item: coin, at: [300, 500]}
)");
  Problems problems;
  Bakery bakery(settings(), problems);
  ASSERT_THAT(problems.errors(), IsEmpty());
  const auto* patch = bakery.stage.Find("spr_yard_coin_contact");
  ASSERT_NE(patch, nullptr);
  EXPECT_EQ(patch->object->parent, "spr_yard_coin");
  EXPECT_FALSE(patch->object->props.input);
  // Turned back against its parent, so that the patch lies below the coin on the screen.
  EXPECT_DOUBLE_EQ(patch->where["turn"].Number(), -30);
  for (const char* none : {"spr_yard_key_contact", "spr_yard_ring_contact", "spr_nook_coin_contact",
                           "gfx_yard_coin_contact"})
    EXPECT_EQ(bakery.stage.Find(none), nullptr) << none;
  EXPECT_NE(bakery.stage.Find("gfx_yard_coin"), nullptr);
}

// The game's own scenes, the garden's game of pairs under heaps of leaves among them: its mask
// shows from under the edge of a heap from the start.
TEST(GameScenes, HideTheirThingsInCrowdsAndShareFewProps) {
  Problems problems;
  Bakery bakery({.root = ".", .threads = 2, .sound = false}, problems);
  const Crowding crowding = MeasureScenes(bakery, 2, problems);
  ASSERT_THAT(problems.errors(), IsEmpty());
  ASSERT_GE(crowding.scenes.size(), 9u);
  for (const SceneCrowding& scene : crowding.scenes) {
    EXPECT_TRUE(crowding.Passes(scene.scene)) << scene.scene << "\n" << Report(crowding);
    EXPECT_GE(scene.things, 50) << scene.scene;
  }
}

}  // namespace
}  // namespace ashenveil::bake
