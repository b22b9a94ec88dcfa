#pragma once

#include "core/records/catalogue.h"
#include "core/records/fleet.h"
#include "platform/timer.h"

#include <QHash>
#include <array>

/// The configuration: constants, settings, the current world's addresses and its catalogues.
namespace ENV {

inline constexpr int VERSION_ID = 5;
inline constexpr platform::Duration SUCCESS_POPUP_TIME = 3s;
inline constexpr platform::Duration WARNING_POPUP_TIME = 3s;
inline constexpr int GMT_CORRECTION = 10800;

inline constexpr int average_driving_time = 87;
inline constexpr int average_total_time = 105;
inline constexpr int average_speed = 70;
inline constexpr int DIAMONDS_PER_HOUR = 10;
inline constexpr int DIAMONDS_FOR_PREMIUM_TABLE = 120;
inline constexpr int DIAMONDS_FOR_PREMIUM_DRIVERS = 100;
inline constexpr int DIAMONDS_FOR_PREMIUM_SPEED = 80;
inline constexpr int DIAMONDS_PER_REGISTRATION = 25;
inline constexpr float TRUCK_SALE_PERCENT = 0.4F;
inline constexpr float TRAILER_SALE_PERCENT = 0.4F;

/// Indexes come from servers, so one that is out of range gives 0.
template <class T, size_t length>
struct Table {
    constexpr bool has(qint64 index) const { return index >= 0 && index < size(); }
    constexpr T operator[](qint64 index) const { return has(index) ? values[size_t(index)] : T(); }
    constexpr int size() const { return length; }

    std::array<T, length> values;
};
template <class T, class... More>
Table(T, More...) -> Table<T, 1 + sizeof...(More)>;

// By truck rating.
inline constexpr Table revision_time{0, 35, 60, 100, 120, 150};
inline constexpr Table revision_mechanics{0, 1, 1, 1, 1, 1};
// The price of a litre, by the amount bought.
inline constexpr Table refuel_tanks_discounts{1.F, 0.96F, 0.9F, 0.8F, 0.72F, 0.65F};
// By city-truck size.
inline constexpr Table city_trucks_weight{3.5F, 5.F, 9.F};
inline constexpr Table city_trucks_volume{11, 16, 29};
inline constexpr Table city_trucks_pal{4, 6, 10};
inline constexpr Table city_trucks_speed_avg{20.F, 18.F, 15.F};
// Fragile, dangerous, oversized.
inline constexpr Table licenses_clocks{20.F, 30.F, 40.F};
inline constexpr Table licenses_price{5000, 15000, 30000};
// By rating - 1.
inline constexpr Table rating_clocks{10.F, 20.F, 30.F, 40.F};
inline constexpr Table rating_price{1000, 2500, 5000, 10000};
inline constexpr Table truck_krz{1000.F, 1030.F, 1060.F, 1100.F, 1130.F};
// By rating - 2.
inline constexpr Table driver_krz{20, 40, 80, 100};
inline constexpr Table mechanic_krz{30, 60, 120, 150};
// By building level - 1.
inline constexpr Table service_upgrades{1.F, 0.97F, 0.93F, 0.9F, 0.85F};
inline constexpr Table headquarter_levels{20, 60, 120, 200, 300, 400, 600, 800, 1000, 1200};
inline constexpr Table dispatcher_levels{100, 200, 350, 450, 700};
inline constexpr Table garage_levels{10, 30, 60, 100, 150, 200, 300, 400, 500, 600};
inline constexpr Table part_levels{5, 7, 9, 11, 13, 15};
inline constexpr Table coffee_levels{3, 4, 5, 6, 7, 8};
inline constexpr Table coffee_friends_levels{5, 10, 15, 20, 25, 30};
inline constexpr Table warehouse_levels{30, 45, 60, 90, 150, 300};
inline constexpr Table service_levels{100, 97, 93, 90, 85};
inline constexpr Table gas_levels{5000, 12500, 22500, 37500, 57500};
inline constexpr Table accountancy_levels{100, 98, 96, 93, 90, 87, 84, 81, 78, 75};

/// The settings file's values, keyed "section/key".
using Settings = QHash<QString, QString>;

/// Takes over the settings and describes the device.
void start(const Settings& settings);
void reset();
QString setting(const QString& key);
/// Opens the page whose address is the setting "pages/`name`".
void openPage(const QString& name);

extern QString SERVER_TOKEN;
extern QString platform, clientID, device;

/// The authentication addresses of the three regions, and the one in use.
extern QString RO_LINK, EU_LINK, US_LINK;
extern QString URL_AUTH;
extern bool metric;
/// "ro", "eu" or "us", told by the authentication address; empty for any other.
QString region();

extern QString URL_ASSETS, URL_LOGISTICS, URL_MAP, URL_MSG;
extern bool SPEED_SERVER;
void saveLinks(const worldStore& world);

extern QList<Truck> trucks;
extern QList<City> cities;
extern QList<Building> buildings;
extern QList<UserTrailer> trailers;

/// Catalogue entries; an empty record when there is none.
Truck truckModel(int id);
City city(int id);
Building buildingKind(int type);

} // namespace ENV
