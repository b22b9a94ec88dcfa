#pragma once

#include <QImage>
#include <QString>

class Drawings;

struct RigLook {
    int model = 0;
    int trailerType = 0;
    QString paint;
    QString backdrop;
};

// A truck with its trailer. With a backdrop the picture fills the box; without one it is the
// rig's own frame, fitted into the box.
QImage drawRig(Drawings& drawings, const RigLook& look, QSize box);
