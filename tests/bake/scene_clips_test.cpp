/*
 * Bakes small rigs from YAML and samples them at chosen seconds to check how clips, figures, hands
 * and story videos move. Each test writes a yard, bakes it, then asks PoseOf for transforms and
 * alphas or reads the decoded rig directly. The sampled times follow from the durations in the
 * YAML, so changing a step's length shifts what the checks after it see.
 */
#include <fmt/format.h>

#include "tests/bake/scene_project.h"
#include "tools/bake/scene/pose.h"
#include "tools/bake/scene/ready_moves.h"

namespace ashenveil::bake {
namespace {

using SceneClips = SceneProject;

// The steps of open add up to 2 s: 0.3 for the key (0.1 to appear, 0.2 of pause, then an instant
// change), 0.7 of waiting and 1 for the door. Entries within one step run together, so the key's
// turn adds nothing.
TEST_F(SceneClips, StepsFollowOneAnotherAndAClipStartsWhereTheOneAboveEnded) {
  BakeYard(R"(
anm_door:
  parts:
    door: {item: chest, at: [10, 0]}
    key: {item: coin, at: [500, 0], alpha: 0}
  clips:
    open:
      - key: [{alpha: 1, for: 0.1}, {alpha: 0, after: 0.2, for: 0}]
      - wait: 0.7
      - door: {by: [100, 0], for: 1, ease: linear}
        key: {turn: 90, for: 0.2}
    ajar: []
    shut: {from: rest, steps: []}
)");
  const auto door_x = [this](const char* clip, double seconds) {
    return PoseOf("anm_door", "door", clip, seconds).transform.dx;
  };
  // Two seconds at 60 frames each make 120 steps, and the frame at time zero makes 121.
  EXPECT_EQ(Named(RigOf("anm_door").clips, "open").frames, 121);
  EXPECT_EQ(PoseOf("anm_door", "key", "open", 0.29).alpha, 1);
  EXPECT_EQ(PoseOf("anm_door", "key", "open", 0.31).alpha, 0);
  EXPECT_NEAR(door_x("open", 0.99), 10, 1e-6);
  // Halfway through a linear move of 100 from x = 10: 10 + 50 = 60.
  EXPECT_NEAR(door_x("open", 1.5), 60, 1e-6);
  EXPECT_EQ(door_x("open", 2), 110);
  // An empty clip keeps the end of open, 110, while from: rest sends shut back to 10.
  EXPECT_EQ(door_x("ajar", 0), 110);
  EXPECT_EQ(door_x("shut", 0), 10);
  EXPECT_LT(RigOf("anm_door").bounds.w, 120)
      << "a tool that waits unseen is no part of the hit area";
}

TEST_F(SceneClips, EveryReadyMadeMoveMovesSomethingAndTakesItsTime) {
  std::string yaml = "anm_man:\n  parts: {man: {figure: {who: robert, height: 60}}}\n  clips:\n";
  for (const ReadyMove& move : ReadyMoves()) {
    // Each clip takes the name of its move, which is how the checks below pick them out. Doubled
    // braces come out of fmt as single ones.
    yaml +=
        fmt::format("    {0}: {{from: rest, steps: [man: {{do: {0}, for: 0.5}}]}}\n", move.name);
  }
  BakeYard(yaml + "    idle: {from: rest, steps: [wait: 4]}");
  for (const Clip& clip : RigOf("anm_man").clips) {
    SCOPED_TRACE(clip.name);
    EXPECT_EQ(Seconds(clip), clip.name == "idle" ? 4 : 0.5);
    EXPECT_FALSE(clip.tracks.empty()) << "even an idle figure blinks";
    for (const Track& track : clip.tracks) {
      EXPECT_TRUE(std::ranges::is_sorted(track.keys, {}, &Key::time));
    }
  }
  // Moves that must leave the figure hidden or shown at their last moment. Each clip starts from
  // rest, so a hidden end does not carry over into the next one.
  const std::pair<const char*, double> end_alphas[] = {{"use", 0}, {"fall", 0}, {"insert", 1}};
  for (const auto& [clip, alpha] : end_alphas) {
    EXPECT_EQ(PoseOf("anm_man", "man", clip, 0.5).alpha, alpha) << clip;
  }
  EXPECT_EQ(PoseOf("anm_man", "man.mouth_open", "talk", 0.5).alpha, 0);
}

TEST_F(SceneClips, AFigureFacingLeftIsItsRightHandTwinMirroredAtItsJoint) {
  BakeYard(R"(
anm_pair:
  parts:
    right: {figure: {who: robert, view: three_quarter_right}}
    left: {figure: {who: robert, view: three_quarter_left}}
    flipped: {figure: {who: robert, view: three_quarter_left, flip: true}}
    front: {figure: {who: robert}}
  clips: {still: []}
)");
  // A fixed point 90 down the hand part, carried into the rig's coordinates. No figure has an at,
  // so a mirror image simply has the opposite x.
  const auto palm = [this](const std::string& figure) {
    const Transform at = PoseOf("anm_pair", figure + ".hand_right", "still", 0).transform;
    return at(Vec{0, 90});
  };
  const Vec right = palm("right");
  EXPECT_GT(right.x, 20) << "the arm it gestures with is on the side it faces";
  EXPECT_NEAR(palm("left").x, -right.x, 1e-6);
  EXPECT_NEAR(palm("left").y, right.y, 1e-6);
  EXPECT_NEAR(palm("flipped").x, right.x, 1e-6);
  EXPECT_GT(palm("front").x, right.x) << "turned, the shoulders draw in";
}

TEST_F(SceneClips, AFiguresHandClosesOverWhatAPartPutsInIt) {
  BakeYard(R"(
anm_gift:
  parts:
    man: {figure: {who: robert, view: three_quarter_right}}
    coin: {item: coin, size: 40, on_part: man.hand_right, at: [12, 110], turn: -60, alpha: 0}
    other: {figure: {who: eric}}
  clips:
    give: [{man: give, coin: appear}, coin: wobble]
)");
  const Rig& rig = RigOf("anm_gift");
  // The bake adds coin.grip by itself because the coin lies on a hand; the YAML names no such
  // part.
  const RigPart& grip = Named(rig.parts, "coin.grip");
  EXPECT_GT(grip.z, Named(rig.parts, "coin").z) << "the fingers lie over the coin";
  EXPECT_EQ(std::ranges::count_if(rig.parts,
                                  [](const RigPart& part) { return part.name.ends_with(".grip"); }),
            1)
      << "an empty hand has no fingers of its own";
  // However the hand moves and the coin swings in it, the fingers stay in the hand, and show
  // only with what they hold.
  for (const double seconds : {0.0, 0.4, 0.8, 1.1}) {
    SCOPED_TRACE(seconds);
    const PartPose hand = PoseOf("anm_gift", "man.hand_right", "give", seconds);
    const PartPose fingers = PoseOf("anm_gift", "coin.grip", "give", seconds);
    // Three points that are not on one line: a match at one alone would miss fingers that turn
    // about it.
    for (const Vec point : {Vec{0, 0}, Vec{0, 100}, Vec{-10, 90}}) {
      EXPECT_NEAR(fingers.transform(point).x, hand.transform(point).x, 1e-6);
      EXPECT_NEAR(fingers.transform(point).y, hand.transform(point).y, 1e-6);
    }
    const double coin = PoseOf("anm_gift", "coin", "give", seconds).alpha;
    EXPECT_EQ(fingers.alpha, coin);
    // Until the coin shows, the hand is open as the pose has it, not a fist round nothing.
    EXPECT_NEAR(PoseOf("anm_gift", "man.hand_right.open", "give", seconds).alpha, 1 - coin, 0.05);
  }
  EXPECT_EQ(Named(rig.parts, "man.hand_right.open").alp, 1);
  // The drawing is only the curled fingers: far smaller than the forearm and hand.
  const Rect fingers = PictureOf("anm_gift.coin.grip").bounds;
  // The grip shares the hand's transform, so both pictures use the same coordinates and their
  // bounds can be compared, with y growing towards the fingers.
  const Rect forearm = PictureOf("anm_gift.man.hand_right").bounds;
  EXPECT_LT(fingers.h, forearm.h * 0.4);
  EXPECT_GT(fingers.y, forearm.y + forearm.h * 0.5);
}

// The coin fades while the key appears, so the man's hand must follow the more visible of the two:
// at coin 0.3 and key 0.6 its open drawing shows at 0.4. Their sum would give 0.1.
TEST_F(SceneClips, InAStoryVideoAHandIsOpenWhileItHoldsNothing) {
  BakeYard(R"(
rm_yard:
  backdrop: [fill: {box: [-200, -50, 1500, 900], color: blue}]
  objects:
    vid_yard_story:
      shots:
        - seconds: 4
          scene: rm_yard
          parts:
            girl: {figure: {who: maya, view: three_quarter_right}, at: [400, 600]}
            man: {figure: {who: robert, view: three_quarter_right, hands: [fist, open]}, at: [600, 600], scale: [-1, 1]}
            purse: {item: coin, size: 40, on_part: girl.hand_right, at: [1, 90], turn: -80}
            coin: {item: coin, size: 40, on_part: man.hand_right, at: [3, 110], turn: -80, alpha: 0}
            key: {item: coin, size: 30, on_part: man.hand_right, at: [3, 110], turn: -80, alpha: 0}
          steps:
            - {girl: give, man: give}
            - {purse: vanish, coin: {do: appear, for: 0.4}}
            - {coin: {do: vanish, for: 0.4}, key: {do: appear, for: 0.4, after: 0.2}}
            - wait: 1
)");
  for (const double seconds : {0.0, 0.8, 1.3, 2.0, 2.2, 2.5, 3.9}) {
    SCOPED_TRACE(seconds);
    // The man's hand is open only while neither thing it carries shows.
    const double coin = PoseOf("vid_yard_story", "shot1.coin", "video", seconds).alpha;
    const double key = PoseOf("vid_yard_story", "shot1.key", "video", seconds).alpha;
    EXPECT_NEAR(PoseOf("vid_yard_story", "shot1.man.hand_right.open", "video", seconds).alpha,
                1 - std::max(coin, key), 0.05);
    // The girl's hand closes round the purse she brings, and opens once it has gone.
    const double purse = PoseOf("vid_yard_story", "shot1.purse", "video", seconds).alpha;
    EXPECT_NEAR(PoseOf("vid_yard_story", "shot1.girl.hand_right.open", "video", seconds).alpha,
                1 - purse, 1e-6);
  }
  // Shows that the key really arrived; the loop alone would also pass if neither thing ever
  // appeared in the man's hand.
  EXPECT_EQ(PoseOf("vid_yard_story", "shot1.key", "video", 3.9).alpha, 1);
}

TEST_F(SceneClips, WhatAHandCarriesLiesAtItsPalmHoweverTheArmIsPosed) {
  struct Case {
    const char* hand;
    const char* arms;
  };
  const Case cases[] = {
      {"hand_right", "{}"},                  // hanging at rest
      {"hand_right", "{right: [80, 0]}"},    // straight out to the side
      {"hand_right", "{right: [135, 25]}"},  // raised over the head
      {"hand_right", "{right: [20, 100]}"},  // held out at the waist
      {"hand_left", "{left: [60, 60]}"},     // the other hand, raised
      {"hand_left", "{left: [12, -150]}"},   // laid on the chest
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(std::string(one.hand) + " " + one.arms);
    // Each round bakes the yard afresh for one arm position. In the pattern {0} takes the arms and
    // {1} the hand.
    BakeYard(fmt::format(R"(
anm_gift:
  parts:
    man: {{figure: {{who: robert, view: three_quarter_right, arms: {0}}}}}
    coin: {{item: coin, size: 30, on_part: man.{1}, at: [0, 92]}}
  clips: {{still: []}}
)",
                         one.arms, one.hand));
    // Where the coin lies, in the coordinates of the forearm's own picture.
    const PartPose hand = PoseOf("anm_gift", std::string("man.") + one.hand, "still", 0);
    // The coin's origin goes out to the rig's coordinates and back through the hand's inverse,
    // which makes it comparable with the forearm's bounds.
    const Vec coin =
        hand.transform.Inverse()(PoseOf("anm_gift", "coin", "still", 0).transform(Vec{}));
    const Rect forearm = PictureOf(std::string("anm_gift.man.") + one.hand).bounds;
    EXPECT_GT(coin.x, forearm.x);
    EXPECT_LT(coin.x, forearm.x + forearm.w);
    EXPECT_GT(coin.y, forearm.y);
    EXPECT_LT(coin.y, forearm.y + forearm.h);
    EXPECT_GT(coin.Length(), 80) << "the palm is at the far end of the forearm from the elbow";
  }
}

TEST_F(SceneClips, AFigureBreathesAndTalksInLoopsThatCloseOnThemselves) {
  BakeYard(R"(
anm_man:
  parts: {man: {figure: {who: robert}}}
  clips:
    breathe: [man: {do: breathe, for: 3.4}]
    talk: [man: {do: talk, for: 3.2}]
)");
  for (const char* clip : {"breathe", "talk"}) {
    SCOPED_TRACE(clip);
    const double end = Seconds(Named(RigOf("anm_man").clips, clip));
    // The origin of the head part stands for the neck. y grows downwards, so a raised chest gives
    // a smaller y.
    const auto neck = [&](double seconds) {
      return PoseOf("anm_man", "man.head", clip, seconds).transform(Vec{});
    };
    EXPECT_LT(neck(end * 0.4).y, neck(0).y - 1) << "the chest and shoulders rise";
    // The first and last poses must agree, or the clip would jump each time it starts over.
    EXPECT_NEAR(neck(end).x, neck(0).x, 1e-6);
    EXPECT_NEAR(neck(end).y, neck(0).y, 1e-6);
  }
}

TEST_F(SceneClips, ShotsCrossFadeAndTheCameraStaysInsideThePicture) {
  Write("game/strings.yaml", "sub_1: Hello");
  BakeYard(R"(
rm_yard:
  backdrop: [fill: {box: [-200, -50, 1500, 900], color: blue}]
  objects:
    vid_yard_story:
      half: true
      shots:
        - {seconds: 2, scene: rm_yard, camera: [[-900, 0, 0.5], [2000, 900, 2]], subtitle: sub_1}
        - {seconds: 3, scene: rm_yard, fade: 1, caption: sub_1}
)");
  const auto pose = [this](const char* part, double seconds) {
    return PoseOf("vid_yard_story", part, "video", seconds);
  };
  EXPECT_EQ(Object("vid_yard_story").props.pos, kFieldCentre);
  const Rect picture = PictureOf("vid_yard_story.shot1_scenery").bounds;
  // The video is half size, so the screen reaches a quarter of the full width and height either
  // side of its centre.
  const Vec half_screen{kWideWidth / 4, kFieldHeight / 4};
  for (const double seconds : {0.0, 0.7, 2.0}) {
    // The camera is sent from x = -900 to x = 2000, beyond the backdrop's span of -200 to 1300, so
    // the bake has to hold it back. A box that contains two opposite corners of the screen covers
    // all of it; the 0.01 allows for rounding.
    const Rect shown = Grown(BoxAround(picture, pose("shot1_scenery", seconds).transform), 0.01);
    EXPECT_TRUE(shown.Contains(half_screen) && shown.Contains(-half_screen)) << seconds;
  }
  // The fade takes the first second of shot2, from 2 to 3 s. Meanwhile shot1 stays fully opaque,
  // and it is hidden once the fade is over.
  EXPECT_EQ(pose("shot1", 2.5).alpha, 1);
  EXPECT_NEAR(pose("shot2", 2.5).alpha, 0.5, 1e-6);
  EXPECT_EQ(pose("shot1", 3.1).alpha, 0);

  const Clip& clip = RigOf("vid_yard_story").clips.at(0);
  EXPECT_EQ(Seconds(clip), 5);
  ASSERT_EQ(clip.subtitles.size(), 2);
  // Both subtitle and caption land in the clip's subtitles, and what is kept is the key sub_1, not
  // the word Hello. The second starts with its shot, at 2 s.
  EXPECT_EQ(clip.subtitles[0].text, "sub_1");
  EXPECT_EQ(clip.subtitles[1].time, 2);
}

}  // namespace
}  // namespace ashenveil::bake
