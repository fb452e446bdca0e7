// Cost follows what is live, not what is loaded: 10,000 objects, of which 300 are on screen.

#include <benchmark/benchmark.h>

#include "tests/engine/bare_engine.h"

namespace ashenveil {
namespace {

constexpr int kLoaded = 10000;
constexpr int kLive = 300;

void Populate(BareEngine& bare) {
  bare.Holder("parked", "");
  for (int i = 0; i < kLoaded; ++i) {
    const Vec pos{i * 37 % 1024, i * 91 % 768};
    const Obj object =
        bare.Box("spr_" + std::to_string(i), pos, i < kLive ? kx_level_internal : "parked");
    if (i % 3 == 0) object.TurnTo(1000, 1e9);
  }
}

void Tick(benchmark::State& state) {
  BareEngine bare;
  Populate(bare);
  for (auto _ : state) bare.engine.Tick();
}
BENCHMARK(Tick)->Unit(benchmark::kMicrosecond);

// A miss, which has to try everything.
void PickAt(benchmark::State& state) {
  BareEngine bare;
  Populate(bare);
  for (auto _ : state) benchmark::DoNotOptimize(bare.scene.PickAt({-160, 400}));
}
BENCHMARK(PickAt)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ashenveil
