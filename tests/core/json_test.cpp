/*
 * Checks how JSON replies become texts and records. Single values are read by a dotted path, lists
 * of records drop an element that cannot be read, and strict reading throws Unreadable without
 * touching its target. The last tests cover the looser shapes in which a record or list may
 * arrive.
 */
#include "core/records/cargo.h"
#include "core/records/catalogue.h"
#include "tests/support/coretest.h"

using JsonReader = CoreTest;
using testing::ElementsAre;

TEST_F(JsonReader, readsValuesByPath)
{
    const QString reply = R"({"data":{"id":12,"quoted":"12","name":"B\"\u00f6\/b","price":1.50,"long":1.23456789,
        "big":12345678901234,"yes":true,"none":null,"list":[{"a":1},{"a":2}],"user":{"id":3}}})";
    // Numbers lose trailing zeros and keep at most six decimals, so 1.50 gives 1.5. A null, a
    // missing name and a path that goes on below a number or list give an empty text. An object
    // comes without its braces.
    const std::pair<QString, QString> cases[] = {
        {"data.id", "12"},          {"data.quoted", "12"},     {"data.name", "B\"ö/b"},
        {"data.price", "1.5"},      {"data.long", "1.234568"}, {"data.big", "12345678901234"},
        {"data.yes", "true"},       {"data.none", ""},         {"data.missing", ""},
        {"data.id.x", ""},          {"data.list.a", ""},       {"", ""},
        {"data.user", R"("id":3)"},
    };
    for (const auto& [path, text] : cases)
        EXPECT_EQ(json::get(path, reply), text) << path.toStdString();

    // With a name as third argument the value is wrapped in a new object; for an object the fourth
    // argument keeps its own braces.
    EXPECT_EQ(json::get("data.list", reply, "rows"), R"({"rows": [{"a":1},{"a":2}]})");
    EXPECT_EQ(json::get("data.user", reply, "user", true), R"({"user": {"id":3}})");
    EXPECT_EQ(json::get("status", "<html>"), "");
    // Nesting this deep has to be turned down by the parser instead of exhausting the stack.
    EXPECT_FALSE(Json::parse(QByteArray(100000, '[') + QByteArray(100000, ']')).exists());
}

TEST_F(JsonReader, mapsNestedListsAndSkipsABadElement)
{
    expectLog("Unreadable value: price");
    // Element 7 mixes quoted numbers, an empty one, an unknown field and a price beyond 32 bits,
    // and is still read. Element 8 has a word as its price and is dropped with a log entry,
    // leaving 7 and 9.
    const auto models = Truck::storeJson(Json::parse(QByteArray(R"({"data":{"trucks":[
        {"id":"7","price":5000000000,"size":"7.5","tank":"","unknown":1,"mechanic_parts":{"Tyres":{}},
         "engines":[{"id":1,"cc":12.8},{"id":2}]},
        {"id":8,"price":"dear"},
        {"id":9}]}})")));

    ASSERT_EQ(models.size(), 2);
    EXPECT_EQ(models[0], (Truck{.id = 7,
                                .mechanic_parts = R"({"Tyres":{}})",
                                .price = 5000000000,
                                .size = 7.5,
                                .engines = {{.id = 1, .cc = 12.8F}, {.id = 2}}}));
    EXPECT_EQ(models[1].id, 9);
    // A bad element is skipped, but a reply without the list itself is an error.
    EXPECT_THROW(Truck::storeJson(Json::parse(QByteArray("{}"))), Unreadable);
}

TEST_F(JsonReader, strictReadingChangesAllOrNothing)
{
    UserTruck truck{.id = 1, .city = 4};
    // The city alone would be readable, yet a bad km, and below a missing one, must keep it from
    // being stored.
    EXPECT_THROW(Json::parse(QByteArray(R"({"city":5,"km":"far"})")).readInto(truck, {"city", "km"}), Unreadable);
    EXPECT_THROW(Json::parse(QByteArray(R"({"city":5})")).readInto(truck, {"city", "km"}), Unreadable);
    EXPECT_EQ(truck.city, 4);

    const QByteArray trailer = R"({"id":3,"user_id":1,"company_id":1,"truck_id":0,"type_name":"Frigo","type":1,
        "capacity":22,"volume":85,"europal":33,"price":9000,"blocked_finish":0})";
    // The same trailer is accepted bare or as a list of one.
    for (const QByteArray& data : {trailer, "[" + trailer + "]"})
        EXPECT_EQ(UserTrailer::storeTrailer(Json::parse(R"({"data":)" + data + "}"), "data").europal, 33);
}

TEST_F(JsonReader, takesLooseListsWithoutDamagingNames)
{
    // The list comes plain, wrapped in a second list, and as a quoted JSON text. The name itself
    // holds double brackets and a backslash, so unwrapping by plain text replacement would damage
    // it.
    for (const QByteArray data :
         {R"([{"company_id":1,"company_name":"[[A\\B]]"}])", R"([[{"company_id":1,"company_name":"[[A\\B]]"}]])",
          R"("[{\"company_id\":1,\"company_name\":\"[[A\\\\B]]\"}]")"}) {
        EXPECT_THAT(LocalCompany::storeJson(Json::parse(R"({"data":)" + data + "}")),
                    ElementsAre(LocalCompany{1, R"([[A\B]])"}))
            << data.constData();
    }
}
