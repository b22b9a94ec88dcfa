#pragma once

#include "core/screens/screen.h"

/// Asks the player to rate the game, for KRZ.
class rateGamePanel : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(RateGamePanel)

public:
    Q_INVOKABLE void sentRatingKRZ();
    Q_INVOKABLE void cancelRatingKRZ() { answer("postponeRatingKRZ", "cancelRatingKRZWait"); }

private:
    void answer(const QString& operation, const QString& block);
};

/// Asks the player for an e-mail address, for KRZ.
class saveEmail : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(SaveEmail)

public:
    Q_INVOKABLE void sendEmail(const QString& email);
};

/// Counts down to the opening of a world.
class releasePanel : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReleasePanel)

public:
    STATE(int, remaining)
    {};
    /// Days, hours, minutes and seconds.
    SHOWN(QStringList, figures);
    /// The same in one line.
    SHOWN(QString, time);

private:
    void start() override;
    void countdown() { setState(remaining, remaining - 1); }

    platform::Timer timer_;
};
