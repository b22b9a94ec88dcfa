/*
 * Turns a finished transport into the figures of the settlement panel and asks the server to
 * unload the truck. start() computes the figures once and listens for watched videos. A watched
 * video leaves its proof in a table outside the panel and then takes the same path as a plain
 * unload, which looks the proof up to decide on the bonus. Money is booked only when the reply
 * arrives.
 */
#include "dispatch/trucks/unload.h"

#include "core/entries.h"
#include "core/screens/panels.h"
#include "core/session/env.h"
#include "core/text/format.h"
#include "core/text/labels.h"
#include "dispatch/jobs/jobview.h"
#include "dispatch/trucks/orders.h"
#include "dispatch/trucks/truckstate.h"

namespace {

/// The check fields of watched videos, by truck and job. They are kept until that load is delivered, so that a failed
/// request does not cost the player the bonus.
struct Proofs : QHash<std::pair<int, int>, Form> {};

// Adds a fifth and drops the remainder of the division: 1004 becomes 1004 + 200 = 1204.
qint64 withBonus(qint64 revenue)
{
    return revenue + revenue / 5;
}

QString clockText(qint64 seconds)
{
    return GLOBAL::getTimeFormat({seconds / 3600, seconds / 60 % 60, seconds % 60});
}

// Under a minute the divisor would be 0, so the bar stays empty. At 80 minutes per 100 km, 200 km
// take 160 minutes on average: a job of 160 minutes gives 0.75, one of 120 gives 1.
double timeBar(qint64 seconds, int minutesPer100Km, float km)
{
    return seconds < 60 ? 0 : format::share(0.75F / float(seconds / 60) * float(minutesPer100Km) / 100 * km, 1);
}

} // namespace

settlementView settlementOf(const UserTruck& truck)
{
    const qint64 driven = std::max<qint64>(0, truck.transport_driving_time);
    const qint64 elapsed = std::max<qint64>(0, GLOBAL::server_time - truck.transport_load_time);
    const float km = truck.transport_load_distance;
    // Only whole minutes count: 90 km in 5430 seconds is taken as 90 minutes, so 60 km/h.
    const float speed = driven < 60 ? 0 : float(format::roundEven(km / float(driven / 60) * 60));
    const QString translated = labels::cargoName(truck.transport_cargo);

    settlementView view;
    view.model = truck.truck_id;
    view.paint = truck.paint;
    view.trailerType = truckstate::trailerType(truck);
    view.cargo = translated == truck.transport_cargo ? translated.toUpper() : translated;
    view.drivingTime = clockText(driven);
    view.totalTime = clockText(elapsed);
    view.averageSpeed =
        QString::number(format::toWhole(format::roundEven(units::distance(speed)))) + " " + labels::sUnit;
    view.moneyReceived = format::money(truck.transport_revenue).toUpper();
    view.experienceShare = experienceText(truck.transport_type, truck.transport_weight, km);
    view.unloadWithoutVideoText = labels::unload + " - " + view.moneyReceived;
    view.unloadWithVideoText = labels::unload + " - " + format::money(withBonus(truck.transport_revenue)).toUpper();
    view.drivingTimeProgress = timeBar(driven, ENV::average_driving_time, km);
    view.totalTimeProgress = timeBar(elapsed, ENV::average_total_time, km);
    view.averageSpeedProgress = format::share(0.75F / ENV::average_speed * speed, 1);
    view.cargoDamage = format::share(truck.transport_damage, 100);
    return view;
}

void unload::showUnloadPanel(int truck)
{
    Panels::open("Dispatch/UnloadPanel", {{"truck", truck}});
}

void unload::start()
{
    if (const auto* record = User::truck(truck))
        result_ = settlementOf(*record);
    connect(&entries(), &Entries::videoWatched, this,
            [this](QObject* asker, const QString& place, const QString& provider) {
                // The signal reaches every open panel, so one that did not ask must ignore it.
                if (asker == this)
                    unloadVideo(place, provider);
            });
}

void unload::watchVideo()
{
    emit entries().showRewardedVideo(this, "unloadBonus");
}

void unload::unloadVideo(const QString& place, const QString& provider)
{
    const auto* record = User::truck(truck);
    if (!record)
        return;
    // Must be stored before unloadTruck(), which reads it back under the same key. The job is part
    // of the key, so the bonus cannot pass to the truck's next load.
    processState<Proofs>().insert({truck, record->transport_id},
                                  {{"trucksCheck", base64(ENV::setting("proofs/unload_check"))},
                                   {"product", base64(place)},
                                   {"provider", base64(provider)}});
    unloadTruck();
}

void unload::unloadTruck()
{
    const auto* record = User::truck(truck);
    if (!record)
        return;
    const std::pair load{truck, record->transport_id};
    // Empty when no video was watched for this load. After a failed request the proof is still
    // here, so a plain unload then earns the bonus too.
    const Form proof = processState<Proofs>().value(load);
    const qint64 revenue = proof.isEmpty() ? record->transport_revenue : withBonus(record->transport_revenue);
    // Closing is tied to the panel, but the booking is not: it carries copies of load and revenue
    // and can run once the panel is gone.
    GLOBAL::online("unloadTruck", ENV::URL_LOGISTICS, Form{{"trucks", truck}} + proof, "unloadTruck")
        .modal()
        .announce()
        .then(this, [this](const Reply&) { emit closeRequested(); })
        .then([load, revenue](const Reply& reply) {
            processState<Proofs>().remove(load);
            orders::settle({load.first}, revenue, reply);
            if (User::me.bonus_truck == 0)
                emit entries().getTruckBonusWithDelay();
        });
}
