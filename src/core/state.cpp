#include "core/state.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/labels.h"

#include <vector>

namespace {
std::vector<std::shared_ptr<void>> states;
}

void detail::keepUntilReset(std::shared_ptr<void> state)
{
    states.push_back(std::move(state));
}

void resetState()
{
    // Newest first, and one at a time: a destructor may still ask for an older state.
    while (!states.empty()) {
        const auto last = std::move(states.back());
        states.pop_back();
    }
    GLOBAL::server_time = 0;
    ENV::reset();
    User::reset();
    labels::reset();
}
