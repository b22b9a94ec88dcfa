#pragma once

#include "partnership/partnership.h"

/// A player in any of a partnership's lists.
struct memberView {
    ROW(memberView)
    FIELD(int, user_id)
    FIELD(int, place)
    FIELD(QString, username)
    FIELD(QString, nickname)
    FIELD(QString, avatar)
    FIELD(QString, level)
    FIELD(double, fill)
    FIELD(QString, trucks)
    FIELD(QString, exp)
    FIELD(QString, permissions)

    /// The players of a reply, with their places in it.
    static QList<memberView> listOf(const Json& reply);
};
