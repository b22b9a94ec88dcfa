/*
 * Loads a partnership's settings, lets the player edit them and posts them back. For the five
 * drop-downs, values_ holds the real numbers, in the order of dropDowns; the index to display is
 * worked out from the number, through stepsOf, each time it is asked for. getPartSettings fills
 * the state from the reply, pick replaces one number, and saveSettings sends the whole set as one
 * form. Deletion goes through a dialog first.
 */
#include "partnership/status/partnership_settings.h"

#include "core/screens/messages.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace {

struct DropDown {
    const char* type;
    const char* field;
};
// The position in this table is the drop-down's number in options, pick, choices and values_, so a
// reordering must be matched by whoever passes those numbers. The field names serve both to read
// the reply and to build the form.
constexpr std::array<DropDown, 5> dropDowns{{{"fuel", "r_fuel"},
                                             {"service", "r_service"},
                                             {"trucks", "r_trucks"},
                                             {"donation", "r_donation"},
                                             {"quitLimit", "quit_limit"}}};

// The numbers that a drop-down offers, in display order. An unnamed type falls through to the last
// list, which is how trucks and donation get theirs.
QList<int> stepsOf(const QString& type)
{
    if (type == "quitLimit")
        return {0, 1, 2, 3, 4, 5, 6, 7};
    if (type == "fuel" || type == "service")
        return {0, 10, 20, 30, 40, 50};
    return {0, 2, 4, 6, 8, 10, 12, 15};
}

} // namespace

int partnership_settings::getDropdownValue(int percent, const QString& type)
{
    // indexOf gives -1 for a number that is not a step, and max turns that into the first entry:
    // for trucks, 15 gives 7, but 7 gives 0.
    return std::max(0, int(stepsOf(type).indexOf(percent)));
}

int partnership_settings::getDropdownPercent(int value, const QString& type)
{
    // An index outside the list gives 0. Index 3 is 30 for fuel, 6 for trucks and 3 for quitLimit.
    return stepsOf(type).value(value);
}

QStringList partnership_settings::options(int dropDown)
{
    // at() throws for a number outside 0 to 4; a negative one becomes a huge size_t and throws
    // too.
    const QString type = dropDowns.at(size_t(dropDown)).type;
    QStringList texts;
    for (const int step : stepsOf(type))
        texts.append(type == "quitLimit" ? partnership::daysText(QString::number(step)) : QString::number(step) + "%");
    return texts;
}

QList<int> partnership_settings::choices() const
{
    QList<int> indexes;
    // A loaded number without a step shows as index 0 but stays as it is in values_, so saving
    // sends it back unless pick has replaced it.
    for (size_t i = 0; i < dropDowns.size(); ++i)
        indexes.append(getDropdownValue(values_[i], dropDowns[i].type));
    return indexes;
}

void partnership_settings::pick(int dropDown, int index)
{
    values_.at(size_t(dropDown)) = getDropdownPercent(index, dropDowns.at(size_t(dropDown)).type);
    refresh();
}

void partnership_settings::getPartSettings()
{
    partnership::post("getPartnershipSettings", "getPartSettingsWait")
        .loads(response)
        .then(this, [this](const Reply& reply) {
            const Json part = reply.at("data.partnership");
            // All is read before anything changes, so that an unreadable value leaves the last settings whole.
            std::array<int, 5> values{};
            for (size_t i = 0; i < dropDowns.size(); ++i)
                values[i] = part.integer(dropDowns[i].field);
            const partnershipStanding standing{true,
                                               part.text("owner_id") == QString::number(User::me.RUNNING_ID),
                                               partnership::emblem(User::me.part_id),
                                               format::money(part.whole("money")),
                                               part.text("level"),
                                               format::share(part.decimal("level_score"), part.decimal("next_level"))};
            values_ = values;
            standing_ = standing;
            part_name = part.text("name");
            profile_message = part.text("info");
            // Only the text "0" means closed; any other text counts as open.
            receive_requests = part.text("open_request") != "0";
        });
}

void partnership_settings::saveSettings()
{
    // The switch goes out as 1 or 0, which fits the "0" that loading tests for.
    Form form{{"name", part_name}, {"open_request", int(receive_requests)}, {"info", profile_message}};
    for (size_t i = 0; i < dropDowns.size(); ++i)
        form.append({dropDowns[i].field, values_[i]});
    partnership::post("changePartnershipSettings", "saveSettingsWait", form).busy(saving_).then([](const Reply& reply) {
        messages::printSuccess(reply.status().toUpper());
    });
}

void partnership_settings::askDeletePart()
{
    // Nothing is deleted yet: deletePart runs only as the callback that the dialog receives.
    messages::printDialogPopup(whileAlive(this, [this] { deletePart(); }), labels::delete_part_button,
                               labels::delete_part_warning, labels::ok);
}

void partnership_settings::deletePart()
{
    // Uses the same saving_ as saveSettings, so the saving property covers both requests.
    partnership::post("deleteThePartnership", "deletePartWait").busy(saving_).then([](const Reply&) {
        partnership::openTab1();
    });
}
