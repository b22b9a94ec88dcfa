#pragma once

#include "partnership/members/memberview.h"

/// The members, the invitations sent and the requests received.
class partnership_members : public PartnershipTab {
    Q_OBJECT
    QML_NAMED_ELEMENT(PartnershipMembers)

public:
    enum View { Members, Invitations, Requests };
    Q_ENUM(View)

    SHOWN(int, view)
    {
        return view_;
    }
    ROWS(memberView, rows);
    /// The list came back without anybody in it.
    SHOWN(bool, none)
    {
        return none_;
    }
    SHOWN(bool, manages)
    {
        return manages_;
    }
    /// With the nickname and the rights as edited so far; its user id is 0 while the edit panel is closed.
    SHOWN(memberView, selectedMember)
    {
        return selected_;
    }
    SHOWN(bool, saving)
    {
        return bool(saving_);
    }

    Q_INVOKABLE void openView(int view);
    Q_INVOKABLE void inviteNewMember(const QString& user);
    Q_INVOKABLE void acceptRequest(int user_id);
    Q_INVOKABLE void deleteEntry(int user_id);
    Q_INVOKABLE void askLeavePartnership();

    Q_INVOKABLE void openEditPanel(int user_id);
    Q_INVOKABLE void closeEdit();
    Q_INVOKABLE void setRight(const QString& letter, bool on);
    Q_INVOKABLE void saveSettings(const QString& nickname);
    Q_INVOKABLE void askFireMember();

signals:
    void invited();

private:
    void start() override { openView(Members); }
    static void leavePartnership();
    void fireMember(int user_id);
    /// A handler that takes the player out of the view that is open now, if it still is then.
    Request::Handler removeRow(int user_id);

    int view_ = Members;
    bool none_ = false, manages_ = false;
    memberView selected_;
    Pending saving_;
};
