#pragma once

#include "core/records/fleet.h"

#include <optional>

using TruckIds = QList<int>;

/// The ids as an operation's field "trucks" takes them.
QString joined(const TruckIds& ids);

/// The trucks that the player is loading, routing or restyling. Job rows work out their figures for it.
struct Selection {
    /// Empty until trucks are first handled, and the one id 0 once they are done with.
    TruckIds selectedTruckID;
    int selectedCityID = 0;
    /// The trailer of the truck that was last handed to the job board.
    std::optional<UserTrailer> selectedTrailer;

    void release() { selectedTruckID = {0}; }
};

Selection& selection();
