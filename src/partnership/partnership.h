#pragma once

#include "core/global.h"
#include "core/screens/screen.h"

/// A member of a partnership, or a player who is invited to one or asks to join it.
struct PartMember {
    RECORD(PartMember)
    FIELD(int, id)
    FIELD(int, part_id)
    FIELD(QString, part_name)
    FIELD(int, user_id)
    FIELD(QString, level)
    FIELD(QString, avatar)
    FIELD(qint64, current_score)
    FIELD(qint64, next_level)
    FIELD(QString, trucks)
    FIELD(QString, username)
    FIELD(QString, permissions)
    FIELD(QString, nickname)
    FIELD(qint64, score_contribution)

    static QList<PartMember> storeJson(const Json& response) { return response.list<PartMember>("data.members"); }
};

/// The letters of a rights text.
namespace rights {
inline constexpr QChar settings = u's', members = u'm', wildcards = u'w', contracts = u'c';

bool held(QChar right);
} // namespace rights

/// What the partnership's screens share.
class partnership : public QObject {
    Q_OBJECT

public:
    static partnership& shared();

    /// Posts an operation to the logistics server.
    static Request post(const QString& operation, const QString& block, Form form = {});
    /// After a change of membership: reopens the status, whose reply brings the session up to date. Nothing happens
    /// while the partnership's window is closed.
    static void openTab1();
    /// The picture that goes with a partnership's id.
    static QString emblem(int id);
    static QString daysText(const QString& days);

    /// The player's own membership.
    PartMember member;
    int openTabs = 0;

signals:
    /// The player's request to this partnership, or its invitation, is no more.
    void entryWithdrawn(int part_id, bool request);
};

/// A tab of the partnership's window.
class PartnershipTab : public Screen {
    Q_OBJECT
    QML_ANONYMOUS

public:
    PartnershipTab() { ++partnership::shared().openTabs; }
    ~PartnershipTab() override { --partnership::shared().openTabs; }

    SHOWN(bool, loading)
    {
        return bool(response);
    }

protected:
    /// The request for what the tab shows.
    Pending response;
};
