/*
 * Makes the sink that prints trace lines to standard error with their level as label, dropping
 * those below a least level.
 */
#include "engine/trace.h"

#include <cstdio>

namespace ashenveil {

Trace::Trace() { PrintFrom(Level::kWarning); }

void Trace::PrintFrom(Level least) {
  sink_ = [least](Level level, const std::string& line) {
    constexpr const char* kLabels[] = {"info", "warning", "error"};
    if (level < least) return;
    std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<size_t>(level)], line.c_str());
  };
}

}  // namespace ashenveil
