/*
 * Holds the table of ready-made moves, whose beats are timed as fractions of the move rather than
 * in seconds. The moves of a single thing are built through Plain or Tool and have one line
 * without a limb, while those of figures have a line for each limb that they stir. ReadyMoves
 * joins both lists on its first call and hands out the same table from then on.
 */
#include "tools/bake/scene/ready_moves.h"

namespace ashenveil::bake {
namespace {

using enum ReadyMove::Manner;
using Beats = std::vector<Beat>;

// Falls take kIn on the beat where they land, and rises kOut on the beat at the top: drop_in lands
// at 0.52 with kIn and hops to -13 at 0.76 with kOut.
constexpr Ease kIn = Ease::kAccelerate;
constexpr Ease kOut = Ease::kDecelerate;
// Beats are filled in by position, so this stands in wherever only the alpha or ease after the
// scale matters.
constexpr Vec kSame{1, 1};

ReadyMove Plain(std::string_view name, double seconds, ReadyMove::Manner manner, Beats beats) {
  return {name, seconds, manner, {{"", std::move(beats)}}};
}

// A tool flies in from the player's side, does its work between 0.25 and 0.8, and fades.
ReadyMove Tool(std::string_view name, double seconds, const Beats& work) {
  Beats beats = {{0, {70, 60}, -18, {1.4, 1.4}, 0}, {0.2, {-4, -5}, 3, {1.04, 1.04}, 1, kOut}};
  beats.insert(beats.end(), work.begin(), work.end());
  // The last beat keeps the turn and scale of the work, so the tool fades without untwisting: pour
  // ends still turned by 10. The work therefore needs at least one beat, and its times must lie
  // between 0.2 and 1.
  beats.push_back({1, {}, work.back().turn, work.back().scale, 0});
  return Plain(name, seconds, kEnters, std::move(beats));
}

// clang-format off
std::vector<ReadyMove> MovesOfThings() {
  // A bare {1} is the rest pose at the end, since all else takes its default. Other endings leave
  // the thing changed: vanish stops at alpha 0, swing_open at 0.18 of the width. Spin overshoots
  // to -370 and settles at -360, which looks like rest.
  return {
    Plain("appear", 0.5, kEnters, {{0, {}, 0, kSame, 0}, {1}}),
    Plain("vanish", 0.5, kOnce, {{1, {}, 0, kSame, 0}}),
    Plain("pop", 0.5, kEnters, {
        {0, {}, 0, {0.3, 0.3}, 0}, {0.55, {}, 0, {1.15, 1.15}, 1, kOut},
        {0.8, {}, 0, {0.96, 0.96}}, {1}}),
    Plain("drop_in", 0.7, kEnters, {
        {0, {0, -110}, 6, kSame, 0}, {0.15, {0, -100}, 6, kSame, 1, kIn},
        {0.52, {}, 0, kSame, 1, kIn}, {0.6, {}, 0, {1.07, 0.92}, 1, kOut},
        {0.76, {0, -13}, -2, kSame, 1, kOut}, {0.92, {}, 0, kSame, 1, kIn}, {1}}),
    Plain("fall", 0.8, kOnce, {
        {0.12, {0, -3}, 4}, {0.26, {0, -7}, -3}, {0.85, {10, 170}, -32, kSame, 1, kIn},
        {1, {14, 250}, -44, kSame, 0, Ease::kLinear}}),
    Plain("shake", 0.5, kRepeats, {
        {0.12, {-6, 0}}, {0.3, {6, -1}}, {0.48, {-5, 1}}, {0.66, {4, 0}}, {0.84, {-2, 0}}, {1}}),
    Plain("wobble", 0.9, kOnce, {
        {0.14, {}, 9}, {0.36, {}, -7}, {0.58, {}, 4.5}, {0.8, {}, -2}, {1}}),
    Plain("sway", 3, kOnce, {
        {0.25, {}, 3, kSame, 1, kOut}, {0.75, {}, -3}, {1, {}, 0, kSame, 1, kIn}}),
    Plain("pulse", 0.7, kOnce, {
        {0.15, {}, 0, {0.96, 0.96}}, {0.5, {}, 0, {1.14, 1.14}}, {0.8, {}, 0, {0.98, 0.98}}, {1}}),
    Plain("bounce", 0.7, kOnce, {
        {0.15, {}, 0, {1.08, 0.9}}, {0.42, {0, -34}, 0, {0.96, 1.05}, 1, kOut},
        {0.68, {}, 0, kSame, 1, kIn}, {0.78, {}, 0, {1.07, 0.92}, 1, kOut}, {1}}),
    Plain("spin", 1, kOnce, {{0.14, {}, 12}, {0.84, {}, -370}, {1, {}, -360}}),
    Plain("swing_open", 1, kOnce, {
        {0.1, {}, 0, {0.94, 1}}, {0.22, {}, 0, {0.98, 1}}, {0.78, {}, 0, {0.09, 1.04}},
        {1, {}, 0, {0.18, 1.03}}}),
    Plain("insert", 0.9, kEnters, {
        {0, {60, 60}, -20, {1.7, 1.7}, 0}, {0.4, {0, -8}, 4, {1.35, 1.35}, 1, kOut},
        {0.52, {0, -11}, 0, {1.4, 1.4}}, {0.8, {}, 0, {0.94, 0.94}, 1, kIn}, {1}}),
    Tool("use", 1.3, {{0.34, {-6, 3}, 14}, {0.5, {5, -2}, -11}, {0.66, {-5, 3}, 12}, {0.8}}),
    Tool("strike", 1.4, {
        {0.38, {26, -34}, -42}, {0.46, {-4, 4}, 20, kSame, 1, kIn}, {0.66, {30, -40}, -50},
        {0.74, {-5, 5}, 24, kSame, 1, kIn}, {0.82, {0, -4}, 12, kSame, 1, kOut}}),
    Tool("pour", 1.8, {
        {0.28, {3, -3}, -8}, {0.46, {-8, -12}, 76}, {0.56, {-8, -8}, 68}, {0.68, {-8, -13}, 84},
        {0.86, {}, 10}}),
    Tool("saw", 1.7, {
        {0.3, {26, -4}}, {0.41, {-26, 4}}, {0.52, {26, -1}}, {0.63, {-26, 8}}, {0.74, {26, 3}},
        {0.85, {-14, 12}}}),
    Tool("turn_key", 1.4, {
        {0.36, {}, 0, {0.85, 0.85}}, {0.46, {}, 8, {0.85, 0.85}}, {0.7, {}, -98, {0.85, 0.85}},
        {0.8, {}, -90, {0.85, 0.85}}}),
  };
}

// A mouth is either open or shut; uneven syllables look like speech.
Beats Syllables() {
  Beats beats;
  bool open = true;
  // Each change is a pair of beats 0.03 apart, so the mouth switches fast and holds in between:
  // 0.1 shuts it from 0.085 to 0.115. Times less than 0.03 apart would put beats out of order, and
  // an even count of them ends the round with the mouth shut, as it began.
  for (const double when : {0.02, 0.1, 0.16, 0.28, 0.35, 0.41, 0.47, 0.6, 0.72, 0.8, 0.86, 0.94}) {
    beats.push_back({when - 0.015, {}, 0, kSame, open ? 0.0 : 1.0});
    beats.push_back({when + 0.015, {}, 0, kSame, open ? 1.0 : 0.0});
    open = !open;
  }
  return beats;
}

std::vector<ReadyMove> MovesOfFigures() {
  // Give and point leave the right arm and hand held out, and take_back returns those two limbs to
  // rest, so a further limb moved by either needs a line there too.
  return {
    // A speaker leans a little into the words and draws breath between them.
    {"talk", 1.6, kRepeats, {
        {"mouth_open", Syllables()},
        {"body", {{0.3, {}, 0.35, {1.002, 1.004}}, {0.75, {}, -0.15, {1.003, 1.008}}, {1}}},
        {"head", {{0.25, {0, 1}, 1.8}, {0.6, {}, -1.4}, {1}}}}},
    // The chest and shoulders rise slowly and settle, and the whole figure sways on its feet.
    {"breathe", 3.4, kRepeats, {
        {"body", {{0.42, {}, -0.55, {1.005, 1.011}, 1, kOut}, {1, {}, 0, kSame, 1, kIn}}},
        {"head", {{0.5, {}, 1.1}, {1}}}}},
    {"nod", 0.9, kRepeats, {
        {"head", {{0.12, {0, -1}}, {0.35, {0, 5}, -4}, {0.55}, {0.75, {0, 4}, -3}, {1}}}}},
    {"give", 0.8, kOnce, {
        {"arm_right", {{0.18, {}, -4}, {0.8, {}, 31}, {1, {}, 27}}},
        {"hand_right", {{0.25}, {0.85, {}, 62}, {1, {}, 56}}}}},
    {"point", 0.7, kOnce, {
        {"arm_right", {{0.18, {}, -5}, {0.75, {}, 80}, {1, {}, 73}}},
        {"hand_right", {{0.45, {}, 38}, {1, {}, 10}}}}},
    {"take_back", 0.7, kOnce, {
        {"arm_right", {{0.8, {}, -3}, {1}}},
        {"hand_right", {{1}}}}},
    {"walk", 0.9, kRepeats, {
        {"body", {{0.25, {0, -7}, 1.3}, {0.5}, {0.75, {0, -7}, -1.3}, {1}}},
        {"leg_left", {{0.25, {0, -8}, -9}, {0.75, {}, 9}, {1}}},
        {"leg_right", {{0.25, {}, 9}, {0.75, {0, -8}, -9}, {1}}},
        {"arm_left", {{0.25, {}, 8}, {0.75, {}, -8}, {1}}},
        {"arm_right", {{0.25, {}, 8}, {0.75, {}, -8}, {1}}}}},
  };
}
// clang-format on

}  // namespace

const std::vector<ReadyMove>& ReadyMoves() {
  static const std::vector<ReadyMove> kMoves = [] {
    std::vector<ReadyMove> moves = MovesOfThings();
    // The temporary list lives until the loop ends, so its moves can be taken out of it.
    for (ReadyMove& move : MovesOfFigures()) moves.push_back(std::move(move));
    return moves;
  }();
  return kMoves;
}

}  // namespace ashenveil::bake
