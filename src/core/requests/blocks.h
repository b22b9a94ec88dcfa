#pragma once

#include <QObject>

/// The names of the operations whose requests are pending, against which a new one is checked for being a duplicate.
class Blocks : public QObject {
    Q_OBJECT

public:
    /// A name is taken while any pending name contains it. The empty name never is.
    bool taken(const QString& block) const;
    void add(const QString& block);
    void remove(const QString& block);
    void clear();

signals:
    void freed();

private:
    QStringList getOnlineBlock;
};
