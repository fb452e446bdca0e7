/*
 * Turns the written steps of a clip into moves on a shared Timeline. Time runs through the calls
 * as a start that goes in and an end that comes out: steps follow one another, the entries of a
 * step start together, and the moves of a list are chained. A move sets out from where the
 * timeline last left its part, so steps must be read in the order in which they play. AddBlinks
 * comes after them, since it looks at what they have moved.
 */
#include "tools/bake/scene/steps.h"

#include <algorithm>

#include "tools/bake/scene/ready_moves.h"

namespace ashenveil::bake {
namespace {

constexpr double kMoveSeconds = 0.5;

double ReadSeconds(const Source& source, double fallback) {
  constexpr double kLongest = 600;
  const double seconds = source.Number(fallback);
  if (seconds < 0 || seconds > kLongest) source.Fail("expected seconds, from 0 to 600");
  return seconds;
}

// `name` must be present: for an absent one Choose gives the null fallback, which is dereferenced
// here. ReadMove comes this way only when there is a `do`.
const ReadyMove& FindReadyMove(const Source& name) {
  std::vector<std::pair<std::string_view, const ReadyMove*>> choices;
  for (const ReadyMove& move : ReadyMoves()) choices.emplace_back(move.name, &move);
  return *Choose<const ReadyMove*>(name, choices, nullptr);
}

// `amount` makes the move larger or smaller; below 0 it mirrors it.
Pose Strike(Pose pose, const Beat& beat, double amount) {
  pose.pos += {beat.by.x * amount, beat.by.y * std::abs(amount)};
  // Sideways shift and turn take the sign of `amount`, height and stretch only its size, and alpha
  // ignores it. An amount of -0.5 makes a shift of (10, -4) into (-5, -2).
  pose.ang += Radians(beat.turn) * amount;
  const Vec stretch = Lerp({1, 1}, beat.scale, std::abs(amount));
  pose.scale = {pose.scale.x * stretch.x, pose.scale.y * stretch.y};
  pose.alp *= beat.alpha;
  return pose;
}

// A pose on the line through two others; alpha and colour stay between them.
Pose Along(const Pose& from, const Pose& to, double part) {
  Pose pose = part < 0 ? from : to;
  for (const Channel channel : {Channel::kPos, Channel::kScale, Channel::kAng}) {
    pose.Set(channel, Lerp(from.Get(channel), to.Get(channel), part));
  }
  return pose;
}

}  // namespace

int StepReader::PartNamed(const std::string& name, const Source& where) const {
  std::string known;
  for (int part = 0; part < std::ssize(rig_.parts); ++part) {
    const std::string& other = rig_.parts[part].name;
    if (other == scope_ + name) return part;
    if (other.starts_with(scope_)) known += " " + other.substr(scope_.size());
  }
  where.Fail("there is no part '" + name + "'; parts here:" + known);
}

// Values that the move leaves out stay as they were last, and `by` is added to the result: from
// (10, 0), a `by` of [5, 0] leads to (15, 0).
Pose StepReader::Target(int part, const Source& move) const {
  Pose pose = shop_.ReadPose(move, timeline_.Latest(part));
  pose.pos += move["by"].Point({});
  return pose;
}

double StepReader::PlainMove(int part, const Source& move, double start) {
  const double seconds = ReadSeconds(move["for"], kMoveSeconds);
  const Pose from = timeline_.Latest(part);
  const Pose to = Target(part, move);
  using Curve = std::optional<Ease>;
  const Curve ease = Choose<Curve>(move["ease"],
                                   {{"smooth", Ease::kSmooth},
                                    {"linear", Ease::kLinear},
                                    {"in", Ease::kAccelerate},
                                    {"out", Ease::kDecelerate},
                                    {"spring", std::nullopt}},
                                   Ease::kSmooth);
  // The three legs take 15, 60 and 25 percent of the time. From 0 to 100 the value passes -4 and
  // 107 before it rests at 100.
  if (ease) {
    timeline_.Move(part, to, start, seconds, *ease);
  } else {  // it draws back a little, goes too far, and settles
    timeline_.Move(part, Along(from, to, -0.04), start, 0.15 * seconds);
    timeline_.Move(part, Along(from, to, 1.07), start + 0.15 * seconds, 0.6 * seconds);
    timeline_.Move(part, to, start + 0.75 * seconds, 0.25 * seconds);
  }
  return start + seconds;
}

double StepReader::ReadyMadeMove(const std::string& name, const Source& move, double start) {
  const ReadyMove& ready = FindReadyMove(move["do"]);
  const int part = PartNamed(name, move);
  const double seconds = ReadSeconds(move["for"], ready.seconds);
  const double amount = move["amount"].Number(1);
  const bool repeats = ready.manner == ReadyMove::Manner::kRepeats;
  // A repeating move fills its time with whole rounds: one of 2 seconds, stretched over 7, gets
  // round(3.5) = 4. At least one round is kept, as the arrival times are divided by this number.
  const int rounds = std::max(
      1, static_cast<int>(move["times"].Number(repeats ? std::round(seconds / ready.seconds) : 1)));

  Pose centre = Target(part, move);
  // Strike multiplies alpha, so a part that was last at 0 would stay invisible through its whole
  // entrance if the centre kept that value.
  if (ready.manner == ReadyMove::Manner::kEnters) centre.alp = move["alpha"].Number(1);
  // While its limbs are busy, a figure goes where the move says.
  if (!ready.lines.front().limb.empty())
    timeline_.Move(part, centre, start, seconds, Ease::kLinear);

  for (const auto& [limb, beats] : ready.lines) {
    const int moved = limb.empty() ? part : PartNamed(name + "." + std::string(limb), move);
    // A limb swings about its rest pose, wherever earlier moves left it; the part itself swings
    // about its target.
    Pose base = limb.empty() ? centre : timeline_.Rest(moved);
    if (!limb.empty()) base.alp = 1;
    double time = start;
    for (int round = 0; round < rounds; ++round) {
      for (const Beat& beat : beats) {
        // `when` is a share of one round. With 2 seconds and 2 rounds, a beat at 0.5 arrives 0.5
        // and 1.5 seconds after the start.
        const double arrival = start + seconds * (round + beat.when) / rounds;
        timeline_.Move(moved, Strike(base, beat, amount), time, arrival - time, beat.ease);
        time = arrival;
      }
      if (limb.empty()) base.ang = timeline_.Latest(moved).ang;  // a spin goes on round
    }
  }
  return start + seconds;
}

double StepReader::ReadMove(const std::string& name, const Source& move, double start) {
  // Lists are unrolled first, each item starting where the one before it ended. A bare word is
  // then wrapped as a map with `do`, so the second call goes past this point.
  if (move.IsList()) {
    for (const Source& next : move.Items()) start = ReadMove(name, next, start);
    return start;
  }
  if (move.IsScalar()) return ReadMove(name, move.MakeMap({{"do", move}}), start);
  if (move["wait"]) {
    move.AllowOnly({"wait"});
    return start + ReadSeconds(move["wait"], 0);
  }
  const KeyList own = move["do"] ? KeyList{"amount", "times"} : KeyList{"ease"};
  move.AllowOnly(kPoseKeys + KeyList{"by", "for", "after", "do"} + own);
  start += ReadSeconds(move["after"], 0);
  return move["do"] ? ReadyMadeMove(name, move, start)
                    : PlainMove(PartNamed(name, move), move, start);
}

double StepReader::ReadSteps(const Source& steps, double start) {
  for (const Source& step : steps.Items()) {
    // The slowest entry decides when the next step starts: moves of 1 and 2 seconds make a step of
    // 2. An entry that fails leaves `end` as it was.
    double end = start;
    shop_.ForEach(step.Entries(), [&](const std::string& name, const Source& move) {
      end = std::max(end,
                     name == "wait" ? start + ReadSeconds(move, 0) : ReadMove(name, move, start));
    });
    start = end;
  }
  return start;
}

void AddBlinks(const Rig& rig, Timeline& timeline, double seconds) {
  constexpr double kFirst = 1.5;  // after a new line has been read, not as it starts
  constexpr double kInterval = 3.1;
  constexpr double kLids = 0.04;
  constexpr double kShut = 0.13;
  // Taken before the first blink is added, so that the tracks found here come from the clip
  // itself.
  const Clip directed = timeline.Finish("", seconds);
  for (int part = 0; part < std::ssize(rig.parts); ++part) {
    // Eyes that the clip itself shuts are left alone.
    if (!rig.parts[part].name.ends_with(".eyes_shut")) continue;
    if (std::ranges::count(directed.tracks, part, &Track::part) > 0) continue;
    const double own_delay = part % 5 * 0.17;  // two figures never blink together
    // A blink must have opened again before the clip ends. In 5 seconds, without a delay, blinks
    // start at 1.5 and 4.6.
    for (double time = kFirst + own_delay; time + kShut + kLids < seconds; time += kInterval) {
      timeline.Fade(part, 1, time, kLids);
      timeline.Fade(part, 0, time + kShut, kLids);
    }
  }
}

}  // namespace ashenveil::bake
