// The paint and the plate of the truck whose details are shown.

#include "core/entries.h"
#include "core/global.h"
#include "core/pictures/paint.h"
#include "core/screens/messages.h"
#include "core/screens/panels.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/labels.h"
#include "fleet/garage/garage_trucks.h"
#include "fleet/replies.h"

namespace {

// Used for opening and for closing the panel, so both sides name the same one.
constexpr char platePanel[] = "Fleet/PlatePanel";

// Puts the result of a registration into the truck: how long it is blocked, why, and its new
// plate.
void takePlate(int truckId, const Reply& reply)
{
    // The clock is set first, so that the new finish is judged against the server's time.
    GLOBAL::setTime(reply.text("data.currentTime"));
    if (auto* truck = User::truck(truckId)) {
        truck->blocked_finish = reply.whole("data.finish");
        truck->blocked_reason = reply.text("data.reason");
        truck->plate = reply.text("data.plate");
    }
}

void payForPlate(const Reply& reply)
{
    Panels::close(platePanel);
    // Only a custom plate costs diamonds, and the reply says which kind it was.
    if (reply.text("data.custom") == "1")
        User::me.diamonds -= ENV::DIAMONDS_PER_REGISTRATION;
    UI::updateHeader();
    emit entries().tutorialCheck("garage_trucks.getPlateWait");
}

} // namespace

void garage_trucks::openPaniting()
{
    // A paint that cannot be read becomes white with alpha 0: the three colour sliders start at 1
    // and the alpha slider at 0.
    const QColor colour = Paint::read(selected().paint).value_or(QColor(255, 255, 255, 0));
    alphaSlider = colour.alphaF();
    redSlider = colour.redF();
    greenSlider = colour.greenF();
    blueSlider = colour.blueF();
    show(View::Painting);
}

QString garage_trucks::previewPainting() const
{
    // The sliders are fractions from 0 to 1: red 1, green 0, blue 0 and alpha 0.5 make a half
    // transparent red.
    return Paint::write(QColor::fromRgbF(float(redSlider), float(greenSlider), float(blueSlider), float(alphaSlider)));
}

bool garage_trucks::paintWithKRZ() const
{
    // True when the truck has no readable paint, the same case in which openPaniting falls back to
    // its default colour.
    return !Paint::read(selected().paint);
}

void garage_trucks::updatePaint()
{
    // Fixed before the request, so the truck gets the very paint that was sent even if the sliders
    // move before the reply.
    const QString paint = previewPainting();
    GLOBAL::online("paintTruck", ENV::URL_LOGISTICS, {{"truck_id", truck_selected}, {"paint", paint}},
                   "updatePaintWait")
        .modal()
        .then([id = truck_selected, paint](const Reply&) {
            if (auto* truck = User::truck(id))
                truck->paint = paint;
        })
        .then(replies::spendKrz);
}

void garage_trucks::askWhichRegister()
{
    emit entries().tutorialCheck("garage_trucks.askWhichRegister");
    // The callbacks and the last two labels go in the same order: custom plate first, random plate
    // second.
    messages::printMultipleDialogPopup(
        whileAlive(this, [this] { askForPlate(); }), whileAlive(this, [this] { getRandomPlate(); }),
        labels::register_plate_title,
        QString(labels::ask_for_random_plate).replace("%krz%", QString::number(ENV::DIAMONDS_PER_REGISTRATION)),
        labels::custom_plate, labels::random_plate);
}

void garage_trucks::askForPlate()
{
    // The truck as the details draw it.
    Panels::open(platePanel, {{"garage", QVariant::fromValue(this)},
                              {"truckModel", details_.truck.model},
                              {"truckPaint", details_.truck.paint},
                              {"trailerType", details_.truck.trailerType}});
}

void garage_trucks::registerCustomPlate(const QString& plate)
{
    // An empty plate has to stop here; the form for a random plate is the one that carries no
    // plate.
    if (!plate.isEmpty())
        registerTruck({{"truck_id", truck_selected}, {"plate", plate}});
}

// Does nothing in just one case: the tutorial stands at 0 and the company has exactly one truck.
void garage_trucks::getRandomPlate()
{
    // The tutorial leads to a plate of the player's own choice.
    if (User::me.tutorial != 0 || User::company.trucks != 1)
        registerTruck({{"truck_id", truck_selected}});
}

// Serves both kinds of plate, which differ only in the form. The form has to name the selected
// truck, because the handler writes the reply into truck_selected as it is at the time of the
// call.
void garage_trucks::registerTruck(Form form)
{
    // takePlate comes before payForPlate, so the truck has its plate by the time the header is
    // redrawn and the tutorial is told.
    GLOBAL::online("registerTruck", ENV::URL_LOGISTICS, std::move(form), "getPlateWait")
        .modal()
        .announce()
        .then([id = truck_selected](const Reply& reply) { takePlate(id, reply); })
        .then(payForPlate);
}

void garage_trucks::unregisterAsk()
{
    messages::printDialogPopup(whileAlive(this, [this] { unregisterProceed(); }), labels::unregister_truck_title,
                               labels::unregister_truck_ask, labels::ok);
}

// Clears the plate only after the server has agreed, and updates the header even if the truck is
// gone by then.
void garage_trucks::unregisterProceed()
{
    GLOBAL::online("unregisterTruck", ENV::URL_LOGISTICS, {{"truck_id", truck_selected}}, "unregisterProceedWait")
        .busy(working_)
        .then([id = truck_selected](const Reply&) {
            if (auto* truck = User::truck(id))
                truck->plate.clear();
            UI::updateHeader();
        });
}
