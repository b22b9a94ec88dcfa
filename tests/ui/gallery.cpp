/*
 * Takes pictures of the popups, the toasts and the sheets of the interface kit. Each popup is
 * closed before the next one opens, so a shot shows one dialog at a time.
 */
#include "core/session/busy.h"
#include "tests/support/gametest.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

TEST_F(Gallery, popups)
{
    login();
    messages::printMultipleDialogPopup({}, {}, labels::register_plate_title, labels::no_trucks_available_supplier_info,
                                       labels::custom_plate, labels::random_plate);
    shot("popup-two-buttons");
    tap("dialog/close");
    busy::askToSkip(20, {});
    shot("popup-krz");
    confirm();
    messages::printAlertPopup(labels::expired_revision_title, labels::expired_revision_info);
    shot("popup-alert");
    confirm();

    // Waiting and the three toasts are raised together, with no shot between them, to be seen in
    // one picture.
    messages::startWaiting();
    messages::printError(GLOBAL::HTTPERROR);
    messages::printSuccess("SUCCESS");
    messages::printInfo(labels::next_drivers_energy_full);
    shot("popup-waiting-and-toasts");
}

TEST_F(Gallery, kit)
{
    QQmlComponent layout(qmlEngine(window()), QUrl("qrc:/tests/ui/KitSheet.qml"));
    // The parent given here only places the sheet in the window; the pointer owns it and removes
    // it when the test ends.
    const std::unique_ptr<QObject> sheet(
        layout.createWithInitialProperties({{"parent", QVariant::fromValue(window()->contentItem())}}));
    ASSERT_TRUE(sheet) << layout.errorString().toStdString();
    for (const int page : {1, 2, 3}) {
        sheet->setProperty("page", page);
        shot(QString("kit-%1").arg(page));
    }
}
