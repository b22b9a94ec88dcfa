#pragma once

#include "core/screens/screen.h"

struct worldRow {
    ROW(worldRow)
    FIELD(int, id)
    FIELD(QString, name)
    FIELD(bool, special)
    FIELD(QString, title)
    FIELD(QString, description)
};

/// The world choice: the open worlds where the player already plays, and the others.
class chooseWorld : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChooseWorld)

public:
    ROWS(worldRow, active);
    ROWS(worldRow, inactive);

    Q_INVOKABLE static void openWorld(int id);

private:
    void start() override { showWorlds(); }
    void showWorlds();
};
