/*
 * Declares the profile screen and the view of a partnership that it shows. The screen is given a
 * partnership's id in profile, loads the details on start, and presents a single offer worked out
 * from the details and two flags.
 */
#pragma once

#include "partnership/members/memberview.h"

// Mostly finished texts, with units and limits already joined in; the ids stay numbers because
// offer() and the requests need them.
struct partnershipView {
    ROW(partnershipView)
    FIELD(int, part_id)
    FIELD(int, owner_id)
    FIELD(bool, open_request)
    FIELD(QString, emblem)
    FIELD(QString, partName)
    FIELD(QString, owner)
    FIELD(QString, currentSeason)
    FIELD(QString, members)
    FIELD(QString, info)
    FIELD(QString, level)
    FIELD(double, levelBar)
    FIELD(QString, contracts)
    FIELD(QString, budget)
    FIELD(QString, fuel)
    FIELD(QString, service)
    FIELD(QString, trucks)
    FIELD(QString, quitLimit)
};

/// Any partnership as any player sees it, with the one way of joining that applies.
class partnership_profile : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(PartnershipProfile)

public:
    // The possible results of offer(), of which one applies at a time.
    enum Offer { Nothing, AskToJoin, CancelRequest, AnswerInvitation };
    Q_ENUM(Offer)

    STATE(int, profile)
    {};
    SHOWN(bool, loading)
    {
        return bool(response_);
    }
    SHOWN(partnershipView, details)
    {
        return details_;
    }
    ROWS(memberView, members);
    SHOWN(int, offer);
    SHOWN(bool, acting)
    {
        return bool(action_);
    }

    Q_INVOKABLE void requestInvitation();
    // The last argument tells withdraw() that a request is meant; rejectInvitation() passes false
    // for an invitation.
    Q_INVOKABLE void cancelRequestInvitation() { withdraw("deleteOwnRequest", "cancelRequestInvitationWait", true); }
    Q_INVOKABLE void rejectInvitation() { withdraw("deleteOwnInvitation", "rejectInvitationWait", false); }
    Q_INVOKABLE void acceptInvitation();

private:
    void start() override { getPartProfile(); }
    void getPartProfile();
    void withdraw(const QString& operation, const QString& block, bool request);

    partnershipView details_;
    // Set from the reply, then kept up to date by the actions; both can be true at once.
    bool you_have_invite = false, you_have_request = false;
    // Loading and acting are tracked apart, so an action does not make the screen appear to be
    // loading.
    Pending response_, action_;
};
