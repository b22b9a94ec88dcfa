/*
 * For each frame, follow() asks the tutorial for its step, looks up the controls by object name in
 * the window's item tree and rebuilds the view. aim() fills target_, field_ and cancel_, which
 * also decide what input gets through: contains() leaves holes over them, and eventFilter() holds
 * back most keys. If the step's own control is not there, controlIn() picks one that leads back to
 * it, and reveal() scrolls the target into sight.
 */
#include "startup/tutorial/tutorialguide.h"

#include "core/screens/messages.h"
#include "startup/tutorial/tutorial.h"

#include <QQuickWindow>

namespace {

// A match is not searched any further inside, and an invisible item hides everything below it.
void collect(QQuickItem* parent, QStringView name, QList<QQuickItem*>& found)
{
    for (auto* child : parent->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            found.append(child);
        else
            collect(child, name, found);
    }
}

/// The first control on screen with this path, in or below `scope`, that a newcomer can use.
QQuickItem* find(QQuickItem* scope, const QString& path)
{
    QList<QQuickItem*> found{scope};
    for (const auto& name : path.split('/')) {
        // A path may begin with the scope's own name: within the buildingWindow panel,
        // "buildingWindow/close" comes down to "close", while from the window's root both names
        // are looked up.
        if (name == scope->objectName())
            continue;
        // Each name is searched below the matches of the one before, so the list is emptied first
        // and ends up with the last name's matches only.
        for (auto* parent : std::exchange(found, {}))
            collect(parent, name, found);
    }
    found.removeIf([](QQuickItem* item) { return !item->isEnabled() || item->property("needsLicence").toBool(); });
    // Pairs compare y before x: of controls at x 300, y 40 and x 10, y 90, the first wins because
    // it is higher up.
    const auto first = std::ranges::min_element(found, {}, [](QQuickItem* item) {
        const QPoint at = item->mapToScene({}).toPoint();
        return std::pair(at.y(), at.x());
    });
    return first == found.end() ? nullptr : *first;
}

QQuickItem* topPanel(const QQuickWindow* window)
{
    const auto* layer = window->findChild<QQuickItem*>("panelLayer");
    const auto panels = layer ? layer->childItems() : QList<QQuickItem*>();
    // Searched from the back, since later siblings are normally drawn on top; a panel that is
    // already leaving does not count.
    const auto top = std::find_if(panels.rbegin(), panels.rend(),
                                  [](QQuickItem* panel) { return !panel->property("leaving").toBool(); });
    return top == panels.rend() ? nullptr : *top;
}

bool isOnTheWay(const QQuickItem* panel)
{
    static const QStringList names{"buildingWindow", "market", "register_plate_panel", "jobBoard"};
    return names.contains(panel->objectName());
}

/// The step's control in this panel, or else the one that leads towards it, such as after a list failed to load.
QQuickItem* controlIn(QQuickItem* panel, const TutorialStep& step)
{
    const bool window = panel->objectName() == "buildingWindow";
    // Tab 0 means that the step is played at a marker on the base, so whatever panel is open is in
    // the way, as is another building's window.
    if (step.tab == 0 || (window && panel->property("type").toInt() != step.building))
        return find(panel, "close");
    for (const auto& path : step.controls) {
        if (auto* control = find(panel, path))
            return control;
    }
    if (window && panel->property("tab").toInt() != step.tab)
        return find(panel, "tab" + QString::number(step.tab));
    // While the list is loading, nothing is pointed at; otherwise the line below would send the
    // player away from it.
    if (find(panel, "spinner"))
        return nullptr;
    return find(panel, window ? "tab" + QString::number(step.tab) : "close");
}

/// The player cannot scroll, so a control that is out of sight is brought in.
void reveal(const QQuickItem* control)
{
    for (auto* view = control->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable") || view->height() < control->height())
            continue;
        const QRectF area = control->mapRectToItem(view, QRectF({}, control->size()));
        // In a view 400 high, a control from 380 to 430 gives 30 and contentY grows by that; one
        // from -20 to 30 gives -20. A control wholly in sight gives 0, and the height check above
        // keeps both parts from applying at once.
        const double beyond = std::min(0.0, area.top()) + std::max(0.0, area.bottom() - view->height());
        if (std::abs(beyond) >= 1)
            view->setProperty("contentY", view->property("contentY").toDouble() + beyond);
    }
}

bool dialogIsOpen()
{
    return processState<messages>().dialog().open;
}

} // namespace

void TutorialGuide::click()
{
    processState<Tutorial>().click();
}

void TutorialGuide::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange || !data.window)
        return;
    data.window->installEventFilter(this);
    connect(data.window, &QQuickWindow::afterAnimating, this, &TutorialGuide::follow);
    // follow() runs only with a frame, so a changed step has to ask for one in case nothing else
    // is moving.
    connect(&processState<Tutorial>(), &Tutorial::changed, data.window, &QQuickWindow::update, Qt::UniqueConnection);
}

void TutorialGuide::follow()
{
    auto& tutorial = processState<Tutorial>();
    if (!window())
        return;
    // Such a step ends when its page appears, so the page is looked for in each frame. This comes
    // before aiming, so that the view is built from the new step.
    if (const auto* step = tutorial.step(); step && step->opens && find(window()->contentItem(), step->opens))
        tutorial.nextStep();

    // Cleared first because aim() does not set all of them on every path; a leftover would still
    // let taps through.
    target_ = field_ = cancel_ = nullptr;
    guideView view;
    if (const auto* step = tutorial.step(); step && aim(*step)) {
        if (target_)
            reveal(target_);
        view.showing = true;
        view.talking = step->controls.isEmpty();
        // Dialogs dim their surroundings themselves, and have to be read.
        view.dimmed = !dialogIsOpen() && !field_;
        view.dialog = tutorial.dialog();
        // The spot rests on an empty field first and passes to the control once something is
        // typed.
        view.spot = areaOf(field_ && field_->property("text").toString().isEmpty() ? field_ : target_);
    }
    if (std::exchange(view_, view) != view)
        emit changed();
}

bool TutorialGuide::aim(const TutorialStep& step)
{
    auto* root = window()->contentItem();
    if (dialogIsOpen()) {
        target_ = step.dialogButton ? find(root, step.dialogButton) : nullptr;
        cancel_ = find(root, "dialog/close");
        // Without the step's button the dialog is no part of the step, and false lifts the shield
        // so that the player can answer it.
        return target_;
    }
    auto* panel = topPanel(window());
    if (panel && !isOnTheWay(panel))
        return false;
    if (step.controls.isEmpty())
        return true;
    target_ = panel ? controlIn(panel, step) : find(root, markerOf(step.building));
    if (panel && step.field)
        field_ = find(panel, step.field);
    // True even if no target was found: the guide then stays up and holds back input, as while a
    // list loads.
    return true;
}

QRectF TutorialGuide::areaOf(const QQuickItem* control) const
{
    return control ? control->mapRectToItem(this, QRectF({}, control->size())) : QRectF();
}

bool TutorialGuide::contains(const QPointF& point) const
{
    // A missing control has an empty area, which contains no point, so it opens no hole.
    return view_.showing && std::ranges::none_of(std::array{target_, field_, cancel_},
                                                 [&](const auto& control) { return areaOf(control).contains(point); });
}

bool TutorialGuide::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !view_.showing || processState<messages>().waiting())
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    const int key = press->key();
    if (key == Qt::Key_Escape)
        return !dialogIsOpen();
    // Typing is steered into the field and let through, Space and Return included, so they do not
    // press the target. The Tab keys are held back, as they would move the focus out of the field.
    if (field_ && key != Qt::Key_Tab && key != Qt::Key_Backtab) {
        field_->forceActiveFocus();
        return false;
    }
    // The focus cannot be moved, so these keys press what the arrow points at.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !press->isAutoRepeat()) {
        if (view_.talking)
            click();
        else if (target_)
            QMetaObject::invokeMethod(target_, "activate");
    }
    return true;
}
