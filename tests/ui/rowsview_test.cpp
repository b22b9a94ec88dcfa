#include "core/screens/rows.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList seen;

void keep(QtMsgType, const QMessageLogContext&, const QString& message)
{
    seen.append(message);
}

QList<int> upTo(int count)
{
    QList<int> rows;
    for (int at = 0; at < count; ++at)
        rows.append(at);
    return rows;
}

// A list of rows whose delegates, where they may be made ahead, are made a little at a time, as on a busy frame.
class RowsViewTest : public testing::Test {
protected:
    RowsViewTest()
    {
        engine_.addImportPath("qrc:/qt/qml");
        engine_.setIncubationController(&incubation_);
        QQmlComponent component(&engine_);
        component.setData("import QtQuick; import Dunvarel.Ui; Item { width: 400; height: 200;"
                          "RowsView { objectName: 'list'; anchors.fill: parent;"
                          "delegate: Rectangle { required property int entry; width: 400; height: 40 } } }",
                          {});
        canvas_.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(canvas_) << component.errorString().toStdString();
        canvas_->setParentItem(window_.contentItem());
        list_ = canvas_->findChild<QQuickItem*>("list");
        QQmlProperty::write(list_, "model", QVariant::fromValue(static_cast<QObject*>(&rows_)));
        window_.resize(400, 200);
        window_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
        previous_ = qInstallMessageHandler(keep);
    }
    ~RowsViewTest() override { qInstallMessageHandler(previous_); }

    // Lays the list out and lets a delegate that is made ahead begin, but not finish.
    void frame()
    {
        QCoreApplication::processEvents();
        window_.grabWindow();
        incubation_.incubateFor(0);
    }

    QQmlEngine engine_;
    QQmlIncubationController incubation_;
    Rows<int> rows_;
    QQuickWindow window_;
    std::unique_ptr<QQuickItem> canvas_;
    QQuickItem* list_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};

// Turning a page, or sorting, empties the list and fills it again, scrolled down and with delegates half made. No
// delegate may be cancelled by an index that is gone, and the view comes back to its start.
TEST_F(RowsViewTest, RowsReplacedWhileDelegatesBeyondTheEdgeAreMadeLeaveNoStrayCancel)
{
    for (const int fewer : {8, 0, 3, 30}) {
        rows_.show(upTo(30));
        frame();
        QQmlProperty::write(list_, "contentY", 240);
        frame();
        frame();
        rows_.clear();
        rows_.show(upTo(fewer));
        frame();
        incubation_.incubateFor(1000);
        frame();
        EXPECT_TRUE(list_->property("atYBeginning").toBool()) << fewer;
        EXPECT_EQ(list_->property("count").toInt(), fewer);
    }
    EXPECT_EQ(seen, QStringList()) << seen.join('\n').toStdString();
}

} // namespace
