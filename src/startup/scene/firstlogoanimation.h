#pragma once

#include "core/screens/screen.h"

/// Times the logo's way from the middle of the screen to its place, and starts the music.
class first_logo_animation : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(FirstLogoAnimation)

public:
    /// The logo has left the middle.
    SHOWN(bool, moveLogo)
    {
        return moveLogo_;
    }
    /// The curtain behind it is still there.
    SHOWN(bool, bg)
    {
        return bg_;
    }

private:
    void start() override;
    void startMoveLogo() { setState(moveLogo_, true); }
    void hideBg() { setState(bg_, false); }

    bool moveLogo_ = false;
    bool bg_ = true;
};
