#pragma once

#include "world/store/record.h"

namespace world::partnership {

// JSON conversion looks for this beside the record.
using world::to_json;

struct Partnership {
    RECORD("partnerships")
    FIELD(Int, world_id)
    FIELD(Text, name)
    FIELD(Text, info)
    FIELD(Int, owner_company)
    FIELD(Int, open_request)
    /// The three discounts and the donation, in percent.
    FIELD(Int, r_fuel)
    FIELD(Int, r_service)
    FIELD(Int, r_trucks)
    FIELD(Int, r_donation)
    /// The days that a member has to stay.
    FIELD(Int, quit_limit)
    FIELD(Int, money)
    FIELD(Int, level)
    FIELD(Int, level_score)
    FIELD(Int, next_level)
    /// The points of this season, and of all seasons.
    FIELD(Int, current_score)
    FIELD(Int, seassons_score)
    FIELD(Int, won_contracts)
    FIELD(Int, total_contracts)
    /// The cards put in or, from 1000 on, the time until which the wildcard is active.
    FIELD(Int, wld1)
    FIELD(Int, wld2)
    FIELD(Int, wld3)
    /// The first midnight that has yet to be dealt with.
    FIELD(Int, next_day)
    /// 1 for those that come with the world and run themselves.
    FIELD(Int, sample)
};

/// A member's rights are the player's `User::part_perms`.
struct Member {
    RECORD("partnership_members")
    FIELD(Int, company_id)
    FIELD(Int, part_id)
    FIELD(Text, nickname)
    FIELD(Int, score_contribution)
    FIELD(Int, joined_at)
    /// The season's points at that time: the milestones up to them were reached without this member.
    FIELD(Int, joined_score)
    /// A bit for each milestone of the season, the first one lowest.
    FIELD(Int, claimed)
};

/// An invitation to a player, or a player's request to join.
struct Application {
    RECORD("partnership_applications")
    FIELD(Int, company_id)
    FIELD(Int, world_id)
    FIELD(Int, part_id)
    FIELD(Int, invited)
    FIELD(Int, date)
    /// When the sample company that it is addressed to says yes; 0 when a player has to answer.
    FIELD(Int, answer_at)
};

enum Result : Int { Lost = -1, AtAuction = 0, InProgress = 1, Fulfilled = 2 };

/// At auction until its `start_date`, and then the last bidder's until its `end_date`.
struct Contract {
    RECORD("partnership_contracts")
    FIELD(Int, world_id)
    FIELD(Int, cargo_id)
    FIELD(Int, from_id)
    FIELD(Int, to_id)
    FIELD(Int, level)
    FIELD(Int, cantity)
    FIELD(Int, cantity_left)
    FIELD(Int, earnings)
    FIELD(Int, penalty)
    FIELD(Int, start_date)
    FIELD(Int, end_date)
    FIELD(Int, last_bidder)
    FIELD(Int, part_won)
    /// The winner's name, for the history to keep once the partnership is gone.
    FIELD(Text, part_name)
    /// Its job on the job board.
    FIELD(Int, transport_id)
    FIELD(Int, result)
};

struct LogEntry {
    RECORD("partnership_log")
    FIELD(Int, part_id)
    /// "loads", "unloads", "discounts", "contracts", "settings" or "members".
    FIELD(Text, type)
    /// A stored Message.
    FIELD(Text, log)
    FIELD(Int, time)
};

} // namespace world::partnership
