#pragma once

#include "world/store/record.h"

namespace world {

/// One login in one region. Its id is the user id that the game knows, the same in both worlds.
struct Account {
    RECORD("accounts")
    FIELD(Text, region)
    FIELD(Text, username)
    FIELD(Text, password_hash)
    FIELD(Text, email)
    FIELD(Int, rank)
    FIELD(Int, diamonds)
    FIELD(Int, rated_game)
    FIELD(Int, email_rewarded)
    /// 1 for the people who come with a new world. They have no password.
    FIELD(Int, sample)
    /// Until when a moderator has shut the player out of the chat or of the whole game, and why.
    FIELD(Int, ban_chat_time)
    FIELD(Text, ban_chat_reason)
    FIELD(Int, ban_user_time)
    FIELD(Text, ban_user_reason)
};

struct Session {
    RECORD("sessions")
    FIELD(Int, user_id)
    FIELD(Int, company_id)
    FIELD(Text, token_digest)
};

/// An account in one world. Its id is also that of its company and of the company's location.
struct User {
    RECORD("players")
    FIELD(Int, user_id)
    FIELD(Int, world_id)
    FIELD(Text, avatar)
    FIELD(Int, clock)
    FIELD(Int, level)
    FIELD(Int, current_score)
    FIELD(Int, next_level)
    FIELD(Int, total_score)
    FIELD(Int, premium_visible)
    FIELD(Int, premium_table)
    FIELD(Int, premium_speed)
    FIELD(Int, premium_drivers)
    FIELD(Int, last_truck)
    FIELD(Int, last_driver)
    FIELD(Int, last_mechanic)
    FIELD(Int, tutorial)
    FIELD(Int, bonus_truck)
    FIELD(Int, next_daily_prize)
    FIELD(Text, december)
    FIELD(Int, part_id)
    FIELD(Text, part_name)
    FIELD(Text, part_perms)
    FIELD(Text, push_token)
    /// The language and the time of the last request.
    FIELD(Text, lang)
    FIELD(Int, seen_at)
    /// Up to when the time that passed has been applied.
    FIELD(Int, updated_at)
};

/// Exists once the player has founded it.
struct Company {
    RECORD("companies")
    FIELD(Int, world_id)
    FIELD(Text, company_name)
    FIELD(Int, reputation)
    FIELD(Int, money)
    FIELD(Int, total_km)
    FIELD(Int, city_id)
    /// These two follow their tables by themselves.
    FIELD(Int, trucks)
    FIELD(Int, drivers)
    FIELD(Int, tickets)
    FIELD(Int, tickets_value)
    FIELD(Int, crimes)
    FIELD(Int, bank_loan)
    FIELD(Int, bank_daily)
    FIELD(Text, gas_tanks)
    FIELD(Int, founded_at)
};

struct Building {
    RECORD("buildings")
    FIELD(Int, company_id)
    FIELD(Int, building_type)
    FIELD(Int, level)
    FIELD(Int, current_points)
    FIELD(Int, next_level_points)
    FIELD(Int, working_finish)
    FIELD(Int, working_level)
};

struct BlackListEntry {
    RECORD("black_list")
    FIELD(Int, company_id)
    /// The other player's user id.
    FIELD(Int, blocked_id)
    FIELD(Text, blocked_user)
    FIELD(Int, chat)
};

/// One movement of money.
struct Transaction {
    RECORD("ledger")
    FIELD(Int, company_id)
    FIELD(Int, before_transaction)
    FIELD(Int, money_transaction)
    FIELD(Int, after_transaction)
    /// One of `categoryKeys`.
    FIELD(Text, category)
    /// A stored Message.
    FIELD(Text, action)
    FIELD(Int, date)
};

struct Notification {
    RECORD("notifications")
    FIELD(Int, company_id)
    /// A stored Message.
    FIELD(Text, notification)
    FIELD(Int, last_update)
    FIELD(Int, read)
};

struct Counter {
    RECORD("counters")
    FIELD(Int, company_id)
    FIELD(Text, name)
    FIELD(Int, value)
};

/// A factor on one effect for a time: one feature grants it and another obeys it.
struct Modifier {
    RECORD("modifiers")
    FIELD(Int, company_id)
    FIELD(Text, effect)
    FIELD(Text, source)
    FIELD(double, factor)
    FIELD(Int, starts_at)
    FIELD(Int, ends_at)
};

} // namespace world
