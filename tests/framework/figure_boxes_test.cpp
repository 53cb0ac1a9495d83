// The framework's boxes keep their figures readable: a text the program sets shows from
// its first character, what the user types scrolls as usual, and a box is never narrower
// than a sign, ten digits and a point in its font; a grid's columns widen to their
// headings.
#include "framework/controls.h"
#include "platform/grid.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace kc::framework;

class FigureBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void programTextShowsFromItsStart()
    {
        QWidget host;
        QLineEdit* box = makeInputBox(&host, QStringLiteral("Text1"));
        box->setText(QStringLiteral("-.61629"));
        QCOMPARE(box->cursorPosition(), 0);
        box->setText(QStringLiteral("-.61629"));  // the same text again
        QCOMPARE(box->cursorPosition(), 0);
        // Typed text keeps the cursor where the typing left it.
        box->clear();
        QTest::keyClicks(box, QStringLiteral("107.236"));
        QCOMPARE(box->cursorPosition(), 7);
        QCOMPARE(box->text(), QStringLiteral("107.236"));
        box->setText(QStringLiteral("48.544"));
        QCOMPARE(box->cursorPosition(), 0);
        // The edit box of a drop-down list too.
        QComboBox* list = makeEditableCombo(&host, QStringLiteral("Combo1"), {QStringLiteral("25号")});
        list->setEditText(QStringLiteral("3650.8"));
        QCOMPARE(list->lineEdit()->cursorPosition(), 0);
    }

    void boxIsNeverNarrowerThanTheLongestFigure()
    {
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        QLineEdit* box = makeInputBox(&host, QStringLiteral("Text1"));
        box->setMaximumWidth(28);  // as a window squeezed it
        layout->addWidget(box);
        host.resize(20, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QFontMetrics fm(box->font());
        const int figure = fm.horizontalAdvance(QStringLiteral("-8888888888."));
        QVERIFY2(box->width() > figure, qPrintable(QString::number(box->width())));
        QVERIFY(box->width() >= figureFloorWidth(box));
        // A larger font widens the floor.
        QFont big = box->font();
        big.setPointSize(big.pointSize() * 2);
        box->setFont(big);
        QVERIFY(box->minimumWidth() > QFontMetrics(big).horizontalAdvance(QStringLiteral("-8888888888.")));
    }

    void gridColumnsWidenToTheirHeadings()
    {
        kc::platform::Grid grid;
        grid.setRows(2);
        grid.setCols(2);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        grid.setColWidthTwips(0, 200);
        grid.setColWidthTwips(1, 3000);
        grid.setText(0, 0, QStringLiteral("序号"));
        grid.setText(0, 1, QStringLiteral("x"));
        fitFixedCells(&grid);
        const QFontMetrics fm(grid.font());
        QVERIFY(grid.columnWidth(0) > fm.horizontalAdvance(QStringLiteral("序号")));
        QCOMPARE(grid.colWidthTwips(1), 3000);  // a wide column stays
    }
};

QTEST_MAIN(FigureBoxesTest)
#include "figure_boxes_test.moc"
