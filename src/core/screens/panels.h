#pragma once

#include "core/state.h"

#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The current scene, and the windows and popups stacked on it. A layout is named "Module/File"; that of a panel has
/// a Panel as its root.
class Panels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString scene READ scene NOTIFY sceneChanged)

public:
    explicit Panels(QObject* parent) : QObject(parent) {}
    static Panels* create(QQmlEngine*, QJSEngine*) { return sharedWithQml<Panels>(); }

    /// "Login" or "Game"; empty while the game is starting.
    static QString scene();
    /// Closes every panel and replaces the scene.
    static void loadScene(const QString& name);

    /// Opens a panel on top, with these properties set on its root. One that is already open is replaced.
    Q_INVOKABLE static void open(const QString& layout, const QVariantMap& properties = {});
    Q_INVOKABLE static void close(const QString& layout);
    Q_INVOKABLE static bool isOpen(const QString& layout);

    Q_INVOKABLE static QUrl source(const QString& layout);

signals:
    void sceneChanged();
    void opened(const QString& layout, const QVariantMap& properties);
    void closed(const QString& layout);

private:
    QString scene_;
    QStringList open_;
};
