#pragma once

#include "core/screens/rows.h"
#include "platform/timer.h"

#include <QQmlParserStatus>

/// A value that the layout shows. Define its getter, `Type name() const`; it is read again on every redraw.
#define SHOWN(Type, name)                                                                                              \
    Q_PROPERTY(Type name READ name NOTIFY changed)                                                                     \
    Type name() const

/// A plain member that the layout may read and set. Setting it from the layout redraws the screen.
#define STATE(Type, name)                                                                                              \
    Q_PROPERTY(Type name MEMBER name WRITE set_##name NOTIFY changed)                                                  \
    void set_##name(const Type& value)                                                                                 \
    {                                                                                                                  \
        setState(name, value);                                                                                         \
    }                                                                                                                  \
    Type name

/// A list of ROW values for a view, whose delegate declares `required property Row entry`.
#define ROWS(Row, name)                                                                                                \
    Q_PROPERTY(RowModel* name READ model_##name CONSTANT)                                                              \
    RowModel* model_##name()                                                                                           \
    {                                                                                                                  \
        return &name;                                                                                                  \
    }                                                                                                                  \
    Rows<Row> name                                                                                                     \
    {                                                                                                                  \
        this                                                                                                           \
    }

/// The C++ half of a screen: its state, rules and requests. Its layout makes it and it ends with the layout.
/// It redraws whenever the session may have changed, so it never needs to be found and told.
class Screen : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

public:
    using QObject::QObject;

    /// Runs draw() and has the layout read every value again.
    void refresh();

signals:
    void changed();
    /// The screen is done; its layout closes the panel.
    void closeRequested();

protected:
    /// Runs once, when the layout has set the screen's STATE.
    virtual void start() {}
    /// Brings ROWS and kept values up to date. It must not change the session or post anything.
    virtual void draw() {}
    /// For countdowns: redraws with every second of the server clock as well.
    void redrawEverySecond();

    template <class T>
    void setState(T& member, const T& value)
    {
        if (std::exchange(member, value) != value)
            refresh();
    }

private:
    void classBegin() override {}
    void componentComplete() override;

    bool started_ = false;
};
