#pragma once

#include "tests/support/gametest.h"

#include <QQuickItem>

namespace fleet {

inline constexpr char firstButton[] = "GeneralDialogPopupBtn1";
inline constexpr char secondButton[] = "GeneralDialogPopupBtn2";

inline QString row(int truckId)
{
    return "EachTruck-" + QString::number(truckId);
}

/// The demo company has at most one truck of each model.
inline UserTruck& truckOfModel(int model)
{
    return *std::ranges::find(User::trucks, model, &UserTruck::truck_id);
}

} // namespace fleet

/// A newcomer whose session a test fills by hand, with scripted replies.
class Fleet : public GameTest {
protected:
    Fleet() { loginAsNewcomer(); }

    /// Of rating 3, with a tank of 400 litres, at home.
    static UserTruck& addTruck(int id)
    {
        return User::trucks.emplace_back(UserTruck{.id = id,
                                                   .truck_id = 6,
                                                   .tank = 400,
                                                   .fuel_left = 400,
                                                   .rating = 3,
                                                   .price = 100000,
                                                   .city = User::company.city_id});
    }

    void openDetails(int id)
    {
        openBuilding(BuildingType::Garage, 2);
        tap(fleet::row(id) + "/detailsButton");
    }

    int rowsOf(const QString& view) { return item(view)->property("count").toInt(); }
};
