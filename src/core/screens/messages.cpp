/*
 * Keeps the state of all popups in one shared object and emits `changed` after altering it, upon
 * which the layout reads everything again. The static functions lead to show() for toasts and to
 * open() for dialogs. Dialogs form a stack with the newest on top, and the layout reports the
 * pressed button through answer().
 */
#include "core/screens/messages.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/labels.h"

void messages::printSuccess(const QString& message)
{
    show(&messages::success_, message, ENV::SUCCESS_POPUP_TIME);
}

void messages::printInfo(const QString& message, platform::Duration time)
{
    show(&messages::info_, message, time);
}

void messages::printError(const QString& message)
{
    const QString& text = message == GLOBAL::HTTPERROR ? labels::unknown_error : message;
    // A text without a "|" is shown whole; "Too late|17" becomes "Too late".
    show(&messages::warning_, text.section('|', 0, 0), ENV::WARNING_POPUP_TIME);
}

// `kind` points to one of the three Toast members, so they share this code while each keeps its
// own text and timer.
void messages::show(Toast messages::*kind, const QString& text, platform::Duration time)
{
    auto& self = processState<messages>();
    Toast& toast = self.*kind;
    toast.text = text;
    // A toast that is already up takes the new text but keeps its closing time.
    if (!toast.timer.active())
        toast.timer.once(time, [&self] { emit self.changed(); });
    // This must follow the start of the timer, because a toast counts as open only while its timer
    // is active.
    emit self.changed();
}

void messages::printAlertPopup(const QString& title, const QString& message)
{
    // There are no buttons and no actions here, so any answer merely closes the dialog.
    open({{true, title, message}});
}

void messages::printDialogPopup(Action action, const QString& title, const QString& message, const QString& okButton)
{
    open({{true, title, message, {okButton.isEmpty() ? labels::ok : okButton}}, {std::move(action)}});
}

void messages::askToSpendKrz(Action action, const QString& title, const QString& message)
{
    open({{true, title, message, {labels::ok}, true}, {std::move(action)}});
}

void messages::printMultipleDialogPopup(Action action1, Action action2, const QString& title, const QString& message,
                                        const QString& btn1, const QString& btn2)
{
    open({{true, title, message, {btn1, btn2}}, {std::move(action1), std::move(action2)}});
}

void messages::open(Dialog dialog)
{
    auto& self = processState<messages>();
    // A double tap must not leave the same question waiting behind itself, to be paid for twice.
    self.dialogs_.removeIf([&](const Dialog& earlier) { return earlier.view == dialog.view; });
    // The newcomer goes on top with its own actions. Only the views were compared, as a
    // std::function cannot be tested for equality with another.
    self.dialogs_.append(std::move(dialog));
    emit self.changed();
}

dialogView messages::dialog() const
{
    return dialogs_.isEmpty() ? dialogView() : dialogs_.last().view;
}

void messages::answer(int button)
{
    if (dialogs_.isEmpty())
        return;
    // The dialog leaves the stack before its action runs, so an action that opens another dialog
    // does not have that one removed instead. A number without an action, such as -1, yields an
    // empty function.
    const Action action = dialogs_.takeLast().actions.value(button);
    emit changed();
    if (action) {
        action();
        User::changed();
    }
}

void messages::startWaiting()
{
    auto& self = processState<messages>();
    // Waits are counted because requests may overlap: after two starts and one stop the count is
    // 1, and the popup stays.
    ++self.waits_;
    emit self.changed();
}

void messages::stopWaiting()
{
    auto& self = processState<messages>();
    // A surplus stop leaves the count at 0. At -1 the next start would only reach 0 and show
    // nothing.
    self.waits_ = std::max(0, self.waits_ - 1);
    emit self.changed();
}
