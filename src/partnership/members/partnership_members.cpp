/*
 * Shows one of three lists of players and carries out the actions on them. openView() loads a list
 * into rows; the handlers from removeRow() take out a player once the server has confirmed the
 * change. Editing works on selected_, a copy of a row, so that changes of rights reach the server
 * and the list only through saveSettings(). Leaving and firing ask for confirmation first.
 */
#include "partnership/members/partnership_members.h"

#include "core/screens/messages.h"
#include "core/session/user.h"
#include "core/text/labels.h"

namespace {

/// Each right at most once, in the order in which the server expects them.
QString inOrder(const QString& letters)
{
    QString ordered;
    // The loop runs over the known rights and not over the letters given, which gives the order,
    // drops repeats and leaves out unknown letters: "cmsc" becomes "smc".
    for (const QChar right : {rights::settings, rights::members, rights::wildcards, rights::contracts}) {
        if (letters.contains(right))
            ordered += right;
    }
    return ordered;
}

} // namespace

void partnership_members::openView(int view)
{
    // Indexed by View, so the entries must stay in the order Members, Invitations, Requests, and
    // view must be from 0 to 2.
    constexpr std::pair<const char*, const char*> lists[] = {{"getPartnershipMembers", "getMembersListWait"},
                                                             {"getPartnershipInvitations", "getInvitationsListWait"},
                                                             {"getPartnershipRequests", "getRequestsListWait"}};
    view_ = view;
    // Stays false until the reply is in, so that a list still loading is not reported as empty.
    none_ = false;
    rows.clear();
    partnership::post(lists[view].first, lists[view].second).loads(response).then(this, [this](const Reply& reply) {
        manages_ = rights::held(rights::members);
        rows.show(memberView::listOf(reply));
        none_ = rows.all().isEmpty();
    });
    // The selected player belonged to the list that was just cleared.
    closeEdit();
}

Request::Handler partnership_members::removeRow(int user_id)
{
    // The view is captured when the request is made and compared when the reply comes. If the
    // player went from Invitations (1) to Requests (2) in between, no row matches and the new list
    // keeps everybody.
    return [this, user_id, view = view_](const Reply&) {
        auto left = rows.all();
        left.removeIf([&](const memberView& row) { return view == view_ && row.user_id == user_id; });
        rows.show(left);
    };
}

void partnership_members::inviteNewMember(const QString& user)
{
    partnership::post("inviteNewPartnershipMember", "inviteNewMemberWait", {{"user", user}})
        .then(this, [this](const Reply&) {
            emit invited();
            // The list is loaded again because the text typed by the player is not enough to build
            // a row.
            openView(Invitations);
        });
}

void partnership_members::acceptRequest(int user_id)
{
    partnership::post("acceptPartnershipRequest", "acceptRequestWait", {{"user_id", user_id}})
        .then(this, removeRow(user_id));
}

void partnership_members::deleteEntry(int user_id)
{
    // The open view picks the operation. Anything but Requests deletes an invitation, so this must
    // not be called from the Members view.
    partnership::post(view_ == Requests ? "deletePartnershipRequest" : "deletePartnershipInvitation", "deleteWait",
                      {{"user_id", user_id}})
        .then(this, removeRow(user_id));
}

void partnership_members::askLeavePartnership()
{
    messages::printDialogPopup(leavePartnership, labels::leave_partnership, labels::leave_partnership_info, labels::ok);
}

void partnership_members::leavePartnership()
{
    // The handler uses nothing of this tab, and openTab1() checks for itself whether the window is
    // still open.
    partnership::post("leaveThePartnership", "leavePartnershipWait").then([](const Reply&) {
        partnership::openTab1();
    });
}

void partnership_members::openEditPanel(int user_id)
{
    const auto found = std::ranges::find(rows.all(), user_id, &memberView::user_id);
    saving_.forget();
    // An id that is not in the list gives an empty member with user id 0, which counts as a closed
    // panel.
    selected_ = found == rows.all().end() ? memberView() : *found;
    refresh();
}

void partnership_members::closeEdit()
{
    selected_ = {};
    refresh();
}

void partnership_members::setRight(const QString& letter, bool on)
{
    // Removing the letter first keeps it from appearing twice when a right is switched on again.
    // The letter may end up in another position; inOrder() puts that right on saving.
    selected_.permissions.remove(letter);
    if (on)
        selected_.permissions += letter;
    refresh();
}

void partnership_members::saveSettings(const QString& nickname)
{
    // Copies, because another member may be selected before the reply arrives.
    const int user_id = selected_.user_id;
    const QString permissions = inOrder(selected_.permissions);
    partnership::post("changePartnershipMemberSettings", "saveSettingsWait",
                      {{"user_id", user_id}, {"nickname", nickname}, {"permissions", permissions}})
        .busy(saving_)
        .then([user_id, permissions](const Reply& reply) {
            // rights::held() reads the session, so a change to the player's own rights has to be
            // stored there as well as in the row.
            if (user_id == User::me.RUNNING_ID)
                User::me.part_perms = permissions;
            messages::printSuccess(reply.status().toUpper());
        })
        .then(this, [this, user_id, nickname, permissions](const Reply&) {
            // Matches by id in whatever list is shown now; if the member is not in it, the rows
            // stay as they are.
            rows.show(rows.all(), [&](memberView row) {
                if (row.user_id == user_id) {
                    row.nickname = nickname;
                    row.permissions = permissions;
                }
                return row;
            });
        });
}

void partnership_members::askFireMember()
{
    // The id is fixed when the question is asked, so the answer applies to the member it was asked
    // about.
    messages::printDialogPopup(whileAlive(this, [this, user_id = selected_.user_id] { fireMember(user_id); }),
                               labels::fire_member, labels::fire_member_warning, labels::ok);
}

void partnership_members::fireMember(int user_id)
{
    partnership::post("firePartnershipMember", "fireMemberWait", {{"user_id", user_id}})
        .modal()
        .then(this, removeRow(user_id))
        .then(this, [this](const Reply&) { closeEdit(); });
}
