/*
 * Works out what a job row shows: texts, flags, and the load, pay and experience for the selected
 * truck. viewOf() fills the fields that depend on the job alone, then asks chooseLoad() for a
 * quantity and a weight, from which revenue, price, weight and experience follow. chooseLoad()
 * also sets the fields of the view that tell why the figures are estimated or empty. fits() and
 * visibleJobs() are the rules that the job lists use to order and filter their jobs.
 */
#include "dispatch/jobs/jobview.h"

#include "core/global.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace {

/// In the job's own units and in tonnes. Single precision throughout, as the server works it out.
struct Load {
    float quantity = 0;
    float weight = 0;
};

// Volume and pallets are turned into tonnes by the job's weight per unit in kilograms: a volume of
// 60 at 250 each weighs 15 tonnes. A load type other than t, v and p gives an empty load.
Load loadOf(const Transport& job, int tonnes, int volume, int pallets)
{
    if (job.load_type == "t")
        return {float(tonnes), float(tonnes)};
    if (job.load_type == "v")
        return {float(volume), float(volume) * float(job.weight_vol) / 1000};
    if (job.load_type == "p")
        return {float(pallets), float(pallets) * float(job.weight_pal) / 1000};
    return {};
}

Load loadOf(const Transport& job, const UserTrailer& trailer, const UserTruck& truck)
{
    const Load full = loadOf(job, trailer.capacity, trailer.volume, trailer.europal);
    const float power = Truck::getTruckLoadPower(truck.cc, truck.power, truck.confort_rate, truck.rating);
    // Past this check the full weight is above zero, so the division below never divides by zero.
    // An empty load returns here too.
    if (full.weight <= std::max(power, 0.F))
        return full;

    // The quantity shrinks in the proportion by which the truck is too weak. A volume of 60
    // weighing 30 tonnes, with a power of 20, becomes 40 weighing 20.
    const auto quantity = float(format::roundEven(power * (full.quantity / full.weight), 2));
    if (job.load_type != "p")
        return {quantity, power};
    // Only whole pallets can be carried, so the weight is worked out again from the reduced count.
    // With pallets of 1000 and a power of 20.5, a load of 22 becomes 20 pallets and 20 tonnes, not
    // 20.5.
    const float pallets = std::floor(quantity);
    return {pallets, float(format::roundEven(pallets * float(job.weight_pal) / 1000, 1))};
}

QString estimationText(const QString& loadType)
{
    QString amount;
    if (loadType == "t")
        amount = ENV::metric ? "20T" : "44.100 LBS";
    else if (loadType == "v")
        amount = ENV::metric ? "60 m3" : "2120 ft3";
    else if (loadType == "p")
        amount = "22 " + labels::pallets;
    return amount.isEmpty() ? amount : QString(labels::estimation_weight).replace("%weight%", amount);
}

QString expiryText(const Transport& job)
{
    constexpr qint64 shownBelow = qint64{50} * 3600;
    const qint64 left = job.expire - GLOBAL::server_time;
    // Comes first, so a partnership's job shows that label whatever its time left.
    if (job.part_id > 0)
        return labels::partnership;
    if (left < 0)
        return labels::expired;
    // Hours are rounded up: 1 second left shows 1 and 3601 seconds show 2. From 50 hours on the
    // text stays empty.
    if (left < shownBelow)
        return QString(labels::expire_in_hours).replace("%h%", QString::number((left + 3599) / 3600));
    return {};
}

QString pictureOf(const QString& loadType)
{
    static const QHash<QString, QString> pictures{
        {"t", "dispatch/tonnes"}, {"v", "dispatch/volume"}, {"p", "dispatch/pallets"}, {"c", "dispatch/cars"}};
    return pictures.value(loadType);
}

/// Without a truck to work it out for, the load is that of an average trailer.
Load chooseLoad(jobView& view, const Transport& job, const Selection& chosen)
{
    const auto* truck = User::truck(chosen.selectedTruckID.value(0));
    // Estimates are for a player who owns trucks but has selected none, or for a selected trailer
    // whose truck is unknown. A player without any trucks goes on and is told that a trailer is
    // needed.
    if ((chosen.selectedTruckID.isEmpty() && !User::trucks.isEmpty()) || (chosen.selectedTrailer && !truck)) {
        view.estimation = estimationText(job.load_type);
        // These figures are the amounts that estimationText() names, so change both together.
        return loadOf(job, 20, 60, 22);
    }
    view.needsTrailer = !chosen.selectedTrailer;
    if (view.needsTrailer)
        return {};
    // The truck pointer cannot be null here: a trailer without a known truck has returned above,
    // and so has a missing trailer.
    const Load load = loadOf(job, *chosen.selectedTrailer, *truck);
    if (load.quantity == 0)
        view.incompatibleDistribution = labels::incompatible_distribution;
    return load;
}

} // namespace

jobView viewOf(const Transport& job, const Selection& chosen)
{
    jobView view;
    view.id = job.id;
    view.destinationId = job.to_id;
    view.cargo = labels::cargoName(job.cargo);
    view.picture = pictureOf(job.load_type);
    view.trailers = job.trailers.left(3);
    view.fragile = job.fragile == 1;
    view.danger = job.danger == 1;
    view.partnership = job.part_id > 0;
    view.supply = QString("%1 / %2").arg(job.cantity).arg(job.total_cantity);
    view.progress = format::share(job.cantity, job.total_cantity);
    view.expire = expiryText(job);
    // The text before the first separator is the city and all the rest is the country, so "A, B,
    // C" gives "A" and "B, C".
    view.destination = job.to_name.section(", ", 0, 0);
    view.country = job.to_name.section(", ", 1);
    const auto km = float(job.distance);
    view.distance = QString::number(format::toWhole(format::roundEven(units::distance(km)))) + " " + labels::dUnit;
    view.fits = fits(job, chosen);

    // Must come before the figures below, which all use its result. An empty load leaves revenue
    // and price at zero, and experience for the distance alone.
    const auto [quantity, weight] = chooseLoad(view, job, chosen);
    // The price counts per unit of load and 100 km: 20 units at 1.5 over 350 km bring 105.
    // Regrouping the product could change how it rounds, and with it the whole number left by
    // floor.
    view.revenue = format::money(format::toWhole(std::floor(quantity * (job.price * (km / 100))))).toUpper();
    // Pay of the whole load for one shown unit of distance. 20 units at 1.5 make 0.30 per km, and
    // dividing by the length of 1 km in the shown unit converts that.
    view.price = format::fixed(quantity * job.price / 100 / units::distance(1), 2) + " " + labels::currency.toUpper() +
                 " / " + labels::dUnit;
    view.weight =
        ENV::metric ? format::fixed(weight, 1) + " " + labels::tUnit : format::fixed(units::weight(weight), 0);
    view.xp = experienceText(job.load_type, weight, km);
    return view;
}

bool fits(const Transport& job, const Selection& chosen)
{
    return chosen.selectedTrailer && job.trailers.contains(QString::number(chosen.selectedTrailer->type));
}

QList<Transport> visibleJobs(const QList<Transport>& jobs)
{
    // Jobs reserved for another partnership go into neither list. With partnership 5, jobs marked
    // 0, 5, 7, 5 come out as 5, 5, 0. A player whose own part_id is 0 gets just the open ones.
    QList<Transport> reserved, open;
    for (const auto& job : jobs) {
        if (job.part_id == 0)
            open.append(job);
        else if (job.part_id == User::me.part_id)
            reserved.append(job);
    }
    return reserved + open;
}

QString experienceText(const QString& loadType, float weight, float km)
{
    // Volume and pallet loads earn 2.5 points a tonne, others 1, and each full 100 km adds one.
    // The sum is rounded up last: 9 tonnes of volume over 540 km give 22.5 + 5, shown as +28.
    const float points = loadType == "v" || loadType == "p" ? weight * 2.5F : weight;
    return "+" + QString::number(format::toWhole(std::ceil(points + std::floor(km / 100))));
}
