#pragma once

#include "core/screens/rows.h"
#include "startup/tutorial/tutorialsteps.h"

#include <QPointer>
#include <QQuickItem>

struct guideView {
    ROW(guideView)
    FIELD(bool, showing) ///< False also while a popup that is no part of the step has to be answered.
    FIELD(bool, talking) ///< There is nothing to do but listen.
    FIELD(bool, dimmed)
    FIELD(QString, dialog)
    FIELD(QRectF, spot) ///< The control to press; empty while there is none.
};

/// Follows the control that the tutorial's step asks for, frame by frame, and keeps taps and keys from the others.
class TutorialGuide : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(guideView view MEMBER view_ NOTIFY changed)

public:
    using QQuickItem::QQuickItem;

    Q_INVOKABLE void click();
    /// As the containment mask of a shield: everything but the controls that the step admits.
    Q_INVOKABLE bool contains(const QPointF& point) const override;

signals:
    void changed();

private:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void follow();
    /// Finds the step's controls. False when the tutorial has to stand aside.
    bool aim(const TutorialStep& step);
    QRectF areaOf(const QQuickItem* control) const;

    guideView view_;
    QPointer<QQuickItem> target_;
    /// These two are admitted beside the target.
    QPointer<QQuickItem> field_;
    QPointer<QQuickItem> cancel_;
};
