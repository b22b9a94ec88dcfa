#pragma once

#include "core/records/fleet.h"

/// A building of the company.
struct CompanyBuildings {
    RECORD(CompanyBuildings)
    FIELD(int, id)
    FIELD(int, building_type)
    FIELD(int, level) ///< 0 while not built.
    FIELD(int, current_points)
    FIELD(int, next_level_points)
    FIELD(qint64, working_finish)
    FIELD(int, working_level) ///< The level being built.
};

/// A base of the company.
struct Locations {
    RECORD(Locations)
    FIELD(int, id)
    FIELD(int, distance)
    FIELD(QList<CompanyBuildings>, buildings)
};

/// The company of the player.
struct Company {
    RECORD(Company)
    FIELD(int, id)
    FIELD(QString, company_name)
    FIELD(qint64, reputation)
    FIELD(qint64, money)
    FIELD(qint64, total_km)
    FIELD(int, city_id) ///< 0 before the founding.
    FIELD(int, trucks)
    FIELD(int, drivers)
    FIELD(int, tickets)
    FIELD(qint64, tickets_value)
    FIELD(int, crimes)
    FIELD(qint64, account_bank)
    FIELD(qint64, last_deposit)
    FIELD(qint64, bank_loan)
    FIELD(qint64, bank_daily)
    FIELD(qint64, last_tax_paid)
    FIELD(QString, gas_tanks) ///< JSON text: "t1" to "t5", each with "left" and "cap".
    FIELD(QList<Drivers>, drivers_list)
    FIELD(QList<Mechanics>, mechanics_list)
    FIELD(QList<UserTruck>, trucks_list)
    FIELD(QList<UserTrailer>, trailers_list)
    FIELD(QList<Locations>, location)
};

/// A player whom this one has blocked.
struct BlackList {
    RECORD(BlackList)
    FIELD(int, id)
    FIELD(int, blocked_id)
    FIELD(QString, blocked_user)
    FIELD(int, chat) ///< 1 in the chat, 0 in private messages.

    static QList<BlackList> storeJson(const Json& response) { return response.list<BlackList>("data.blackList"); }
};

/// The logged-in player.
struct UserDB {
    RECORD(UserDB)
    FIELD(int, RUNNING_ID)
    FIELD(QString, RUNNING_PASS)
    FIELD(QString, RUNNING_TOKEN)
    FIELD(QString, username)
    FIELD(QString, avatar)
    FIELD(QString, email)
    FIELD(int, rank)
    FIELD(qint64, diamonds) ///< The premium currency, KRZ.
    FIELD(int, clock)
    FIELD(int, level)
    FIELD(qint64, current_score)
    FIELD(qint64, next_level)
    FIELD(qint64, total_score)
    FIELD(int, premium_visible)
    FIELD(int, part_id)
    FIELD(qint64, premium_table)
    FIELD(qint64, premium_speed)
    FIELD(qint64, premium_drivers)
    FIELD(qint64, last_truck)
    FIELD(qint64, last_driver)
    FIELD(qint64, last_mechanic)
    FIELD(int, tutorial) ///< 0 while not finished.
    FIELD(int, rated_game)
    FIELD(int, bonus_truck)
    FIELD(qint64, next_daily_prize)
    FIELD(QString, part_name)
    FIELD(QString, part_perms)
    FIELD(QString, december) ///< One character a day, "1" for a claimed one.
    FIELD(Company, company)
    FIELD(QList<BlackList>, blackList)

    /// The player of the authentication server's reply.
    static UserDB storeUserJson(const Json& response, const QString& password);
    /// The player of the founding's reply, with the login of the current session.
    static UserDB storeWorldJson(const Json& response);
    /// The player of the world data, with the login of the current session.
    static UserDB storeWorldXml(const Json& response);
};
