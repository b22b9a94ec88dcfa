#pragma once

#include "platform/timer.h"

#include <array>
#include <bitset>

namespace Gyrovane {

/// The lights around the wheel's rim.
class LightShow {
public:
    static constexpr int lightCount = 29;

    explicit LightShow(std::function<void()> onChange) : onChange_(std::move(onChange)) {}

    /// Starts the stationary pattern, or with false the running lights of a spin, in place of whatever was playing.
    void AnimateWheel(bool playAnim);
    /// One bit for each light.
    int lit() const { return int(lit_.to_ulong()); }

    /// Degrees clockwise from the top. The lights leave a gap at the bottom, where the plaque is.
    static int angleOf(int light);

private:
    void alternate(bool evenLit);
    void sweep(int index);
    void chase(platform::Timer& routine, int index);
    void set(int first, int lights, bool lit);

    std::function<void()> onChange_;
    std::bitset<lightCount> lit_;
    int count = 0;
    std::array<platform::Timer, 3> routines_;
};

} // namespace Gyrovane
