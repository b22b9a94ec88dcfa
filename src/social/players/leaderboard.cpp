/*
 * Fetches one page of a ranking and turns its entries into rows with a place, a name and the value
 * which that ranking counts. askLeaderboard() picks the ranking and starts at page 1, the two
 * paging calls move on from there, and all three go through getLeaderboard(), which clears the
 * rows before asking. The reply, not the request, decides the places and the kind of value shown.
 */
#include "social/players/leaderboard.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace {

constexpr int pageSize = 20;

std::pair<QString, QString> valueAndPicture(const Leaderboards& lb, const QString& type)
{
    if (type == "money")
        return {format::shortNr(lb.money), "rewards/money"};
    if (type == "reputation")
        return {format::grouped(lb.reputation), "rewards/reputation"};
    if (type == "planes")
        return {format::grouped(lb.total_planes), "rewards/plane"};
    if (type == "part-current")
        return {format::shortNr(lb.current_score), "rewards/experience"};
    if (type == "part-seassons")
        return {QString::number(lb.seassons_score), "social/trophy"};
    // Both level rankings show the level without a picture; an unknown type gets an empty value
    // too.
    return {type == "level" || type == "part-level" ? lb.level : QString(), {}};
}

} // namespace

eachLeaderboard eachLeaderboard::updateUI(const Leaderboards& lb, const QString& type, int pos)
{
    // An entry without a username is a partnership, which also decides the profile that
    // openProfile() opens. Its id is compared with the player's partnership only in that case, so
    // a player's entry with the same number does not count as own.
    const bool partnership = lb.username.isEmpty();
    const auto [value, picture] = valueAndPicture(lb, type);
    return {.position = pos,
            .id = lb.id,
            .user_id = lb.user_id,
            .partnership = partnership,
            .name = partnership ? lb.name : lb.username,
            .avatar = lb.avatar,
            .own = lb.user_id == User::me.RUNNING_ID || (partnership && lb.id == User::me.part_id),
            .value = value,
            .picture = picture,
            .levelShare = format::share(double(lb.current_score), lb.next_level)};
}

void eachLeaderboard::openProfile() const
{
    if (partnership)
        emit entries().openPartnershipProfile(id);
    else
        emit entries().openProfile(user_id);
}

QString Leaderboard::pageText() const
{
    return labels::page + " " + QString::number(page_);
}

void Leaderboard::askLeaderboard(const QString& type)
{
    type_ = type;
    hasLater_ = false;
    getLeaderboard(1);
}

void Leaderboard::nextPage()
{
    // Ignored while a page is loading, so quick clicks cannot run past pages not yet seen.
    if (!loading_)
        getLeaderboard(page_ - 1);
}

void Leaderboard::prevPage()
{
    if (!loading_)
        getLeaderboard(page_ + 1);
}

void Leaderboard::getLeaderboard(int page)
{
    page_ = page;
    // Holds until the reply comes, which sets it again from the page the server really sent.
    hasEarlier_ = page > 1;
    rows.clear();
    GLOBAL::online("getLeaderboard", ENV::URL_LOGISTICS, {{"type", type_}, {"page", page}, {"entries", pageSize}},
                   "getLeaderboardWait")
        .loads(loading_)
        .once()
        .then(this, [this](const Reply& reply) {
            const auto ranked = Leaderboards::storeJson(reply);
            // Page 3 starts from 20 * 2 = 40, and the count goes up before its use, so its first
            // row is place 41.
            int pos = pageSize * (reply.integer("data.page") - 1);
            hasEarlier_ = pos != 0;
            // A full page of 20 is taken to mean that more follow; a shorter one is the last.
            hasLater_ = ranked.size() == pageSize;
            rows.show(ranked, [&](const Leaderboards& lb) {
                return eachLeaderboard::updateUI(lb, reply.text("data.type"), ++pos);
            });
        });
}
