#pragma once

#include "dispatch/selection.h"

enum class Batch { Load, Route, Reverse, Unload, Service, SwitchDrivers, Style };

/// Whether every truck qualifies for the action. The first one that does not gets one warning, for its first fault.
bool qualify(const TruckIds& trucks, Batch action);
