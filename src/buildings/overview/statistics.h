#pragma once

#include "core/screens/rows.h"

struct statistic {
    ROW(statistic)
    FIELD(QString, caption)
    FIELD(QString, value)
    FIELD(QString, icon)
};

/// What a building allows at this level and the next, and how the company is using it. Nothing at level 0.
QList<statistic> stats_list(int type, int level);
