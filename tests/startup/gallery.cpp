#include "core/session/ui.h"
#include "tests/support/gametest.h"

TEST_F(Gallery, startupHeader)
{
    login();
    advance(1s);
    User::company.money += 1500;
    User::me.diamonds -= 20;
    UI::updateClocks(7);
    shot("header");
    advance(2s);
    tap("toggleSideBar");
    shot("header-side-bar");
}
