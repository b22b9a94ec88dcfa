#include "app/wiring/wiring.h"
#include "core/header/headerui.h"

void wireStartup()
{
    auto* header = &processState<HeaderUI>();
    QObject::connect(&entries(), &Entries::gameSceneStarted, header, &HeaderUI::start);
    QObject::connect(&entries(), &Entries::updateHeader, header, &HeaderUI::updateHeader);
    QObject::connect(&entries(), &Entries::hidePmAlert, header, &HeaderUI::hidePmAlert);
    QObject::connect(&entries(), &Entries::hideNotifAlert, header, &HeaderUI::hideNotifAlert);
}
