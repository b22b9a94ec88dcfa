/*
 * Declares the data of the status tab and the tab itself. Replies are parsed into PartInviteReq,
 * which the tab reduces to eachInviteRequest for display, while ownMembership is put together from
 * shared state when it is asked for.
 */
#pragma once

#include "partnership/partnership.h"

/// An invitation that the player received, or a request that the player sent.
struct PartInviteReq {
    RECORD(PartInviteReq)
    FIELD(int, id)
    FIELD(int, part_id)
    FIELD(QString, part_name)
    FIELD(int, user_id)
    FIELD(QString, user_name)
    FIELD(QString, message)
    FIELD(qint64, date)

    static QList<PartInviteReq> storeJson(const Json& response, const QString& dataBegin)
    {
        // dataBegin is the list's key below data, so "requests" reads data.requests.
        return response.list<PartInviteReq>("data." + dataBegin);
    }
};

// A row of either list. part_id is what a withdrawal matches on, and the emblem is derived from
// it.
struct eachInviteRequest {
    ROW(eachInviteRequest)
    FIELD(int, part_id)
    FIELD(QString, part_name)
    FIELD(QString, emblem)
};

struct ownMembership {
    ROW(ownMembership)
    FIELD(int, part_id)
    FIELD(QString, part_name)
    FIELD(QString, emblem)
    FIELD(QString, nickname)
    FIELD(QString, score)
    FIELD(QString, permissions)
};

/// The first tab: the player's membership, or the ways into one.
class partnership_status : public PartnershipTab {
    Q_OBJECT
    QML_NAMED_ELEMENT(PartnershipStatus)

public:
    SHOWN(bool, built)
    {
        return built_;
    }
    SHOWN(ownMembership, own);
    SHOWN(bool, settingsCover)
    {
        return settingsCover_;
    }
    // Starts false and is set only from a non-member's reply, so true means that an empty list has
    // really arrived.
    SHOWN(bool, noInvitations)
    {
        return noInvitations_;
    }
    SHOWN(bool, noRequests)
    {
        return noRequests_;
    }
    ROWS(eachInviteRequest, invitations);
    ROWS(eachInviteRequest, requests);

    Q_INVOKABLE void createNewPart(const QString& name);
    // request is true for a request that the player sent and false for an invitation.
    Q_INVOKABLE void withdraw(int part_id, bool request);
    Q_INVOKABLE void openSettings();

private:
    void start() override;
    void getStatus();
    void showEntries(const Reply& reply);

    bool built_ = false, settingsCover_ = false, noInvitations_ = false, noRequests_ = false;
};
