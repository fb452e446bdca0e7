// Wood, metal, stone, glass, paper and cloth, and the tools that work them.

#include "tools/bake/sound/recipes.h"

namespace ashenveil::bake::sound {
namespace {

using enum Shape;

// A short strike is mostly peak. What the ear weighs is the body that rings on after it: a hollow
// box or a small plate, some 100 to 200 ms, starting a moment after the snap so the two peaks do
// not pile up.
void Body(Synth& s, Material material, double hz, double gain) {
  // Fixed in seconds and not tied to the sound's length, so even a click of 0.06 seconds has a
  // body that rings for 0.45.
  constexpr double kLife = 0.45;
  s.Tone({0.003, kLife, hz, gain});
  // The second and third modes take their ratios from the material, which must have at least
  // three. They are quieter and die sooner than the first, after 0.315 and about 0.2 seconds.
  s.Tone({0.005, kLife * 0.7, hz * material[1].ratio, gain * 0.5});
  s.Tone({0.004, kLife * 0.45, hz * material[2].ratio, gain * 0.3});
}

void Click(Synth& s) {
  s.Strike(kWood, {0, s.length(), 820});
  s.Strike(kWood, {0.018, s.length() / 2, 1300, 0.3});
  s.Strike(kWood, {0, s.length() * 2.5, 430, 0.45});  // the body behind the button
  Body(s, kWood, 520, 0.9);
}

void Tick(Synth& s) {
  s.Strike(kStone, {0, s.length(), 1700});
  s.Strike(kWood, {0, s.length() * 3, 880, 0.4});
  Body(s, kMetal, 1180, 0.8);  // the little case's ring
}

// Two stages: a light touch at once, then the bolt going home at 0.4 of the length, 0.12 seconds
// into the usual 0.3. Unlock plays this too, so its timing moves with that sound's length.
void Latch(Synth& s) {
  s.Strike(kMetal, {0, 0.06, 1350, 0.5});
  s.Noise({0.01, s.length() * 0.4, {1800, 2600}, 0.12, kSwell}, 3);
  s.Strike(kMetal, {s.length() * 0.4, 0.14, 760});
  s.Strike(kWood, {s.length() * 0.4, 0.12, 210, 0.9});
  s.Tone({s.length() * 0.4 + 0.004, 0.4, 1520, 0.45});  // the plate of the lock rings on
  s.Tone({s.length() * 0.4 + 0.003, 0.35, 505, 0.8});
}

void Unlock(Synth& s) {
  Latch(s);
  // With the usual 0.7 seconds these fall at about 0.07, 0.13 and 0.19, before Latch's heavy
  // stroke at 0.28; the last turn follows at 0.56.
  for (double part : {0.1, 0.18, 0.27})
    s.Strike(kMetal, {s.length() * part, 0.05, s.Random(1500, 2100), 0.35});
  s.Strike(kMetal, {s.length() * 0.8, 0.3, 480});
  s.Strike(kWood, {s.length() * 0.8, 0.2, 140, 1.2});
}

void Creak(Synth& s) { Groan(s, 0, s.length(), 1); }

void Knock(Synth& s) {
  // Knocks come 0.22 seconds apart, so the usual 0.66 seconds hold three.
  s.Repeat(4.5, [&](double at, int) {
    s.Strike(kWood, {at, 0.16, s.Random(175, 190), s.Random(0.8, 1)});
  });
}

void Tap(Synth& s) {
  s.Strike(kWood, {0, s.length(), 340});
  s.Strike(kWood, {0, s.length() * 1.8, 185, 0.45});
  Body(s, kWood, 390, 0.9);  // the board it is set on
}

void Thud(Synth& s) {
  s.Tone({0, s.length(), {115, 60, 50}});
  s.Strike(kWood, {0, s.length() * 0.6, 135, 0.8});
  s.Noise({0, s.length() * 0.5, {420, 150}, 0.7});
}

void Slide(Synth& s) {
  s.Noise({0, s.length(), {420, 680, 520}, 1, kHold}, 1.6);
  s.Scatter(35, [&](double at) { s.Strike(kWood, {at, 0.04, s.Random(240, 330), 0.25}); });
  s.Strike(kWood, {s.length() * 0.95, 0.12, 200, 1.2});
}

void Scrape(Synth& s) {
  s.Noise({0, s.length(), {1100, 1700, 1300}, 1, kSwell, 31}, 3);
  s.Scatter(70, [&](double at) {
    s.Noise({at, 0.03, s.Random(900, 2800), s.Random(0.1, 0.8)}, 4);
  });
}

void Grind(Synth& s) {
  s.Noise({0, s.length(), {130, 190, 140}, 1, kHold, 9});
  s.Noise({0, s.length(), {520, 700, 480}, 0.35, kHold, 23}, 2);
  s.Scatter(45, [&](double at) {
    s.Strike(kStone, {at, 0.05, s.Random(170, 620), s.Random(0.05, 0.3)});
  });
}

void Stones(Synth& s) {
  s.Noise({0, s.length(), {500, 250}, 0.5});
  s.Scatter(22, [&](double at) {
    // Counting down from 1.1 leaves the last stones faint but not silent.
    s.Strike(kStone, {at, 0.06, s.Random(300, 1300), s.Random(0.3, 1) * (1.1 - at / s.length())});
  });
}

void Ratchet(Synth& s) {
  s.Repeat(22, [&](double at, int count) {
    // Strikes come 45 milliseconds apart and last 60, so they run into each other; the two pitches
    // alternate, so neighbours differ.
    s.Strike(kMetal, {at, 0.06, count % 2 ? 1150.0 : 1020.0, s.Random(0.6, 1)});
    s.Strike(kWood, {at, 0.04, 380, 0.5});
  });
  Body(s, kMetal, 640, 0.6);  // the drum the pawl rides on
}

void Gears(Synth& s) {
  s.Rasp({0, s.length(), {42, 55, 46}, 0.5, kHold}, 330, 0.2);
  // The quick teeth at 11 a second and the slow ones at 3.5 meet again only after 2 seconds, so
  // the pattern does not repeat within the usual 1.5.
  s.Repeat(11, [&](double at, int) { s.Strike(kMetal, {at, 0.06, s.Random(850, 900), 0.35}); });
  s.Repeat(3.5, [&](double at, int) { s.Strike(kMetal, {at, 0.2, 270, 0.6}); });
}

void Chain(Synth& s) {
  s.Scatter(26, [&](double at) {
    s.Strike(kMetal, {at, 0.13, s.Random(900, 2300), s.Random(0.2, 1)});
  });
}

void Spring(Synth& s) {
  s.Strike(kMetal, {0, 0.08, 700, 0.6});
  s.Tone({0, s.length(), {170, 330, 360}, 1, kHit, 19});
  // The rasp runs at half the tone's pitch throughout, 85 under 170 and 180 under 360, so the two
  // bend as one; change them together.
  s.Rasp({0, s.length(), {85, 165, 180}, 0.8, kHit, 19}, {600, 1300}, 0);
}

void Clank(Synth& s) {
  s.Strike(kMetal, {0, s.length(), 310});
  s.Strike(kMetal, {0.07, s.length() / 2, 437, 0.35});
}

void Clink(Synth& s) {
  s.Strike(kGlass, {0, s.length(), 1900});
  s.Strike(kGlass, {0.08, s.length() * 0.7, 2240, 0.35});
}

void Shatter(Synth& s) {
  s.Noise({0, 0.25, {3200, 1800}, 1.5});
  s.Strike(kStone, {0, 0.1, 520});
  s.Scatter(45, [&](double at) {
    s.Strike(kGlass, {at, 0.18, s.Random(1400, 4200), s.Random(0.1, 0.5) * (1 - at / s.length())});
  });
}

void Crack(Synth& s) {
  // The gaps shrink, 0.12, 0.08 and 0.05 of the length, and the snaps grow from 0.4 to 0.65 in
  // gain, until the break itself at 0.3.
  for (double part : {0.0, 0.12, 0.2, 0.25})
    s.Noise({s.length() * part, 0.03, s.Random(1200, 2400), 0.4 + part});
  s.Noise({s.length() * 0.3, s.length() * 0.6, {1700, 500}, 1.2});
  s.Strike(kWood, {s.length() * 0.3, 0.16, 260});
}

void Chop(Synth& s) {
  s.Repeat(2, [&](double at, int) {
    s.Noise({at, 0.1, {400, 1200}, 0.25, kRise});
    s.Strike(kWood, {at + 0.1, 0.18, s.Random(200, 240)});
    s.Noise({at + 0.1, 0.09, {1800, 700}});
  });
}

void Saw(Synth& s) {
  s.Repeat(3.3, [&](double at, int count) {
    // Even counts are the strong stroke and odd ones the return, lower and softer. Strokes last
    // 0.28 of the 0.30 seconds between them, which leaves a short breath.
    const double push = count % 2 ? 0.8 : 1;
    s.Noise({at, 0.28, {1300 * push, 1900 * push, 1400 * push}, push, kSwell, 70}, 2);
    s.Rasp({at, 0.28, {70, 130 * push, 80}, 0.6, kSwell}, 700, 0.5);
  });
}

void Cut(Synth& s) {
  s.Noise({0, s.length(), {1300, 3200}, 1, kRise, 85}, 2);
  s.Strike(kWood, {s.length() * 0.93, 0.07, 480, 0.7});
}

void Snip(Synth& s) {
  s.Repeat(4, [&](double at, int) {
    s.Noise({at, 0.09, {2200, 3800}, 0.5, kRise}, 4);
    // The blades meet 5 milliseconds before the hiss ends, so the two join.
    s.Strike(kMetal, {at + 0.085, 0.06, 1600});
  });
}

void Dig(Synth& s) {
  s.Repeat(1.5, [&](double at, int) {
    s.Noise({at, 0.3, {1500, 600}, 1, kHit, 55});
    s.Strike(kStone, {at, 0.1, 190, 0.6});
    // The earth falls off the spade from 0.35 to 0.63 seconds, inside the 0.67 between strokes.
    s.Noise({at + 0.35, 0.28, {520, 220}, 0.6, kHit, 37});
  });
}

void Rustle(Synth& s) {
  s.Noise({0, s.length(), 2000, 0.3, kSwell, 6});
  s.Scatter(80, [&](double at) {
    s.Noise({at, 0.05, s.Random(1400, 4200), s.Random(0.1, 0.5)}, 2);
  });
}

void Paper(Synth& s) {
  s.Noise({0, s.length() * 0.8, {1200, 2900, 1900}, 0.5, kSwell, 13});
  s.Scatter(30, [&](double at) { s.Noise({at, 0.025, s.Random(1500, 4000), s.Random(0.2, 0.7)}); });
  s.Noise({s.length() * 0.75, 0.08, 650, 0.9});
}

void Cloth(Synth& s) {
  // The two sweeps overlap from 0.4 to 0.6 of the length, the first rising in pitch and the second
  // falling.
  s.Noise({0, s.length() * 0.6, {500, 1300}, 0.8, kSwell, 11}, 0.7);
  s.Noise({s.length() * 0.4, s.length() * 0.6, {1000, 350}, 1, kSwell, 8}, 0.7);
}

void Pop(Synth& s) {
  s.Tone({0, s.length(), {330, 720, 800}});
  s.Noise({0, 0.025, 1100, 0.6});
  s.Tone({0.004, 0.3, 610, 0.5});  // the hollow of the neck it leaves
}

void Steps(Synth& s) {
  s.Repeat(2.2, [&](double at, int) {
    // At 2.2 a second the usual 1.8 seconds hold four steps, each a heel and, 0.05 seconds later,
    // a softer scuff.
    s.Strike(kWood, {at, 0.16, s.Random(115, 140)});
    s.Noise({at + 0.05, 0.13, s.Random(600, 900), 0.35});
  });
}

constexpr Recipe kRecipes[] = {
    {"click", Click, 0.06, 0.5, 0.22},
    {"tick", Tick, 0.035, 0.35, 0.22},
    {"latch", Latch, 0.3},
    {"unlock", Unlock, 0.7},
    {"creak", Creak, 0.9, 0.8},
    {"knock", Knock, 0.66},
    {"tap", Tap, 0.12, 0.8, 0.2},
    {"thud", Thud, 0.35},
    {"slide", Slide, 0.6, 0.8},
    {"scrape", Scrape, 0.6, 0.6},
    {"grind", Grind, 1.4},
    {"stones", Stones, 0.9, 0.8},
    {"ratchet", Ratchet, 0.6, 0.7},
    {"gears", Gears, 1.5, 0.8},
    {"chain", Chain, 0.8, 0.7},
    {"spring", Spring, 0.6},
    {"clank", Clank, 0.6},
    {"clink", Clink, 0.4, 0.6},
    {"shatter", Shatter, 0.8, 0.9},
    {"crack", Crack, 0.4},
    {"chop", Chop, 0.5},
    {"saw", Saw, 1.2, 0.7},
    {"cut", Cut, 0.3, 0.6},
    {"snip", Snip, 0.5, 0.6},
    {"dig", Dig, 1.3},
    {"rustle", Rustle, 0.6, 0.5},
    {"paper", Paper, 0.4, 0.5},
    {"cloth", Cloth, 0.5, 0.6},
    {"pop", Pop, 0.1, 0.8},
    {"steps", Steps, 1.8, 0.8},
};

}  // namespace

std::span<const Recipe> ThingRecipes() { return kRecipes; }

// One draw sets both layers, so the upper voice stays in proportion: slips of 100 sweep from 30 to
// 160 and back to 100, with the upper going from 300 to 440. The upper starts at 0.4 of the length
// and ends at 0.95, inside the main rasp.
void Groan(Synth& s, double at, double length, double gain) {
  const double slips = s.Random(70, 120);
  s.Rasp({at, length, {slips * 0.3, slips * 1.6, slips}, gain, kSwell, 5}, {520, 760, 640}, 0.25);
  s.Rasp({at + length * 0.4, length * 0.55, {slips * 3, slips * 4.4}, gain * 0.15, kSwell}, 1100,
         0.08);
}

}  // namespace ashenveil::bake::sound
