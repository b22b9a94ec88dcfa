/*
 * Runs a truck market from its list of offers to the purchase. The list comes from the server or,
 * when buying for KRZ, from the catalogue, and either way ends in selectThisTruck(0), which also
 * picks an engine. Drawing then works out the figures, the price and whether buying is possible,
 * and buyTruckNow() relies on that result. The table behind termsOf() holds what differs between
 * the markets: title, list request, purchase operation and way of paying.
 */
#include "fleet/market/truckmarket.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace {

// Six hours in seconds, 21600.
constexpr qint64 offersLastFor = qint64{6} * 3600;

void addTruck(const Reply& reply)
{
    User::trucks.append(UserTruck::storeTruck(reply, "data.truck"));
}

void payMoney(const Reply& reply)
{
    if (reply.text("block_more") == "1")
        User::me.last_truck = GLOBAL::server_time;
    // The amount comes from the reply, not from the price on the screen.
    User::company.money -= reply.whole("data.price");
    UI::updateHeader();
}

void payKrz(const Reply& reply)
{
    User::me.diamonds -= reply.whole("data.krz");
    UI::updateHeader();
}

/// The tutorial's truck is a used one, and having bought it a player is never led through the tutorial again.
void checkTutorial(const Reply&)
{
    // The server is told only while the tutorial stands at 0, but the signal goes out after every
    // used purchase.
    if (User::me.tutorial == 0)
        GLOBAL::online("finishTutorial", ENV::URL_LOGISTICS).once().silent();
    emit entries().tutorialCheck("BuyUsedTrucks.checkTutorial");
}

struct Terms {
    const QString* title;
    /// How `which_truck` begins, and the block name of the list; null when the catalogue is the list.
    const char* condition;
    const char* listBlock;
    const char* operation;
    void (*pay)(const Reply&);
};

const Terms& termsOf(TruckMarket::Type type)
{
    // The rows must stay in the order of TruckMarket::Type, whose value is the index.
    static const Terms byType[]{
        {&labels::buy_used_truck, "used", "getUsedTrucksListProceed", "buyUsedTruck", payMoney},
        {&labels::buy_new_truck, "new", "getNewTrucksListProceed", "buyNewTruck", payMoney},
        {&labels::buy_using_krz, nullptr, nullptr, "buyTruckKRZ", payKrz},
    };
    return byType[int(type)];
}

} // namespace

void TruckMarket::start()
{
    if (type == Type::BuyTrucksDirectly) {
        listCatalogue();
    } else {
        // The redraw keeps the nextOffers countdown moving. The catalogue has no such deadline.
        redrawEverySecond();
        getTrucksList(for_city);
    }
}

void TruckMarket::listCatalogue()
{
    // This reorders the shared catalogue itself, so offers and selections refer to models by id
    // and not by their position in it.
    std::ranges::stable_sort(ENV::trucks, {},
                             [this](const Truck& model) { return for_city ? model.city_pos : model.price; });
    for (const Truck& model : std::as_const(ENV::trucks)) {
        // There is no server offer here, so the model's id serves as the offer's id too, and
        // hidden models are left out.
        if (model.for_city == for_city && model.hide == 0)
            offers_.append({.id = model.id, .truck_id = model.id});
    }
    selectThisTruck(0);
}

void TruckMarket::getTrucksList(int city)
{
    for_city = city;
    // The old offers go before the request is sent, so none of the other kind can be chosen or
    // bought while the new list loads.
    offers_.clear();
    trucks.clear();
    listed_ = false;

    const Terms& terms = termsOf(type);
    // This gives, for example, "usedCity" or "newLongHaul".
    const QString which_truck = QString(terms.condition) + (for_city ? "City" : "LongHaul");
    GLOBAL::online("getAvailableTrucks", ENV::URL_LOGISTICS, {{"which_truck", which_truck}}, terms.listBlock)
        .loads(loading_)
        .then(this, [this](const Reply& reply) {
            offers_ = TruckOffer::storeJson(reply);
            // Names and most figures come from the catalogue, so an offer whose model is not in it
            // could not be shown.
            offers_.removeIf([](const TruckOffer& offer) { return !findById(ENV::trucks, offer.truck_id); });
            listed_ = true;
            selectThisTruck(0);
        });
    refresh();
}

void TruckMarket::selectThisTruck(int index)
{
    selectedTruck = index;
    // An index outside the list, as with an empty one, gives a default offer instead of failing.
    const TruckOffer chosen = offers_.value(index);
    auto* model = findById(ENV::trucks, chosen.truck_id);
    // The engines must be sorted before the next step takes the first, so that the KRZ market
    // starts with the cheapest.
    if (model && type == Type::BuyTrucksDirectly)
        std::ranges::stable_sort(model->engines, {}, &Engine::price);
    // A used truck comes with its own engine. A new one starts with the first of its model.
    selectedEngine = type == Type::BuyUsedTrucks || !model ? chosen.engine_id : model->engines.value(0).id;
    engines.clear();
    refresh();
}

void TruckMarket::draw()
{
    trucks.show(std::views::iota(0, int(offers_.size())), [this](int index) {
        const Truck model = ENV::truckModel(offers_[index].truck_id);
        return eachTruck{model.id, model.rating, model.name, index == selectedTruck};
    });
    showTruck();
}

void TruckMarket::showTruck()
{
    // This is a copy, so the values set below do not change the stored offer.
    TruckOffer chosen = offers_.value(selectedTruck);
    const Truck model = ENV::truckModel(chosen.truck_id);
    const auto* engine = findById(model.engines, selectedEngine);
    // New trucks have no mileage, take the model's latest year and cost model plus engine: 50000
    // and 8000 make 58000. Choosing another engine therefore changes the price at the next draw.
    if (type != Type::BuyUsedTrucks) {
        chosen.km = 0;
        chosen.year = model.year_max;
        chosen.price = model.price + (engine ? engine->price : 0);
        listEngines(model);
    }

    // The view is emptied first because the print methods leave fields unset when a figure does
    // not apply.
    shown_ = {};
    shown_.printTruckInfos(model, chosen);
    if (engine)
        shown_.printEngineInfos(model, *engine);

    canBuy_ = model.id != 0;
    buyText_ = labels::buy.toUpper();
    // Here the rate alone decides: without one for the model's rating there is no KRZ price and
    // nothing can be bought.
    if (type == Type::BuyTrucksDirectly) {
        const auto krz = premiumPrice(chosen.price, model.rating);
        canBuy_ = krz.has_value();
        if (krz)
            buyText_ += " - " + QString::number(*krz) + " KRZ";
    }
}

void TruckMarket::listEngines(const Truck& model)
{
    engines.show(model.engines, [this](const Engine& engine) {
        return eachEngine{engine.id, format::fixed(engine.cc, 1), engine.id == selectedEngine};
    });
}

QString TruckMarket::title() const
{
    return termsOf(type).title->toUpper();
}

QString TruckMarket::nextOffers() const
{
    // Offers change at whole multiples of the period: at 50000 the division gives 2, so the
    // countdown runs to 3 * 21600 = 64800.
    return format::countdown((GLOBAL::server_time / offersLastFor + 1) * offersLastFor);
}

Form TruckMarket::purchaseForm() const
{
    const TruckOffer chosen = offers_.value(selectedTruck);
    // The KRZ market names a model, the other two a particular offer by its code. The engine is
    // sent only where the player can choose it.
    Form form{type == Type::BuyTrucksDirectly ? FormField("truck_id", chosen.truck_id)
                                              : FormField("truck_code", chosen.code)};
    if (type != Type::BuyUsedTrucks)
        form.append({"engine", selectedEngine});
    return form;
}

void TruckMarket::buyTruckNow()
{
    if (!canBuy_)
        return;
    const Terms& terms = termsOf(type);
    auto request = GLOBAL::online(terms.operation, ENV::URL_LOGISTICS, purchaseForm(), "buyTruckNow");
    // The truck is added before the payment is booked. Both steps use just the reply and the
    // session, while closing needs this screen and so passes it along.
    request.modal().announce().then(addTruck).then(terms.pay);
    if (type != Type::BuyTrucksDirectly)
        request.then(this, [this](const Reply&) { emit closeRequested(); });
    if (type == Type::BuyUsedTrucks)
        request.then(checkTutorial);
}
