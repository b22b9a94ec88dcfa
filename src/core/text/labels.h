#pragma once

#include "core/state.h"
#include "core/text/labelkeys.h"

#include <QHash>
#include <QtQml/qqmlregistration.h>

class QQmlPropertyMap;

/// Every text that the game shows, in the current language: labels::ok in C++, Labels.ok in QML.
/// Keys that have no field are reached by name: labels::text("close"), Labels.more.close.
class labels : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Labels)
    QML_SINGLETON
    Q_PROPERTY(QVariant more READ more NOTIFY changed)
    Q_PROPERTY(QStringList building_array MEMBER building_array NOTIFY changed)
    Q_PROPERTY(QStringList driving_styles MEMBER driving_styles NOTIFY changed)

public:
    using Texts = QHash<QString, QString>;

    explicit labels(QObject* parent);
    static labels* create(QQmlEngine*, QJSEngine*) { return sharedWithQml<labels>(); }

#define LABEL_FIELD(key)                                                                                               \
    Q_PROPERTY(QString key MEMBER key NOTIFY changed)                                                                  \
    static QString key;
    LABEL_KEYS(LABEL_FIELD)
#undef LABEL_FIELD

    /// Read these with value(), which gives "" for an index that a server made up.
    static QStringList building_array;     ///< By BuildingType.
    static QStringList mechanic_condition; ///< By a part's condition.
    static QStringList driving_styles;     ///< By driving style + 1.
    static QStringList part_levels;        ///< By a contract's size.
    static QStringList tutorial;

    /// The code of the current language; empty until one is chosen.
    static QString selected;

    static QString text(const QString& key);
    /// A cargo's or a trailer kind's name as the server sends it, translated where the language has a word for it.
    static QString cargoName(const QString& name);
    static QString trailerName(const QString& name);

    /// Replaces the whole table. Array elements are keyed "tutorial.3", translations "_cargos.Apples".
    static void fill(const Texts& texts);
    static void reset();

signals:
    void changed();

private:
    QVariant more() const;

    Texts texts_;
    QQmlPropertyMap* more_;
};
