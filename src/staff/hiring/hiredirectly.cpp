/*
 * Prices a direct hire from the chosen type and rating, words the button for it and posts the
 * order. On success hire() charges the KRZ and adds the new employee to the session; a refusal
 * asks for an update instead.
 */
#include "staff/hiring/hiredirectly.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/session/ui.h"
#include "core/text/labels.h"
#include "staff/profession.h"

const Profession& HireDirectly::profession() const
{
    return type == Profession::driver.noun ? Profession::driver : Profession::mechanic;
}

// Ratings 2 to 5 map to entries 0 to 3, so a rating of 4 reads krz[2]. An unchosen rating of 0 has
// no entry, which is why buttonText() tests for it first.
int HireDirectly::price() const
{
    return profession().krz[rating - 2];
}

QString HireDirectly::buttonText() const
{
    if (gender.isEmpty())
        return labels::gender_neselected;
    if (type.isEmpty())
        return labels::job_type_neselected;
    if (rating == 0)
        return labels::rating_neselected;
    return labels::hire + " - " + QString::number(price()) + " KRZ";
}

void HireDirectly::hire(const QString& firstname, const QString& surname)
{
    const Form form{{"rating", rating}, {"gender", gender}, {"name", firstname + " " + surname}};
    GLOBAL::online(profession().directHireOperation, ENV::URL_LOGISTICS, form, "hire")
        .modal()
        .announce()
        .then([price = price()](const Reply&) {
            // The price was captured when the request was made, so choosing another rating
            // meanwhile does not alter the charge.
            User::me.diamonds -= price;
            UI::updateHeader();
        })
        .then([job = &profession()](const Reply& reply) { job->employ(reply); })
        .failed([](const Reply& reply) {
            if (reply.refusal())
                emit entries().startUpdate();
        });
}
