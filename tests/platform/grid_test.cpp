// The grid control on its own, offscreen: cell texts and shape, fixed cells that hold text
// but are never edited or entered, user edits and cursor moves with their notifications,
// merged neighbours as spans, heights and widths in twips, alignment, colours and rows
// set from a count.
#include "platform/grid.h"
#include "platform/paste.h"
#include "platform/ui.h"

#include "input_method.h"
#include "modal_messages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <limits>
#include <memory>

using kc::platform::Grid;

namespace {

using Cells = QList<QStringList>;

// A grid of the given texts (rows of equal length).
std::unique_ptr<Grid> gridOf(const Cells& cells, int fixedRows = 0, int fixedCols = 0)
{
    auto g = std::make_unique<Grid>();
    g->setCols(cells.isEmpty() ? 0 : int(cells[0].size()));
    g->setRows(int(cells.size()));
    g->setFixedRows(fixedRows);
    g->setFixedCols(fixedCols);
    for (int r = 0; r < cells.size(); ++r)
        for (int c = 0; c < cells[r].size(); ++c)
            g->setText(r, c, cells[r][c]);
    return g;
}

// The editor the grid has open, if any (a closed one may wait for its deletion).
QLineEdit* openEditor(Grid* g)
{
    for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// Types into a cell as a user does: the first key opens the editor, the rest go into it,
// Return commits.
void typeIntoCell(Grid* g, int row, int col, const QString& text)
{
    g->setCurrentCell(row, col);
    QTest::keyClicks(g, text.left(1));
    QLineEdit* editor = openEditor(g);
    QVERIFY(editor);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();     // the editor commits and closes from the event loop
    QCoreApplication::sendPostedEvents();  // then the grid reports the committed edit
}

// Opens the editor on a cell by typing, and leaves the typed text uncommitted.
QLineEdit* startTyping(Grid* g, int row, int col, const QString& text)
{
    g->setCurrentCell(row, col);
    QTest::keyClicks(g, text.left(1));
    QLineEdit* editor = openEditor(g);
    if (editor)
        QTest::keyClicks(editor, text.mid(1));
    return editor;
}

// Every cell's text, row by row.
Cells cellsOf(Grid* g)
{
    Cells cells;
    for (int r = 0; r < g->rows(); ++r)
        cells << g->rowTexts(r);
    return cells;
}

// A window holding a grid beside a line edit, shown and active.
struct GridWindow {
    QWidget window;
    Grid* grid = nullptr;
    QLineEdit* other = nullptr;
    explicit GridWindow(const Cells& cells)
    {
        auto* layout = new QHBoxLayout(&window);
        grid = new Grid(&window);
        other = new QLineEdit(&window);
        other->setObjectName(QStringLiteral("other"));
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->setCols(int(cells[0].size()));
        grid->setRows(int(cells.size()));
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        for (int r = 0; r < cells.size(); ++r)
            for (int c = 0; c < cells[r].size(); ++c)
                grid->setText(r, c, cells[r][c]);
        grid->setEditable(true);
        window.resize(600, 300);
        window.show();
        window.activateWindow();
    }
};

enum class Commit { Enter, Tab, Click, Down, FocusLeaves };

// How a command of the window is started while a text is being typed into the grid.
enum class Command { Button, ButtonTakingNoFocus, ToolButton, Shortcut, ButtonInAnotherWindow };

// How many pixels of a rectangle of the grid's picture (in viewport coordinates) are as
// dark as text.
int darkPixels(Grid* g, const QRect& rect)
{
    const QImage picture = g->grab().toImage();
    const QRect in = rect.translated(g->viewport()->geometry().topLeft());
    int dark = 0;
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if (picture.rect().contains(x, y) && qGray(picture.pixel(x, y)) < 80)
                ++dark;
    return dark;
}

}  // namespace

using GridCommand = std::function<void(Grid*)>;
Q_DECLARE_METATYPE(Commit)
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(GridCommand)

class GridTest : public QObject {
    Q_OBJECT

private slots:
    void textsAndShape()
    {
        auto g = gridOf({{"序号", "直径"}, {"1", ""}});
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->cols(), 2);
        QCOMPARE(g->text(0, 1), QStringLiteral("直径"));
        QCOMPARE(g->text(1, 1), QString());
        QCOMPARE(g->text(5, 5), QString());  // outside: empty
        g->setText(7, 0, QStringLiteral("x"));  // outside: ignored
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->rowTexts(0), (QStringList{"序号", "直径"}));

        // Growing keeps the cells, shrinking keeps those of the remaining rows.
        g->setRows(4);
        QCOMPARE(g->rowTexts(1), (QStringList{"1", ""}));
        QCOMPARE(g->rowTexts(3), (QStringList{"", ""}));
        g->setRows(1);
        QCOMPARE(g->rowTexts(0), (QStringList{"序号", "直径"}));
        g->setRows(2);
        QCOMPARE(g->text(1, 0), QString());
    }

    void clearTextKeepsShapeAndColumnSettings()
    {
        auto g = gridOf({{"a", "b"}, {"c", "d"}}, 1);
        g->setColAlignment(1, Qt::AlignCenter);
        g->setCellAlignment(1, 0, Qt::AlignRight);
        g->setCellBackground(1, 1, Qt::yellow);
        g->setMergeRow(0, true);
        g->setRowHeightTwips(0, 400);
        g->clearText();
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->cols(), 2);
        QCOMPARE(g->fixedRows(), 1);
        for (int r = 0; r < 2; ++r)
            QCOMPARE(g->rowTexts(r), (QStringList{"", ""}));
        QCOMPARE(g->colAlignment(1), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(g->cellAlignment(1, 0), Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(g->cellBackground(1, 1), g->palette().color(QPalette::Base));
        QVERIFY(g->mergeRow(0));
        QCOMPARE(g->rowHeightTwips(0), 400);
    }

    // Fixed cells hold text like the others but never open an editor; a grid that is not
    // editable opens none anywhere.
    void editability_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("opens");
        QTest::newRow("editable, data cell") << true << 1 << 1 << true;
        QTest::newRow("editable, fixed row") << true << 0 << 1 << false;
        QTest::newRow("editable, fixed column") << true << 1 << 0 << false;
        QTest::newRow("editable, fixed corner") << true << 0 << 0 << false;
        QTest::newRow("not editable, data cell") << false << 1 << 1 << false;
    }

    void editability()
    {
        QFETCH(bool, editable);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, opens);
        auto g = gridOf({{"h", "h"}, {"1", "x"}}, 1, 1);
        g->setEditable(editable);
        QCOMPARE(g->editable(), editable);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        g->setCurrentCell(row, col);
        QTest::keyClicks(g.get(), QStringLiteral("5"));
        QLineEdit* editor = openEditor(g.get());
        QCOMPARE(editor != nullptr, opens);
        if (editor)
            QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(g->text(row, col) == QStringLiteral("5"), opens);
    }

    // A read-only column opens no editor in an editable grid; its neighbours still do,
    // and the program still writes it.
    void readOnlyColumn()
    {
        auto g = gridOf({{"h", "h", "h"}, {"1", "x", "y"}}, 1, 0);
        g->setEditable(true);
        g->setColReadOnly(2, true);
        QVERIFY(g->colReadOnly(2));
        QVERIFY(!g->colReadOnly(1));
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        for (int col : {1, 2}) {
            g->setCurrentCell(1, col);
            QTest::keyClicks(g.get(), QStringLiteral("5"));
            QLineEdit* editor = openEditor(g.get());
            QCOMPARE(editor != nullptr, col == 1);
            if (editor)
                QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        QCOMPARE(g->text(1, 1), QStringLiteral("5"));
        QCOMPARE(g->text(1, 2), QStringLiteral("y"));
        g->setText(1, 2, QStringLiteral("z"));
        QCOMPARE(g->text(1, 2), QStringLiteral("z"));
    }

    // A committed edit reports its cell once and keeps the typed text; Esc cancels without
    // a report; texts written by the program report nothing.
    void afterEditOnCommitOnly()
    {
        auto g = gridOf({{"序号", "直径"}, {"1", ""}, {"2", ""}}, 1);
        g->setEditable(true);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        QSignalSpy edits(g.get(), &Grid::afterEdit);

        typeIntoCell(g.get(), 1, 1, QStringLiteral("20"));
        QCOMPARE(g->text(1, 1), QStringLiteral("20"));
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits[0], (QVariantList{1, 1}));

        g->setCurrentCell(2, 1);
        QTest::keyClicks(g.get(), QStringLiteral("9"));
        QLineEdit* editor = openEditor(g.get());
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!openEditor(g.get()));
        QCOMPARE(g->text(2, 1), QString());
        QCOMPARE(edits.size(), 1);

        g->setText(2, 1, QStringLiteral("8"));
        QCOMPARE(edits.size(), 1);
    }

    // A drop-down column edits by picking: the list opens on the cell's item, a pick
    // commits it with one report, the empty item empties the cell; other columns type.
    void columnDropDown()
    {
        auto g = gridOf({{"序号", "类型", "值"}, {"1", "乙", ""}}, 1, 1);
        g->setEditable(true);
        const QStringList items = {QStringLiteral("甲"), QStringLiteral("乙"), QString()};
        g->setColumnDropDown(1, items);
        QCOMPARE(g->columnDropDown(1), items);
        QVERIFY(g->columnDropDown(2).isEmpty());
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        QSignalSpy edits(g.get(), &Grid::afterEdit);

        const auto pick = [&](int index) {
            g->setCurrentCell(1, 1);
            const QString before = g->text(1, 1);  // read before: a read settles an open editor
            QTest::keyClick(g.get(), Qt::Key_F2);
            QComboBox* list = nullptr;
            for (QComboBox* c : g->viewport()->findChildren<QComboBox*>())
                if (c->isVisible())
                    list = c;
            QVERIFY(list);
            QVERIFY(!list->isEditable());
            QCOMPARE(list->count(), 3);
            QCOMPARE(list->currentText(), before);
            list->setCurrentIndex(index);
            emit list->activated(index);
            QCoreApplication::processEvents();
        };
        pick(0);
        QCOMPARE(g->text(1, 1), QStringLiteral("甲"));
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits[0], (QVariantList{1, 1}));
        pick(2);
        QCOMPARE(g->text(1, 1), QString());
        QCOMPARE(edits.size(), 2);

        typeIntoCell(g.get(), 1, 2, QStringLiteral("5"));
        QCOMPARE(g->text(1, 2), QStringLiteral("5"));
        g->setColumnDropDown(1, {});
        QVERIFY(g->columnDropDown(1).isEmpty());
    }

    // The cursor moves between data cells with a report (old cell, new cell); it never
    // enters a fixed cell, by key or by click; the program's changes of shape report
    // nothing.
    void afterMove()
    {
        auto g = gridOf({{"h", "h", "h"}, {"1", "a", "b"}, {"2", "c", "d"}}, 1, 1);
        g->setEditable(true);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        g->setCurrentCell(1, 1);
        QSignalSpy moves(g.get(), &Grid::afterMove);

        QTest::keyClick(g.get(), Qt::Key_Down);
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves[0], (QVariantList{1, 1, 2, 1}));
        QTest::keyClick(g.get(), Qt::Key_Right);
        QCOMPARE(moves.size(), 2);
        QCOMPARE(moves[1], (QVariantList{2, 1, 2, 2}));

        g->setCurrentCell(1, 1);
        moves.clear();
        QTest::keyClick(g.get(), Qt::Key_Up);    // into the fixed row: stays
        QTest::keyClick(g.get(), Qt::Key_Left);  // into the fixed column: stays
        QTest::keyClick(g.get(), Qt::Key_Home);
        QCOMPARE(moves.size(), 0);
        QCOMPARE(g->currentRow(), 1);
        QCOMPARE(g->currentColumn(), 1);

        const QRect header = g->visualRect(g->model()->index(0, 2));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, header.center());
        QCOMPARE(moves.size(), 0);
        const QRect data = g->visualRect(g->model()->index(2, 2));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, data.center());
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves[0], (QVariantList{1, 1, 2, 2}));

        moves.clear();
        g->setRows(2);  // removes the current row
        g->setCols(1);
        g->clearText();
        QCOMPARE(moves.size(), 0);
    }

    // Every character an input method commits reaches the cell, whether its editor was open
    // or the commit opened it, and replaces the cell's text as typed keys do; one committed
    // edit is reported. A read-only cell takes nothing.
    void inputMethodTextReachesTheCell_data()
    {
        using kc::test::InputMethodKeys;
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<InputMethodKeys>("keys");
        QTest::addColumn<QString>("cell");
        QTest::newRow("full-width, every key committed") << 1 << "－３。３" << InputMethodKeys::Commits << "－３。３";
        QTest::newRow("punctuation committed, then digits") << 1 << "。5" << InputMethodKeys::FirstCommitted << "。5";
        QTest::newRow("point committed, then digits") << 1 << ".8525" << InputMethodKeys::FirstCommitted << ".8525";
        QTest::newRow("over the cell's text") << 2 << "１０" << InputMethodKeys::Commits << "１０";
        QTest::newRow("composed, then committed") << 1 << "十二" << InputMethodKeys::Composed << "十二";
        QTest::newRow("read-only column") << 3 << "５" << InputMethodKeys::Commits << "7";
    }
    void inputMethodTextReachesTheCell()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(kc::test::InputMethodKeys, keys);
        QFETCH(QString, cell);
        auto g = gridOf({{"序号", "a", "b", "c"}, {"1", "", "7", "7"}}, 1, 1);
        g->setEditable(true);
        g->setColReadOnly(3, true);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        QSignalSpy edits(g.get(), &Grid::afterEdit);
        g->setCurrentCell(1, col);
        g->setFocus();
        QVERIFY(!openEditor(g.get()));
        kc::test::typeThroughInputMethod(g.get(), typed, keys);
        if (QLineEdit* editor = openEditor(g.get()))
            QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(g->text(1, col), cell);
        QCOMPARE(edits.size(), col == 3 ? 0 : 1);
    }

    // What an input method commits is held to the rule of pasted text: a text of several
    // lines or tab-separated values (a clipboard history's entry, a phrase of several lines)
    // never reaches a cell or a box; the cell or box keeps its text and the window says why.
    // One value with one line end goes in without it. This holds whether the commit opens the
    // cell's editor, reaches one already open, or ends a composition.
    void inputMethodCommitIsOneLine_data()
    {
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("cell");
        const QStringList hows{"no editor", "editor open", "composed", "box"};
        for (const QString& how : hows) {
            const QByteArray h = how.toUtf8();
            QTest::addRow("%s: two lines", h.constData()) << "1.5\n2.5" << how << "5";
            QTest::addRow("%s: two values", h.constData()) << "12\t34" << how << "5";
            QTest::addRow("%s: a paragraph break", h.constData()) << QString("1\u20292") << how << "5";
            QTest::addRow("%s: one value, its line end", h.constData()) << "1.6\r\n" << how << "1.6";
            QTest::addRow("%s: full-width figure", h.constData()) << "－３。３" << how << "－３。３";
        }
    }
    void inputMethodCommitIsOneLine()
    {
        QFETCH(QString, committed);
        QFETCH(QString, how);
        QFETCH(QString, cell);
        GridWindow w({{"h", "h"}, {"1", "5"}});
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        Grid* g = w.grid;
        w.other->setText(QStringLiteral("5"));
        QSignalSpy edits(g, &Grid::afterEdit);
        QStringList said;
        struct Hook {
            explicit Hook(QStringList& said)
            {
                kc::platform::uiHooks().message = [&said](const kc::platform::MessageRequest& r) {
                    said << r.text;
                    return kc::platform::Answer::Ok;
                };
            }
            ~Hook() { kc::platform::uiHooks().message = nullptr; }
        } hook(said);
        const bool box = how == QLatin1String("box");
        const bool refused = cell == QLatin1String("5");
        {
            kc::test::ModalMessages modal;
            if (box) {
                w.other->setFocus();
                w.other->selectAll();
                kc::test::sendInputMethodEvent(w.other, QString(), committed);
            }
            else {
                g->setCurrentCell(1, 1);
                g->setFocus();
                QWidget* to = g;
                if (how == QLatin1String("editor open")) {
                    QTest::keyClick(g, Qt::Key_F2);
                    to = openEditor(g);
                    QVERIFY(to);
                    static_cast<QLineEdit*>(to)->selectAll();
                }
                if (how == QLatin1String("composed"))
                    kc::test::sendInputMethodEvent(to, QStringLiteral("yi"), QString());
                kc::test::sendInputMethodEvent(to, QString(), committed);
                QCoreApplication::processEvents();
                if (QLineEdit* editor = openEditor(g)) {
                    QVERIFY(!refused);
                    QTest::keyClick(editor, Qt::Key_Return);
                }
            }
            QTRY_VERIFY(!QApplication::activeModalWidget());
            QTest::qWait(20);
            QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(box ? w.other->text() : g->text(1, 1), cell);
        QCOMPARE(said, refused ? QStringList{kc::platform::PasteOneValueText} : QStringList());
        QVERIFY(!g->editing());
        QCOMPARE(edits.size(), box || refused ? 0 : 1);
    }

    // A cell edit an input method started ends as a typed one does: Esc gives the cell its
    // text back, Tab commits and moves on; in a grid without rows a commit changes nothing.
    void inputMethodEditEnds_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("edits");
        QTest::addColumn<int>("column");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "5" << 0 << 1;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "３。" << 1 << 2;
        QTest::newRow("Enter") << int(Qt::Key_Return) << "３。" << 1 << 1;
    }
    void inputMethodEditEnds()
    {
        QFETCH(int, key);
        QFETCH(QString, cell);
        QFETCH(int, edits);
        QFETCH(int, column);
        GridWindow w({{"h", "h", "h"}, {"1", "5", "6"}});
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        Grid* g = w.grid;
        QSignalSpy spy(g, &Grid::afterEdit);
        g->setCurrentCell(1, 1);
        g->setFocus();
        kc::test::typeThroughInputMethod(g, QStringLiteral("３。"), kc::test::InputMethodKeys::Commits);
        QLineEdit* editor = openEditor(g);
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("３。"));
        QTest::keyClick(editor, Qt::Key(key));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(g->text(1, 1), cell);
        QCOMPARE(spy.size(), edits);
        QCOMPARE(g->currentColumn(), column);

        auto empty = gridOf({}, 0, 0);
        empty->setCols(2);
        empty->setEditable(true);
        empty->show();
        QVERIFY(QTest::qWaitForWindowExposed(empty.get()));
        kc::test::sendInputMethodEvent(empty.get(), QString(), QStringLiteral("５"));
        QCoreApplication::processEvents();
        QVERIFY(!empty->editing());
        QCOMPARE(empty->rows(), 0);
    }

    // A composition started in a cell opens its editor; given up by a click on another cell
    // (the method then drops it), it writes nothing: the cell keeps its text and no edit is
    // reported. The next cell typed through the method takes every character, also the plain
    // keys after a committed first one. A text put into the editor otherwise is an edit.
    void aCompositionGivenUpWritesNothing()
    {
        GridWindow w({{"h", "h", "h"}, {"1", "5", "6"}, {"2", "8", "9"}});
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        Grid* g = w.grid;
        QSignalSpy edits(g, &Grid::afterEdit);
        g->setCurrentCell(1, 1);
        g->setFocus();
        kc::test::sendInputMethodEvent(g, QStringLiteral("yi"), QString());
        QCoreApplication::processEvents();
        QVERIFY(g->editing());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier,
                          g->visualRect(g->model()->index(2, 2)).center());
        kc::test::sendInputMethodEvent(QApplication::focusWidget(), QString(), QString());
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!g->editing());
        QCOMPARE(g->text(1, 1), QStringLiteral("5"));
        QCOMPARE(edits.size(), 0);
        QCOMPARE(g->currentRow(), 2);
        QCOMPARE(g->currentColumn(), 2);
        kc::test::typeThroughInputMethod(g, QStringLiteral("。5"), kc::test::InputMethodKeys::FirstCommitted);
        QLineEdit* editor = openEditor(g);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(cellsOf(g), (Cells{{"h", "h", "h"}, {"1", "5", "6"}, {"2", "8", "。5"}}));
        QCOMPARE(edits.size(), 1);

        // A text put into the editor beside the composition (a paste from its menu) is an edit:
        // the click on another cell commits it.
        g->setCurrentCell(1, 2);
        g->setFocus();
        kc::test::sendInputMethodEvent(g, QStringLiteral("yi"), QString());
        QCoreApplication::processEvents();
        editor = openEditor(g);
        QVERIFY(editor);
        editor->insert(QStringLiteral("3.5"));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier,
                          g->visualRect(g->model()->index(2, 1)).center());
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(g->text(1, 2), QStringLiteral("3.5"));
        QCOMPARE(edits.size(), 2);
    }

    // A composition started on a cell edited by a drop-down list opens the list; an item then
    // picked is committed as ever.
    void aPickAfterACompositionCommits()
    {
        GridWindow w({{"h", "h"}, {"1", "左偏"}});
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        Grid* g = w.grid;
        g->setColumnDropDown(1, {QStringLiteral("左偏"), QStringLiteral("右偏")});
        QSignalSpy edits(g, &Grid::afterEdit);
        g->setCurrentCell(1, 1);
        g->setFocus();
        kc::test::sendInputMethodEvent(g, QStringLiteral("you"), QString());
        QCoreApplication::processEvents();
        auto* combo = g->viewport()->findChild<QComboBox*>();
        QVERIFY(combo);
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(g->text(1, 1), QStringLiteral("右偏"));
        QCOMPARE(edits.size(), 1);
    }

    // The current cell scrolled under the fixed column or out of view: the editor that typing
    // or an input method's commit opens on it is wholly in view beside the fixed cells.
    void anEditorOpensInView_data()
    {
        QTest::addColumn<bool>("inputMethod");
        QTest::addColumn<bool>("scrolledAway");
        QTest::newRow("commit, cell under the fixed column") << true << false;
        QTest::newRow("commit, cell scrolled away") << true << true;
        QTest::newRow("key, cell under the fixed column") << false << false;
        QTest::newRow("key, cell scrolled away") << false << true;
    }
    void anEditorOpensInView()
    {
        QFETCH(bool, inputMethod);
        QFETCH(bool, scrolledAway);
        GridWindow w({{"h", "a", "b", "c", "d", "e", "f", "g", "h"}, {"1", "5", "6", "7", "8", "9", "10", "11", "12"}});
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        Grid* g = w.grid;
        for (int c = 0; c < 9; ++c)
            g->setColWidthTwips(c, 1500);
        g->setCurrentCell(1, 4);
        g->setFocus();
        QCoreApplication::processEvents();
        QScrollBar* bar = g->horizontalScrollBar();
        bar->setValue(scrolledAway ? bar->maximum()
                                   : bar->value() + g->columnViewportPosition(4) - g->columnWidth(0) + g->columnWidth(4) / 2);
        QCoreApplication::processEvents();
        QVERIFY(g->visualRect(g->model()->index(1, 4)).left() < g->columnWidth(0));
        if (inputMethod)
            kc::test::sendInputMethodEvent(g, QString(), QStringLiteral("５"));
        else
            QTest::keyClicks(g, QStringLiteral("5"));
        QCoreApplication::processEvents();
        QLineEdit* editor = openEditor(g);
        QVERIFY(editor);
        QCOMPARE(editor->text(), inputMethod ? QStringLiteral("５") : QStringLiteral("5"));
        const QRect shown = editor->geometry();
        QVERIFY2(shown.left() >= g->columnWidth(0) && shown.right() < g->viewport()->width(),
                 qPrintable(QStringLiteral("the editor lies at %1..%2").arg(shown.left()).arg(shown.right())));
    }

    // A current cell whose column the program has hidden opens no editor: neither a key nor
    // an input method's commit goes into it out of sight.
    void aHiddenCellTakesNoTyping()
    {
        GridWindow w({{"h", "h", "h"}, {"1", "5", "6"}});
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        Grid* g = w.grid;
        QSignalSpy edits(g, &Grid::afterEdit);
        g->setCurrentCell(1, 2);
        g->setColWidthTwips(2, 0);
        g->setFocus();
        QTest::keyClicks(g, QStringLiteral("7"));
        kc::test::sendInputMethodEvent(g, QString(), QStringLiteral("８"));
        QCoreApplication::processEvents();
        QVERIFY(!g->editing());
        QTest::keyClick(g, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(g->text(1, 2), QStringLiteral("6"));
        QCOMPARE(edits.size(), 0);
    }

    // Typing in a grid that cannot be edited does not move the cursor to a matching cell.
    void typingDoesNotSearch()
    {
        auto g = gridOf({{"h", "h"}, {"1", "7"}, {"2", "9"}}, 1, 1);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        g->setCurrentCell(1, 1);
        QTest::keyClicks(g.get(), QStringLiteral("9"));
        QCOMPARE(g->currentRow(), 1);
    }

    void merges_data()
    {
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<QList<int>>("mergedRows");
        QTest::addColumn<QList<int>>("mergedCols");
        QTest::addColumn<QList<QList<int>>>("spans");  // {row, col, rowSpan, colSpan}

        QTest::newRow("heading of the area table")
            << Cells{{"间距", "直径", "直径", "直径"}, {"间距", "6", "8", "10"}, {"7.0", "4.04", "7.18", "11.22"}}
            << QList<int>{0} << QList<int>{0} << QList<QList<int>>{{0, 0, 2, 1}, {0, 1, 1, 3}};
        QTest::newRow("heading of the weight table")
            << Cells{{"直径", "面积", "面积", "重量", "螺纹", "螺纹"}, {"直径", "1", "2", "重量", "计算", "外径"}}
            << QList<int>{0} << QList<int>{0, 3}
            << QList<QList<int>>{{0, 0, 2, 1}, {0, 1, 1, 2}, {0, 3, 2, 1}, {0, 4, 1, 2}};
        QTest::newRow("equal texts of a row without flag stay apart")
            << Cells{{"a", "a"}, {"b", "b"}} << QList<int>{0} << QList<int>{} << QList<QList<int>>{{0, 0, 1, 2}};
        QTest::newRow("equal texts of a column without flag stay apart")
            << Cells{{"a", "b"}, {"a", "b"}} << QList<int>{} << QList<int>{1} << QList<QList<int>>{{0, 1, 2, 1}};
        QTest::newRow("only neighbours merge")
            << Cells{{"a", "b", "a", "a"}} << QList<int>{0} << QList<int>{} << QList<QList<int>>{{0, 2, 1, 2}};
        QTest::newRow("empty cells never merge")
            << Cells{{"", "", "x"}, {"", "", "x"}} << QList<int>{0, 1} << QList<int>{0, 1, 2}
            << QList<QList<int>>{{0, 2, 2, 1}};
        QTest::newRow("a block over merged rows and columns")
            << Cells{{"a", "a", "c"}, {"a", "a", "d"}} << QList<int>{0, 1} << QList<int>{0, 1}
            << QList<QList<int>>{{0, 0, 2, 2}};
        QTest::newRow("a wide run does not grow into an unmerged row")
            << Cells{{"a", "a"}, {"a", "a"}} << QList<int>{0} << QList<int>{0, 1}
            << QList<QList<int>>{{0, 0, 1, 2}};
    }

    void merges()
    {
        QFETCH(Cells, cells);
        QFETCH(QList<int>, mergedRows);
        QFETCH(QList<int>, mergedCols);
        QFETCH(QList<QList<int>>, spans);
        auto g = gridOf(cells);
        for (int r : mergedRows)
            g->setMergeRow(r, true);
        for (int c : mergedCols)
            g->setMergeCol(c, true);
        // Each span once, by its top left cell (the spanned cells report it too).
        QList<QList<int>> found;
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c) {
                const QRect at = g->visualRect(g->model()->index(r, c));
                const bool topLeft = (r == 0 || g->visualRect(g->model()->index(r - 1, c)) != at)
                                     && (c == 0 || g->visualRect(g->model()->index(r, c - 1)) != at);
                if (topLeft && (g->rowSpan(r, c) > 1 || g->columnSpan(r, c) > 1))
                    found << QList<int>{r, c, g->rowSpan(r, c), g->columnSpan(r, c)};
            }
        QCOMPARE(found, spans);
    }

    // Spans follow the texts: a changed cell splits its block, an equal text joins it, and
    // a flag switched off removes it.
    void mergesFollowTexts()
    {
        auto g = gridOf({{"直径", "直径", "直径"}});
        g->setMergeRow(0, true);
        QCOMPARE(g->columnSpan(0, 0), 3);
        g->setText(0, 1, QStringLiteral("x"));
        QCOMPARE(g->columnSpan(0, 0), 1);
        QCOMPARE(g->columnSpan(0, 1), 1);
        g->setText(0, 1, QStringLiteral("直径"));
        QCOMPARE(g->columnSpan(0, 0), 3);
        g->setMergeRow(0, false);
        QCOMPARE(g->columnSpan(0, 0), 1);
        g->setMergeRow(0, true);
        g->clearMergeFlags();
        QCOMPARE(g->columnSpan(0, 0), 1);
        g->setMergeRow(0, true);
        g->clearText();
        QCOMPARE(g->columnSpan(0, 0), 1);
    }

    // 1440 twips to the inch at the screen's resolution; a value set is read back as set.
    void twips()
    {
        auto g = gridOf({{"a", "b"}, {"c", "d"}});
        const double dpiY = g->logicalDpiY();
        const double dpiX = g->logicalDpiX();
        g->setRowHeightTwips(0, 250);
        g->setColWidthTwips(1, 1000);
        QCOMPARE(g->rowHeight(0), qRound(250 * dpiY / 1440));
        QCOMPARE(g->columnWidth(1), qRound(1000 * dpiX / 1440));
        QCOMPARE(g->rowHeightTwips(0), 250);
        QCOMPARE(g->colWidthTwips(1), 1000);
        g->setRowHeight(1, 30);
        QCOMPARE(g->rowHeightTwips(1), qRound(30 * 1440 / dpiY));
        g->setRowHeightTwips(5, 100);  // outside: ignored
        QCOMPARE(g->rows(), 2);
    }

    // A least row height holds for the rows there are, rows added later and rows set lower.
    void minimumRowHeight()
    {
        auto g = gridOf({{"a"}, {"b"}});
        const int least = qRound(280 * g->logicalDpiY() / 1440.0);
        g->setRowHeightTwips(0, 100);
        g->setMinRowHeightTwips(280);
        QCOMPARE(g->minRowHeightTwips(), 280);
        QCOMPARE(g->rowHeight(0), least);
        QVERIFY(g->rowHeight(1) >= least);
        g->setRows(4);
        QVERIFY(g->rowHeight(3) >= least);
        g->setRowHeightTwips(2, 50);
        QCOMPARE(g->rowHeight(2), least);
        g->setRowHeightTwips(2, 600);
        QCOMPARE(g->rowHeight(2), qRound(600 * g->logicalDpiY() / 1440.0));
    }

    void alignment()
    {
        auto g = gridOf({{"a", "b"}, {"c", "d"}});
        QCOMPARE(g->cellAlignment(1, 1), Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        g->setColAlignment(1, Qt::AlignCenter);
        QCOMPARE(g->cellAlignment(0, 1), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(g->cellAlignment(0, 0), Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        g->setCellAlignment(1, 1, Qt::AlignRight | Qt::AlignTop);
        QCOMPARE(g->cellAlignment(1, 1), Qt::Alignment(Qt::AlignRight | Qt::AlignTop));
        QCOMPARE(g->cellAlignment(0, 1), Qt::Alignment(Qt::AlignCenter));
        // Cells added later take their column's alignment.
        g->setRows(3);
        QCOMPARE(g->cellAlignment(2, 1), Qt::Alignment(Qt::AlignCenter));
    }

    void colours()
    {
        auto g = gridOf({{"h", "h"}, {"1", "x"}}, 1, 1);
        const QPalette p = g->palette();
        QCOMPARE(g->cellBackground(0, 1), p.color(QPalette::Button));
        QCOMPARE(g->cellBackground(1, 0), p.color(QPalette::Button));
        QCOMPARE(g->cellForeground(0, 0), p.color(QPalette::ButtonText));
        QCOMPARE(g->cellBackground(1, 1), p.color(QPalette::Base));
        QCOMPARE(g->cellForeground(1, 1), p.color(QPalette::Text));
        g->setCellBackground(1, 1, QColor(255, 255, 192));
        g->setCellForeground(0, 1, Qt::red);
        QCOMPARE(g->cellBackground(1, 1), QColor(255, 255, 192));
        QCOMPARE(g->cellForeground(0, 1), QColor(Qt::red));
        g->setCellBackground(1, 1, QColor());
        QCOMPARE(g->cellBackground(1, 1), p.color(QPalette::Base));
        // Empty cells can be coloured too, and keep being empty.
        g->setRows(3);
        g->setCellBackground(2, 1, Qt::green);
        QCOMPARE(g->cellBackground(2, 1), QColor(Qt::green));
        QCOMPARE(g->text(2, 1), QString());
    }

    void rowsFromCount_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<int>("extraRows");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("column0");  // after the change

        // The grid starts with a heading row (or two) and two numbered rows holding "x".
        QTest::newRow("count 3") << 3.0 << 1.0 << 1 << 0 << true << QStringList{"h", "1", "2", "3"};
        QTest::newRow("half to even: 2.5 + 1 gives 4 rows")
            << 2.5 << 1.0 << 1 << 0 << true << QStringList{"h", "1", "2", "3"};
        QTest::newRow("half to even: 3.5 + 1 gives 4 rows")
            << 3.5 << 1.0 << 1 << 0 << true << QStringList{"h", "1", "2", "3"};
        QTest::newRow("shrinking keeps the remaining rows")
            << 1.0 << 1.0 << 1 << 0 << true << QStringList{"h", "1"};
        QTest::newRow("below the minimum changes nothing")
            << 1.0 << 2.0 << 1 << 0 << false << QStringList{"h", "x", "x"};
        QTest::newRow("not a number changes nothing")
            << std::numeric_limits<double>::quiet_NaN() << 0.0 << 1 << 0 << false << QStringList{"h", "x", "x"};
        QTest::newRow("negative count without minimum changes nothing")
            << -3.0 << -10.0 << 1 << 0 << false << QStringList{"h", "x", "x"};
        QTest::newRow("a last row of its own stays unnumbered")
            << 3.0 << 2.0 << 1 << 1 << true << QStringList{"h", "1", "2", "3", ""};
        QTest::newRow("two heading rows") << 2.0 << 2.0 << 2 << 0 << true << QStringList{"h", "h", "1", "2"};
    }

    void rowsFromCount()
    {
        QFETCH(double, count);
        QFETCH(double, minimum);
        QFETCH(int, fixedRows);
        QFETCH(int, extraRows);
        QFETCH(bool, accepted);
        QFETCH(QStringList, column0);
        Cells cells;
        for (int r = 0; r < fixedRows; ++r)
            cells << QStringList{"h", "v"};
        cells << QStringList{"x", "a"} << QStringList{"x", "b"};
        auto g = gridOf(cells, fixedRows);
        QCOMPARE(g->setRowsFromCount(count, minimum, extraRows), accepted);
        QStringList found;
        for (int r = 0; r < g->rows(); ++r)
            found << g->text(r, 0);
        QCOMPARE(found, column0);
        // The values typed in the rows that stay are kept.
        if (g->rows() > fixedRows)
            QCOMPARE(g->text(fixedRows, 1), QStringLiteral("a"));
    }
    void dropDownPerCell()
    {
        auto g = gridOf({{"h", "h"}, {"a", "左偏"}, {"b", "x"}}, 1, 1);
        g->setEditable(true);
        g->show();
        QSignalSpy edits(g.get(), &Grid::afterEdit);
        g->setCellDropDown(1, 1, {"左偏", "右偏"});
        QCOMPARE(g->dropDownFor(1, 1), QStringList({"左偏", "右偏"}));
        QVERIFY(g->dropDownFor(2, 1).isEmpty());
        g->setCurrentCell(1, 1);
        QTest::keyClick(g.get(), Qt::Key_F2);
        auto* combo = g->viewport()->findChild<QComboBox*>();
        QVERIFY(combo);
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), QStringLiteral("左偏"));
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        QCoreApplication::processEvents();
        QCOMPARE(g->text(1, 1), QStringLiteral("右偏"));
        QCOMPARE(edits.size(), 1);
        // Any other cell is typed.
        typeIntoCell(g.get(), 2, 1, "y");
        QCOMPARE(g->text(2, 1), QStringLiteral("y"));
        // An empty list returns the cell to typing; a list outside the grid is dropped.
        g->setCellDropDown(1, 1, {});
        QVERIFY(g->dropDownFor(1, 1).isEmpty());
        g->setCellDropDown(2, 1, {"a"});
        g->setRows(2);
        g->setRows(3);
        QVERIFY(g->dropDownFor(2, 1).isEmpty());
    }

    void boldRange()
    {
        auto g = gridOf({{"a", "b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}});
        g->setRangeBold(1, 2, 2, 1, true);  // corners in either order
        QVERIFY(!g->cellBold(1, 0));
        QVERIFY(g->cellBold(1, 1) && g->cellBold(1, 2) && g->cellBold(2, 1) && g->cellBold(2, 2));
        QVERIFY(!g->cellBold(0, 1));
        g->setRangeBold(0, 0, 5, 5, false);  // beyond the grid: clipped
        QVERIFY(!g->cellBold(2, 2));
    }

    // A handler of the committed edit that opens a modal box (its own event loop, the focus
    // taken from the editor) and refuses the value: whatever committed it, the box shows
    // once, the editor has closed before the handler runs, moves come after the edit, and
    // the cell is simply typed into again.
    void aHandlerMayOpenAModalBox_data()
    {
        QTest::addColumn<Commit>("how");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("enter") << Commit::Enter << QStringList{"edit 1,1 closed"};
        QTest::newRow("tab") << Commit::Tab << QStringList{"edit 1,1 closed", "move 1,1 > 1,2"};
        QTest::newRow("click") << Commit::Click << QStringList{"edit 1,1 closed", "move 1,1 > 2,2"};
        QTest::newRow("arrow") << Commit::Down << QStringList{"edit 1,1 closed", "move 1,1 > 2,1"};
        QTest::newRow("focus leaves") << Commit::FocusLeaves << QStringList{"edit 1,1 closed"};
    }
    void aHandlerMayOpenAModalBox()
    {
        QFETCH(Commit, how);
        QFETCH(QStringList, log);
        GridWindow w({{"h", "h", "h"}, {"1", "", ""}, {"2", "", ""}});
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        Grid* g = w.grid;
        QStringList seen;
        QObject::connect(g, &Grid::afterEdit, g, [&](int row, int col) {
            seen << QStringLiteral("edit %1,%2 %3").arg(row).arg(col).arg(g->editing() ? "open" : "closed");
            if (g->text(row, col).startsWith(QLatin1Char('-'))) {
                kc::platform::notice(g, QStringLiteral("refused"));
                g->setText(row, col, QString());
            }
        });
        QObject::connect(g, &Grid::afterMove, g, [&](int oldRow, int oldCol, int newRow, int newCol) {
            seen << QStringLiteral("move %1,%2 > %3,%4").arg(oldRow).arg(oldCol).arg(newRow).arg(newCol);
        });
        kc::test::ModalMessages modal;
        QLineEdit* editor = startTyping(g, 1, 1, QStringLiteral("-5"));
        QVERIFY(editor);
        seen.clear();
        switch (how) {
        case Commit::Enter: QTest::keyClick(editor, Qt::Key_Return); break;
        case Commit::Tab: QTest::keyClick(editor, Qt::Key_Tab); break;
        case Commit::Click:
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(2, 2)).center());
            break;
        case Commit::Down: QTest::keyClick(editor, Qt::Key_Down); break;
        case Commit::FocusLeaves: w.other->setFocus(); break;
        }
        QTRY_COMPARE(modal.shown(), 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::qWait(20);
        QCOMPARE(seen, log);
        QCOMPARE(modal.shown(), 1);
        QVERIFY(!g->editing());
        QCOMPARE(g->text(1, 1), QString());

        // Typed again: taken.
        typeIntoCell(g, 1, 1, QStringLiteral("7"));
        QCOMPARE(g->text(1, 1), QStringLiteral("7"));
        QCOMPARE(modal.shown(), 1);
    }

    // A command of the program that reads or changes the grid while a text is being typed
    // first settles it into the cell the editor was opened on (reported as an edit); the
    // text then goes wherever that cell goes and never into another cell.
    void commandsSettleTheEditorFirst_data()
    {
        QTest::addColumn<GridCommand>("command");
        QTest::addColumn<Cells>("after");
        using F = GridCommand;
        QTest::newRow("remove its row") << F([](Grid* g) { g->removeRowAt(2); })
                                        << Cells{{"h", "h"}, {"1", "a"}, {"3", "c"}};
        QTest::newRow("remove a row above") << F([](Grid* g) { g->removeRowAt(1); })
                                            << Cells{{"h", "h"}, {"2", "x"}, {"3", "c"}};
        QTest::newRow("insert a row above") << F([](Grid* g) { g->insertRowAt(1); })
                                            << Cells{{"h", "h"}, {"", ""}, {"1", "a"}, {"2", "x"}, {"3", "c"}};
        QTest::newRow("cut its row off") << F([](Grid* g) { g->setRows(2); }) << Cells{{"h", "h"}, {"1", "a"}};
        QTest::newRow("clear") << F([](Grid* g) { g->clearText(); })
                               << Cells{{"", ""}, {"", ""}, {"", ""}, {"", ""}};
        QTest::newRow("write its cell") << F([](Grid* g) { g->setText(2, 1, QStringLiteral("y")); })
                                        << Cells{{"h", "h"}, {"1", "a"}, {"2", "y"}, {"3", "c"}};
        QTest::newRow("read") << F([](Grid* g) { QCOMPARE(g->text(2, 1), QStringLiteral("x")); })
                              << Cells{{"h", "h"}, {"1", "a"}, {"2", "x"}, {"3", "c"}};
    }
    void commandsSettleTheEditorFirst()
    {
        QFETCH(GridCommand, command);
        QFETCH(Cells, after);
        GridWindow w({{"h", "h"}, {"1", "a"}, {"2", "b"}, {"3", "c"}});
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        Grid* g = w.grid;
        QSignalSpy edits(g, &Grid::afterEdit);
        QVERIFY(startTyping(g, 2, 1, QStringLiteral("x")));
        QVERIFY(g->editing());
        command(g);
        QVERIFY(!g->editing());
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits[0], (QVariantList{2, 1}));
        QCOMPARE(cellsOf(g), after);
        // Nothing is written later either.
        QTest::qWait(20);
        QCOMPARE(cellsOf(g), after);
        QCOMPARE(edits.size(), 1);
    }

    // A command started while a text is being typed (a button clicked, one that takes no
    // focus, a tool button, a shortcut, a button of another window) reads what the edit's
    // handler derives from the grid, although it reads no cell: the edit is taken and its
    // notification handled before the command runs, and only once.
    void aCommandReadsTheEditedState_data()
    {
        QTest::addColumn<Command>("how");
        QTest::newRow("button") << Command::Button;
        QTest::newRow("button taking no focus") << Command::ButtonTakingNoFocus;
        QTest::newRow("tool button") << Command::ToolButton;
        QTest::newRow("shortcut") << Command::Shortcut;
        QTest::newRow("button in another window") << Command::ButtonInAnotherWindow;
    }
    void aCommandReadsTheEditedState()
    {
        QFETCH(Command, how);
        GridWindow w({{"h", "h"}, {"1", "2"}, {"2", "3"}});
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        Grid* g = w.grid;
        // The derived figure: the total of column 1, kept by the edit's handler.
        int total = 5;
        int edits = 0;
        QObject::connect(g, &Grid::afterEdit, g, [&] {
            ++edits;
            total = g->text(1, 1).toInt() + g->text(2, 1).toInt();
        });
        QList<int> read;
        const auto command = [&] { read << total; };
        QWidget another;
        QAbstractButton* button = nullptr;
        if (how == Command::ToolButton) {
            button = new QToolButton(&w.window);  // takes no focus, as on a toolbar
        } else {
            button = new QPushButton(QStringLiteral("total"), how == Command::ButtonInAnotherWindow ? &another : &w.window);
            if (how == Command::ButtonTakingNoFocus)
                button->setFocusPolicy(Qt::NoFocus);
        }
        if (how != Command::ButtonInAnotherWindow) {
            w.window.layout()->addWidget(button);
            button->show();
        }
        QObject::connect(button, &QAbstractButton::clicked, button, command);
        auto* action = new QAction(&w.window);
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
        w.window.addAction(action);
        QObject::connect(action, &QAction::triggered, action, command);
        if (how == Command::ButtonInAnotherWindow) {
            another.show();
            QVERIFY(QTest::qWaitForWindowExposed(&another));
            w.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w.window));
        }

        QLineEdit* editor = startTyping(g, 2, 1, QStringLiteral("40"));
        QVERIFY(editor);
        if (how == Command::Shortcut)
            QTest::keyClick(editor, Qt::Key_T, Qt::ControlModifier);
        else
            QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(read, QList<int>{42});
        QVERIFY(!g->editing());
        QCOMPARE(g->text(2, 1), QStringLiteral("40"));
        QTest::qWait(20);
        QCOMPARE(edits, 1);
    }

    // An editor opened but not typed into just closes when the program settles it: the
    // program's text stays and no edit is reported.
    void anUntouchedEditorJustCloses()
    {
        GridWindow w({{"h", "h"}, {"1", "a"}});
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        Grid* g = w.grid;
        QSignalSpy edits(g, &Grid::afterEdit);
        g->setCurrentCell(1, 1);
        QTest::keyClick(g, Qt::Key_F2);
        QVERIFY(g->editing());
        g->setText(1, 1, QStringLiteral("z"));
        QVERIFY(!g->editing());
        QTest::qWait(20);
        QCOMPARE(g->text(1, 1), QStringLiteral("z"));
        QCOMPARE(edits.size(), 0);
    }

    // The next key or click anywhere is handled after the committed edit's notification.
    void theNextKeyComesAfterTheNotification()
    {
        GridWindow w({{"h", "h"}, {"1", ""}});
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        Grid* g = w.grid;
        QSignalSpy edits(g, &Grid::afterEdit);
        qsizetype editsWhenTyped = -1;
        QObject::connect(w.other, &QLineEdit::textEdited, w.other, [&] { editsWhenTyped = edits.size(); });
        QLineEdit* editor = startTyping(g, 1, 1, QStringLiteral("4"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(edits.size(), 0);  // not yet: the event loop has not run
        QTest::keyClick(w.other, Qt::Key_5);
        QCOMPARE(editsWhenTyped, 1);
    }

    // The notification of a grid whose window has closed meanwhile is dropped.
    void aClosedWindowTakesNoNotification()
    {
        GridWindow w({{"h", "h"}, {"1", ""}});
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        Grid* g = w.grid;
        QSignalSpy edits(g, &Grid::afterEdit);
        QLineEdit* editor = startTyping(g, 1, 1, QStringLiteral("4"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Tab);
        w.window.hide();
        QTest::qWait(20);
        QCOMPARE(edits.size(), 0);
        QCOMPARE(g->text(1, 1), QStringLiteral("4"));
    }

    // Scrolled to its far corner, the grid keeps its fixed row at the top and its fixed
    // column at the left; cells come into view beside them, never under them.
    void fixedCellsNeverScrollAway()
    {
        Cells cells;
        for (int r = 0; r < 40; ++r) {
            QStringList row;
            for (int c = 0; c < 15; ++c)
                row << (r == 0 ? QStringLiteral("列%1").arg(c) : c == 0 ? QString::number(r) : QStringLiteral("%1.%2").arg(r).arg(c));
            cells << row;
        }
        auto g = gridOf(cells, 1, 1);
        g->setEditable(true);
        g->resize(320, 220);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        const int fixedWidth = g->columnWidth(0);
        const int fixedHeight = g->rowHeight(0);

        g->setCurrentCell(39, 14);
        QVERIFY(g->horizontalScrollBar()->value() > 0);
        QVERIFY(g->verticalScrollBar()->value() > 0);
        // The fixed cells where they stand unscrolled, found there by a point.
        QCOMPARE(g->visualRect(g->model()->index(0, 5)).top(), 0);
        QCOMPARE(g->visualRect(g->model()->index(20, 0)).left(), 0);
        QCOMPARE(g->indexAt(QPoint(2, 2)), g->model()->index(0, 0));
        QCOMPARE(g->indexAt(QPoint(2, fixedHeight + 2)).column(), 0);
        QCOMPARE(g->indexAt(QPoint(fixedWidth + 2, 2)).row(), 0);
        // The drawn picture: the fixed column's text at the left, the fixed row's at the top.
        auto* left = g->findChild<QWidget*>(QStringLiteral("fixedCols"));
        auto* top = g->findChild<QWidget*>(QStringLiteral("fixedRows"));
        QVERIFY(left && left->isVisible() && top && top->isVisible());
        QCOMPARE(left->geometry().left(), g->viewport()->geometry().left());
        QCOMPARE(left->width(), fixedWidth);
        QCOMPARE(top->height(), fixedHeight);
        QVERIFY(darkPixels(g.get(), QRect(0, fixedHeight, fixedWidth, g->viewport()->height() - fixedHeight)) > 0);
        QVERIFY(darkPixels(g.get(), QRect(fixedWidth, 0, g->viewport()->width() - fixedWidth, fixedHeight)) > 0);

        // The current cell is seen whole beside the fixed cells, wherever the cursor goes.
        const QRect open(fixedWidth, fixedHeight, g->viewport()->width() - fixedWidth,
                         g->viewport()->height() - fixedHeight);
        QVERIFY(open.contains(g->visualRect(g->currentIndex())));
        for (int i = 0; i < 13; ++i)
            QTest::keyClick(g.get(), Qt::Key_Left);
        QCOMPARE(g->currentColumn(), 1);
        QVERIFY(open.contains(g->visualRect(g->currentIndex())));
        for (int i = 0; i < 38; ++i)
            QTest::keyClick(g.get(), Qt::Key_Up);
        QCOMPARE(g->currentRow(), 1);
        QVERIFY(open.contains(g->visualRect(g->currentIndex())));
        QCOMPARE(g->horizontalScrollBar()->value(), 0);
        QCOMPARE(g->verticalScrollBar()->value(), 0);

        // Without fixed cells there is nothing frozen.
        g->setFixedRows(0);
        g->setFixedCols(0);
        QVERIFY(!g->findChild<QWidget*>(QStringLiteral("fixedCols")));
        QVERIFY(!g->findChild<QWidget*>(QStringLiteral("fixedRows")));
    }

    // A merged heading far wider than the grid shows its text in the part that can be seen,
    // wherever the grid is scrolled.
    void mergedTextStaysInView()
    {
        Cells cells;
        QStringList heading(20, QStringLiteral("公路等级"));
        heading[0] = QStringLiteral("项目");
        cells << heading;
        for (int r = 1; r < 30; ++r) {
            QStringList row;
            for (int c = 0; c < 20; ++c)
                row << (c == 0 ? QStringLiteral("行%1").arg(r) : QString());
            cells << row;
        }
        cells[15] = QStringList(20, QStringLiteral("车道"));  // a merged row among the data
        auto g = gridOf(cells, 1, 1);
        g->setMergeRow(0, true);
        g->setMergeRow(15, true);
        QCOMPARE(g->columnSpan(0, 1), 19);
        QCOMPARE(g->columnSpan(15, 0), 20);
        for (int c = 0; c < 20; ++c)
            g->setColumnWidth(c, 90);
        g->resize(300, 400);
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g.get()));
        const int fixedWidth = g->columnWidth(0);
        const int rowHeight = g->rowHeight(0);
        const auto headingShown = [&] {
            return darkPixels(g.get(), QRect(fixedWidth + 2, 2, g->viewport()->width() - fixedWidth - 4, rowHeight - 4));
        };
        const auto laneRowShown = [&] {
            const QRect row = g->visualRect(g->model()->index(15, 0));
            return darkPixels(g.get(), QRect(fixedWidth + 2, row.top() + 2, g->viewport()->width() - fixedWidth - 4,
                                             row.height() - 4));
        };
        QVERIFY(headingShown() > 0);
        QVERIFY(laneRowShown() > 0);
        g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum() / 2);
        QVERIFY(headingShown() > 0);
        QVERIFY(laneRowShown() > 0);
        g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
        QVERIFY(headingShown() > 0);
        QVERIFY(laneRowShown() > 0);
    }

    void insertAndRemoveRows()
    {
        auto g = gridOf({{"0"}, {"1"}, {"2"}});
        g->setRowHeightTwips(2, 600);
        g->setCellDropDown(2, 0, {"x"});
        QSignalSpy moves(g.get(), &Grid::afterMove);
        g->insertRowAt(1);
        QCOMPARE(g->rows(), 4);
        QCOMPARE(g->text(1, 0), QString());
        QCOMPARE(g->text(3, 0), QStringLiteral("2"));
        QCOMPARE(g->rowHeightTwips(3), 600);
        QCOMPARE(g->dropDownFor(3, 0), QStringList{"x"});
        g->insertRowAt(4);  // after the last row
        QCOMPARE(g->rows(), 5);
        g->removeRowAt(0);
        QCOMPARE(g->text(0, 0), QString());
        QCOMPARE(g->text(2, 0), QStringLiteral("2"));
        QCOMPARE(g->dropDownFor(2, 0), QStringList{"x"});
        g->removeRowAt(2);
        QVERIFY(g->dropDownFor(2, 0).isEmpty());
        g->removeRowAt(7);
        g->insertRowAt(-1);
        QCOMPARE(g->rows(), 3);
        QCOMPARE(moves.size(), 0);
    }

    // A spreadsheet block pasted into an open cell editor is refused: the editor closes
    // without committing, then the message says why (a real modal box, which takes the
    // focus); the cell keeps its text and no edit is reported. One copied cell is taken
    // without its line end and committed as typed text is.
    void pasteIntoTheCellEditor_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("refused");
        QTest::newRow("two rows of four readings") << "60\t83\t14\t75\r\n22\t60\t83\t14\r\n" << "5" << true;
        QTest::newRow("a column of three") << "7500\n7500\n7500\n" << "5" << true;
        QTest::newRow("a row of two") << "12\t34" << "5" << true;
        QTest::newRow("one cell with CR LF") << "1.6\r\n" << "1.6" << false;
        QTest::newRow("one cell with CR") << "1.6\r" << "1.6" << false;
        QTest::newRow("one value") << "1.6" << "1.6" << false;
    }
    void pasteIntoTheCellEditor()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, cell);
        QFETCH(bool, refused);
        GridWindow w({{"h", "h"}, {"1", "5"}});
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        Grid* g = w.grid;
        QSignalSpy edits(g, &Grid::afterEdit);
        QStringList said;
        QStringList editorStates;  // whether an editor was open when each message came
        struct Hook {
            Hook(QStringList& said, QStringList& states, Grid* g)
            {
                kc::platform::uiHooks().message = [&said, &states, g](const kc::platform::MessageRequest& r) {
                    said << r.text;
                    states << (g->editing() ? QStringLiteral("editing") : QStringLiteral("closed"));
                    return kc::platform::Answer::Ok;
                };
            }
            ~Hook() { kc::platform::uiHooks().message = nullptr; }
        } hook(said, editorStates, g);
        {
            kc::test::ModalMessages modal;
            g->setCurrentCell(1, 1);
            QTest::keyClick(g, Qt::Key_F2);
            QLineEdit* editor = openEditor(g);
            QVERIFY(editor);
            QGuiApplication::clipboard()->setText(clipboard);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            if (!refused) {
                QVERIFY(g->editing());
                QCOMPARE(editor->text(), cell);
                QTest::keyClick(editor, Qt::Key_Return);
            }
            QTRY_VERIFY(!QApplication::activeModalWidget());
            QTest::qWait(20);
        }
        QVERIFY(!g->editing());
        QCOMPARE(g->text(1, 1), cell);
        QCOMPARE(said, refused ? QStringList{kc::platform::PasteOneValueText} : QStringList());
        QCOMPARE(editorStates, refused ? QStringList{QStringLiteral("closed")} : QStringList());
        QCOMPARE(edits.size(), refused ? 0 : 1);

        // The cell is typed into as before.
        typeIntoCell(g, 1, 1, QStringLiteral("8"));
        QCOMPARE(g->text(1, 1), QStringLiteral("8"));
    }
};

QTEST_MAIN(GridTest)
#include "grid_test.moc"
