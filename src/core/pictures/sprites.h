#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Turns the server's numbers and codes into picture names: paths under assets/art without ".svg".
// An index outside its list gives the list's first picture.
class Sprites : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString getTruck(int id);
    Q_INVOKABLE static QString getTruckBody(int id);
    // The layers below and above the paintable body.
    static QString getTruckChassis(int id);
    static QString getTruckDetails(int id);
    // False for the city models, which carry their own load.
    static bool pullsTrailer(int id);

    Q_INVOKABLE static QString getTrailer(int id);
    Q_INVOKABLE static QString getGraphicTrailer(int id);
    // One icon for each digit of a job's `trailers` text.
    Q_INVOKABLE static QStringList getGraphicTrailers(const QString& digits);

    Q_INVOKABLE static QString getManDriver(int id);
    Q_INVOKABLE static QString getWomanDriver(int id);
    // A man for exactly "male".
    Q_INVOKABLE static QString getDriver(int id, const QString& gender);
    // A man for any gender that starts with "m" or "M".
    Q_INVOKABLE static QString getPortrait(int id, const QString& gender);

    // The code is "m" or "f" and an index; an unreadable one gives the first man.
    Q_INVOKABLE static QString getAvatar(const QString& avatar);
    Q_INVOKABLE static int menAvatarCount();
    Q_INVOKABLE static int womenAvatarCount();

    Q_INVOKABLE static QString getRating(int id);
};

// The logos of the local companies, by company id.
class companiesSprites : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(CompaniesSprites)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString companies(int id);
};
