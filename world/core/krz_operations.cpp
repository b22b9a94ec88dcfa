// What KRZ buys on the screens of more than one feature: the end of a busy time, and the premium features.

#include "world/core/assets.h"
#include "world/core/module.h"
#include "world/store/text.h"

namespace world {
namespace {

constexpr Int premiumPeriod = 30 * day;

// Saves the whole record, so whatever a caller has changed in it beforehand is written too.
void release(Player& player, auto& record)
{
    record.blocked_finish = 0;
    record.blocked_reason.clear();
    player.db.save(record);
}

/// Frees a truck with the mechanics who work on it, and tells their ids.
std::vector<Text> releaseTruck(Player& player, Truck& truck)
{
    release(player, truck);
    std::vector<Text> ids;
    for (Mechanic& mechanic : player.db.all<Mechanic>("company_id = ? AND truck = ?", player.id, truck.id)) {
        // Cleared before release, whose save then stores these zeros along with the end of the
        // busy time.
        mechanic.truck = mechanic.other_mechanics_blocked = 0;
        release(player, mechanic);
        ids.push_back(std::to_string(mechanic.id));
    }
    return ids;
}

Reply skipTruckTime(Player& player, const Form& form)
{
    Truck truck = player.owned<Truck>(form.integer("truck_id"));
    // Paid before the release, since the price is worked out from blocked_finish, which release
    // sets to 0. A refusal here leaves truck and mechanics as they were.
    const Int price = player.paySkip(truck.blocked_finish, skipFactorOf(truck));
    return success({{"diamonds_used", price}, {"other_mechanics", join(releaseTruck(player, truck), "|")}});
}

Reply skipMechanicTime(Player& player, const Form& form)
{
    Mechanic mechanic = player.owned<Mechanic>(form.integer("mechanic_id"));
    // The mechanic's count of blocked colleagues multiplies the price; paySkip takes a count of 0
    // as 1.
    const Int price = player.paySkip(mechanic.blocked_finish, mechanic.other_mechanics_blocked);
    release(player, mechanic);
    // The mechanic's own release leaves its truck id in place, so the truck can still be found
    // here. releaseTruck then reads the mechanics of that truck afresh, this one included, and
    // clears the link.
    if (auto truck = player.db.find<Truck>(mechanic.truck))
        releaseTruck(player, *truck);
    return success({{"diamonds_used", price}});
}

template <Record R>
PlayerOperation skipTimeOf(const char* idField)
{
    // The lambda keeps only the pointer idField, so the text must outlive the operation, as a
    // string literal does.
    return [idField](Player& player, const Form& form) {
        R record = player.owned<R>(form.integer(idField));
        const Int price = player.paySkip(record.blocked_finish);
        release(player, record);
        return success({{"diamonds_used", price}});
    };
}

Reply extendPremium(Player& player, const Form& form)
{
    struct Offer {
        std::string_view name;
        Premium feature;
        Int krz;
    };
    constexpr std::array<Offer, 3> offers{
        {{"table", Premium::Table, 120}, {"drivers", Premium::Drivers, 100}, {"speed", Premium::Speed, 80}}};

    // Looked up before anything is paid, so an unknown name costs no KRZ.
    const auto offer = std::ranges::find(offers, form.text("feature"), &Offer::name);
    require(offer != offers.end(), "bad_field", {{"field", "feature"}});
    player.spendKrz(offer->krz);
    // Time that is left is kept: with 10 days to go, the new end is 40 days from now.
    return success({{"time", player.extendPremium(offer->feature, premiumPeriod)}});
}

const Feature feature("core/krz", [](Module& module) {
    module.serve(Server::Logistics, "skipTruckTime", skipTruckTime);
    module.serve(Server::Logistics, "skipMechanicTime", skipMechanicTime);
    module.serve(Server::Logistics, "skipDriverTime", skipTimeOf<Driver>("driver_id"));
    module.serve(Server::Logistics, "skipTrailerTime", skipTimeOf<Trailer>("trailer_id"));
    module.serve(Server::Logistics, "extendPremium", extendPremium);
});

} // namespace
} // namespace world
