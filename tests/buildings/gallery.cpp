#include "tests/support/gametest.h"

TEST_F(Gallery, popups)
{
    messages::printDialogPopup({}, labels::fire_driver_title, labels::fire_driver_ask);
    messages::printError(GLOBAL::HTTPERROR);
    messages::printSuccess("SUCCESS");
    shot("popup-dialog");
    confirm();
    EXPECT_FALSE(dialog().open);
    openBuilding(2);
    shot("b");
    tap("close");
    EXPECT_FALSE(shown("buildingWindow"));
    login();
    openBuilding(2);
    shot("c");
}
