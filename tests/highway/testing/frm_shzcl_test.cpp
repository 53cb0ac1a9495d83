// The levelling field book window driven as a user does: opened from its menu item, cells
// typed, the cursor moved, toolbar commands with scripted file dialogs, the export, and the
// report block on closing. Expected values are the worked examples of the field book, its
// data file and its export, or hand calculations noted beside them.
#include "calculator_driver.h"
#include "full_disk.h"
#include "modal_messages.h"
#include "xlsx_reader.h"

#include "common/report_text.h"
#include "framework/form_window.h"
#include "platform/grid.h"
#include "platform/spreadsheet.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using kc::test::lines;

namespace {

const QString Grid1 = QStringLiteral("VSFlexGrid1");
const QString ReadingsMessage = QStringLiteral("请检查输入的数据，然后再输入。");

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// How a typed reading is committed.
enum class Commit { Enter, Tab, Click };

}  // namespace

Q_DECLARE_METATYPE(Commit)

class FrmShzclTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmShzclTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    kc::platform::Grid* grid() const { return d->grid(Grid1); }
    QString cell(int r, int c) const { return d->cell(Grid1, r, c); }
    int rows() const { return grid()->rows(); }
    void type(int r, int c, const QString& text) { d->typeIntoCell(Grid1, r, c, text); }
    // Types the cells of a row that are given (nullptr skips a cell), name first.
    void typeRow(int r, std::initializer_list<const char*> cells)
    {
        int c = 1;
        for (const char* text : cells) {
            if (text)
                type(r, c, QString::fromUtf8(text));
            ++c;
        }
    }
    void toolbar(const QString& key)
    {
        auto* action = d->window()->findChild<QAction*>(key);
        QVERIFY2(action, qPrintable(key));
        action->trigger();
    }
    void open() { QVERIFY(d->open(QStringLiteral("shzcl"))); }
    // The editor open on the grid, if any.
    QLineEdit* openEditor() const
    {
        for (QLineEdit* e : grid()->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }
    // Starts typing into a cell as a user does and leaves the text uncommitted in its editor.
    QLineEdit* startTyping(int r, int c, const QString& text)
    {
        grid()->setCurrentCell(r, c);
        QTest::keyClicks(grid(), text.left(1));
        QLineEdit* editor = openEditor();
        if (editor)
            QTest::keyClicks(editor, text.mid(1));
        return editor;
    }
    void insertIntoCell(int r, int c, const QString& text) { d->insertIntoCell(Grid1, r, c, text); }
    // Commits the editor by Enter, by Tab or by a click on cell (1, 1), then lets the event
    // loop run until the grid is at rest.
    void commitBy(Commit how, QLineEdit* editor)
    {
        switch (how) {
        case Commit::Enter: QTest::keyClick(editor, Qt::Key_Return); break;
        case Commit::Tab: QTest::keyClick(editor, Qt::Key_Tab); break;
        case Commit::Click: {
            const QRect other = grid()->visualRect(grid()->model()->index(1, 1));
            QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, other.center());
            break;
        }
        }
        QTest::qWait(50);
    }
    // The worked four-row book: BM1 on 100, a turning point, an intermediate and a closing sight.
    void typeFourRowBook()
    {
        typeRow(1, {"BM1", "1.234", nullptr, nullptr, nullptr, "100"});
        typeRow(2, {"TP1", "1.111", nullptr, "0.567"});
        typeRow(3, {"A", nullptr, "2"});
        typeRow(4, {"B", nullptr, nullptr, "1.5"});
    }

    QTemporaryDir dir;

private slots:
    void theWindowAsLoaded()
    {
        open();
        auto* bar = d->control<QToolBar>(QStringLiteral("Toolbar1"));
        QVERIFY(bar);
        QStringList keys, tips;
        for (QAction* a : bar->actions()) {
            keys << a->objectName();
            tips << a->toolTip();
        }
        QCOMPARE(keys, lines({"保存", "打开", "插入行", "删除行"}));
        QCOMPARE(tips, lines({"另存为", "打开", "插入后行", "删除行"}));
        QCOMPARE(rows(), 20);
        QCOMPARE(grid()->cols(), 7);
        QCOMPARE(grid()->fixedRows(), 1);
        QCOMPARE(grid()->fixedCols(), 1);
        QCOMPARE(grid()->rowTexts(0), lines({"序号", "测点", "后视", "中视", "前视", "仪器高", "高程"}));
        const int widths[] = {500, 1100, 800, 800, 800, 950, 950};
        for (int c = 0; c < 7; ++c) {
            QCOMPARE(grid()->colWidthTwips(c), widths[c]);
            QCOMPARE(grid()->colAlignment(c), Qt::AlignCenter);
        }
        QCOMPARE(grid()->rowHeightTwips(0), 300);
        QCOMPARE(d->text(QStringLiteral("Label1")), QStringLiteral("最后一行测点不要填写数据，不然无法增加行。"));
        QCOMPARE(d->text(QStringLiteral("Command2")), QStringLiteral("到EXCEL"));
        QCOMPARE(d->text(QStringLiteral("Command1")), QStringLiteral("关闭"));
    }

    void aFirstNameNumbersItsRowAndTheNext()
    {
        open();
        type(1, 1, QStringLiteral("BM1"));
        QCOMPARE(cell(1, 0), QStringLiteral("1"));
        QCOMPARE(cell(2, 0), QStringLiteral("2"));
        QCOMPARE(cell(3, 0), QString());
        QCOMPARE(rows(), 20);
    }

    void fourRowBookThenTheReport()
    {
        open();
        typeFourRowBook();
        QCOMPARE(cell(1, 5), QStringLiteral("101.234"));
        QCOMPARE(cell(2, 6), QStringLiteral("100.667"));
        QCOMPARE(cell(2, 5), QStringLiteral("101.778"));
        QCOMPARE(cell(3, 6), QStringLiteral("99.778"));
        QCOMPARE(cell(4, 6), QStringLiteral("100.278"));
        QCOMPARE(d->messages(), QStringList());
        d->click(QStringLiteral("Command1"));
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(),
                         lines({"",
                                "    《水准测量计算结果》：",
                                "   序号    测点       后视       中视       前视       仪器高     高程",
                                "    1      BM1        1.234                            101.234    100",
                                "    2      TP1        1.111                 0.567      101.778    100.667",
                                "    3      A                     2                                99.778",
                                "    4      B                                1.5                   100.278",
                                "    --------------------------------------"}));
    }

    // 关闭 pressed while the last reading is still being typed: the report holds that reading
    // and the elevation it gives (100.278 = 101.778 − 1.5), as when it was committed first.
    void closingWhileAReadingIsTyped()
    {
        open();
        typeRow(1, {"BM1", "1.234", nullptr, nullptr, nullptr, "100"});
        typeRow(2, {"TP1", "1.111", nullptr, "0.567"});
        typeRow(3, {"A", nullptr, "2"});
        typeRow(4, {"B"});
        QVERIFY(startTyping(4, 4, QStringLiteral("1.5")));
        d->click(QStringLiteral("Command1"));
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines().mid(3),
                         lines({"    1      BM1        1.234                            101.234    100",
                                "    2      TP1        1.111                 0.567      101.778    100.667",
                                "    3      A                     2                                99.778",
                                "    4      B                                1.5                   100.278",
                                "    --------------------------------------"}));
    }

    void escClosesWithoutReport()
    {
        open();
        typeFourRowBook();
        d->key(Qt::Key_Escape);
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());
    }

    void singlePrecisionCarriedHeight_data()
    {
        QTest::addColumn<QString>("backSight");
        QTest::addColumn<QString>("foreSight");
        QTest::addColumn<QString>("elevation");
        // The carried 100.014 is 100.01399993896484 in single precision: 100.013, not 100.014.
        QTest::newRow("carried_100_014_less_0_0005") << "0.014" << "0.0005" << "100.013";
        // The carried 100.035 is 100.03500366210938: 99.912, not 99.911.
        QTest::newRow("carried_100_035_less_0_1235") << "0.035" << "0.1235" << "99.912";
    }
    void singlePrecisionCarriedHeight()
    {
        QFETCH(QString, backSight);
        QFETCH(QString, foreSight);
        QFETCH(QString, elevation);
        open();
        type(1, 1, QStringLiteral("BM"));
        type(1, 6, QStringLiteral("100"));
        type(1, 2, backSight);
        type(2, 1, QStringLiteral("P"));
        type(2, 4, foreSight);
        QCOMPARE(cell(2, 6), elevation);
    }

    void allThreeReadingsOneMessageAndATurningPoint()
    {
        open();
        typeRow(1, {"BM", "1", nullptr, nullptr, nullptr, "10"});
        typeRow(2, {"TP", "1.5", "0.5"});
        QCOMPARE(d->messages(), lines({"请检查输入的数据，然后再输入。"}));  // BS with IS
        d->clearMessages();
        type(2, 3, QStringLiteral("0.5"));
        type(2, 4, QStringLiteral("0.25"));
        // The IS typed again with BS and FS: one message, IS emptied, H = 11 − 0.25, HI = 1.5 + 10.75.
        QCOMPARE(d->messages(), lines({"请检查输入的数据，然后再输入。"}));
        QCOMPARE(d->messageTitles(), lines({"问题提示"}));
        QCOMPARE(cell(2, 3), QString());
        QCOMPARE(cell(2, 6), QStringLiteral("10.75"));
        QCOMPARE(cell(2, 5), QStringLiteral("12.25"));
    }

    void theGridFollowsTheNames()
    {
        open();
        for (int r = 1; r <= 16; ++r)
            type(r, 1, QStringLiteral("P%1").arg(r));
        QCOMPARE(rows(), 19);
        type(17, 1, QStringLiteral("P17"));
        QCOMPARE(rows(), 20);
        type(18, 1, QStringLiteral("P18"));
        QCOMPARE(rows(), 21);
    }

    void aBackSightOnAnEmptyElevation()
    {
        open();
        typeRow(1, {"A", "1.25"});
        QCOMPARE(cell(1, 5), QStringLiteral("1.25"));
        QCOMPARE(cell(1, 6), QString());
    }

    void aNewBookStartsFromAFreshInstrumentHeight()
    {
        open();
        typeRow(1, {"BM", "1.5", nullptr, nullptr, nullptr, "100"});
        d->click(QStringLiteral("Command1"));
        open();
        typeRow(1, {"A", nullptr, nullptr, "0.5"});
        QCOMPARE(cell(1, 6), QStringLiteral("-0.5"));
    }

    void reportLongNamesAndNumbersAsTheyStand()
    {
        // Opening a file does not run the pass: the texts are reported as they stand.
        const QString path = dir.filePath(QStringLiteral("long.gsz"));
        writeFile(path, "12,ABCDEFGHIJ,1.5,,,101.5,100\r\n1000,B,,,0.25,,101.25\r\n");
        open();
        d->answerFile(path);
        toolbar(QStringLiteral("打开"));
        d->click(QStringLiteral("Command1"));
        KC_COMPARE_LINES(d->reportLines().mid(3, 2),
                         lines({"    12     ABCDEFGHIJ  1.5                              101.5      100",
                                "    1000     B                                0.25                  101.25"}));
    }

    void anEmptyFirstNameAppendsNothing()
    {
        open();
        typeRow(1, {nullptr, "1.5", nullptr, nullptr, nullptr, "100"});
        type(2, 1, QStringLiteral("A"));
        d->click(QStringLiteral("Command1"));
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());
    }

    void saveWritesTheWorkedLines()
    {
        open();
        type(1, 1, QStringLiteral("BM1"));
        const QString path = dir.filePath(QStringLiteral("水准数据"));
        d->answerFile(path);
        toolbar(QStringLiteral("保存"));
        QCOMPARE(d->ui->fileRequests.size(), 1);
        const kc::platform::FileRequest& request = d->ui->fileRequests[0];
        QCOMPARE(request.kind, kc::platform::FileRequest::Save);
        QVERIFY(request.initialDirectory.endsWith(QLatin1Char('/')));
        QCOMPARE(request.filter, QStringLiteral("水准数据(*.gsz)|*.gsz|all files(*.*)|*.*"));
        QCOMPARE(request.proposedName, QStringLiteral("水准数据"));
        QByteArray expected("1,BM1,,,,,\r\n2,,,,,,\r\n");
        for (int i = 0; i < 17; ++i)
            expected += ",,,,,,\r\n";
        QCOMPARE(fileBytes(path), expected);  // the name as accepted: no suffix added
        QCOMPARE(d->messages(), QStringList());

        // Opened again: the header, the 19 lines and one spare row.
        d->answerFile(path);
        toolbar(QStringLiteral("打开"));
        QCOMPARE(d->ui->fileRequests[1].filter, QStringLiteral("水准数据(*.gsz)|*.gsz|所有文件(*.*)|*.*"));
        QCOMPARE(rows(), 21);
        QCOMPARE(cell(1, 1), QStringLiteral("BM1"));
        QCOMPARE(cell(2, 0), QStringLiteral("2"));
    }

    // A disk that takes no more bytes: the save says it failed, the old field book keeps
    // every byte, and no other file appears.
    void aFullDiskKeepsTheOldBook()
    {
        open();
        type(1, 1, QStringLiteral("BM1"));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("old.gsz"));
        const QByteArray old("1,BM0,1.5,,,,\r\n2,,,,,,\r\n");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        d->answerFile(path);
        {
            kc::test::FileSizeLimit limit(0);
            QVERIFY(limit.isSet());
            toolbar(QStringLiteral("保存"));
        }
        QCOMPARE(d->messages(), lines({"保存文件时出错，数据未能写入文件。"}));
        QCOMPARE(fileBytes(path), old);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.gsz")});
    }

    void aFailedSaveSaysSo()
    {
        open();
        type(1, 1, QStringLiteral("BM1"));
        // A folder that does not exist, and a folder as the path: neither can be written.
        d->answerFile(dir.filePath(QStringLiteral("missing/old.gsz")));
        toolbar(QStringLiteral("保存"));
        QCOMPARE(d->messages(), lines({"保存文件时出错，数据未能写入文件。"}));
        QCOMPARE(d->messageTitles(), lines({"问题提示"}));
        d->clearMessages();
        d->answerFile(dir.path());
        toolbar(QStringLiteral("保存"));
        QCOMPARE(d->messages(), lines({"保存文件时出错，数据未能写入文件。"}));
        QVERIFY(QFileInfo(dir.path()).isDir());

        // A cancelled dialog stays silent.
        d->clearMessages();
        d->ui->answerFile(std::nullopt);
        toolbar(QStringLiteral("保存"));
        QCOMPARE(d->messages(), QStringList());
    }

    void openingReadsTheLinesAsTheyCome()
    {
        const QString path = dir.filePath(QStringLiteral("forms.gsz"));
        // Full-width commas, nine fields, a trailing comma and an empty line.
        writeFile(path, QByteArray("1\xA3\xAC" "A\xA3\xAC" "1.5\r\n") + "2,B,1,2,3,4,5,6,7\r\n3,C,,,,,\r\n\r\n");
        open();
        typeRow(1, {"X", "1", "2", "3", "4", "5"});
        d->answerFile(path);
        toolbar(QStringLiteral("打开"));
        QCOMPARE(rows(), 6);
        QCOMPARE(grid()->rowTexts(1), lines({"1", "A", "1.5", "", "", "", ""}));
        QCOMPARE(grid()->rowTexts(2), lines({"2", "B", "1", "2", "3", "4", "5"}));
        QCOMPARE(grid()->rowTexts(3), lines({"3", "C", "", "", "", "", ""}));
        QCOMPARE(grid()->rowTexts(4), lines({"", "", "", "", "", "", ""}));
        QCOMPARE(grid()->rowTexts(5), lines({"", "", "", "", "", "", ""}));
    }

    void aOneLineFileReplacesTheWholeBook()
    {
        const QString path = dir.filePath(QStringLiteral("one.gsz"));
        writeFile(path, "1,A,1.5,,,,10\r\n");
        open();
        typeRow(1, {"X", "1"});
        typeRow(2, {"Y", nullptr, nullptr, "0.5"});
        d->answerFile(path);
        toolbar(QStringLiteral("打开"));
        QCOMPARE(rows(), 3);
        QCOMPARE(grid()->rowTexts(0), lines({"序号", "测点", "后视", "中视", "前视", "仪器高", "高程"}));
        QCOMPARE(grid()->rowTexts(1), lines({"1", "A", "1.5", "", "", "", "10"}));
        QCOMPARE(grid()->rowTexts(2), lines({"", "", "", "", "", "", ""}));
    }

    void openingStartsAFreshInstrumentHeight()
    {
        const QString path = dir.filePath(QStringLiteral("fs.gsz"));
        writeFile(path, "1,A,,,0.5,,\r\n");
        open();
        typeRow(1, {"BM", "1.5", nullptr, nullptr, nullptr, "100"});  // carries 101.5
        d->answerFile(path);
        toolbar(QStringLiteral("打开"));
        QCOMPARE(cell(1, 6), QString());  // opening runs no pass
        grid()->setCurrentCell(1, 2);      // a move runs it
        QCOMPARE(cell(1, 6), QStringLiteral("-0.5"));
    }

    void anUnreadableOrEmptyFileLeavesTheBook()
    {
        open();
        typeFourRowBook();
        const QStringList before = grid()->rowTexts(2);
        const QString empty = dir.filePath(QStringLiteral("empty.gsz"));
        writeFile(empty, QByteArray());
        d->answerFile(empty);
        toolbar(QStringLiteral("打开"));
        d->answerFile(dir.filePath(QStringLiteral("missing.gsz")));
        toolbar(QStringLiteral("打开"));
        d->answerFile(dir.path());  // a folder
        toolbar(QStringLiteral("打开"));
        d->ui->answerFile(std::nullopt);
        toolbar(QStringLiteral("打开"));
        QCOMPARE(rows(), 20);
        QCOMPARE(grid()->rowTexts(2), before);
        QCOMPARE(d->messages(), QStringList());
        // The open dialog proposes the name chosen last.
        QCOMPARE(d->ui->fileRequests[1].proposedName, empty);
    }

    void insertBelowRowThreeEndsTheReportThere()
    {
        open();
        for (int r = 1; r <= 5; ++r)
            type(r, 1, QStringLiteral("S%1").arg(r));
        grid()->setCurrentCell(3, 2);
        toolbar(QStringLiteral("插入行"));
        QCOMPARE(rows(), 21);
        QCOMPARE(grid()->rowTexts(4), lines({"", "", "", "", "", "", ""}));
        QCOMPARE(cell(5, 1), QStringLiteral("S4"));
        QCOMPARE(cell(5, 0), QStringLiteral("4"));  // no pass ran
        d->key(Qt::Key_Escape);
        open();
        for (int r = 1; r <= 5; ++r)
            type(r, 1, QStringLiteral("S%1").arg(r));
        grid()->setCurrentCell(3, 2);
        toolbar(QStringLiteral("插入行"));
        d->click(QStringLiteral("Command1"));
        QCOMPARE(d->reportLines().size(), 3 + 3 + 1);
        QCOMPARE(d->reportLines().at(5), QStringLiteral("    3      S3                                                     "));
    }

    void deletingATurningPoint()
    {
        open();
        typeFourRowBook();
        grid()->setCurrentCell(2, 1);
        toolbar(QStringLiteral("删除行"));
        QCOMPARE(rows(), 19);
        QCOMPARE(cell(2, 1), QStringLiteral("A"));
        QCOMPARE(cell(2, 6), QStringLiteral("99.778"));  // no pass ran
        // At the next pass the rows below take the HI of BM1: 101.234 − 2 and 101.234 − 1.5.
        grid()->setCurrentCell(2, 2);
        QCOMPARE(cell(2, 6), QStringLiteral("99.234"));
        QCOMPARE(cell(3, 6), QStringLiteral("99.734"));
        QCOMPARE(cell(2, 0), QStringLiteral("2"));
    }

    // A reading too large for a double is a reading the pass cannot read: its message, once.
    // A height too large to carry on stops the pass silently.
    void aNumberTooLargeEndsThePass()
    {
        open();
        typeRow(1, {"BM", "1", nullptr, nullptr, nullptr, "10"});
        typeRow(2, {"X", nullptr, nullptr, "1e400"});
        typeRow(3, {"Y", nullptr, nullptr, "1"});
        QCOMPARE(cell(1, 5), QStringLiteral("11"));
        QCOMPARE(cell(2, 6), QString());
        QCOMPARE(cell(3, 6), QString());
        QCOMPARE(d->messages(), QStringList{ReadingsMessage});
        for (int r = 1; r < rows(); ++r)
            for (int c = 0; c < 7; ++c)
                QVERIFY(!cell(r, c).contains(QStringLiteral("inf"), Qt::CaseInsensitive)
                        && !cell(r, c).contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        d->clearMessages();
        type(2, 4, QStringLiteral("0.5"));
        type(1, 2, QStringLiteral("1e39"));  // HI 1E+39 is written but cannot be carried
        QCOMPARE(cell(1, 5), QStringLiteral("1E+39"));
        QCOMPARE(d->messages(), QStringList());
    }

    // A reading that is not wholly one number stops the pass: the window says so once for
    // that cell (not again when the cursor moves or another cell is edited), and no height
    // from that row on stands on a part of it. Mended, the book is reduced again.
    void aReadingThatIsNoNumberIsSaidOnceForItsCell()
    {
        open();
        typeFourRowBook();
        QCOMPARE(cell(4, 6), QStringLiteral("100.278"));
        type(2, 4, QStringLiteral("0.567abc"));
        QCOMPARE(d->messages(), QStringList{ReadingsMessage});
        QCOMPARE(d->messageTitles(), QStringList{QStringLiteral("问题提示")});
        QCOMPARE(cell(1, 5), QStringLiteral("101.234"));
        for (const auto& [r, c] : {std::pair{2, 5}, std::pair{2, 6}, std::pair{3, 6}, std::pair{4, 6}})
            QCOMPARE(cell(r, c), QString());
        // Moves of the cursor and an edit elsewhere run the pass again: no second message.
        grid()->setCurrentCell(3, 1);
        grid()->setCurrentCell(1, 1);
        type(3, 1, QStringLiteral("A1"));
        QCOMPARE(d->messages(), QStringList{ReadingsMessage});
        // Another text that is no number in the same cell is said again.
        type(2, 4, QStringLiteral("0,567"));
        QCOMPARE(d->messages(), (QStringList{ReadingsMessage, ReadingsMessage}));
        // A figure grouped by a no-break space is one number: the book is whole again.
        insertIntoCell(2, 4, QStringLiteral("0.5\u00A067"));
        QCOMPARE(d->messages().size(), 2);
        QCOMPARE(cell(2, 6), QStringLiteral("100.667"));
        QCOMPARE(cell(4, 6), QStringLiteral("100.278"));
    }

    void aMoveDuringTheMessageStartsNoSecondPass()
    {
        open();
        typeRow(1, {"BM", "1", nullptr, nullptr, nullptr, "10"});
        typeRow(2, {"TP", "1.5"});
        // While the message waits, row 3 gets both BS and IS and the cursor moves: a second
        // pass started then would refuse row 3 as well.
        auto forward = kc::platform::uiHooks().message;
        bool once = true;
        kc::platform::uiHooks().message = [&](const kc::platform::MessageRequest& r) {
            if (once) {
                once = false;
                grid()->setText(3, 1, QStringLiteral("Q"));
                grid()->setText(3, 2, QStringLiteral("1"));
                grid()->setText(3, 3, QStringLiteral("0.5"));
                grid()->setCurrentCell(3, 3);
            }
            return forward(r);
        };
        type(2, 3, QStringLiteral("0.5"));
        kc::platform::uiHooks().message = forward;
        QCOMPARE(d->messages(), lines({"请检查输入的数据，然后再输入。"}));
        QCOMPARE(cell(2, 3), QString());
        QCOMPARE(cell(3, 3), QStringLiteral("0.5"));
    }

    // A refused reading committed by Enter, Tab or a click: the message shows once (a real
    // modal box, its own event loop), the reading is emptied, the window lives on, and the
    // grid takes the next readings at once.
    void aRefusedReadingWhateverCommitsIt_data()
    {
        QTest::addColumn<Commit>("how");
        QTest::newRow("enter") << Commit::Enter;
        QTest::newRow("tab") << Commit::Tab;
        QTest::newRow("click") << Commit::Click;
    }
    void aRefusedReadingWhateverCommitsIt()
    {
        QFETCH(Commit, how);
        open();
        d->window()->activateWindow();
        typeRow(1, {"BM", "1", nullptr, nullptr, nullptr, "10"});
        typeRow(2, {"TP", "1.5", nullptr, "0.5"});
        kc::test::ModalMessages modal;
        QLineEdit* editor = startTyping(2, 3, QStringLiteral("0.25"));  // an IS beside the BS
        QVERIFY(editor);
        commitBy(how, editor);
        QTRY_COMPARE(modal.shown(), 1);
        QTRY_VERIFY(!kc::test::topLevel(QStringLiteral("modalMessage")));
        QVERIFY(d->window()->isLoaded());
        QCOMPARE(d->messages(), lines({"请检查输入的数据，然后再输入。"}));
        QVERIFY(!grid()->editing());
        // Refused and emptied; the row is still the turning point: H = 11 − 0.5, HI = 1.5 + 10.5.
        QCOMPARE(cell(2, 3), QString());
        QCOMPARE(cell(2, 6), QStringLiteral("10.5"));
        QCOMPARE(cell(2, 5), QStringLiteral("12"));

        // The user types on: an intermediate sight on the next row, H = 12 − 2.
        d->clearMessages();
        typeRow(3, {"A", nullptr, "2"});
        QCOMPARE(cell(3, 6), QStringLiteral("10"));
        QCOMPARE(d->messages(), QStringList());
        d->click(QStringLiteral("Command1"));
        KC_COMPARE_LINES(d->reportLines().mid(3, 3),
                         lines({"    1      BM         1                                11         10",
                                "    2      TP         1.5                   0.5        12         10.5",
                                "    3      A                     2                                10"}));
    }

    // 删除行 while the back sight of TP1 is being typed: the typed reading goes with TP1, and
    // the closing point B, which moves up, keeps its own readings (no back sight); the next
    // pass carries BM1's HI to it.
    void deletingTheRowBeingTyped()
    {
        open();
        typeRow(1, {"BM1", "1.234", nullptr, nullptr, nullptr, "100"});
        typeRow(2, {"TP1", nullptr, nullptr, "0.567"});
        typeRow(3, {"B", nullptr, nullptr, "1.5"});
        QVERIFY(startTyping(2, 2, QStringLiteral("1.111")));
        toolbar(QStringLiteral("删除行"));
        QVERIFY(!grid()->editing());
        QCOMPARE(rows(), 19);
        QCOMPARE(grid()->rowTexts(2).mid(1, 4), lines({"B", "", "", "1.5"}));
        // The next pass (a move): B H = 101.234 − 1.5, no HI; nowhere the typed 1.111.
        grid()->setCurrentCell(1, 1);
        QCoreApplication::processEvents();
        QCOMPARE(grid()->rowTexts(2).mid(1), lines({"B", "", "", "1.5", "", "99.734"}));
        for (int r = 1; r < rows(); ++r)
            QVERIFY(!grid()->rowTexts(r).contains(QStringLiteral("1.111")));
        d->click(QStringLiteral("Command1"));
        KC_COMPARE_LINES(d->reportLines().mid(3, 3),
                         lines({"    1      BM1        1.234                            101.234    100",
                                "    2      B                                1.5                   99.734",
                                "    --------------------------------------"}));
    }

    // 插入行 while a reading is being typed: the reading stays in its own row, above the
    // new empty row.
    void insertingBelowTheRowBeingTyped()
    {
        open();
        typeRow(1, {"BM1", "1.234", nullptr, nullptr, nullptr, "100"});
        typeRow(2, {"TP1"});
        typeRow(3, {"A"});
        QVERIFY(startTyping(2, 4, QStringLiteral("0.567")));
        toolbar(QStringLiteral("插入行"));
        QVERIFY(!grid()->editing());
        QCOMPARE(grid()->rowTexts(2).mid(1, 4), lines({"TP1", "", "", "0.567"}));
        QCOMPARE(grid()->rowTexts(3), lines({"", "", "", "", "", "", ""}));
        QCOMPARE(cell(4, 1), QStringLiteral("A"));
        QCOMPARE(cell(4, 4), QString());
    }

    // Saving, exporting and closing with a reading still in its editor take it as typed.
    void commandsTakeTheReadingBeingTyped()
    {
        open();
        typeRow(1, {"BM1", "1.234", nullptr, nullptr, nullptr, "100"});
        typeRow(2, {"TP1"});
        QVERIFY(startTyping(2, 4, QStringLiteral("0.567")));
        const QString path = dir.filePath(QStringLiteral("typing.gsz"));
        d->answerFile(path);
        toolbar(QStringLiteral("保存"));
        QVERIFY(!grid()->editing());
        // The commit ran the pass before the save: H = 101.234 − 0.567.
        QVERIFY(fileBytes(path).startsWith("1,BM1,1.234,,,101.234,100\r\n2,TP1,,,0.567,,100.667\r\n"));

        QVERIFY(startTyping(2, 2, QStringLiteral("1.111")));
        d->click(QStringLiteral("Command1"));
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines().mid(3, 2),
                         lines({"    1      BM1        1.234                            101.234    100",
                                "    2      TP1        1.111                 0.567      101.778    100.667"}));
    }

    // A field book saved with CR alone ending its lines (or a mixture) opens whole: every
    // station in its row, no cell holding a break, the report one line per station.
    void aFileWithCarriageReturnsOpensWhole_data()
    {
        QTest::addColumn<QByteArrayList>("breaks");
        QTest::newRow("cr") << QByteArrayList{"\r", "\r", "\r", "\r"};
        QTest::newRow("mixed") << QByteArrayList{"\r", "\n", "\r\n", ""};
    }
    void aFileWithCarriageReturnsOpensWhole()
    {
        QFETCH(QByteArrayList, breaks);
        const QByteArray lineTexts[] = {"1,BM1,1.234,,,101.234,100", "2,TP1,1.111,,0.567,101.778,100.667",
                                        "3,A,,2,,,99.778", "4,B,,,1.5,,100.278"};
        QByteArray file;
        for (int i = 0; i < 4; ++i)
            file += lineTexts[i] + breaks[i];
        const QString path = dir.filePath(QStringLiteral("mac.gsz"));
        writeFile(path, file);
        open();
        d->answerFile(path);
        toolbar(QStringLiteral("打开"));
        QCOMPARE(rows(), 6);
        QCOMPARE(grid()->rowTexts(1), lines({"1", "BM1", "1.234", "", "", "101.234", "100"}));
        QCOMPARE(grid()->rowTexts(4), lines({"4", "B", "", "", "1.5", "", "100.278"}));
        for (int r = 0; r < rows(); ++r)
            for (const QString& t : grid()->rowTexts(r))
                QVERIFY(!t.contains(QLatin1Char('\r')) && !t.contains(QLatin1Char('\n')));
        d->click(QStringLiteral("Command1"));
        KC_COMPARE_LINES(d->reportLines(),
                         lines({"",
                                "    《水准测量计算结果》：",
                                "   序号    测点       后视       中视       前视       仪器高     高程",
                                "    1      BM1        1.234                            101.234    100",
                                "    2      TP1        1.111                 0.567      101.778    100.667",
                                "    3      A                     2                                99.778",
                                "    4      B                                1.5                   100.278",
                                "    --------------------------------------"}));
    }

    void exportOfANewWindow()
    {
        kc::platform::spreadsheetHooks().directory = dir.path();
        open();
        d->click(QStringLiteral("Command2"));
        kc::platform::spreadsheetHooks().directory.clear();
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->ui->openedUrls.size(), 1);
        kc::testkit::XlsxFile x;
        QVERIFY(x.load(d->ui->openedUrls[0].toLocalFile()));
        QCOMPARE(x.text("A1"), QStringLiteral("水准测量计算结果"));
        QCOMPARE(x.merges(), QStringList{"A1:G1"});
        QCOMPARE(x.text("G3"), QStringLiteral("高程"));
        QVERIFY(x.format("A3").thinBorders && x.format("G22").thinBorders);
        QVERIFY(!x.format("A23").thinBorders && !x.format("H22").thinBorders);
        QCOMPARE(x.format("G24").fontSize, 10.0);
        QVERIFY(!x.hasCell("A25"));
        QCOMPARE(x.orientation(), QStringLiteral("portrait"));
        QCOMPARE(x.printTitles(), QStringLiteral("Sheet1!$1:$3"));
        QVERIFY(x.columnWidth(2).value_or(0) >= 15 && x.columnWidth(2).value_or(0) < 16);
    }

    void aFailedExportShowsItsMessage()
    {
        kc::platform::spreadsheetHooks().directory = dir.filePath(QStringLiteral("no/such/folder"));
        open();
        d->click(QStringLiteral("Command2"));
        kc::platform::spreadsheetHooks().directory.clear();
        QCOMPARE(d->messages(), lines({"在打印到EXCEL出错，请再试试。"}));
        QCOMPARE(d->messageTitles(), lines({"问题提示"}));
        // No program to open it with: the workbook was written, and the one message says
        // where it is.
        d->clearMessages();
        QTemporaryDir folder;
        kc::platform::spreadsheetHooks().directory = folder.path();
        d->ui->openUrlResult = false;
        d->click(QStringLiteral("Command2"));
        kc::platform::spreadsheetHooks().directory.clear();
        const QString written = folder.filePath(QStringLiteral("水准测量计算结果.xlsx"));
        QVERIFY(kc::testkit::XlsxFile().load(written));
        QCOMPARE(d->messages(), QStringList{kc::platform::exportNotOpenedText(written)});
        QVERIFY(d->messages().first().contains(written));
    }
};

QTEST_MAIN(FrmShzclTest)
#include "frm_shzcl_test.moc"
