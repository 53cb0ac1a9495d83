// A window opens with the focus on the first control of its Tab order that takes it: a
// disabled or hidden control is passed over, a grid first in the order takes the focus at
// its first cell that takes typing (or as one stop when none does), and what is typed at
// once lands in that cell.
#include "framework/form_window.h"
#include "platform/grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using kc::framework::FormWindow;
using kc::platform::Grid;

namespace {

// What comes first in a window: a box made first but disabled or hidden, then a grid of two
// data rows and three data columns (one fixed row and column), then a box and a button.
struct Shape {
    bool firstBoxDisabled = false;
    bool firstBoxHidden = false;
    bool gridEditable = true;
    int readOnlyColumn = -1;  // -1: none
    bool listedOrder = false;  // the order given by setTabStops: the button first, then the grid
    bool buttonDisabled = false;
};

class ProbeWindow : public FormWindow {
public:
    explicit ProbeWindow(const Shape& shape) : FormWindow(nullptr, QStringLiteral("probe"), QStringLiteral("probe")), shape_(shape) {}

protected:
    void buildControls(QWidget* host) override
    {
        auto* layout = new QVBoxLayout(host);
        auto* first = new QLineEdit(host);
        first->setObjectName(QStringLiteral("first"));
        first->setEnabled(!shape_.firstBoxDisabled);
        first->setVisible(!shape_.firstBoxHidden);
        auto* grid = new Grid(host);
        grid->setObjectName(QStringLiteral("grid"));
        grid->setCols(4);
        grid->setRows(3);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        grid->setEditable(shape_.gridEditable);
        if (shape_.readOnlyColumn >= 0)
            grid->setColReadOnly(shape_.readOnlyColumn, true);
        auto* box = new QLineEdit(host);
        box->setObjectName(QStringLiteral("box"));
        auto* button = new QPushButton(QStringLiteral("计算"), host);
        button->setObjectName(QStringLiteral("button"));
        button->setEnabled(!shape_.buttonDisabled);
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(grid), static_cast<QWidget*>(box),
                           static_cast<QWidget*>(button)})
            layout->addWidget(w);
        if (shape_.listedOrder)
            setTabStops({button, grid, box, first});
    }

private:
    Shape shape_;
};

// Where the focus is: "grid r,c" with the current cell of a grid that takes typing, or a
// control's name.
QString focusOf(const FormWindow& w)
{
    QWidget* f = QApplication::focusWidget();
    if (!f || f->window() != &w)
        f = w.focusWidget();
    if (auto* g = qobject_cast<Grid*>(f); g && g->editable())
        return QStringLiteral("grid %1,%2").arg(g->currentRow()).arg(g->currentColumn());
    return f ? f->objectName() : QStringLiteral("<none>");
}

}  // namespace

Q_DECLARE_METATYPE(Shape)

class FirstFocusTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheFirstControlThatTakesTheFocus_data()
    {
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<QString>("focus");
        QTest::newRow("a box first") << Shape{} << QStringLiteral("first");
        QTest::newRow("a disabled box first: the grid's first cell")
            << Shape{.firstBoxDisabled = true} << QStringLiteral("grid 1,1");
        QTest::newRow("a hidden box first: the grid's first cell")
            << Shape{.firstBoxHidden = true} << QStringLiteral("grid 1,1");
        QTest::newRow("the grid's first column read-only: its second")
            << Shape{.firstBoxDisabled = true, .readOnlyColumn = 1} << QStringLiteral("grid 1,2");
        QTest::newRow("a grid without typing: one stop")
            << Shape{.firstBoxDisabled = true, .gridEditable = false} << QStringLiteral("grid");
        QTest::newRow("the order given: its first") << Shape{.listedOrder = true} << QStringLiteral("button");
        QTest::newRow("the order given, its first disabled: the grid")
            << Shape{.listedOrder = true, .buttonDisabled = true} << QStringLiteral("grid 1,1");
    }
    void opensOnTheFirstControlThatTakesTheFocus()
    {
        QFETCH(Shape, shape);
        QFETCH(QString, focus);
        ProbeWindow w(shape);
        w.showModeless();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(focusOf(w), focus);
    }

    // A window that opens in its grid takes what is typed at once into the first cell, and a
    // Tab goes on to the next one.
    void typingAtOnceLandsInTheFirstCell()
    {
        ProbeWindow w(Shape{.firstBoxDisabled = true});
        w.showModeless();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* grid = w.findChild<Grid*>(QStringLiteral("grid"));
        // Key by key into what has the focus: the first key opens the cell's editor, which
        // takes the rest.
        for (QChar c : QStringLiteral("12.5"))
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(grid->text(1, 1), QStringLiteral("12.5"));
        QCOMPARE(focusOf(w), QStringLiteral("grid 1,2"));
    }
};

QTEST_MAIN(FirstFocusTest)
#include "first_focus_test.moc"
