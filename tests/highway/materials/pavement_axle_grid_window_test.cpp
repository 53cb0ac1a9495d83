// The axle grids of the pavement design window with message boxes shown as the program
// shows them (modal, with their own event loop): a refused row, committed by Enter, Tab, a
// click on another cell or a pick from the type list, shows its message once and leaves the
// grid to be typed into again. Expected values: row 2 of the reference chain
// (tests/reference/pavement_design_reference.py): 单轴-单轮 at 60 kN, δi 2220·60^−0.43,
// kp δi·0.6^16, 100 axles at 0.3 give 3.231 actions.
#include "calculator_driver.h"
#include "modal_messages.h"

#include "framework/form_window.h"
#include "highway/materials/materials_messages.h"
#include "platform/grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace msg = kc::highway::materials;

namespace {

const QString MenuItem = QStringLiteral("menushtsj");
const QString Grid1 = QStringLiteral("VSFlexGrid1");
const QString SingleWheel = QStringLiteral("单轴-单轮");

enum class Commit { Enter, Tab, Click };

}  // namespace

Q_DECLARE_METATYPE(Commit)

class PavementAxleGridWindowTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    PavementAxleGridWindowTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    kc::platform::Grid* grid() const { return d->grid(Grid1); }

    QLineEdit* openEditor() const
    {
        for (QLineEdit* e : grid()->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }

    // Picks an axle type as the user does: F2 opens the cell's list, a pick commits it.
    void pickType(int row, const QString& type)
    {
        grid()->setCurrentCell(row, 1);
        QTest::keyClick(grid(), Qt::Key_F2);
        QComboBox* list = nullptr;
        for (QComboBox* c : grid()->viewport()->findChildren<QComboBox*>())
            if (c->isVisible())
                list = c;
        QVERIFY(list);
        const int index = list->findText(type);
        QVERIFY(index >= 0);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // Lets the event loop run until the message box has come and gone.
    static void waitForTheBox(const kc::test::ModalMessages& modal, int shown)
    {
        QTRY_COMPARE(modal.shown(), shown);
        QTRY_VERIFY(!kc::test::topLevel(QStringLiteral("modalMessage")));
        QTest::qWait(20);
    }

    void theRowIsTypedAgain(const kc::test::ModalMessages& modal)
    {
        QVERIFY(!grid()->editing());
        d->clearMessages();
        d->typeIntoCell(Grid1, 1, 2, QStringLiteral("60"));
        QTest::qWait(20);
        QCOMPARE(modal.shown(), 1);
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(grid()->rowTexts(1), (QStringList{"1", SingleWheel, "60", "381.722655849718", "0.107688156631806",
                                                   "100", "0.3", "3.231"}));
        QCOMPARE(d->text(QStringLiteral("Text27")), QStringLiteral("3.231"));
        QVERIFY(d->window()->isLoaded());
    }

private slots:
    // A negative load of a single wheel committed by Enter, Tab or a click: the message once,
    // then the load typed again is taken.
    void aRefusedLoadWhateverCommitsIt_data()
    {
        QTest::addColumn<Commit>("how");
        QTest::newRow("enter") << Commit::Enter;
        QTest::newRow("tab") << Commit::Tab;
        QTest::newRow("click") << Commit::Click;
    }
    void aRefusedLoadWhateverCommitsIt()
    {
        QFETCH(Commit, how);
        QVERIFY(d->open(MenuItem));
        d->window()->activateWindow();
        pickType(1, SingleWheel);
        QCoreApplication::processEvents();
        d->typeIntoCell(Grid1, 1, 5, QStringLiteral("100"));
        d->typeIntoCell(Grid1, 1, 6, QStringLiteral("0.3"));
        QCOMPARE(d->messages(), QStringList());

        kc::test::ModalMessages modal;
        grid()->setCurrentCell(1, 2);
        QTest::keyClicks(grid(), QStringLiteral("-"));
        QLineEdit* editor = openEditor();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("60"));
        switch (how) {
        case Commit::Enter: QTest::keyClick(editor, Qt::Key_Return); break;
        case Commit::Tab: QTest::keyClick(editor, Qt::Key_Tab); break;
        case Commit::Click:
            QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                              grid()->visualRect(grid()->model()->index(2, 2)).center());
            break;
        }
        waitForTheBox(modal, 1);
        QCOMPARE(d->messages(), QStringList{msg::AxleRowFailed});
        QCOMPARE(d->messageTitles(), QStringList{msg::AxleRowFailedTitle});
        theRowIsTypedAgain(modal);
    }

    // The refusal raised by a pick from the type list (the load was typed first).
    void aRefusedRowFromATypePick()
    {
        QVERIFY(d->open(MenuItem));
        d->window()->activateWindow();
        d->typeIntoCell(Grid1, 1, 2, QStringLiteral("-60"));
        d->typeIntoCell(Grid1, 1, 5, QStringLiteral("100"));
        d->typeIntoCell(Grid1, 1, 6, QStringLiteral("0.3"));
        QCOMPARE(d->messages(), QStringList());
        kc::test::ModalMessages modal;
        pickType(1, SingleWheel);
        waitForTheBox(modal, 1);
        QCOMPARE(d->messages(), QStringList{msg::AxleRowFailed});
        theRowIsTypedAgain(modal);
    }
};

QTEST_MAIN(PavementAxleGridWindowTest)
#include "pavement_axle_grid_window_test.moc"
