/*
 * Plays the clicker locally between server replies. activate() asks for the status, readStatus()
 * fills the shared till and the workers, and a 20 ms timer then calls step(), which lets each
 * worker earn for the time that has passed. If the server knows no clicker, one is created and the
 * status asked again, a limited number of times. Rewarded videos are requested through the entries
 * and come back as a signal naming their place. Money counted here is provisional: replies that
 * carry an amount overwrite it.
 */
#include "rewards/clicker/clicker.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/screens/messages.h"
#include "core/session/env.h"
#include "core/text/format.h"
#include "core/text/labels.h"
#include "platform/audio.h"
#include "rewards/clicker/moneyformat.h"

namespace {

// Bounds the loop of status, creation and status again, which would otherwise go on while the
// server keeps reporting no clicker.
constexpr int mostCreations = 3;
// In seconds, since it is added to the server time.
constexpr qint64 doubledFor = 7200;

// A missing clicker is reported as an "info" status, not as an error, so both status and message
// are compared.
bool lacksClicker(const Reply& reply)
{
    return reply.status() == "info" && reply.message() == "no-clicker";
}

/// The products come as an object, or as a text that holds one written with single quotes.
QList<ClickerProduct> readProducts(const Json& value)
{
    const Json products = value.isObject() ? value : Json::parse(value.text().replace('\'', '"'));
    QList<ClickerProduct> read;
    // The list has one entry per id, with id 1 at index 0, so readStatus() can index it alongside
    // the workers.
    for (int id = 1; id <= Clicker::productCount; ++id)
        read.append(ClickerProduct::fromStatus(products.member(QString::number(id))));
    return read;
}

} // namespace

Clicker::Clicker()
{
    for (int id = 1; id <= productCount; ++id) {
        products.append(new eachClicker(id, till_, this));
        // product() hands these objects to QML; explicit C++ ownership keeps the script engine
        // from deleting them.
        QJSEngine::setObjectOwnership(products.last(), QJSEngine::CppOwnership);
    }
}

Clicker::~Clicker()
{
    // Ends a wait that is still open when the screen goes away in the middle of a request.
    setWaiting(false);
}

void Clicker::start()
{
    connect(&entries(), &Entries::focusReturned, this, &Clicker::activate);
    connect(&entries(), &Entries::videoWatched, this,
            [this](QObject* asker, const QString& place, const QString& provider) {
                // The signal is shared, so videos asked for by other objects arrive here too.
                if (asker != this)
                    return;
                const Form video{{"product", base64(place)}, {"provider", base64(provider)}};
                if (place == "doubleClicker")
                    checkVideo(video);
                else if (place == "bonus30min")
                    get30MinBonus(video);
            });
    redrawEverySecond();
    redraws_.every(500ms, [this] { refresh(); });
    activate();
}

void Clicker::activate()
{
    // Coming back closes the shop and allows the full number of creations again.
    redeem = false;
    creations_ = 0;
    getClickerStatus();
}

void Clicker::draw()
{
    for (auto* worker : products)
        worker->draw();
    drawOffers();
}

/// One wait spans the status, the creation of a clicker and the status after it.
void Clicker::setWaiting(bool waiting)
{
    // An unchanged state does nothing, so each startWaiting() is matched by one stopWaiting(),
    // however often this is called.
    if (std::exchange(waiting_, waiting) == waiting)
        return;
    if (waiting)
        messages::startWaiting();
    else
        messages::stopWaiting();
}

void Clicker::step()
{
    // Work is measured by the clock, not by the nominal frame: a frame that comes after 50 ms
    // counts 0.05 seconds.
    const auto before = std::exchange(steppedAt_, platform::now());
    const double seconds = std::chrono::duration<double>(steppedAt_ - before).count();
    bool earned = false;
    for (auto* worker : products)
        earned |= worker->work(seconds);
    // Above, |= calls work() on each worker even after one has earned; a short-circuit would leave
    // the rest standing still.
    if (earned)
        refresh();
}

QString Clicker::moneyText() const
{
    return MoneyFormat::Default(till_.money);
}

QString Clicker::timer() const
{
    return format::countdown(till_.videoViewsUntil);
}

QString Clicker::bonusTimer() const
{
    return format::countdown(bonus30Min);
}

void Clicker::getClickerStatus()
{
    loaded_ = false;
    // Workers must not earn while their state is being replaced, and a retry still pending must
    // not run beside this request.
    frames_.stop();
    retry_.stop();
    setWaiting(true);
    GLOBAL::online("clicker/getStatus.php", ENV::URL_LOGISTICS, {}, "getClickerStatusWait")
        .loads(status_)
        .then(this, [this](const Reply& reply) { readStatus(reply); })
        .failed(this, [this](const Reply& reply) { statusFailed(reply); });
}

void Clicker::readStatus(const Reply& reply)
{
    const Json clicker = reply.at("data.clicker");
    // Values are read into locals first, because a worker without a usable time throws; the till
    // and the workers then stay as they were.
    const ClickerTill till{clicker.decimal("money"), clicker.whole("double_video")};
    const qint64 bonus = clicker.whole("bonus_time_video");
    const QString planes = clicker.text("planes");
    // Planes come as own and total joined by a dot: "3.7" means 3 in hand and 7 bought.
    const int own = parseInt(planes.section('.', 0, 0), "planes");
    const int total = parseInt(planes.section('.', 1), "planes");
    const auto workers = readProducts(clicker.at("products"));

    // The clock is set before the workers are loaded, as load() measures their progress against
    // the server time.
    GLOBAL::setTime(reply.text("data.time"));
    // Assigned in place, since the workers hold a reference to it. This also takes the dispatchers
    // off offer.
    till_ = till;
    bonus30Min = bonus;
    ownPlanes = own;
    totalPlanes = total;
    for (int i = 0; i < productCount; ++i)
        products[i]->load(workers[i]);
    readShop(reply.at("data.redeem"));

    loaded_ = true;
    creations_ = 0;
    setWaiting(false);
    // Starts the measure here, so that the first step does not count the time spent loading.
    steppedAt_ = platform::now();
    frames_.every(20ms, [this] { step(); });
}

void Clicker::statusFailed(const Reply& reply)
{
    const bool missing = lacksClicker(reply);
    if (missing && creations_ < mostCreations) {
        retry_.once(250ms, [this] { createClicker(); });
        // Leaves the wait open, because creation and another status request follow.
        return;
    }
    setWaiting(false);
    if (missing)
        messages::printError(labels::unknown_error);
    // Closes when creation did not help, or on a reply whose status is neither info nor success.
    // In other cases the screen stays open without being loaded.
    if (missing || (reply.exists() && reply.status() != "info" && reply.status() != "success"))
        emit closeRequested();
}

void Clicker::createClicker()
{
    ++creations_;
    GLOBAL::online("joinClicker", ENV::URL_LOGISTICS, {}, "createClickerWait").once().silent();
    // The answer to the creation is not examined; the status requested 750 ms later tells whether
    // it worked.
    retry_.once(750ms, [this] { getClickerStatus(); });
}

void Clicker::toggleDispatchers()
{
    till_.dispatcher = !till_.dispatcher;
    refresh();
}

void Clicker::openDoubleBonusVideo()
{
    emit entries().showRewardedVideo(this, "doubleClicker");
}

void Clicker::askFor30MinBonus()
{
    // The time left is given in whole minutes, cut off: 119 seconds show as 1.
    if (const qint64 left = bonus30Min - GLOBAL::server_time; left > 0)
        messages::printError(QString(labels::video_for_30min_already).replace("%time%", QString::number(left / 60)));
    else
        messages::printDialogPopup(whileAlive(this, [this] { open30minBonusVideo(); }), {},
                                   labels::video_for_30min_info, "OK");
}

void Clicker::open30minBonusVideo()
{
    emit entries().showRewardedVideo(this, "bonus30min");
}

void Clicker::checkVideo(const Form& video)
{
    GLOBAL::online("vlogTrace", ENV::URL_LOGISTICS, video, "checkVideoWait")
        .then(this,
              [this](const Reply&) {
                  // A new video extends a doubling that still runs: with 600 seconds left it lasts
                  // 7800. After it has lapsed, counting starts from now.
                  till_.videoViewsUntil = std::max(till_.videoViewsUntil, GLOBAL::server_time) + doubledFor;
                  platform::audio::play("purchase");
              })
        .failed(this, [this](const Reply& reply) {
            if (lacksClicker(reply))
                retry_.once(250ms, [this] { createClicker(); });
        });
}

void Clicker::get30MinBonus(const Form& video)
{
    GLOBAL::online("clicker/get30minBonus.php", ENV::URL_LOGISTICS, video, "get30MinBonusWait")
        .then(this, [this](const Reply& reply) {
            const double money = reply.decimal("data.clicker.money");
            const QString added = MoneyFormat::Default(reply.decimal("data.added_money"));
            bonus30Min = reply.whole("data.clicker.bonus_time_video");
            till_.money = money;
            messages::printSuccess(QString(labels::you_received_money).replace("%money%", added));
            platform::audio::play("prize");
        });
}
