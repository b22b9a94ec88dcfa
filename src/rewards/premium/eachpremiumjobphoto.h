#pragma once

#include "core/screens/screen.h"

/// A photo in a grid, of which one is selected among all tiles.
class eachPremiumJobPhoto : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(EachPremiumJobPhoto)

public:
    struct Photo {
        bool operator==(const Photo&) const = default;

        int photoId = 0;
        QString photoGender;
    };

    SHOWN(QString, photo)
    {
        return photo_;
    }
    SHOWN(bool, selected);

    Q_INVOKABLE void updateUI(const QString& sprite, int id, const QString& gender);
    Q_INVOKABLE void click();

private:
    QString photo_;
    std::optional<Photo> own_;
};
