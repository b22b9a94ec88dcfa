/*
 * Turns the members of a reply into display rows, numbered in the order of the reply.
 */
#include "partnership/members/memberview.h"

#include "core/text/format.h"

QList<memberView> memberView::listOf(const Json& reply)
{
    QList<memberView> rows;
    // The size is read before the row is added, so the first player gets place 1. The values must
    // follow the field order of memberView.
    for (const PartMember& member : PartMember::storeJson(reply))
        rows.append({member.user_id, int(rows.size()) + 1, member.username, member.nickname, member.avatar,
                     member.level, format::share(double(member.current_score), double(member.next_level)),
                     member.trucks, format::grouped(member.score_contribution), member.permissions});
    return rows;
}
