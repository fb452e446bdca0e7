#include "tools/bake/paint/painter.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <fstream>
#include <future>
#include <ranges>
#include <sstream>

#include "tests/engine/temporary_folder.h"
#include "tools/bake/paint/brushes/brushes.h"
#include "tools/bake/paint/effects.h"
#include "tools/bake/paint/lighting.h"

namespace ashenveil::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Source Art(const std::string& yaml) { return Source::Parse(yaml, "art.yaml"); }

Rgba ColorAt(const Image& image, Vec at) {
  const int x = static_cast<int>((at.x - image.bounds.x) / image.bounds.w * image.width);
  const int y = static_cast<int>((at.y - image.bounds.y) / image.bounds.h * image.height);
  return Unpack(image.pixels.at(y * image.width + x));
}

void ExpectNear(Rect actual, Rect expected, double slack) {
  EXPECT_NEAR(actual.x, expected.x, slack);
  EXPECT_NEAR(actual.y, expected.y, slack);
  EXPECT_NEAR(Right(actual), Right(expected), slack);
  EXPECT_NEAR(Bottom(actual), Bottom(expected), slack);
}

class PainterTest : public testing::Test {
 protected:
  // How deep each of Tristan's parts is painted, posed by these keys.
  std::map<std::string, double> TristansDepths(const std::string& keys) {
    std::map<std::string, double> z;
    for (const FigurePart& part : painter.Figure(Art("{who: tristan, " + keys + "}")))
      z[part.name] = part.z;
    return z;
  }

  Painter painter{"."};
};

TEST_F(PainterTest, TrimsAPictureToWhereItsStrokesArePlaced) {
  const std::pair<const char*, Rect> cases[] = {
      {"fill: {box: [10, 20, 100, 40]}", {10, 20, 100, 40}},
      {"fill: {box: [10, 20, 100, 40], turn: 90}", {40, -10, 40, 100}},
      {"fill: {box: [0, 0, 100, 40], at: [5, 5], turn: 90}", {5, -95, 40, 100}},
      {"fill: {box: [0, 0, 100, 40], at: [0, 0], flip: true, opacity: 0.5}", {-100, 0, 100, 40}},
      {"fill: {d: 'M0 0a20 20 0 0 1 40 0z'}", {0, -20, 40, 20}},
      {"group: {clip: {box: [0, 0, 9, 9]}, art: [fill: {circle: [0, 0, 50]}]}", {0, 0, 9, 9}},
      {R"(svg: {box: [0, 0, 40, 40], text: '<svg viewBox="0 0 4 4"><path d="M1 1h2v3H1z"/></svg>'})",
       {10, 10, 20, 30}},
      {"repeat: {count: 3, step: [50, 0], art: [fill: {box: [0, 0, 9, 9]}]}", {0, 0, 109, 9}}};
  for (const auto& [yaml, bounds] : cases) {
    SCOPED_TRACE(yaml);
    ExpectNear(painter.Paint(Art(yaml)).bounds, bounds, 1.5);
  }
}

TEST_F(PainterTest, ReportsAMistakeAtItsLine) {
  painter.Define("loop", Art("\n- use: {name: loop}"));
  const std::pair<const char*, const char*> cases[] = {
      {"shap: {}", "unknown brush 'shap'"},
      {"shape: {box: [0, 0, 9, 9], colour: red}", "unknown key 'colour'"},
      {"shape: {material: wood}", "a region is missing"},
      {"shape: {box: [0, 0, 9, 9], material: cheese}", "unknown material 'cheese'"},
      {"fill: {box: [0, 0, 9, 9], color: '#12345'}", "'#12345' is not a colour"},
      {"fill: {d: 'M0 0 L5'}", "this is not an SVG path"},
      {"prop: {icon: no-such}", "unknown icon"},
      {"tree: {kind: palm}", "unknown kind 'palm'"},
      {"chain: {points: [0, 0, 9, 9], width: 0}", "'width' must be above 0"},
      {"figure: {who: nobody}", "unknown character"},
      {"figure: {who: eric, pose: dance}", "unknown pose 'dance'"},
      {"figure: {who: eric, view: sideways}", "unknown view 'sideways'"},
      {"figure: {who: eric, look: up}", "unknown view 'up'"},
      {"figure: {who: eric, hands: [open, talon]}", "unknown hand 'talon'"},
      {"figure: {who: eric, hands: [open]}", "expected a hand, or [left, right]"},
      {"figure: {who: eric, grasp: up}", "expected left, right or both"},
      {"figure: {who: eric, stone: both}", "expected left or right"},
      {"figure: {who: eric, arms: {middle: [1, 2]}}", "unknown key 'middle'"},
      {"portrait: {who: eric, mood: glum}", "unknown mood 'glum'"},
      {"use: {name: loop}", "this drawing uses itself"}};
  for (const auto& [yaml, message] : cases) {
    const Source art = Art(std::string("\n- ") + yaml);
    EXPECT_THAT([&] { painter.Paint(art); },
                ThrowsMessage<SourceError>(HasSubstr(std::string("art.yaml:2: ") + message)));
  }
}

TEST_F(PainterTest, ARecipeFollowsWhatTheDrawingUsesAndNothingElse) {
  const auto recipe = [](const char* inner, const char* unused) {
    Painter other(".");
    other.Define("outer", Art("- group: {art: [use: {name: inner}]}"));
    other.Define("inner", Art(inner));
    other.Define("unused", Art(unused));
    return other.Recipe(Art("- use: {name: outer}"));
  };
  EXPECT_EQ(recipe("- gear: {}", "- gear: {}"), recipe("- gear: {}", "- fern: {}"));
  EXPECT_NE(recipe("- gear: {}", "- gear: {}"), recipe("- fern: {}", "- gear: {}"));
  EXPECT_THROW(recipe("- item: {name: no_such}", "[]"), SourceError);
}

TEST_F(PainterTest, PaintsTheSameOnEveryThread) {
  const Source art = Art("[bush: {shadow: true}, prop: {icon: owl}, text: {text: Owl}]");
  const auto paint = [&] { return painter.Paint(art).pixels; };
  auto first = std::async(std::launch::async, paint);
  auto second = std::async(std::launch::async, paint);
  EXPECT_TRUE(first.get() == second.get());
}

TEST_F(PainterTest, DuskSparesWhatALampLights) {
  const auto paint = [&](const char* lamp) {
    return painter.Paint(
        Art(fmt::format("[fill: {{box: [0, 0, 400, 100], color: grey}}, {} dusk: {{vignette: 0}}]",
                        lamp)),
        Rect{0, 0, 400, 100});
  };
  const Image lit = paint("light: {at: [50, 50], radius: 60},");
  const Image unlit = paint("");
  EXPECT_TRUE(lit.Opaque());
  // The point lies beyond the light's own halo, so only the pool can brighten it.
  EXPECT_GT(ColorAt(lit, {105, 50}).r, ColorAt(unlit, {105, 50}).r * 1.1);
}

TEST_F(PainterTest, DuskFallsAwayFromTheStrongestOfItsLightsOrElseTheUpperLeft) {
  const std::pair<const char*, bool> cases[] = {
      {"", true},
      {"lights: [{at: [390, 50], radius: 8}, {at: [10, 50], radius: 4, strength: 0.5}]", false}};
  for (const auto& [lights, left_brighter] : cases) {
    SCOPED_TRACE(lights);
    const Image image = painter.Paint(
        Art(fmt::format("[fill: {{box: [0, 0, 400, 100], color: grey}}, dusk: {{vignette: 0, {}}}]",
                        lights)),
        Rect{0, 0, 400, 100});
    const double left = ColorAt(image, {100, 50}).Brightness();
    const double right = ColorAt(image, {300, 50}).Brightness();
    EXPECT_GT(left_brighter ? left - right : right - left, 0.03);
  }
}

TEST_F(PainterTest, AFlatDuskGoesDeeperIntoItsFarCornersButADeepOneDoesNot) {
  const Rect canvas{0, 0, 400, 200};
  const auto paint = [&](const char* color) {
    const std::string art =
        fmt::format("[fill: {{box: [0, 0, 400, 200], color: '{}'}}, dusk: {{vignette: 0}}]", color);
    return std::pair(painter.Paint(Art(art), canvas), painter.SurveyLight(Art(art), canvas));
  };
  // How much darker the far corner is than the middle, the key light being at the upper left.
  const auto fall = [](const Image& image, Vec far) {
    return ColorAt(image, far).Brightness() / ColorAt(image, {200, 100}).Brightness();
  };
  const auto [flat, flat_light] = paint("#d0d0d0");
  const auto [deep, deep_light] = paint("#141414");
  EXPECT_LT(fall(flat, {395, 10}), fall(deep, {395, 10}) - 0.05);
  EXPECT_GT(flat_light->timid, 0.5);
  EXPECT_EQ(deep_light->timid, 0);
}

TEST_F(PainterTest, AThingTakesTheLightOfWhereItLiesInItsRoom) {
  const Rect room{0, 0, 800, 400};
  static constexpr char kRoom[] =
      "[fill: {{box: [0, 0, 800, 400], color: grey}}, light: {{at: [100, 200], radius: 120}}, {}]";
  EXPECT_FALSE(painter.SurveyLight(Art(fmt::format(kRoom, "")), room));
  const std::optional<RoomLight> light =
      painter.SurveyLight(Art(fmt::format(kRoom, "dusk: {vignette: 0}")), room);
  ASSERT_TRUE(light);
  EXPECT_EQ(light->key, Vec(0, 0));  // without lights of its own, the upper left corner

  const Image alone = painter.Paint(Art("fill: {box: [-40, -40, 80, 80], color: grey}"));
  const auto lit_at = [&](Vec at, Vec scale = {1, 1}) {
    Image image = alone;
    LightThing(image, *light, Transform::Of(at, 0, scale), 0.7);
    return image;
  };
  const Rgba plain = ColorAt(alone, {0, 0});
  const Rgba by_lamp = ColorAt(lit_at({100, 200}), {0, 0});
  const Rgba in_dark = ColorAt(lit_at({700, 200}), {0, 0});
  // Darker and cooler away from the lamp, warmer and brighter beside it; but never lost.
  EXPECT_LT(in_dark.Brightness(), plain.Brightness() - 0.05);
  EXPECT_GT(in_dark.Brightness(), plain.Brightness() * 0.55);
  EXPECT_GT(in_dark.b / in_dark.r, plain.b / plain.r * 1.05);
  EXPECT_GT(by_lamp.Brightness(), plain.Brightness());
  EXPECT_GT(by_lamp.r / by_lamp.b, in_dark.r / in_dark.b * 1.2);

  // The edge that faces the key light, up and to the left in the room, is lit and the far one
  // deeper, whichever way the picture is turned.
  for (const Vec scale : {Vec{1, 1}, Vec{-1, 1}, Vec{1, -1}}) {
    SCOPED_TRACE(scale.x * 10 + scale.y);
    const Image image = lit_at({400, 200}, scale);
    const Vec near_key{-38 * scale.x, -38 * scale.y};
    EXPECT_GT(ColorAt(image, near_key).Brightness(), ColorAt(image, -near_key).Brightness() + 0.1);
  }
}

TEST_F(PainterTest, APropIsSolidButKeepsTheHoleOfAKey) {
  const Vec bow{0, 27};
  EXPECT_EQ(ColorAt(painter.Paint(Art("prop: {icon: key, material: gold}")), bow).a, 0);
  const Rgba set =
      ColorAt(painter.Paint(Art("prop: {icon: key, material: gold, accent: blue}")), bow);
  EXPECT_EQ(set.a, 1);
  EXPECT_GT(set.b, set.r);
}

TEST_F(PainterTest, AFiguresPartsJoinUpToTheWholeFigureInEveryView) {
  // The parts of a figure facing left are painted facing right: a clip mirrors them at its joint.
  const std::pair<const char*, bool> cases[] = {
      {"{who: maya, pose: wave}", false},
      {"{who: eric, pose: point, view: three_quarter_right, hands: [fist, point]}", false},
      {"{who: robert, pose: hips, view: profile_right, look: front, tilt: 8}", false},
      {"{who: gordon, pose: hold, view: three_quarter_left, holds: [lantern: {}]}", true},
      {"{who: henrietta, pose: clasp, view: profile_left, mood: surprise}", true},
      // Bent legs lower the body onto the ground, which moves every part with it.
      {"{who: eric, pose: lunge, view: three_quarter_left}", true},
      {"{who: witch, pose: stoop, view: three_quarter_right, hands: [claw, grip]}", false},
      {"{who: tristan, pose: hang, view: three_quarter_left, look: front}", true}};
  for (const auto& [yaml, mirrored] : cases) {
    SCOPED_TRACE(yaml);
    const Source keys = Art(yaml);
    std::map<std::string, Vec> joints{{"", {}}};
    Rect joined;
    for (const FigurePart& part : painter.Figure(keys)) {
      const Vec joint = joints[part.name] = joints.at(part.parent) + part.joint;
      joined = Union(joined, BoxPath(painter.Paint(part.art).bounds).Moved(joint).Bounds());
    }
    if (mirrored) joined = BoxPath(joined).Mirrored().Bounds();
    ExpectNear(joined, painter.Paint(keys.MakeMap({{"figure", keys}})).bounds, 2);
  }
}

TEST_F(PainterTest, AFigureTurnsWithItsView) {
  // Of the figure alone, without the shadow it throws on the floor.
  const auto bounds = [&](const std::string& keys) {
    return painter.Paint(Art("figure: {who: eric, ground: false, " + keys + "}")).bounds;
  };
  const Rect front = bounds("view: front");
  const Rect right = bounds("view: profile_right");
  const Rect left = bounds("view: profile_left");
  EXPECT_LT(right.w, front.w * 0.85) << "seen from the side, the shoulders and chest narrow";
  ExpectNear(left, BoxPath(right).Mirrored().Bounds(), 1);
  // A gesture goes the way the figure faces.
  EXPECT_GT(Right(bounds("view: profile_right, pose: point")), Right(right) + 60);
  EXPECT_LT(bounds("view: profile_left, pose: point").x, left.x - 60);
}

TEST_F(PainterTest, AFigureWithBentLegsStandsOnTheGroundAndLeansTheWayItFaces) {
  const auto bounds = [&](const std::string& keys) {
    return painter.Paint(Art("figure: {who: eric, view: profile_right, " + keys + "}")).bounds;
  };
  const auto joint = [&](const std::string& keys, const char* name) {
    for (const FigurePart& part :
         painter.Figure(Art("{who: eric, view: profile_right, " + keys + "}")))
      if (part.name == name) return part.joint;
    return Vec{};
  };
  // However the legs bend, the lower sole rests where the feet of straight legs would.
  const std::string straight = "legs: {left: [0, 0]}";
  for (const char* legs : {"pose: lunge", "pose: guard", "pose: draw",
                           "legs: {left: [40, 80], right: [-10, 60]}", "legs: {right: [30, 0]}"}) {
    SCOPED_TRACE(legs);
    EXPECT_NEAR(Bottom(bounds(legs)), Bottom(bounds(straight)), 3);
  }
  // The body sinks to put them there, unless the figure hangs clear of the ground by its hands.
  EXPECT_GT(joint("pose: lunge", "body").y, 15);
  EXPECT_LT(Bottom(bounds("pose: hang")), Bottom(bounds(straight)) - 8);
  // The stride is wider than the stance it bends from, and a lean carries the head forward.
  EXPECT_GT(bounds("pose: lunge").w, bounds("pose: stand").w + 60);
  EXPECT_GT(joint("lean: 25", "head").x, joint("lean: 0", "head").x + 40);
  EXPECT_LT(joint("lean: -25", "head").x, joint("lean: 0", "head").x - 40);
}

TEST_F(PainterTest, ASpeakerStandingIdleBendsOneArmUnlessItsHandsAreGiven) {
  // Each forearm is painted about its elbow: one that hangs is tall and narrow and reaches far
  // below it, one bent across to the hip or the waist lies more across than down, and one raised
  // in a gesture rises above it.
  const auto bounds = [&](const std::string& keys, const char* part) {
    for (const FigurePart& figure : painter.Figure(Art("{" + keys + "}")))
      if (figure.name == part) return painter.Paint(figure.art).bounds;
    return Rect{};
  };
  const auto slope = [&](const std::string& keys, const char* part) {
    const Rect box = bounds(keys, part);
    return box.h / std::max(box.w, 1e-9);
  };
  for (const std::string who : {"who: robert", "who: ada", "who: eric, view: three_quarter_left"}) {
    SCOPED_TRACE(who);
    const std::string speaker = who + ", height: 900";
    EXPECT_LT(slope(speaker, "hand_left"), 1.2);
    EXPECT_LT(Bottom(bounds(speaker, "hand_right")), 30) << "the other hand is raised";
    EXPECT_GT(Bottom(bounds(who + ", height: 300", "hand_right")), 90);
    // A hand that is to carry something hangs ready to give it.
    EXPECT_GT(slope(speaker + ", grasp: right", "hand_right"), 1.6);
    // Small in a place, where it walks and its clips turn its arms from rest, it lets them hang,
    // the forearm eased in a little towards the thigh.
    EXPECT_GT(slope(who + ", height: 300", "hand_left"), 1.6);
    // Told what to do, the hands keep to that.
    EXPECT_GT(slope(speaker + ", hands: open", "hand_left"), 1.6);
    EXPECT_GT(slope(speaker + ", arms: {left: [5, -12]}", "hand_left"), 2);
  }
}

TEST_F(PainterTest, GrownPeopleStandSixHeadsTallAndAChildFewer) {
  // How many of its head's heights, from the crown or the hat to the chin, the whole figure
  // stands at a speaker's size.
  const auto heads = [&](const std::string& who) {
    const std::string keys = fmt::format("{{who: {}, height: 900, ground: false}}", who);
    double head = 0;
    for (const FigurePart& part : painter.Figure(Art(keys)))
      if (part.name == "head") head = painter.Paint(part.art).bounds.h;
    // A part is painted at the size of a figure 520 tall.
    return painter.Paint(Art("figure: " + keys)).bounds.h * 520 / 900 / head;
  };
  const std::tuple<const char*, double, double> cases[] = {{"eric", 5.6, 7.5},
                                                           {"tristan", 5.6, 7.5},
                                                           {"player", 5.5, 7.5},
                                                           {"henrietta", 5.5, 7},
                                                           {"maya", 2.5, 4.5}};
  for (const auto& [who, least, most] : cases) {
    SCOPED_TRACE(who);
    EXPECT_GT(heads(who), least);
    EXPECT_LT(heads(who), most);
  }
}

TEST_F(PainterTest, AFigureSeenSmallHasALargerHeadSoThatItsFaceStillReads) {
  // How tall the head is against the body beneath it, at the height the figure is drawn.
  const auto share = [&](double height) {
    std::map<std::string, double> tall;
    for (const FigurePart& part :
         painter.Figure(Art(fmt::format("{{who: eric, height: {}}}", height))))
      tall[part.name] = painter.Paint(part.art).bounds.h;
    return tall["head"] / tall["body"];
  };
  // A speaker and anything larger keep true proportions; below that the head grows steadily
  // until, for a figure seen far across a place, it is about a quarter larger again.
  const double speaker = share(900);
  EXPECT_NEAR(share(1400) / speaker, 1, 0.01);
  EXPECT_NEAR(share(560) / speaker, 1, 0.01);
  const std::pair<double, double> grown[] = {{350, 1.1}, {140, 1.2}, {90, 1.2}};
  double last = 1;
  for (const auto& [height, at_least] : grown) {
    SCOPED_TRACE(height);
    EXPECT_GT(share(height) / speaker, at_least);
    EXPECT_GE(share(height) / speaker, last - 0.005);
    last = share(height) / speaker;
  }
}

TEST_F(PainterTest, ABodyFillsOutAtTheChestAndDrawsInAtTheWaistByItsBuild) {
  // How wide the body alone is, across the row at height `y` of a body of that stature.
  const auto width = [&](const std::string& who, double stature, double y) {
    Image body;
    for (const FigurePart& part : painter.Figure(Art("{who: " + who + "}")))
      if (part.name == "body") body = painter.Paint(part.art);
    y *= stature;
    const int row = static_cast<int>((y - body.bounds.y) / body.bounds.h * body.height);
    int first = body.width;
    int last = -1;
    for (int x = 0; x < body.width; ++x) {
      if (Unpack(body.pixels.at(row * body.width + x)).a < 0.5) continue;
      first = std::min(first, x);
      last = x;
    }
    return (last - first) * body.bounds.w / body.width;
  };
  // Rows of the chest, just above the belt, and over the hips below it.
  constexpr double kChest = -360;
  constexpr double kWaist = -306;
  constexpr double kHips = -250;
  // A narrow-waisted man, one with a belly over his belt, and a woman whose skirt fills out
  // over her hips.
  struct Case {
    const char* who;
    double stature;
    double chest_over_waist;  // at least, or at most when negative
    double hips_over_waist;
  };
  const Case cases[] = {
      {"eric", 1.03, 1.25, 1.1}, {"robert", 0.96, -1.0, 1.0}, {"olivia", 0.97, 1.2, 1.2}};
  for (const auto& [who, stature, chest_over_waist, hips_over_waist] : cases) {
    SCOPED_TRACE(who);
    const double waist = width(who, stature, kWaist);
    const double ratio = width(who, stature, kChest) / waist;
    if (chest_over_waist > 0) {
      EXPECT_GT(ratio, chest_over_waist);
    } else {
      EXPECT_LT(ratio, -chest_over_waist);
    }
    EXPECT_GT(width(who, stature, kHips) / waist, hips_over_waist);
  }
}

TEST_F(PainterTest, AFigureStandingOnTheFloorDarkensItUnderItsFeet) {
  const std::pair<const char*, bool> cases[] = {
      {"{who: eric}", true},
      {"{who: ada, view: profile_left}", true},
      {"{who: eric, pose: lunge}", true},
      {"{who: tristan, pose: hang}", false},
      {"{who: olivia_ghost}", false},
      {"{who: eric, material: marble}", true},
      {"{who: maya, material: palewood, carved: true}", false},
      {"{who: eric, ground: false}", false}};
  for (const auto& [yaml, shadowed] : cases) {
    SCOPED_TRACE(yaml);
    std::optional<Rect> shadow;
    for (const FigurePart& part : painter.Figure(Art(yaml)))
      if (part.name == "shadow")
        shadow = BoxPath(painter.Paint(part.art).bounds).Moved(part.joint).Bounds();
    ASSERT_EQ(shadow.has_value(), shadowed);
    if (!shadow) continue;
    // A pool on the ground about the soles, wider than it is deep.
    EXPECT_LT(shadow->y, 0);
    EXPECT_GT(Bottom(*shadow), 0);
    EXPECT_LT(shadow->x, -40);
    EXPECT_GT(Right(*shadow), 40);
    EXPECT_GT(shadow->w, shadow->h * 2);
  }
}

TEST_F(PainterTest, AtTheElbowTheUpperArmEndsWithinTheForearmHoweverItBends) {
  // A jointed doll's upper arm rounds out past its forearm at the elbow. Here what of the upper
  // arm lies beyond the elbow is hidden by the forearm's top, but for a rim no wider than a line.
  const std::string cases[] = {"who: eric, arms: {right: [0, 90]}",
                               "who: eric, arms: {right: [150, 60]}, view: three_quarter_right",
                               "who: olivia, arms: {right: [52, 112]}",
                               "who: witch, arms: {right: [20, -140]}",
                               "who: tristan, arms: {right: [10, -96]}"};
  for (const std::string& keys : cases) {
    SCOPED_TRACE(keys);
    std::map<std::string, FigurePart> parts;
    for (const FigurePart& part : painter.Figure(Art("{height: 900, " + keys + "}")))
      parts.emplace(part.name, part);
    const Image upper = painter.Paint(parts.at("arm_right").art);
    const Image lower = painter.Paint(parts.at("hand_right").art);
    const Vec elbow = parts.at("hand_right").joint;
    const Vec along = elbow / elbow.Length();
    const double cell = upper.bounds.w / upper.width;
    const auto alpha = [](const Image& image, Vec at) {
      const int x =
          static_cast<int>(std::floor((at.x - image.bounds.x) / image.bounds.w * image.width));
      const int y =
          static_cast<int>(std::floor((at.y - image.bounds.y) / image.bounds.h * image.height));
      if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0.0;
      return (image.pixels[static_cast<size_t>(y) * image.width + x] >> 24) / 255.0;
    };
    double beyond = 0;
    double bare = 0;
    for (int y = 0; y < upper.height; ++y)
      for (int x = 0; x < upper.width; ++x) {
        const Vec at{upper.bounds.x + (x + 0.5) * cell, upper.bounds.y + (y + 0.5) * cell};
        if (alpha(upper, at) < 0.5 || (at.x - elbow.x) * along.x + (at.y - elbow.y) * along.y < 2)
          continue;
        beyond += cell * cell;
        if (alpha(lower, at - elbow) < 0.5) bare += cell * cell;
      }
    EXPECT_GT(beyond, 50) << "the upper arm's end lies under the forearm's top";
    EXPECT_LT(bare, 45) << "of " << beyond;
  }
}

TEST_F(PainterTest, AtTheShoulderTheSleeveIsDrawnInRatherThanRoundedAsABall) {
  // A jointed doll's upper arm is as wide at its top as over its muscle, and stands out past the
  // shoulder as a ball. Here it comes down off the shoulder and only swells below it.
  for (const std::string who : {"eric", "olivia", "tristan"}) {
    SCOPED_TRACE(who);
    std::map<std::string, FigurePart> parts;
    for (const FigurePart& part :
         painter.Figure(Art("{height: 900, who: " + who + ", arms: {right: [0, 0]}}")))
      parts.emplace(part.name, part);
    const Image upper = painter.Paint(parts.at("arm_right").art);
    const double cell = upper.bounds.w / upper.width;
    const auto width_at = [&](double y) {
      const int row = static_cast<int>(std::floor((y - upper.bounds.y) / cell));
      if (row < 0 || row >= upper.height) return 0.0;
      int filled = 0;
      for (int x = 0; x < upper.width; ++x)
        if ((upper.pixels[static_cast<size_t>(row) * upper.width + x] >> 24) > 128) ++filled;
      return filled * cell;
    };
    const double muscle = width_at(26);
    EXPECT_GT(muscle, 20);
    EXPECT_LT(width_at(2), muscle * 0.85);
  }
}

TEST_F(PainterTest, AnArmTurnedToStoneShowsBareAndGreyWithCracksAndTheOtherHandUngloved) {
  // Eric's coat is a dark grey: the stone arm must still stand apart from it, its forearm pale
  // where the sleeve was dark, split by dark cracks, and his other hand bare, its glove gone.
  const auto part = [&](const std::string& keys, const char* name) {
    for (const FigurePart& figure : painter.Figure(Art("{who: eric, " + keys + "}")))
      if (figure.name == name) return painter.Paint(figure.art);
    return Image{};
  };
  const Image sleeved = part("arms: {left: [0, 0]}", "hand_left");
  const Image stone = part("stone: left, arms: {left: [0, 0]}", "hand_left");
  double lightest = 0;
  double darkest = 1;
  for (double y = 10; y < 70; y += 1)
    for (double x = -5; x <= 5; x += 1) {
      const Rgba at = ColorAt(stone, {x, y});
      lightest = std::max(lightest, at.Brightness());
      darkest = std::min(darkest, at.Brightness());
      EXPECT_LT(std::abs(at.r - at.b), 0.08) << x << " " << y;  // grey, not skin or cloth
    }
  EXPECT_GT(lightest, ColorAt(sleeved, {0, 40}).Brightness() + 0.2);
  EXPECT_LT(darkest, lightest - 0.35) << "no crack runs up the forearm";
  const Vec palm{0, 84};
  const Rgba gloved = ColorAt(part("arms: {right: [0, 0]}", "hand_right"), palm);
  const Rgba bare = ColorAt(part("stone: left, arms: {right: [0, 0]}", "hand_right"), palm);
  EXPECT_GT(bare.Brightness(), gloved.Brightness() + 0.15) << "his leather glove is still on";
  EXPECT_GT(bare.r - bare.b, 0.12);
}

TEST_F(PainterTest, AStoneFigureCoversWhatIsBehindItButAGhostDoesNot) {
  // A statue is solid: painted over black or over white, its body is the same stone. A ghost
  // lets what lies behind it show through.
  const auto over = [&](const std::string& figure, const char* behind) {
    return painter.Paint(Art(fmt::format(
        "[fill: {{box: [-300, -600, 600, 640], color: '{}'}}, figure: {{ground: false, {}}}]",
        behind, figure)));
  };
  // Of the points within the figure's outline, the share where what lies behind it shows.
  const auto shown_through = [&](const std::string& figure) {
    const Image alone = painter.Paint(Art("figure: {ground: false, " + figure + "}"));
    const Image dark = over(figure, "#000000");
    const Image light = over(figure, "#ffffff");
    int within = 0;
    int shown = 0;
    for (double y = -440; y <= -60; y += 4)
      for (double x = -80; x <= 80; x += 4) {
        if (x < alone.bounds.x || x >= Right(alone.bounds)) continue;
        if (y < alone.bounds.y || y >= Bottom(alone.bounds)) continue;
        if (ColorAt(alone, {x, y}).a < 0.5) continue;
        ++within;
        const Rgba a = ColorAt(dark, {x, y});
        const Rgba b = ColorAt(light, {x, y});
        if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2.5 / 255)
          ++shown;
      }
    EXPECT_GT(within, 200);
    return static_cast<double>(shown) / std::max(within, 1);
  };
  for (const char* stone :
       {"who: olivia, pose: wave, mood: asleep, material: {material: marble, color: '#ddd2c4'}",
        "who: woman, material: marble, pose: plead, flip: true, shade: 0.25",
        "who: man, material: marble, pose: fold, view: three_quarter_right, tilt: 3",
        "who: woman, material: marble, pose: chin, view: three_quarter_right, tilt: 4",
        "who: olivia_statue, pose: heart, mood: worried", "who: ada_statue, pose: clasp",
        "who: gordon_ash, pose: raise", "who: eric, material: stone, haze: 0.3"}) {
    SCOPED_TRACE(stone);
    EXPECT_LT(shown_through(stone), 0.03);
  }
  EXPECT_GT(shown_through("who: olivia_ghost"), 0.9);
}

TEST_F(PainterTest, AStatueHasADarkEdgeAndStandsInItsShadowWhileAGhostHasNone) {
  // Across the body, from the lit side: the first fully covered pixel against the stone
  // a little further in, on average. A pale edge, or one as light as the face, reads as glass.
  const auto edge_against_face = [&](const Image& image, double y) {
    for (double x = image.bounds.x; x < Right(image.bounds); x += 0.25) {
      if (ColorAt(image, {x, y}).a < 0.97) continue;
      double edge = 1;
      for (double in = 0; in <= 2; in += 0.25)
        edge = std::min(edge, ColorAt(image, {x + in, y}).Brightness());
      double face = 0;
      for (double in = 4; in <= 14; in += 1) face += ColorAt(image, {x + in, y}).Brightness() / 11;
      return edge / std::max(face, 1e-3);
    }
    ADD_FAILURE() << "nothing painted across y=" << y;
    return 1.0;
  };
  // What lies on the floor just below the soles.
  const auto floor_under = [&](const Image& image) {
    const Vec at{0, 10};
    if (at.y >= Bottom(image.bounds)) return 0.0;
    return ColorAt(image, at).a;
  };
  for (const char* stone :
       {"who: man, material: stone", "who: olivia_statue, pose: heart",
        "who: woman, pose: plead, material: {material: marble, color: '#aaa298'}",
        "who: gordon_ash, pose: raise"}) {
    SCOPED_TRACE(stone);
    const Image statue = painter.Paint(Art(std::string("figure: {") + stone + "}"));
    for (const double y : {-330.0, -200.0}) EXPECT_LT(edge_against_face(statue, y), 0.8) << y;
    EXPECT_GT(floor_under(statue), 0.25);
  }
  EXPECT_LT(floor_under(painter.Paint(Art("figure: {who: olivia_ghost}"))), 0.05);
}

TEST_F(PainterTest, ACarvedFiguresGrainRunsDownItsLimbs) {
  // Wood cast on a whole figure bands it level across every limb, which reads as wrappings; a
  // carved one has its grain run down each limb, as a block is cut. The fine grain shows in the
  // change from one pixel to the next, across the legs against along them.
  const auto across_over_along = [&](const std::string& keys) {
    const Image image =
        painter.Paint(Art("figure: {who: man, material: palewood, ground: false, " + keys + "}"));
    double across = 0;
    double along = 0;
    for (double y = -220; y < -80; y += 1)
      for (double x = -60; x < 60; x += 1) {
        const Rgba at = ColorAt(image, {x, y});
        const Rgba right = ColorAt(image, {x + 1, y});
        const Rgba below = ColorAt(image, {x, y + 1});
        if (std::min({at.a, right.a, below.a}) < 0.99) continue;
        if (std::min({at.Brightness(), right.Brightness(), below.Brightness()}) < 0.25) continue;
        across += std::abs(right.Brightness() - at.Brightness());
        along += std::abs(below.Brightness() - at.Brightness());
      }
    return across / along;
  };
  EXPECT_LT(across_over_along(""), 0.8);
  EXPECT_GT(across_over_along("carved: true"), 1.25);
}

TEST_F(PainterTest, ABoundFiguresWristsAreTiedBehindItsBack) {
  // The forearms lie behind the body, so that the hands do not show folded in front.
  for (const char* view : {"view: front", "view: three_quarter_left"}) {
    SCOPED_TRACE(view);
    const auto bound = TristansDepths(std::string("pose: bound, ") + view);
    EXPECT_LT(bound.at("hand_left"), bound.at("body"));
    EXPECT_LT(bound.at("hand_right"), bound.at("body"));
    EXPECT_GT(TristansDepths(std::string("pose: clasp, ") + view).at("hand_right"),
              bound.at("body"));
  }
}

TEST_F(PainterTest, ArmsRaisedOverTheHeadRiseBehindTheFaceButBeforeTheHair) {
  // Hanging by the hands, the sleeves at the elbows come level with the eyes: painted over the
  // head they would hide the face, painted under the hair the fists would vanish into it.
  for (const char* keys : {"pose: hang", "pose: hang, view: three_quarter_left, look: front",
                           "pose: hang, arms: {left: [185, 6], right: [190, 2]}, view: "
                           "three_quarter_left"}) {
    SCOPED_TRACE(keys);
    const auto hung = TristansDepths(keys);
    for (const char* hand : {"hand_left", "hand_right"}) {
      EXPECT_LT(hung.at(hand), hung.at("head")) << hand;
      EXPECT_GT(hung.at(hand), hung.at("hair")) << hand;
    }
  }
  // A hand raised beside the head, to wave or to cast, still comes before it.
  EXPECT_GT(TristansDepths("pose: wave").at("hand_right"), TristansDepths("pose: wave").at("head"));
  EXPECT_GT(TristansDepths("pose: cast").at("hand_right"), TristansDepths("pose: cast").at("head"));
}

TEST_F(PainterTest, ATurnedHeadShowsTheNoseBeyondTheCheekAndTheSkullBehindTheEar) {
  // The head alone, about the top of the neck; the middle of the face is 49 units of the face
  // above it. The player's face is drawn at her height at this size against a bust's: a grown
  // woman's head, by her stature, a little larger as she stands smaller than a speaker.
  const double size = 0.82 * 0.98 * (1 + 0.26 * 40 / 420);
  const auto head = [&](const std::string& keys) {
    for (const FigurePart& part : painter.Figure(Art("{who: player, " + keys + "}")))
      if (part.name == "head") return painter.Paint(part.art);
    return Image{};
  };
  // The furthest painted point to the right, or to the left, on a row of the face.
  const auto edge = [&](const Image& image, double face_y, double way) {
    const int y =
        static_cast<int>(((face_y - 49) * size - image.bounds.y) / image.bounds.h * image.height);
    double found = way > 0 ? image.bounds.x : Right(image.bounds);
    for (int x = 0; x < image.width; ++x) {
      if (Unpack(image.pixels.at(y * image.width + x)).a < 0.5) continue;
      const double at = image.bounds.x + (x + 0.5) * image.bounds.w / image.width;
      found = way > 0 ? std::max(found, at) : std::min(found, at);
    }
    return found / size;
  };
  for (const char* view : {"three_quarter_right", "profile_right"}) {
    SCOPED_TRACE(view);
    const Image turned = head(fmt::format("view: {0}, look: {0}", view));
    // The tip of the nose (14 below the eyes' line) stands out past the cheek and the lip below.
    EXPECT_GT(edge(turned, 14, 1), edge(turned, 20, 1) + 2.5);
  }
  // Untold where to look, a head on a body turned part way comes round less far than the body,
  // nor as little as a half turn; in profile it turns all the way with it.
  const Image partway = head("view: three_quarter_right");
  EXPECT_NE(partway.pixels, head("view: three_quarter_right, look: front").pixels);
  EXPECT_NE(partway.pixels, head("view: three_quarter_right, look: half_right").pixels);
  EXPECT_NE(partway.pixels, head("view: three_quarter_right, look: three_quarter_right").pixels);
  EXPECT_EQ(head("view: profile_right").pixels,
            head("view: profile_right, look: profile_right").pixels);
  // In profile the ear is near the middle of the head: at the height of the nose the skull
  // reaches as far behind the neck as the face stands before it, less the nose.
  const Image profile = head("view: profile_right");
  EXPECT_LT(edge(profile, 14, -1), -31);
}

TEST_F(PainterTest, ATippedTurnedHeadShowsNoGapBetweenItsCheekAndTheHairBehindIt) {
  // The hair that hangs behind swings back from a tipped head; across the face, from the near
  // lock to the far one, nothing is left bare between the cheek and it.
  for (const char* keys : {"look: half_right, tilt: 12", "look: half_right, tilt: -12",
                           "look: three_quarter_right, tilt: 10", "tilt: -10"}) {
    SCOPED_TRACE(keys);
    const std::string who = fmt::format("{{who: olivia, view: three_quarter_right, {}}}", keys);
    std::map<std::string, Vec> joints{{"", {}}};
    for (const FigurePart& part : painter.Figure(Art(who)))
      joints[part.name] = joints.at(part.parent) + part.joint;
    const Vec face = joints.at("head") + Vec{0, -49};
    const Image figure = painter.Paint(Art("figure: " + who));
    for (const double below : {0, 10, 20, 30}) {
      const int y =
          static_cast<int>((face.y + below - figure.bounds.y) / figure.bounds.h * figure.height);
      std::vector<bool> solid;
      for (int x = 0; x < figure.width; ++x)
        solid.push_back(Unpack(figure.pixels.at(y * figure.width + x)).a > 0.5);
      const auto first = std::ranges::find(solid, true);
      const auto last = std::ranges::find(solid | std::views::reverse, true).base();
      EXPECT_EQ(std::count(first, last, false), 0) << below << " below the middle of the face";
    }
  }
}

TEST_F(PainterTest, EveryMoodPaintsAFaceOfItsOwn) {
  std::vector<std::pair<std::string, Image>> faces;
  for (const char* mood : {"calm", "neutral", "happy", "smile", "sad", "worried", "stern", "angry",
                           "afraid", "surprised", "asleep", "furious", "sly"}) {
    const Image face =
        painter.Paint(Art(fmt::format("portrait: {{who: olivia, size: 120, mood: {}}}", mood)));
    for (const auto& [other, seen] : faces)
      EXPECT_FALSE(face.pixels == seen.pixels) << mood << " looks just like " << other;
    faces.emplace_back(mood, face);
  }
}

TEST_F(PainterTest, AHandClosesItsFingersOverWhatItHolds) {
  // A red disc about the palm of an arm that hangs straight: it covers the palm and the wrist,
  // and the fingers curl over it.
  const Source keys = Art(
      "{who: eric, arms: {right: [0, 0]}, holds: [shape: {circle: [0, 0, 30], material: red}]}");
  std::map<std::string, Vec> joints{{"", {}}};
  for (const FigurePart& part : painter.Figure(keys))
    joints[part.name] = joints.at(part.parent) + part.joint;
  const Image image = painter.Paint(keys.MakeMap({{"figure", keys}}));
  const auto red = [&](Vec at) {
    const Rgba color = ColorAt(image, joints.at("hand_right") + at);
    return color.r > color.g * 2 && color.r > color.b * 2;
  };
  EXPECT_TRUE(red({0, 80})) << "the palm lies under what it holds";
  EXPECT_FALSE(red({-1, 99})) << "the fingers lie over it";
}

TEST_F(PainterTest, AFiguresEdgeCatchesTheLightOfItsScene) {
  // The rim is on the side turned from the key light, which is high on the figure's left.
  const Image warm = painter.Paint(Art("figure: {who: eric, rim: \"#ff0000\"}"));
  const Image cold = painter.Paint(Art("figure: {who: eric, rim: \"#0000ff\"}"));
  const Rect box = warm.bounds;
  // Down the right flank of the chest, just inside its edge.
  double redder = 0;
  for (double y = box.y + box.h * 0.22; y < box.y + box.h * 0.32; y += 2) {
    for (double x = box.x + box.w * 0.5; x < box.x + box.w * 0.8; x += 2) {
      const Rgba a = ColorAt(warm, {x, y});
      const Rgba b = ColorAt(cold, {x, y});
      redder = std::max(redder, (a.r - a.b) - (b.r - b.b));
    }
  }
  EXPECT_GT(redder, 0.15);
}

TEST_F(PainterTest, AFigureSeenFromBehindWearsWhatShowsOnItsBack) {
  // The courier's satchel rides on her hip under the skirt's blue; the leather shows from behind
  // as from the front, though her buttons and collar do not.
  const auto leather_below_the_waist = [&](const std::string& keys) {
    Image body;
    for (const FigurePart& part : painter.Figure(Art("{who: player, " + keys + "}")))
      if (part.name == "body") body = painter.Paint(part.art);
    int brown = 0;
    int all = 0;
    for (int y = body.height / 2; y < body.height; ++y) {
      for (int x = 0; x < body.width; ++x) {
        const Rgba color = Unpack(body.pixels.at(y * body.width + x));
        if (color.a < 0.9) continue;
        ++all;
        brown += color.r > color.b + 0.12 ? 1 : 0;
      }
    }
    return static_cast<double>(brown) / std::max(all, 1);
  };
  EXPECT_GT(leather_below_the_waist("back: true"), 0.03);
  EXPECT_GT(leather_below_the_waist("view: front"), 0.03);
}

TEST_F(PainterTest, AFigureIsLitFromTheUpperLeftOfTheScreenHoweverItIsMirrored) {
  // The rim of the scene's light lies on the side turned from the key light. A picture that a
  // rig or an object shows mirrored is painted with its light on the other side.
  const std::pair<const char*, bool> cases[] = {
      {"view: three_quarter_right", true},
      {"view: three_quarter_left", true},
      {"view: three_quarter_right, flip: true", true},
      {"view: profile_left, flip: true", true},
      {"view: three_quarter_right, mirrored: true", false},
      {"view: three_quarter_left, mirrored: true", false}};
  for (const auto& [keys, on_right] : cases) {
    SCOPED_TRACE(keys);
    const auto paint = [&](const char* rim) {
      return painter.Paint(Art(fmt::format("figure: {{who: eric, rim: \"{}\", {}}}", rim, keys)));
    };
    const Image warm = paint("#ff0000");
    const Image cold = paint("#0000ff");
    const Rect box = warm.bounds;
    // How much redder each half of the upper body turns with a red rim.
    double left = 0;
    double right = 0;
    for (double y = box.y + box.h * 0.05; y < box.y + box.h * 0.45; y += 2) {
      for (double x = box.x; x < box.x + box.w; x += 2) {
        const Rgba a = ColorAt(warm, {x, y});
        const Rgba b = ColorAt(cold, {x, y});
        (x < box.x + box.w / 2 ? left : right) += std::max(0.0, (a.r - a.b) - (b.r - b.b));
      }
    }
    EXPECT_GT(on_right ? right : left, (on_right ? left : right) * 1.5) << left << " " << right;
  }
}

TEST_F(PainterTest, AFigureIsDarkerAndItsPoolDeeperOnTheSideAwayFromTheKeyLight) {
  // The key light is high on the picture's left, so the far side is the right, unless a rig
  // shows the picture mirrored.
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored);
    std::map<std::string, Image> parts;
    for (const FigurePart& part :
         painter.Figure(Art(fmt::format("{{who: eric, mirrored: {}}}", mirrored))))
      parts[part.name] = painter.Paint(part.art);
    // The mean brightness of what is solid in each outer third, or how much each covers.
    const auto thirds = [](const Image& image, bool coverage) {
      std::array<double, 2> sum{};
      std::array<double, 2> count{};
      for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
          const int side = x < image.width / 3 ? 0 : x >= image.width * 2 / 3 ? 1 : -1;
          const Rgba color = Unpack(image.pixels[y * image.width + x]);
          if (side < 0 || (!coverage && color.a < 0.9)) continue;
          sum[side] += coverage ? color.a : color.Brightness();
          count[side] += 1;
        }
      }
      return std::pair{sum[0] / count[0], sum[1] / count[1]};
    };
    const auto [body_left, body_right] = thirds(parts.at("body"), false);
    const auto [pool_left, pool_right] = thirds(parts.at("shadow"), true);
    EXPECT_LT(mirrored ? body_left : body_right, (mirrored ? body_right : body_left) * 0.95);
    EXPECT_GT(mirrored ? pool_left : pool_right, (mirrored ? pool_right : pool_left) * 1.1);
  }
}

TEST_F(PainterTest, ASavedPictureLoadsAsItWas) {
  const TemporaryFolder folder;
  const Image image = painter.Paint(Art("gear: {glow: true}"));
  SaveImage(image, folder / "gear.png");
  EXPECT_TRUE(LoadImage(folder / "gear.png", image.bounds).pixels == image.pixels);
}

TEST(PaintLibraryTest, EveryIconCanBeReadAndKeepsToItsSquare) {
  const Library library(".");
  for (const auto& [name, body] : library.icons()) {
    const Rect bounds = library.Icon(Source().MakeScalar(name)).Bounds();
    EXPECT_FALSE(bounds.Empty()) << name;
    EXPECT_LT(std::max(bounds.w, bounds.h), 600) << name;
  }
}

TEST(PaintLibraryTest, TheManualNamesEveryBrush) {
  std::ostringstream manual;
  manual << std::ifstream("docs/art.md").rdbuf();
  for (const auto family : AllBrushes()) {
    for (const Brush& brush : family) {
      EXPECT_TRUE(manual.str().find("`" + std::string(brush.name) + "`") != std::string::npos)
          << brush.name;
    }
  }
}

TEST_F(PainterTest, AContactShadowDarkensTheFootOfAThingAndNothingAboveIt) {
  static constexpr char kBottle[] =
      "[fill: {{box: [0, 0, 200, 200], color: '#c0c0c0'}}, "
      "shape: {{box: [80, 60, 40, 100], material: red{}}}]";
  const Rect canvas{0, 0, 200, 200};
  const Image bare = painter.Paint(Art(fmt::format(kBottle, "")), canvas);
  const Image resting = painter.Paint(Art(fmt::format(kBottle, ", contact: true")), canvas);
  // Just below its foot, and a little beyond its sides there.
  for (const Vec at : {Vec{100, 163}, Vec{78, 161}, Vec{122, 161}}) {
    EXPECT_LT(ColorAt(resting, at).Brightness(), ColorAt(bare, at).Brightness() - 0.15) << at.x;
  }
  // Not beside its top, nor far below it.
  for (const Vec at : {Vec{74, 70}, Vec{100, 185}, Vec{40, 160}}) {
    EXPECT_NEAR(ColorAt(resting, at).Brightness(), ColorAt(bare, at).Brightness(), 0.02) << at.x;
  }
}

TEST_F(PainterTest, AStandingSolidShadesWhatLiesBelowItButNeverTheClearAroundIt) {
  static constexpr char kBlock[] = "shape: {{box: [80, 60, 40, 80], material: red{}}}";
  const auto on_grey = [&](const char* finish) {
    return painter.Paint(Art(fmt::format("[fill: {{box: [0, 0, 200, 200], color: '#c0c0c0'}}, {}]",
                                         fmt::format(kBlock, finish))),
                         Rect{0, 0, 200, 200});
  };
  const Image bare =
      painter.Paint(Art("fill: {box: [0, 0, 200, 200], color: '#c0c0c0'}"), Rect{0, 0, 200, 200});
  const auto darkening = [&](const Image& image, Vec at) {
    return ColorAt(bare, at).Brightness() - ColorAt(image, at).Brightness();
  };
  const Image standing = on_grey("");
  const Vec right_side{122, 110};
  const Vec left_side{78, 90};
  EXPECT_GT(darkening(standing, right_side), 0.04);
  EXPECT_GT(darkening(standing, right_side), darkening(standing, left_side) + 0.02);
  EXPECT_NEAR(darkening(standing, {160, 40}), 0, 0.01);
  // Flat paint and a hollow lie in the surface.
  for (const char* finish : {", relief: 0, bulge: 0", ", relief: -1, bulge: 0"}) {
    EXPECT_NEAR(darkening(on_grey(finish), right_side), 0, 0.01) << finish;
  }
  // Alone, it shades nothing, so a picture and the hit area taken from it keep their size.
  ExpectNear(painter.Paint(Art(fmt::format(kBlock, ", ink: 0"))).bounds, {80, 60, 40, 80}, 1);
}

TEST(OutlineTest, FadesOnALitEdgeAndOnASeamButNotOnAThingPaintedAlone) {
  constexpr int kSide = 40;
  const Rgba body = Hex(0x8a5a33);
  Plane square(kSide, kSide);
  for (int y = 10; y < 30; ++y) {
    for (int x = 10; x < 30; ++x) square.At(x, y) = 1;
  }
  const auto ink_over = [&](std::optional<Rgba> below) {
    Image under = BlankImage({0, 0, kSide, kSide});
    if (below) std::ranges::fill(under.pixels, Pack(*below));
    Image image = BlankImage({0, 0, kSide, kSide});
    AddOutline(image, square, 2, body, under);
    // How strong the line is just outside the upper left corner and beside the right side.
    return std::pair{image.pixels[9 * kSide + 9] >> kAlphaShift,
                     image.pixels[20 * kSide + 30] >> kAlphaShift};
  };
  const auto [alone_lit, alone_dark] = ink_over(std::nullopt);
  const auto [edge_lit, edge_dark] = ink_over(Hex(0x3868b4));
  const auto [seam_lit, seam_dark] = ink_over(Tone(body, -0.2));
  EXPECT_GT(alone_dark, 200u);
  EXPECT_GE(alone_lit + 20, alone_dark);
  EXPECT_LT(edge_lit + 40, edge_dark);
  EXPECT_NEAR(edge_dark, alone_dark, 5);
  EXPECT_LT(seam_dark + 40, edge_dark);
}

}  // namespace
}  // namespace ashenveil::bake
