/*
 * Fills the tab with the ids of one page of owned trailers, and the shop's list only while it is
 * open.
 */
#include "fleet/trailers/garage_trailers.h"

#include "core/session/env.h"
#include "core/session/user.h"

void garage_trailers::draw()
{
    const auto rowOf = [](const UserTrailer& trailer) { return recordRow{trailer.id}; };
    rows.show(pageOf(User::trailers), rowOf);
    catalogue.show(buying_ ? ENV::trailers : QList<UserTrailer>(), rowOf);
}

int garage_trailers::total() const
{
    return int(User::trailers.size());
}
