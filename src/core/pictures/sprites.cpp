/*
 * Builds picture names from a folder prefix and a number or kind, with every number passed through
 * listed() so that a name never points past the counts at the top. The truck layers add a suffix
 * to getTruck(), so body, chassis and details of one id stay on the same model. A new picture
 * needs its count raised here, or its id shows picture 0.
 */
#include "core/pictures/sprites.h"

#include <array>

namespace {

constexpr int truckCount = 19;
constexpr int firstCityTruck = 13;
constexpr int portraitCount = 16;
constexpr int avatarCount = 16;
constexpr int ratingCount = 7;
constexpr int companyCount = 25;
// The position is the trailer id, so the order is fixed; 0 and 3 share the tarpaulin picture.
constexpr std::array trailerKinds{"tarpaulin", "frigo",    "isothermal", "tarpaulin", "tank",
                                  "silo",      "platform", "tipper",     "wood"};

int listed(int id, int count)
{
    return id >= 0 && id < count ? id : 0;
}

QString numbered(const char* prefix, int id, int count)
{
    return prefix + QString::number(listed(id, count));
}

} // namespace

QString Sprites::getTruck(int id)
{
    return numbered("trucks/", id, truckCount);
}

QString Sprites::getTruckBody(int id)
{
    return getTruck(id) + "_body";
}

QString Sprites::getTruckChassis(int id)
{
    return getTruck(id) + "_chassis";
}

QString Sprites::getTruckDetails(int id)
{
    return getTruck(id) + "_details";
}

bool Sprites::pullsTrailer(int id)
{
    // An unlisted id such as 40 counts as truck 0 here too, matching the picture that getTruck()
    // gives it.
    return listed(id, truckCount) < firstCityTruck;
}

QString Sprites::getTrailer(int id)
{
    return QStringLiteral("trailers/") + trailerKinds[listed(id, int{trailerKinds.size()})];
}

QString Sprites::getGraphicTrailer(int id)
{
    return getTrailer(id) + "_icon";
}

QStringList Sprites::getGraphicTrailers(const QString& digits)
{
    QStringList icons;
    for (const QChar digit : digits) {
        // Other characters are skipped, while 9 lies past the nine kinds and falls back to 0:
        // "149" yields frigo, tank, tarpaulin.
        if (digit.isDigit())
            icons.append(getGraphicTrailer(digit.digitValue()));
    }
    return icons;
}

QString Sprites::getManDriver(int id)
{
    return numbered("staff/m", id, portraitCount);
}

QString Sprites::getWomanDriver(int id)
{
    return numbered("staff/f", id, portraitCount);
}

QString Sprites::getDriver(int id, const QString& gender)
{
    return gender == "male" ? getManDriver(id) : getWomanDriver(id);
}

QString Sprites::getPortrait(int id, const QString& gender)
{
    return gender.startsWith('m', Qt::CaseInsensitive) ? getManDriver(id) : getWomanDriver(id);
}

QString Sprites::getAvatar(const QString& avatar)
{
    bool readable = false;
    const int id = avatar.mid(1).toInt(&readable);
    // Only "f" with a number from 0 up gets a woman: "f3" gives avatars/f3 and "f20" avatars/f0,
    // but "f-1" and "x5" fall through to avatars/m0.
    if (readable && id >= 0 && avatar.startsWith('f'))
        return numbered("avatars/f", id, avatarCount);
    return numbered("avatars/m", avatar.startsWith('m') ? id : 0, avatarCount);
}

int Sprites::menAvatarCount()
{
    return avatarCount;
}

int Sprites::womenAvatarCount()
{
    return avatarCount;
}

QString Sprites::getRating(int id)
{
    return numbered("rating/", id, ratingCount);
}

QString companiesSprites::companies(int id)
{
    return numbered("companies/", id, companyCount);
}
