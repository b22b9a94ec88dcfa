/*
 * Declares the profile screen of one player and the records it reads. The reply fills `player_`,
 * which QML sees directly and from which the level share is worked out on demand, while facts and
 * trucks are lists filled once the reply is there. The friendship is kept apart from the record,
 * since actions change it without a new load.
 */
#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"

/// A truck of the player shown; its row shows it as it comes.
struct profileTrucks {
    ROW(profileTrucks)
    FIELD(int, truck_id)
    FIELD(QString, plate)
    FIELD(int, rating)
    FIELD(int, year)
    FIELD(QString, paint)

    static QList<profileTrucks> storeJson(const Json& response)
    {
        return response.list<profileTrucks>("data.profile.trucks");
    }
};

// Both ban times are moments of server time in seconds at which the ban ends; 0 or a past moment
// means not banned. checkBan() overwrites them, with their reasons, after a moderator's action.
struct playerProfile {
    ROW(playerProfile)
    FIELD(int, part_id)
    FIELD(QString, username)
    FIELD(QString, avatar)
    FIELD(QString, level)
    FIELD(qint64, ban_chat_time)
    FIELD(qint64, ban_user_time)
    FIELD(QString, ban_chat_reason)
    FIELD(QString, ban_user_reason)
    FIELD(float, next_level)
    FIELD(float, current_score)
    FIELD(QString, city_id)
    FIELD(QString, company_name)
    FIELD(QString, reputation)
    FIELD(qint64, register_date)
    FIELD(QString, part_name)
    FIELD(qint64, money)
    FIELD(QString, trucks_nr)
    FIELD(QString, drivers_nr)
    FIELD(QString, mechanics_nr)
    FIELD(QString, trailers_nr)
    FIELD(qint64, total_km)
};

struct profileFact {
    ROW(profileFact)
    FIELD(QString, caption)
    FIELD(QString, value)
    FIELD(QString, icon)
};

/// One player, with what can be done about them: friendship, a message, and a moderator's bans.
class Profile : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    // Unavailable holds until the profile has come, and on the player's own one. Asked means that
    // the player sent the request, Invited that the other side did.
    enum Friendship { Unavailable, Strangers, Asked, Invited, Friends };
    Q_ENUM(Friendship)

    STATE(int, openProfileID)
    {};
    /// The ban panel is open.
    STATE(bool, banning)
    {};
    ROWS(profileFact, infolist);
    ROWS(profileTrucks, trucks);
    SHOWN(bool, loading)
    {
        return bool(loading_);
    }
    // Set by the first reply and never taken back, so it tells an empty record from a real one.
    SHOWN(bool, loaded)
    {
        return loaded_;
    }
    SHOWN(playerProfile, player)
    {
        return player_;
    }
    SHOWN(double, levelShare);
    SHOWN(bool, own);
    SHOWN(bool, moderator);
    SHOWN(Friendship, friendship)
    {
        return friendship_;
    }
    // Anything but "account" reads as chat, also before a kind of ban has been chosen.
    SHOWN(QString, banTextBtn)
    {
        return banType_ == "account" ? "BAN ACCOUNT" : "BAN CHAT";
    }

    Q_INVOKABLE void requestFriend();
    Q_INVOKABLE void acceptFriend();
    Q_INVOKABLE void rejectFriend();
    Q_INVOKABLE void sendPM() const;
    Q_INVOKABLE void openPartnership() const;
    Q_INVOKABLE void banChat();
    Q_INVOKABLE void banAccount();
    Q_INVOKABLE void banAction(const QString& reason, const QString& hours);

private:
    // `openProfileID` must be set by then, since the request sends it.
    void start() override { getProfile(); }
    void getProfile();
    void printInfo();
    void setFriendsButtons(const Json& friendship);
    void changeFriendship(const QString& operation, const Form& form, const QString& block, Friendship outcome);
    void offerBan(const QString& type, const QString& unbanTitle, const QString& bannedFor, qint64 until,
                  const QString& reason);
    void unbanAction();
    void checkBan(const Reply& reply, qint64 hours, const QString& reason);

    playerProfile player_;
    bool loaded_ = false;
    Friendship friendship_ = Unavailable;
    // Either "chat" or "account" once offerBan() has run; it is sent to the server as it stands.
    QString banType_;
    Pending loading_;
};
