/*
 * Times the jobs of one worker and pays them into the till it shares with the others. load()
 * places the worker within its job according to the server time, after which work() is called
 * frame by frame, and draw() publishes the visible state when it has changed. A tapped worker does
 * one job per run(), while an automated one starts again by itself. run(), buy() and buyAuto() ask
 * the server and take the money over from its reply.
 */
#include "rewards/clicker/eachclicker.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/text/format.h"
#include "core/text/labels.h"
#include "platform/audio.h"
#include "rewards/clicker/moneyformat.h"

namespace {

/// The eye cannot follow the arrow of a shorter job.
constexpr double shortestArrowTime = 0.95;
// In seconds. Subtracting many small frames leaves rounding residue, so a job with less than a
// millionth of a second left counts as finished.
constexpr double roundingSlack = 1e-6;

} // namespace

bool ClickerTill::doubled() const
{
    return GLOBAL::server_time < videoViewsUntil;
}

ClickerProduct ClickerProduct::fromStatus(const Json& product)
{
    ClickerProduct read{.level = product.integer("level"),
                        .upgradePrice = product.decimal("upgrade"),
                        .autoPrice = product.decimal("auto_price")};
    // A worker not yet bought has only its prices read. Its time stays 0, which readLevel() would
    // reject.
    if (read.level != 0) {
        read.readLevel(product);
        read.lastUpdate = product.whole("last_update");
        read.automated = product.text("auto") == "1";
    }
    return read;
}

void ClickerProduct::readLevel(const Json& product)
{
    level = product.integer("level");
    money = product.decimal("earning");
    totalTime = product.decimal("time");
    lastGroup = product.decimal("last_group");
    nextGroup = product.decimal("next_group");
    upgradePrice = product.decimal("upgrade");
    // The time serves as a divisor in load() and work(), so zero or less must not get through.
    if (totalTime <= 0)
        throw Unreadable("time");
}

eachClicker::eachClicker(int productId, ClickerTill& till, QObject* parent)
    : QObject(parent), productId(productId), till_(till)
{
}

void eachClicker::load(const ClickerProduct& product)
{
    product_ = product;
    // A worker that is not automated has a job under way when the server names a start for it.
    running = !product.automated && product.lastUpdate > 0;
    const double spent = std::max(0.0, double(GLOBAL::server_time) - double(product.lastUpdate));
    // With a job time of 10 and 25 seconds spent, an automated worker is 5 seconds into its third
    // job and has 5 left. A tapped one gets -15 and is paid at the next step. An idle one has the
    // full time before it.
    timeLeft = product.totalTime - (product.automated ? std::fmod(spent, product.totalTime) : running ? spent : 0);
    emit moved();
}

bool eachClicker::work(double seconds)
{
    if (!running && !product_.automated)
        return false;
    timeLeft -= seconds;
    // A job is paid only once the server has taken it on.
    const bool done = timeLeft <= roundingSlack && !starting_;
    if (done) {
        // What a frame overshoots belongs to the next job, or short jobs would earn less than the server pays.
        const double jobs = product_.automated ? 1 + std::floor((roundingSlack - timeLeft) / product_.totalTime) : 1;
        // With a job time of 0.5 and -1.2 left, three jobs are paid and 0.3 seconds remain of the
        // next.
        till_.money += jobs * earning();
        timeLeft = product_.automated ? timeLeft + jobs * product_.totalTime : product_.totalTime;
        // A job tapped before the worker was automated ends without the coin sound.
        if (std::exchange(running, false) && !product_.automated)
            platform::audio::play("coin");
    }
    emit moved();
    return done;
}

double eachClicker::moveArrow() const
{
    return format::share(product_.totalTime - timeLeft, product_.totalTime);
}

double eachClicker::earning() const
{
    // The doubling is judged when the job is paid, not when it starts.
    return product_.money * (till_.doubled() ? 2 : 1);
}

QString eachClicker::checkTime() const
{
    const qint64 seconds = format::toWhole(std::max(0.0, timeLeft + roundingSlack));
    // Minutes are not carried into hours: 3900 seconds give 65 minutes and 0 seconds.
    return GLOBAL::zero(seconds / 60) + ":" + GLOBAL::zero(seconds % 60);
}

void eachClicker::draw()
{
    const bool active = product_.level != 0;
    // Only an automated worker can be blurred; a tapped job keeps its arrow however short it is.
    const bool blurred = product_.automated && product_.totalTime < shortestArrowTime;
    const workerView view{
        .name = labels::text(QString("clicker_worker_%1").arg(productId)),
        .picture = QString("rewards/workers/%1").arg(productId) + (active ? "" : "?grey=1"),
        .active = active,
        .automated = product_.automated,
        .idle = active && !running && !product_.automated,
        .tapArrow = (running || product_.automated) && !blurred,
        .speedArrow = blurred,
        .currentLevel = QString("%1/%2").arg(product_.level).arg(format::toWhole(product_.nextGroup)),
        .levelProgress = format::share(product_.level - product_.lastGroup, product_.nextGroup - product_.lastGroup),
        .currentEarning = MoneyFormat::Default(earning()),
        .timer = checkTime(),
        .price = MoneyFormat::Default(product_.upgradePrice),
        .affordable = product_.upgradePrice <= till_.money,
        .dispatcher = till_.dispatcher && active && !product_.automated,
        .autoPriceText = MoneyFormat::Default(product_.autoPrice),
        .autoAffordable = product_.autoPrice <= till_.money};
    // Clicker redraws its workers regularly, so QML is told only when a field really differs.
    if (std::exchange(view_, view) != view)
        emit changed();
}

void eachClicker::run()
{
    if (product_.level == 0 || running || product_.automated)
        return;
    // The brackets keep worker 1's name from being found in worker 10's.
    auto request = GLOBAL::online("clicker/runProduct.php", ENV::URL_LOGISTICS, {{"product", productId}},
                                  QString("run(%1)").arg(productId));
    // Checked before anything is marked, so a refused request leaves the worker idle.
    if (request.refused())
        return;
    // The job starts before the server has answered. While starting_ is busy, work() counts time
    // but does not pay, and a failure puts the worker back to a full, idle job.
    running = true;
    platform::audio::play("tap");
    request.busy(starting_)
        .then(this, [this](const Reply& reply) { till_.money = reply.decimal("data.money"); })
        .failed(this, [this](const Reply&) {
            running = false;
            timeLeft = product_.totalTime;
            emit moved();
        });
}

void eachClicker::buy()
{
    if (product_.upgradePrice > till_.money)
        return;
    GLOBAL::online("clicker/upgradeProduct.php", ENV::URL_LOGISTICS, {{"product", productId}}, "buyProductWait")
        .modal()
        .then(this, [this](const Reply& reply) {
            // Works on a copy: readLevel() leaves the automation and its price untouched, and if
            // it throws, the worker keeps its old level.
            auto upgraded = product_;
            upgraded.readLevel(reply.at("data.product"));
            till_.money = reply.decimal("data.money");
            // Time already worked carries over: with 4 of 10 seconds left and a new time of 8, 6
            // are spent and 2 remain. An idle worker gets the full new time.
            const double spent = running || product_.automated ? product_.totalTime - timeLeft : 0;
            product_ = upgraded;
            timeLeft = product_.totalTime - spent;
            platform::audio::play("purchase");
        });
}

void eachClicker::buyAuto()
{
    if (product_.autoPrice > till_.money)
        return;
    GLOBAL::online("clicker/powerUpProduct.php", ENV::URL_LOGISTICS, {{"product", productId}, {"upgrade", "auto"}},
                   "buyAutoWait")
        .modal()
        .then(this, [this](const Reply& reply) {
            // From here work() no longer needs a tap, so an idle worker begins at its next frame
            // and a running job simply goes on.
            product_.automated = true;
            platform::audio::play("purchase");
            till_.money = reply.decimal("data.money");
        });
}
