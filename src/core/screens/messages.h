#pragma once

#include "core/screens/rows.h"
#include "core/state.h"
#include "platform/timer.h"

#include <QPointer>

struct toastView {
    ROW(toastView)
    FIELD(bool, open)
    FIELD(QString, text)
};

struct dialogView {
    ROW(dialogView)
    FIELD(bool, open)
    FIELD(QString, title)
    FIELD(QString, message)
    FIELD(QStringList, buttons)
    FIELD(bool, spendsKrz)
};

/// The popup service: toasts, dialogs and the waiting popup. Callers hand over texts and forget them.
class messages : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Messages)
    QML_SINGLETON
    Q_PROPERTY(toastView success READ success NOTIFY changed)
    Q_PROPERTY(toastView info READ info NOTIFY changed)
    Q_PROPERTY(toastView warning READ warning NOTIFY changed)
    Q_PROPERTY(dialogView dialog READ dialog NOTIFY changed)
    Q_PROPERTY(bool waiting READ waiting NOTIFY changed)

public:
    /// A dialog may outlive the row or screen that opened it: capture ids, not `this`, or use whileAlive().
    using Action = std::function<void()>;

    explicit messages(QObject* parent) : QObject(parent) {}
    static messages* create(QQmlEngine*, QJSEngine*) { return sharedWithQml<messages>(); }

    static void printSuccess(const QString& message);
    static void printInfo(const QString& message, platform::Duration time = 3s);
    /// Shows only what stands before the first "|".
    static void printError(const QString& message);

    static void printAlertPopup(const QString& title, const QString& message);
    /// Without an `okButton` it reads "OK". The player can also close the dialog, and then nothing happens.
    static void printDialogPopup(Action action, const QString& title, const QString& message,
                                 const QString& okButton = {});
    /// The same, with the button in the colour of KRZ.
    static void askToSpendKrz(Action action, const QString& title, const QString& message);
    static void printMultipleDialogPopup(Action action1, Action action2, const QString& title, const QString& message,
                                         const QString& btn1, const QString& btn2);

    /// The waiting popup stays until every start has had its stop.
    static void startWaiting();
    static void stopWaiting();

    toastView success() const { return success_.view(); }
    toastView info() const { return info_.view(); }
    toastView warning() const { return warning_.view(); }
    /// The dialog opened last; those before it come back as it closes.
    dialogView dialog() const;
    bool waiting() const { return waits_ > 0; }

    /// Closes the dialog and runs the action of this button; any other number only closes it.
    Q_INVOKABLE void answer(int button);

signals:
    void changed();

private:
    struct Toast {
        toastView view() const { return {timer.active(), text}; }

        QString text;
        platform::Timer timer;
    };
    struct Dialog {
        dialogView view;
        QList<Action> actions;
    };

    static void show(Toast messages::*kind, const QString& text, platform::Duration time);
    static void open(Dialog dialog);

    Toast success_, info_, warning_;
    QList<Dialog> dialogs_;
    int waits_ = 0;
};

/// `action`, but doing nothing once `context` has been destroyed.
inline messages::Action whileAlive(const QObject* context, messages::Action action)
{
    return [context = QPointer(context), action = std::move(action)] {
        if (context)
            action();
    };
}
