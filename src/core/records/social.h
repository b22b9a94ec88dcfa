/*
 * Holds the plain records of chat, messages, friends, seats and rankings, each with a storeJson()
 * that reads its array from a fixed path of the reply. They all go through Json::list(): a missing
 * array throws Unreadable, an empty one gives an empty list, and an element with a bad number is
 * logged and left out while the rest stay.
 */
#pragma once

#include "core/requests/json.h"

/// A chat line.
struct ChatMsg {
    // The id may pass 2147483647 here; in a record with an int id such an element would be left
    // out.
    RECORD(ChatMsg)
    FIELD(qint64, id)
    FIELD(int, user_id)
    FIELD(QString, user)
    FIELD(QString, avatar)
    FIELD(QString, message)
    FIELD(qint64, date)
    FIELD(int, premium)

    static QList<ChatMsg> storeJson(const Json& response) { return response.list<ChatMsg>("data.chat"); }
};

/// A private message.
struct PM {
    RECORD(PM)
    FIELD(int, id)
    FIELD(int, sender_id)
    FIELD(QString, sender_name)
    FIELD(QString, sender_avatar)
    FIELD(int, receiver_id)
    FIELD(QString, receiver_name)
    FIELD(QString, receiver_avatar)
    FIELD(QString, text)
    FIELD(QString, conversation)
    FIELD(qint64, time)
    FIELD(int, readed)

    static QList<PM> storeJson(const Json& response) { return response.list<PM>("data.pm"); }
};

/// A friendship, or the request for one.
struct Friend {
    // A key missing from the reply leaves 0, so an absent accepted reads the same as accepted 0.
    RECORD(Friend)
    FIELD(int, id)
    FIELD(int, friend1)
    FIELD(int, friend2)
    FIELD(int, sender)
    FIELD(int, accepted)
    FIELD(QString, friend1_name)
    FIELD(QString, friend2_name)
    FIELD(QString, friend1_avatar)
    FIELD(QString, friend2_avatar)

    static QList<Friend> storeJson(const Json& response) { return response.list<Friend>("data.friends"); }
};

/// A seat in a coffee house.
struct Seat {
    RECORD(Seat)
    FIELD(int, id)
    FIELD(int, host)
    FIELD(int, visitor_id)
    FIELD(QString, visitor_name)
    FIELD(QString, visitor_avatar)
    FIELD(int, collected)
    FIELD(qint64, time)

    static QList<Seat> storeJson(const Json& response) { return response.list<Seat>("data.seats"); }
};

/// A ranked player or partnership.
struct Leaderboards {
    // A number sent for level is kept as its digits, while money sent as 12.9 is cut to 12.
    RECORD(Leaderboards)
    FIELD(int, id) ///< Of a partnership.
    FIELD(int, user_id)
    FIELD(QString, username)
    FIELD(QString, name)
    FIELD(QString, level)
    FIELD(QString, avatar)
    FIELD(qint64, current_score)
    FIELD(qint64, seassons_score)
    FIELD(float, next_level)
    FIELD(qint64, money)
    FIELD(qint64, reputation)
    FIELD(qint64, total_planes)

    static QList<Leaderboards> storeJson(const Json& response)
    {
        return response.list<Leaderboards>("data.leaderboard");
    }
};
