/*
 * Keeps the scene's name and the list of open layouts, and announces changes by signals; the
 * panels themselves are not created here. Since open() first closes the same layout, a name is in
 * the list at most once.
 */
#include "core/screens/panels.h"

QString Panels::scene()
{
    return processState<Panels>().scene_;
}

void Panels::loadScene(const QString& name)
{
    auto& self = processState<Panels>();
    // Panels close from the top down. close() gets a copy of the name, because it removes the
    // list's own entry and still needs the name for its signal.
    while (!self.open_.isEmpty())
        close(QString(self.open_.last()));
    self.scene_ = name;
    emit self.sceneChanged();
}

void Panels::open(const QString& layout, const QVariantMap& properties)
{
    close(layout);
    auto& self = processState<Panels>();
    self.open_.append(layout);
    emit self.opened(layout, properties);
}

void Panels::close(const QString& layout)
{
    auto& self = processState<Panels>();
    if (self.open_.removeOne(layout))
        emit self.closed(layout);
}

bool Panels::isOpen(const QString& layout)
{
    return processState<Panels>().open_.contains(layout);
}

QUrl Panels::source(const QString& layout)
{
    return layout.isEmpty() ? QUrl() : QUrl("qrc:/qt/qml/Dunvarel/" + layout + ".qml");
}
