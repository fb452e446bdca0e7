#pragma once

#include <functional>

namespace ashenveil {

// A handler or an end action. An empty one means "nothing to do" everywhere.
using Callback = std::function<void()>;

}  // namespace ashenveil
