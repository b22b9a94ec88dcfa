#include "buildings/buildingframe.h"

#include "buildings/building.h"
#include "buildings/buildingkinds.h"
#include "core/entries.h"
#include "core/records/catalogue.h"
#include "core/screens/panels.h"
#include "core/session/user.h"

namespace {

constexpr char windowLayout[] = "Buildings/BuildingWindow";
/// This tab of the dispatcher is a button that opens the fleet map over the window.
constexpr int mapTab = 4;

struct Windows {
    QHash<std::pair<int, int>, QString> layouts;
    QPointer<BuildingFrame> open;
};

} // namespace

void BuildingFrame::placeTab(int type, int tab, const QString& layout)
{
    processState<Windows>().layouts.insert({type, tab}, layout);
}

void BuildingFrame::openWindow(int type, int tab)
{
    const auto& frame = processState<Windows>().open;
    if (frame && frame->type == type && Panels::isOpen(windowLayout))
        frame->show(tab);
    else
        Panels::open(windowLayout, {{"type", type}, {"tab", tab}});
}

void BuildingFrame::start()
{
    processState<Windows>().open = this;
    // What stands beside the partnership's overview has nothing to load until the building is there.
    const auto reopen = [this](int built, int level) {
        if (type == BuildingType::Partnership && built == type && level == 1)
            show(1);
    };
    connect(&processState<building>(), &building::levelReached, this, reopen, Qt::QueuedConnection);
}

void BuildingFrame::draw()
{
    const auto& kind = buildingKind(type);
    tabs_ = {QVariantMap{{"number", 1}, {"text", *kind.name}, {"icon", "home"}}};
    // What a building does is not on offer before it is built.
    if (User::buildingLevel(type) == 0)
        return;
    const bool forMembers = type == BuildingType::Partnership;
    if (forMembers && User::me.part_id == 0)
        return;
    for (const auto& more : kind.tabs)
        tabs_.append(QVariantMap{{"number", tabs_.size() + 1}, {"text", *more.caption}, {"icon", more.icon}});
    // The last one is the settings, which need their right.
    if (forMembers && !User::me.part_perms.contains('s'))
        tabs_.removeLast();
}

QString BuildingFrame::picture() const
{
    return buildingKind(type).picture();
}

QVariantList BuildingFrame::tabs() const
{
    return tabs_;
}

QUrl BuildingFrame::content() const
{
    return Panels::source(processState<Windows>().layouts.value({type, tab}));
}

void BuildingFrame::openTab(int number)
{
    if (type == BuildingType::Dispatcher && number == mapTab) {
        emit entries().openDispatcherMap();
        return;
    }
    show(number);
    if (const char* action = buildingKind(type).tabs.value(number - 2).tutorialAction)
        emit entries().tutorialCheck(action);
}

void BuildingFrame::show(int number)
{
    tab = number;
    refresh();
    emit tabOpened();
}

void BuildingFrame::closePanel()
{
    if (const char* action = buildingKind(type).tutorialActionOnClose)
        emit entries().tutorialCheck(action);
}
