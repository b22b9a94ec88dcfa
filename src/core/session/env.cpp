/*
 * Holds the game's settings, server addresses and catalogues as variables of the namespace.
 * start() comes first, as it stores the settings that setting() and openPage() read. saveLinks()
 * then fills in the addresses of a world, and reset() empties the settings, the world's addresses
 * and the catalogues, but keeps the token, the regional links and the device's identity. Lookups
 * in the catalogues return copies.
 */
#include "core/session/env.h"

#include "platform/device.h"
#include "platform/preferences.h"

#include <QRandomGenerator>

namespace ENV {

QString SERVER_TOKEN;
// These values hold only until start() replaces them.
QString platform = "Editor", clientID = "clientTest", device = "deviceTest";
QString RO_LINK, EU_LINK, US_LINK;
QString URL_AUTH;
bool metric = false;
QString URL_ASSETS, URL_LOGISTICS, URL_MAP, URL_MSG;
bool SPEED_SERVER = false;
QList<Truck> trucks;
QList<City> cities;
QList<Building> buildings;
QList<UserTrailer> trailers;

namespace {

Settings currentSettings;

QString installationId()
{
    QString id = ::platform::preferences::getString("clientID");
    // The id is drawn once and then stored, so later starts find the same one.
    if (id.isEmpty()) {
        const auto draw = [] { return QRandomGenerator::global()->bounded(2147483646); };
        // Two draws make a repeat unlikely; the result looks like "UNIQ17-204".
        id = QString("UNIQ%1-%2").arg(draw()).arg(draw());
        ::platform::preferences::setString("clientID", id);
    }
    return id;
}

template <class T>
T entry(const QList<T>& catalogue, int T::*key, int value)
{
    // The first match wins, and a miss gives a default-made record, so callers receive a value
    // rather than a null pointer.
    const auto found = std::ranges::find(catalogue, value, key);
    return found == catalogue.end() ? T() : *found;
}

} // namespace

void start(const Settings& settings)
{
    // This has to come first, since setting() looks only in the stored copy.
    currentSettings = settings;
    SERVER_TOKEN = setting("servers/SERVER_TOKEN");
    RO_LINK = setting("servers/RO_LINK");
    EU_LINK = setting("servers/EU_LINK");
    US_LINK = setting("servers/US_LINK");
    // Until another address is assigned, region() therefore answers "ro".
    URL_AUTH = RO_LINK;

    platform = "Android";
    clientID = installationId();
    // The loop appends, so the earlier text has to go first. Parts A and B give "[A] [B] ", with a
    // space at the end.
    device.clear();
    for (const auto& part : ::platform::deviceDescription())
        device += "[" + part + "] ";
}

void reset()
{
    currentSettings.clear();
    URL_AUTH.clear();
    metric = false;
    // Going through saveLinks() replaces the four addresses and SPEED_SERVER together, so that the
    // flag cannot outlast its address.
    saveLinks({});
    trucks.clear();
    cities.clear();
    buildings.clear();
    trailers.clear();
}

QString setting(const QString& key)
{
    return currentSettings.value(key);
}

void openPage(const QString& name)
{
    ::platform::device().openPage(setting("pages/" + name));
}

QString region()
{
    // The links are tried in this order, so the first wins if two are equal. An address that
    // matches none gives an empty region.
    return URL_AUTH == RO_LINK ? "ro" : URL_AUTH == EU_LINK ? "eu" : URL_AUTH == US_LINK ? "us" : "";
}

void saveLinks(const worldStore& world)
{
    URL_ASSETS = json::get("assets", world.links);
    URL_LOGISTICS = json::get("logistics", world.links);
    URL_MAP = json::get("map", world.links);
    URL_MSG = json::get("messages", world.links);
    // Read from the address just stored, so it must follow that assignment; "Speed" and "SPEED"
    // count too.
    SPEED_SERVER = URL_LOGISTICS.contains("speed", Qt::CaseInsensitive);
}

Truck truckModel(int id)
{
    return entry(trucks, &Truck::id, id);
}

City city(int id)
{
    return entry(cities, &City::id, id);
}

Building buildingKind(int type)
{
    return entry(buildings, &Building::type, type);
}

} // namespace ENV
