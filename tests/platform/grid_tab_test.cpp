// Tab and the grid, offscreen, in a window of a box, a grid and a button: Tab moves through
// the cells that take typing and goes on to the button after the last one, Shift+Tab goes
// back through them and on to the box before the first one, Ctrl+Tab and Ctrl+Shift+Tab
// leave at once; the grid is entered at its first (by Tab) or last (by Shift+Tab) cell that
// takes typing. A Tab that ends an edit commits it, and its notification follows as for
// any other commit.
#include "platform/grid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using kc::platform::Grid;

namespace {

// A box, a grid of two data rows and three data columns (one fixed row and column) and a
// button, in this Tab order, shown and active.
struct TabWindow {
    QWidget window;
    QLineEdit* before = nullptr;
    Grid* grid = nullptr;
    QPushButton* after = nullptr;
    TabWindow()
    {
        auto* layout = new QHBoxLayout(&window);
        before = new QLineEdit(&window);
        before->setObjectName(QStringLiteral("before"));
        grid = new Grid(&window);
        grid->setObjectName(QStringLiteral("grid"));
        after = new QPushButton(QStringLiteral("after"), &window);
        after->setObjectName(QStringLiteral("after"));
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        grid->setCols(4);
        grid->setRows(3);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        grid->setEditable(true);
        window.resize(700, 300);
    }
    void show()
    {
        window.show();
        window.activateWindow();
    }
    // Where the focus is: the current cell "row,col" of the grid, or a control's name.
    QString focus() const
    {
        QWidget* f = QApplication::focusWidget();
        if (f == grid && grid->editable())
            return QStringLiteral("%1,%2").arg(grid->currentRow()).arg(grid->currentColumn());
        return f ? f->objectName() : QStringLiteral("<none>");
    }
};

// The keys of a walk.
enum class Key { Tab, ShiftTab, CtrlTab, CtrlShiftTab };

void press(Key key)
{
    QWidget* f = QApplication::focusWidget();
    QVERIFY(f);
    switch (key) {
    case Key::Tab: QTest::keyClick(f, Qt::Key_Tab); break;
    case Key::ShiftTab: QTest::keyClick(f, Qt::Key_Backtab, Qt::ShiftModifier); break;
    case Key::CtrlTab: QTest::keyClick(f, Qt::Key_Tab, Qt::ControlModifier); break;
    case Key::CtrlShiftTab: QTest::keyClick(f, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); break;
    }
}

// The editor the grid has open, if any.
QLineEdit* openEditor(Grid* g)
{
    for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

}  // namespace

Q_DECLARE_METATYPE(Key)

class GridTabTest : public QObject {
    Q_OBJECT

private slots:
    // From the box, each key and where the focus is after it.
    void tabWalksTheCellsAndLeaves_data()
    {
        QTest::addColumn<int>("readOnlyColumn");  // -1: none
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QList<Key>>("keys");
        QTest::addColumn<QStringList>("walk");
        using K = Key;
        const QList<Key> tabs(7, K::Tab);
        QTest::newRow("tab") << -1 << true << tabs
                             << QStringList{"1,1", "1,2", "1,3", "2,1", "2,2", "2,3", "after"};
        QTest::newRow("shift+tab") << -1 << true << QList<Key>(8, K::ShiftTab)
                                   << QStringList{"after", "2,3", "2,2", "2,1", "1,3", "1,2", "1,1", "before"};
        QTest::newRow("ctrl+tab leaves at once")
            << -1 << true << QList<Key>{K::Tab, K::Tab, K::CtrlTab, K::ShiftTab, K::ShiftTab, K::CtrlShiftTab}
            << QStringList{"1,1", "1,2", "after", "2,3", "2,2", "before"};
        QTest::newRow("a read-only column is passed over")
            << 2 << true << QList<Key>(5, K::Tab) << QStringList{"1,1", "1,3", "2,1", "2,3", "after"};
        QTest::newRow("read-only last column: leaves after the last cell typed in")
            << 3 << true << QList<Key>{K::Tab, K::Tab, K::Tab, K::Tab, K::Tab, K::ShiftTab}
            << QStringList{"1,1", "1,2", "2,1", "2,2", "after", "2,2"};
        QTest::newRow("a grid without typing is one stop")
            << -1 << false << QList<Key>{K::Tab, K::Tab, K::ShiftTab, K::ShiftTab}
            << QStringList{"grid", "after", "grid", "before"};
    }
    void tabWalksTheCellsAndLeaves()
    {
        QFETCH(int, readOnlyColumn);
        QFETCH(bool, editable);
        QFETCH(QList<Key>, keys);
        QFETCH(QStringList, walk);
        TabWindow w;
        w.grid->setEditable(editable);
        if (readOnlyColumn >= 0)
            w.grid->setColReadOnly(readOnlyColumn, true);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // Wherever the current cell stands, Tab enters at the first cell.
        w.grid->setCurrentCell(2, 2);
        w.before->setFocus();
        QCOMPARE(w.focus(), QStringLiteral("before"));
        QStringList seen;
        for (Key key : keys) {
            press(key);
            seen << w.focus();
        }
        QCOMPARE(seen, walk);
    }

    // A Tab, Shift+Tab or Ctrl+Tab that ends an edit takes the typed text into the cell the
    // editor was opened on, and its notification follows once; then the focus is where the
    // key sends it.
    void aTabEndingAnEditCommitsIt_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<Key>("key");
        QTest::addColumn<QString>("focus");
        QTest::newRow("tab in the middle") << 1 << 3 << Key::Tab << "2,1";
        QTest::newRow("tab in the last cell") << 2 << 3 << Key::Tab << "after";
        QTest::newRow("shift+tab in the first cell") << 1 << 1 << Key::ShiftTab << "before";
        QTest::newRow("shift+tab in the middle") << 2 << 1 << Key::ShiftTab << "1,3";
        QTest::newRow("ctrl+tab in the middle") << 1 << 2 << Key::CtrlTab << "after";
        QTest::newRow("ctrl+shift+tab in the middle") << 2 << 2 << Key::CtrlShiftTab << "before";
    }
    void aTabEndingAnEditCommitsIt()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(Key, key);
        QFETCH(QString, focus);
        TabWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        Grid* g = w.grid;
        QSignalSpy edits(g, &Grid::afterEdit);
        g->setFocus();
        g->setCurrentCell(row, col);
        QTest::keyClicks(g, QStringLiteral("4"));
        QLineEdit* editor = openEditor(g);
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("2.5"));
        press(key);
        QVERIFY(!g->editing());
        QCOMPARE(w.focus(), focus);
        QCOMPARE(g->text(row, col), QStringLiteral("42.5"));
        QTRY_COMPARE(edits.size(), 1);
        QCOMPARE(edits[0], (QVariantList{row, col}));
        QTest::qWait(20);
        QCOMPARE(edits.size(), 1);
        QCOMPARE(w.focus(), focus);
    }

    // Typed in Tab order, the figures land in the cells in reading order, and the last Tab
    // goes on to the button.
    void figuresTypedWithTabLandInReadingOrder()
    {
        TabWindow w;
        w.grid->setColReadOnly(3, true);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.before->setFocus();
        QTest::keyClicks(w.before, QStringLiteral("9"));
        press(Key::Tab);
        for (const char* figure : {"1", "2", "3", "4"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(figure));
            press(Key::Tab);
        }
        QCOMPARE(w.focus(), QStringLiteral("after"));
        QCOMPARE(w.grid->rowTexts(1), (QStringList{"", "1", "2", ""}));
        QCOMPARE(w.grid->rowTexts(2), (QStringList{"", "3", "4", ""}));
    }
};

QTEST_MAIN(GridTabTest)
#include "grid_tab_test.moc"
