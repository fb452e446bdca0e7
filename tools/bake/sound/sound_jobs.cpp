#include "tools/bake/sound/sound_jobs.h"

namespace ashenveil::bake {

std::vector<Job> SoundJobs(const std::filesystem::path&) { return {}; }

}  // namespace ashenveil::bake
