#pragma once

#include "core/screens/screen.h"

struct Profession;

/// Hiring a driver or a mechanic of the player's own design, for KRZ.
class HireDirectly : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, gender)
    {}; ///< "male" or "female", once chosen.
    STATE(QString, type)
    {}; ///< "driver" or "mechanic", once chosen.
    STATE(int, rating)
    {}; ///< 2 to 5, once chosen.
    SHOWN(bool, complete)
    {
        return !gender.isEmpty() && !type.isEmpty() && rating != 0;
    }
    /// The price, or the choice that is still missing.
    SHOWN(QString, buttonText);

    Q_INVOKABLE void hire(const QString& firstname, const QString& surname);

private:
    const Profession& profession() const;
    int price() const;
};
