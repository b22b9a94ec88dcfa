/*
 * A click writes the tile's photo to one process-wide value and announces a change; the tile whose
 * photo equals that value is selected.
 */
#include "rewards/premium/eachpremiumjobphoto.h"

#include "core/session/user.h"

bool eachPremiumJobPhoto::selected() const
{
    return own_ == processState<Photo>();
}

void eachPremiumJobPhoto::updateUI(const QString& sprite, int id, const QString& gender)
{
    photo_ = sprite;
    own_ = {id, gender};
    refresh();
}

void eachPremiumJobPhoto::click()
{
    processState<Photo>() = own_.value_or(Photo());
    User::changed();
}
