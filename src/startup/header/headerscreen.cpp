/*
 * Turns the player, the company and the shared HeaderUI into one ready-made view for the header,
 * and handles its buttons. HeaderUI reports changes to refresh(), and draw() builds the whole view
 * anew, so no field keeps a value from an earlier state. The button methods are static and work on
 * global state alone.
 */
#include "startup/header/headerscreen.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/header/headerui.h"
#include "core/screens/messages.h"
#include "core/screens/panels.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace {

// Both ends count as inside the period, and draw() compares them with the server's time.
constexpr qint64 adventStart = 1606773601;
constexpr qint64 adventEnd = 1608994799;

changeView viewOf(const HeaderUI::Tooltip& tooltip)
{
    // A difference of 250 gets a "+" put in front. Zero and losses get no added sign, and gain
    // stays false.
    const bool gain = tooltip.difference > 0;
    return {tooltip.open(), gain, (gain ? "+" : "") + format::grouped(tooltip.difference)};
}

QString textOf(const HeaderUI::Counter& counter, const QString& none = {})
{
    // Zero gives the placeholder: "---" for the players online, an empty text for messages and
    // notifications.
    return counter.value > 0 ? QString::number(counter.value) : none;
}

QString nextPointText()
{
    const int missing = UI::mostClocks - User::me.clock;
    if (missing <= 0)
        return {};
    // 125 seconds are split into 2 minutes and 5 seconds. The points are capped by what is
    // missing, so with 3 missing and 5 per hour the text says 3.
    const int seconds = HeaderUI::nextClockPoint();
    return labels::text("clock_point_in")
        .replace("%points%", QString::number(std::min(missing, HeaderUI::pointsPerHour())))
        .replace("%time%", GLOBAL::zero(seconds / 60) + ":" + GLOBAL::zero(seconds % 60));
}

qint64 secondsToRelease()
{
    // A setting that is no number reads as 0, which makes the result negative and releaseAhead
    // false.
    return ENV::setting("release/time").toLongLong() - GLOBAL::server_time;
}

void openTicketPage()
{
    ENV::openPage("ticket");
}

} // namespace

void HeaderScreen::start()
{
    connect(&processState<HeaderUI>(), &HeaderUI::changed, this, &Screen::refresh);
}

void HeaderScreen::draw()
{
    const auto& header = processState<HeaderUI>();
    const UserDB& me = User::me;
    view_ = {.shown = header.shown(),
             .avatar = me.avatar,
             .username = me.username,
             .level = labels::level + " " + QString::number(me.level),
             .levelSlide = format::share(double(me.current_score), double(me.next_level)),
             .money = format::shortNr(User::company.money),
             .diamonds = format::shortNr(me.diamonds),
             .tooltipMoney = viewOf(header.tooltipMoney),
             .tooltipDiamonds = viewOf(header.tooltipDiamonds),
             .clock = me.clock,
             .mostClocks = UI::mostClocks,
             .clockText = QString("%1 / %2").arg(me.clock).arg(UI::mostClocks),
             .nextPoint = nextPointText(),
             .online = textOf(header.onlineNr, "---"),
             .messagesNr = textOf(header.messagesNr),
             .notificationsNr = textOf(header.notificationsNr),
             .adventCalendar = GLOBAL::server_time >= adventStart && GLOBAL::server_time <= adventEnd,
             .releaseAhead = secondsToRelease() > 0};
}

void HeaderScreen::openOwnProfile()
{
    emit entries().openProfile(User::me.RUNNING_ID);
}

void HeaderScreen::quit()
{
    // Without this entry remembered::autoRegion() is empty, so there is no automatic login at the
    // next start. The stored name and password are not touched.
    platform::preferences::remove("autoLogin");
    platform::device().quit();
}

void HeaderScreen::askForTicket()
{
    messages::printDialogPopup(openTicketPage, labels::contact_us, labels::contact_us_text, labels::ok);
}

void HeaderScreen::goToFacebook()
{
    // "ro" opens "social_ro", while "en" opens "social".
    const bool ownPage = labels::selected == "ro" || labels::selected == "it";
    ENV::openPage(ownPage ? "social_" + labels::selected : "social");
}

void HeaderScreen::openRelease()
{
    Panels::open("Startup/ReleasePopup", {{"remaining", secondsToRelease()}});
}
