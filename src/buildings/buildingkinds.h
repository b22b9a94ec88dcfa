#pragma once

#include <QList>
#include <QPoint>
#include <QString>

struct BuildingTab {
    const QString* caption; ///< A label.
    const char* icon;
    /// The report to the tutorial that opening this tab makes, if any.
    const char* tutorialAction = nullptr;
};

/// All in which the nine buildings differ, but for their statistics.
struct BuildingKind {
    QString picture() const { return QString("base/") + key; }

    int type;
    const char* key; ///< Names its picture and its objects.
    const QString* name;
    const char* icon;
    const char* colour;
    QPoint lot; ///< Its place on the base's grid.
    /// The label that tells what it is good for while it is not built, if it has one.
    const char* introduction;
    QList<BuildingTab> tabs; ///< From the second on; the first is the overview.
    const char* tutorialActionOnClose = nullptr;
};

/// In the order in which the base draws them, back to front.
const QList<BuildingKind>& buildingKinds();
/// The headquarter for a type that has no window.
const BuildingKind& buildingKind(int type);
