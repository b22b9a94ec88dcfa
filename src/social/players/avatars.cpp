/*
 * Offers the pictures of one tab as tiles and changes the player's own picture on a click. The
 * server is asked first, and the local record and the header follow in its reply.
 */
#include "social/players/avatars.h"

#include "core/global.h"
#include "core/pictures/sprites.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"

void avatars::draw()
{
    const bool men = tab == 1;
    QList<eachAvatar> offered;
    // The first picture of each kind is the fallback, and is not on offer.
    for (int index = 1; index < (men ? Sprites::menAvatarCount() : Sprites::womenAvatarCount()); ++index) {
        // Index 3 gives "m3" on tab 1 and "f3" otherwise, the same form in which the player's
        // current avatar is stored.
        const QString raw = (men ? "m" : "f") + QString::number(index);
        offered.append({raw, raw == User::me.avatar});
    }
    tiles.show(offered);
}

void avatars::clickAvatar(const QString& raw)
{
    GLOBAL::online("changeAvatar", ENV::URL_LOGISTICS, {{"avatar", raw}}, "clickAvatar")
        .modal()
        .then([raw](const Reply&) {
            User::me.avatar = raw;
            UI::updateHeader();
        });
}
