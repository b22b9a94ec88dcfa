#pragma once

#include "core/screens/screen.h"

#include <QUrl>

/// The window of any building: its tabs, and which of them is open. A tab's layout is made when the tab opens and
/// destroyed when it is left, so that its screen's start() is the opening of the tab.
class BuildingFrame : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Says which layout fills a tab. One placed in tab 1 stands beside the overview.
    static void placeTab(int type, int tab, const QString& layout);
    /// Opens the building's window on this tab, or switches to the tab when the window is open.
    static void openWindow(int type, int tab);

    STATE(int, type)
    {};
    STATE(int, tab)
    = 1;
    SHOWN(QString, picture);
    SHOWN(QVariantList, tabs);
    SHOWN(QUrl, content);

    Q_INVOKABLE void openTab(int number);
    Q_INVOKABLE void closePanel();

signals:
    /// The tab is to be made afresh, even if it was open already.
    void tabOpened();

private:
    void start() override;
    void draw() override;
    void show(int number);

    QVariantList tabs_;
};
