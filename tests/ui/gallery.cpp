#include "core/session/busy.h"
#include "tests/support/gametest.h"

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

    messages::startWaiting();
    messages::printError(GLOBAL::HTTPERROR);
    messages::printSuccess("SUCCESS");
    messages::printInfo(labels::next_drivers_energy_full);
    shot("popup-waiting-and-toasts");
}
