// The testing windows' grids while a value is still being typed: a command that changes the
// rows (the deflection window's 删除, asked first in a modal box) takes the typed value with
// the row it was typed into, never into the row that moves up.
#include "calculator_driver.h"
#include "modal_messages.h"

#include "framework/form_window.h"
#include "platform/grid.h"

#include <QLineEdit>
#include <QTest>

using kc::test::lines;

namespace {

const QString Grid1 = QStringLiteral("VSFlexGrid1");

}  // namespace

class GridTypingWindowsTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    GridTypingWindowsTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private slots:
    void deflectionRowDeletedWhileTyped()
    {
        QVERIFY(d->open(QStringLiteral("bklcwc")));
        d->window()->activateWindow();
        d->typeIntoCell(Grid1, 1, 1, "50");
        d->typeIntoCell(Grid1, 1, 2, "2");
        d->typeIntoCell(Grid1, 2, 1, "40");
        kc::platform::Grid* grid = d->grid(Grid1);
        grid->setCurrentCell(1, 2);
        QTest::keyClicks(grid, QStringLiteral("9"));
        QVERIFY(grid->editing());
        kc::test::ModalMessages modal;
        d->answer(kc::platform::Answer::Yes);
        d->click("Command3");
        QTRY_COMPARE(modal.shown(), 1);
        QTRY_VERIFY(!kc::test::topLevel(QStringLiteral("modalMessage")));
        QCOMPARE(d->messages(), lines({"删除后的数据将是不可恢复的，确定吗？"}));
        QVERIFY(!grid->editing());
        // The row of 50 went with the typed 9; the row of 40 moved up as it was.
        QCOMPARE(d->cell(Grid1, 1, 1), QStringLiteral("40"));
        QCOMPARE(d->cell(Grid1, 1, 2), QString());
        for (int r = 1; r < grid->rows(); ++r)
            QVERIFY(!grid->rowTexts(r).mid(1, 4).contains(QStringLiteral("9")));
    }
};

QTEST_MAIN(GridTypingWindowsTest)
#include "grid_typing_windows_test.moc"
