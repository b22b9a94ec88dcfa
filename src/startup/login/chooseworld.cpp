/*
 * Splits the worlds that loginLogic received into two lists and hands the player's choice back to
 * it, which resumes the login.
 */
#include "startup/login/chooseworld.h"

#include "core/state.h"
#include "startup/login/loginlogic.h"

void chooseWorld::showWorlds()
{
    const auto& chain = processState<loginLogic>();
    QList<worldRow> own, others;
    for (const worldStore& world : chain.worlds()) {
        // A closed world appears in neither list.
        if (world.actived == 0)
            continue;
        auto& group = chain.yours().contains(QString::number(world.id)) ? own : others;
        group.append({world.id, world.name, world.special != 0, world.title, world.description});
    }
    active.show(own);
    inactive.show(others);
}

void chooseWorld::openWorld(int id)
{
    processState<loginLogic>().makeLoginToOtherWorld(id);
}
