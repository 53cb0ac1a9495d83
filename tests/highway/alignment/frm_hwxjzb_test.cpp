// The polar setting-out window driven as a user does: points computed into the grid, the
// setting-out sheet saved (scripted file dialog, and once the real one) and printed (print
// hooks), the report block on closing. Expected values are the calculator's worked examples
// and hand calculations beside them (the "-0°" row: tests/reference/alignment_reference.py).
#include "alignment_examples.h"
#include "calculator_driver.h"
#include "full_disk.h"
#include "real_save_dialog.h"

#include "platform/grid.h"
#include "platform/printing.h"
#include "platform/text_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using kc::test::lines;
using namespace kc::test::alignment;

namespace {

const QString Grid1 = QStringLiteral("VSFlexGrid1");
const QString SaveFailed = QStringLiteral("保存文件时出错，数据未能写入文件。");

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString fileText(const QStringList& sheet)
{
    return QStringLiteral("\r\n") + sheet.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Restores the print hooks a test changed.
struct PrintHookGuard {
    kc::platform::PrintHooks saved = kc::platform::printHooks();
    ~PrintHookGuard() { kc::platform::printHooks() = saved; }
};

// Rows of station A (1000, 2000), backsight (1100, 2000), and of station B (0, 0),
// backsight (100, 0): the sheet line and the report line of each (cells padded to 13).
const QString SheetA1 = QStringLiteral("       1    1050    2030    30°57′49″    58.31");
const QString SheetA2 = QStringLiteral("       2    1100    2000    0°0′0″    100");
const QString SheetA3 = QStringLiteral("       3    1100    2000    0°0′0″    100");
const QString SheetB2 = QStringLiteral("       2    0    100    90°0′0″    100");
const QString SheetB3 = QStringLiteral("       3    0    100    90°0′0″    100");
const QString ReportA1 = QStringLiteral("    1            1050         2030         30°57′49″    58.31        ");
const QString ReportA2 = QStringLiteral("    2            1100         2000         0°0′0″       100          ");
const QString ReportA3 = QStringLiteral("    3            1100         2000         0°0′0″       100          ");
const QString ReportB2 = QStringLiteral("    2            0            100          90°0′0″      100          ");
const QString ReportB3 = QStringLiteral("    3            0            100          90°0′0″      100          ");

// The sheet's lines above the rows of station B, after the empty line that parts it from
// the rows before.
QStringList sheetHeadB()
{
    return lines({
        "",
        "        －－－－初始数据－－－－",
        "",
        "     测点X坐标  ＝0",
        "     测点Y坐标  ＝0",
        "     后视点X坐标＝100",
        "     后视点Y坐标＝0",
        "",
        "",
        "        －－－－计算数据－－－－",
        "",
        "     序号    待放点X坐标    待放点Y坐标    待放点方向(°′″)    待放点距离(m)",
    });
}

// The report block's lines above the rows of station A (the block's start) and of B.
QStringList reportHeadA()
{
    return kc::test::alignment::reportHeadOfExample();
}

QStringList reportHeadB()
{
    return lines({
        "",
        "    测点X坐标 ＝0",
        "    测点Y坐标 ＝0",
        "    后视点X坐标＝100",
        "    后视点Y坐标＝0",
        "    序号    待放点X坐标    待放点Y坐标    待放点方向(°′″) 待放点距离(m)",
        "    ",
    });
}

const QString Separator = QStringLiteral("    --------------------------------------");

}  // namespace

class FrmHwxjzbTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmHwxjzbTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    QTemporaryDir dir;
    kc::platform::Grid* grid() const { return d->grid(Grid1); }
    QString cell(int r, int c) const { return d->cell(Grid1, r, c); }
    void typeStation(const QString& sx, const QString& sy, const QString& bx, const QString& by)
    {
        d->type("Text1", sx);
        d->type("Text2", sy);
        d->type("Text3", bx);
        d->type("Text4", by);
    }
    void computePoint(const QString& px, const QString& py)
    {
        d->type("Text5", px);
        d->type("Text6", py);
        d->click("Command1");
    }
    void openWithOnePoint()
    {
        QVERIFY(d->open("hwxjzb"));
        typeStation("1000", "2000", "1100", "2000");
        computePoint("1050", "2030");
    }
    void typeStationA() { typeStation("1000", "2000", "1100", "2000"); }
    void typeStationB() { typeStation("0", "0", "100", "0"); }
    // Boxes no row is computed with.
    void typeOtherStation() { typeStation("7", "8", "9", "10"); }
    // The text a save appends to a new file, as decoded lines (without the leading empty
    // line); fails the test when the file does not hold exactly one sheet.
    QStringList savedSheet(const QString& name)
    {
        const QString path = dir.filePath(name);
        d->answerFile(path);
        d->click("Command2");
        const QString text = kc::platform::decodeLocal(fileBytes(path));
        if (!text.startsWith(QStringLiteral("\r\n")) || !text.endsWith(QStringLiteral("\r\n")))
            return {QStringLiteral("<no sheet>")};
        return text.mid(2, text.size() - 4).split(QStringLiteral("\r\n"));
    }
    // The lines one printed copy sends to the printer.
    QStringList printedSheet()
    {
        PrintHookGuard guard;
        auto& hooks = kc::platform::printHooks();
        hooks.pdfPrinterFile = dir.filePath(QStringLiteral("printed.pdf"));
        QStringList printed;
        hooks.jobSent = [&printed](const kc::platform::PrintJob& job) { printed = job.textLines; };
        hooks.printDialog = [](QWidget*) -> std::optional<int> { return 1; };
        d->click("Command3");
        return printed;
    }

private slots:
    void opensWithHeadingsAndOneEmptyRow()
    {
        QVERIFY(d->open("hwxjzb"));
        QCOMPARE(d->window()->objectName(), QStringLiteral("frmhwxjzb"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("红外线极坐标放样"));
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(d->text(QStringLiteral("Text%1").arg(n)), QString());
        QCOMPARE(grid()->rows(), 2);
        QCOMPARE(grid()->cols(), 5);
        QCOMPARE(grid()->fixedRows(), 1);
        QCOMPARE(grid()->fixedCols(), 1);
        QVERIFY(!grid()->editable());
        QCOMPARE(grid()->rowTexts(0), lines({"序号", "待放点X坐标", "待放点Y坐标", "待放点方向(°′″)", "待放点距离(m)"}));
        // The design widths, a column widened where its heading would be cut in the font
        // the grid has (序号 in 440 twips).
        const int widths[] = {440, 1170, 1170, 1760, 1360};
        for (int c = 0; c < 5; ++c) {
            QVERIFY(grid()->colWidthTwips(c) >= widths[c]);
            if (c > 0)
                QCOMPARE(grid()->colWidthTwips(c), widths[c]);
            QCOMPARE(grid()->colAlignment(c), Qt::Alignment(Qt::AlignCenter));
        }
        QCOMPARE(d->text("Command1"), QStringLiteral("计  算"));
        QCOMPARE(d->text("Command2"), QStringLiteral("保  存"));
        QCOMPARE(d->text("Command3"), QStringLiteral("打  印"));
        QCOMPARE(d->text("Command4"), QStringLiteral("关  闭"));
    }

    void doubleClickOnTheBackgroundShowsTheHint()
    {
        QVERIFY(d->open("hwxjzb"));
        QWidget* background = d->window()->findChild<QWidget*>(QStringLiteral("formHost"));
        QVERIFY(background);
        QTest::mouseDClick(background, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(d->messages().size(), 1);
        QCOMPARE(d->messageTitles(), QStringList{QStringLiteral("提示")});
    }

    void computesTheWorkedPoints_data()
    {
        QTest::addColumn<QStringList>("inputs");  // station, backsight, point
        QTest::addColumn<QStringList>("row");
        auto row = [](std::initializer_list<const char*> in, std::initializer_list<const char*> out) {
            const QStringList all = lines(in);
            QTest::newRow(in.begin()[0]) << all.mid(1) << lines(out);
        };
        row({"quarter_turn", "0", "0", "100", "0", "0", "100"}, {"1", "0", "100", "90°0′0″", "100"});
        row({"minus_90_not_270", "0", "0", "0", "100", "100", "0"}, {"1", "100", "0", "-90°0′0″", "100"});
        row({"minus_270", "0", "0", "0", "-100", "100", "0"}, {"1", "100", "0", "-270°0′0″", "100"});
        row({"half_turn", "0", "0", "100", "0", "-100", "0"}, {"1", "-100", "0", "180°0′0″", "100"});
        row({"45_degrees", "0", "0", "100", "0", "100", "100"}, {"1", "100", "100", "45°0′0″", "141.421"});
        row({"314_59_59", "0", "0", "100", "0", "100", "-100"}, {"1", "100", "-100", "314°59′59″", "141.421"});
        row({"offset_station", "1000", "2000", "1100", "2000", "1050", "2030"},
            {"1", "1050", "2030", "30°57′49″", "58.31"});
        row({"third_quadrant", "500", "500", "600", "600", "400", "300"},
            {"1", "400", "300", "198°26′5″", "223.607"});
        row({"minus_zero_degrees", "0", "0", "100", "1", "100", "0"}, {"1", "100", "0", "-0°34′22″", "100"});
        row({"empty_point_is_origin", "10", "0", "20", "0", "", ""}, {"1", "0", "0", "180°0′0″", "10"});
        row({"fraction_cells", "0", "0", "100", "0", ".5", "-12.25"}, {"1", "0.5", "-12.25", "272°20′14″", "12.26"});
    }
    void computesTheWorkedPoints()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, row);
        QVERIFY(d->open("hwxjzb"));
        typeStation(inputs[0], inputs[1], inputs[2], inputs[3]);
        computePoint(inputs[4], inputs[5]);
        QCOMPARE(grid()->rows(), 3);
        QCOMPARE(grid()->rowTexts(1), row);
        QCOMPARE(grid()->rowTexts(2), QStringList(5, QString()));
        // The point boxes are emptied for the next point; the station boxes keep their texts.
        QCOMPARE(d->text("Text5"), QString());
        QCOMPARE(d->text("Text6"), QString());
        QCOMPARE(d->text("Text1"), inputs[0]);
        QCOMPARE(d->text("Text4"), inputs[3]);
        QVERIFY(d->control("Text5")->hasFocus() || !d->window()->isActiveWindow());
    }

    void coincidentPointsDoNothing()
    {
        QVERIFY(d->open("hwxjzb"));
        typeStation("5", "5", "10", "10");
        computePoint("5", "5");  // the point on the station
        QCOMPARE(grid()->rows(), 2);
        QCOMPARE(d->text("Text5"), QStringLiteral("5"));
        typeStation("5", "5", "5", "5");  // the backsight on the station
        computePoint("8", "9");
        QCOMPARE(grid()->rows(), 2);
        QCOMPARE(d->text("Text6"), QStringLiteral("9"));
        QCOMPARE(d->messages(), QStringList());
    }

    void threeComputesNumberTheirRows()
    {
        openWithOnePoint();
        computePoint("1100", "2000");
        d->type("Text3", "1000");  // a new backsight affects only the later rows
        d->type("Text4", "2100");
        computePoint("1000", "1900");
        QCOMPARE(grid()->rows(), 5);
        QCOMPARE(cell(1, 0), QStringLiteral("1"));
        QCOMPARE(cell(2, 0), QStringLiteral("2"));
        QCOMPARE(grid()->rowTexts(2), lines({"2", "1100", "2000", "0°0′0″", "100"}));
        QCOMPARE(grid()->rowTexts(3), lines({"3", "1000", "1900", "180°0′0″", "100"}));
        QCOMPARE(cell(4, 0), QString());
    }

    void savesTheSheetAndAppends()
    {
        QVERIFY(d->open("hwxjzb"));
        typeStation("1000", "2000", "1100", "2000");
        const QString path = dir.filePath(QStringLiteral("放样.txt"));
        d->answerFile(path);
        d->click("Command2");  // before any compute
        QCOMPARE(d->ui->fileRequests.size(), 1);
        QCOMPARE(d->ui->fileRequests[0].kind, kc::platform::FileRequest::Save);
        QVERIFY(d->ui->fileRequests[0].appends);
        QCOMPARE(d->ui->fileRequests[0].filter, QStringLiteral("text files(*.txt)|*.txt|all files(*.*)|*.*"));
        const QString before = fileText(sheetHead() << Blank23);
        QCOMPARE(kc::platform::decodeLocal(fileBytes(path)), before);

        computePoint("1050", "2030");
        d->answerFile(path);
        d->click("Command2");
        // The dialog proposes the path chosen last in this opening.
        QCOMPARE(d->ui->fileRequests[1].proposedName, path);
        const QByteArray bytes = fileBytes(path);
        QCOMPARE(kc::platform::decodeLocal(bytes), before + fileText(sheetWithOnePoint()));
        QCOMPARE(bytes, kc::platform::encodeLocal(before + fileText(sheetWithOnePoint())));
        // Saving changes neither the boxes nor the grid.
        QCOMPARE(grid()->rows(), 3);
        QCOMPARE(d->text("Text1"), QStringLiteral("1000"));
        QCOMPARE(d->messages(), QStringList());
    }

    // The real save dialog (not a scripted answer) given the name of the morning's sheet file:
    // it asks nothing about replacing it, and the sheet is added to the file's end. Were the
    // replace question asked, it is answered 否, as a careful engineer would.
    void anExistingSheetFileIsAppendedToWithoutAReplaceQuestion()
    {
        openWithOnePoint();
        const QString path = dir.filePath(QStringLiteral("早上的放样.txt"));
        const QByteArray morning = kc::platform::encodeLocal(fileText(sheetWithOnePoint()));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(morning), morning.size());
        }
        // The real dialog, not the scripted answer.
        auto& hooks = kc::platform::uiHooks();
        const auto scripted = std::exchange(hooks.fileDialog, nullptr);
        const kc::test::ChosenName chosen = kc::test::chooseInSaveDialog(
            QFileInfo(path).fileName(), false,
            [this] {
                d->click("Command2");
                return std::optional<QString>();
            },
            dir.path());
        hooks.fileDialog = scripted;
        QVERIFY2(chosen.shown, "no save dialog came");
        QCOMPARE(chosen.question, QString());
        QVERIFY(fileBytes(path) == morning + morning);
        QCOMPARE(d->messages(), QStringList());
    }

    void cancelledSaveIsSilentAndFailedSaveSaysSo()
    {
        openWithOnePoint();
        const QString path = dir.filePath(QStringLiteral("old.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old content\r\n");
        f.close();
        d->ui->answerFile(std::nullopt);
        d->click("Command2");
        QCOMPARE(fileBytes(path), QByteArray("old content\r\n"));
        QCOMPARE(d->messages(), QStringList());

        // A folder that does not exist: the save fails, says so, and writes nothing.
        d->answerFile(dir.filePath(QStringLiteral("missing/sheet.txt")));
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{SaveFailed});
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/sheet.txt"))));

        // A path that names a folder: it is neither read nor replaced.
        const QString folder = dir.filePath(QStringLiteral("folder.txt"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
        d->answerFile(folder);
        d->click("Command2");
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(d->messages().size(), 2);
        QCOMPARE(d->messages().last(), SaveFailed);
        QCOMPARE(fileBytes(path), QByteArray("old content\r\n"));
    }

    // On a disk with 4 KB free, a save that would make the file larger fails and says so:
    // the sheets saved earlier keep every byte, and no other file appears.
    void aFullDiskKeepsTheEarlierSheets()
    {
        openWithOnePoint();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("放样.txt"));
        const QByteArray earlier = QByteArray("earlier sheet 1234.567 2345.678\r\n").repeated(120);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(earlier);
        }
        d->answerFile(path);
        {
            kc::test::FileSizeLimit limit(4096);
            QVERIFY(limit.isSet());
            d->click("Command2");
        }
        QCOMPARE(d->messages(), QStringList{SaveFailed});
        QCOMPARE(fileBytes(path), earlier);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("放样.txt")});
    }

    // Two engineers press 保  存 at the same moment on one sheet file of 5 MB, many times (two
    // processes, each a copy of this window): every sheet of both is in the file, whole, one
    // after the other, behind the sheets saved earlier.
    void twoProgramsSavingAtOnceKeepEverySheet()
    {
        openWithOnePoint();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("放样.txt"));
        const QByteArray earlier = QByteArray("earlier sheet 1234.567 2345.678\r\n").repeated(160000);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(earlier), earlier.size());
        }
        constexpr int Rounds = 15;
        int gate[2];
        QVERIFY(::pipe(gate) == 0);
        pid_t engineers[2];
        for (pid_t& engineer : engineers) {
            engineer = ::fork();
            if (engineer == 0) {
                ::close(gate[1]);
                char go;
                if (::read(gate[0], &go, 1) != 0)
                    ::_exit(2);
                for (int round = 0; round < Rounds; ++round) {
                    d->answerFile(path);
                    d->click("Command2");
                }
                ::_exit(d->messages().isEmpty() ? 0 : 1);
            }
        }
        ::close(gate[0]);
        ::close(gate[1]);  // both press now
        for (const pid_t engineer : engineers) {
            int status = -1;
            QCOMPARE(::waitpid(engineer, &status, 0), engineer);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
        }
        const QByteArray one = kc::platform::encodeLocal(fileText(sheetWithOnePoint()));
        const QByteArray bytes = fileBytes(path);
        QCOMPARE(bytes.size(), earlier.size() + 2 * Rounds * one.size());
        QVERIFY(bytes == earlier + one.repeated(2 * Rounds));
    }

    // A sheet file another program holds locked for longer than a few seconds: the save gives
    // up with the failure message, the window goes on, and the file stays as it was.
    void aSheetFileLockedByAnotherProgramFailsAfterAWait()
    {
        openWithOnePoint();
        const QString path = dir.filePath(QStringLiteral("locked.txt"));
        QFile other(path);
        QVERIFY(other.open(QIODevice::WriteOnly));
        QCOMPARE(other.write("earlier\r\n"), qint64(9));
        QVERIFY(other.flush());
        QVERIFY(::flock(other.handle(), LOCK_EX) == 0);
        d->answerFile(path);
        QElapsedTimer waited;
        waited.start();
        d->click("Command2");
        QVERIFY(waited.elapsed() < 30000);
        QCOMPARE(d->messages(), QStringList{SaveFailed});
        QCOMPARE(fileBytes(path), QByteArray("earlier\r\n"));
        // Once the other program lets go, the save goes through.
        other.close();
        d->answerFile(path);
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{SaveFailed});
        QVERIFY(fileBytes(path) == "earlier\r\n" + kc::platform::encodeLocal(fileText(sheetWithOnePoint())));
    }

    void printsTheSheetTwiceInOneJob()
    {
        PrintHookGuard guard;
        auto& hooks = kc::platform::printHooks();
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        hooks.pdfPrinterFile = pdf;
        QList<kc::platform::PrintJob> jobs;
        hooks.jobSent = [&jobs](const kc::platform::PrintJob& job) { jobs << job; };
        int dialogs = 0;
        hooks.printDialog = [&dialogs](QWidget*) -> std::optional<int> {
            ++dialogs;
            return 2;
        };
        openWithOnePoint();
        d->click("Command3");
        QCOMPARE(dialogs, 1);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].textLines, sheetWithOnePoint() + sheetWithOnePoint());
        QVERIFY(jobs[0].pageCount >= 1);
        QVERIFY(fileBytes(pdf).startsWith("%PDF"));

        // A cancelled dialog prints nothing.
        hooks.printDialog = [](QWidget*) -> std::optional<int> { return std::nullopt; };
        d->click("Command3");
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(grid()->rows(), 3);
    }

    // The PDF file printer standing in for a printer: a PDF that cannot be written is said as
    // the main window's print says it, and nothing is left in its place.
    void aPdfThatCannotBeWrittenIsSaid()
    {
        PrintHookGuard guard;
        auto& hooks = kc::platform::printHooks();
        hooks.printerIsSetUp = [] { return false; };
        hooks.pdfFilePrinterAvailable = [] { return true; };
        openWithOnePoint();
        const QString unwritable = dir.filePath(QStringLiteral("no such folder/放样表.pdf"));
        d->answerFile(unwritable);
        d->click("Command3");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("打印时出错，文件未能打印。")});
        QVERIFY(!QFileInfo::exists(unwritable));
        // A file dialog that chose nothing ends the print without a word.
        d->answerFile(QString());
        d->click("Command3");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("打印时出错，文件未能打印。")});
    }

    void closeWritesTheReportBlock()
    {
        openWithOnePoint();
        d->click("Command4");
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), reportBlockWithOnePoint());
    }

    // Rows of one station and backsight: the outputs are the single block, with the station
    // the rows were computed with even after the boxes were changed.
    void rowsOfOneStationStayUnderIt()
    {
        QVERIFY(d->open("hwxjzb"));
        typeStationA();
        computePoint("1050", "2030");
        computePoint("1100", "2000");
        const QStringList sheet = sheetHead() << SheetA1 << SheetA2 << Blank23;
        KC_COMPARE_LINES(savedSheet(QStringLiteral("same.txt")), sheet);
        KC_COMPARE_LINES(printedSheet(), sheet);

        typeOtherStation();
        KC_COMPARE_LINES(savedSheet(QStringLiteral("changed.txt")), sheet);
        KC_COMPARE_LINES(printedSheet(), sheet);
        d->click("Command4");
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), reportHeadA() << ReportA1 << ReportA2 << Separator);
    }

    // A new station between computes: its rows get the station lines and the heading again.
    void aNewStationStartsItsOwnGroup()
    {
        QVERIFY(d->open("hwxjzb"));
        typeStationA();
        computePoint("1050", "2030");
        computePoint("1100", "2000");
        typeStationB();
        computePoint("0", "100");
        typeOtherStation();
        const QStringList sheet = sheetHead() << SheetA1 << SheetA2 << sheetHeadB() << SheetB3 << Blank23;
        KC_COMPARE_LINES(savedSheet(QStringLiteral("two.txt")), sheet);
        KC_COMPARE_LINES(printedSheet(), sheet);
        // Save and print leave the boxes and the grid as they were.
        QCOMPARE(d->text("Text1"), QStringLiteral("7"));
        QCOMPARE(grid()->rows(), 5);
        d->click("Command4");
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(),
                         reportHeadA() << ReportA1 << ReportA2 << reportHeadB() << ReportB3 << Separator);
    }

    // Rows removed from the grid take their station with them: the rows left keep theirs.
    void removedRowsTakeTheirStationAlong()
    {
        QVERIFY(d->open("hwxjzb"));
        typeStationA();
        computePoint("1050", "2030");
        typeStationB();
        computePoint("0", "100");
        typeStationA();
        computePoint("1100", "2000");
        typeOtherStation();
        const QStringList three = sheetHead() << SheetA1 << sheetHeadB() << SheetB2 << QString()
                                              << sheetHead() << SheetA3 << Blank23;
        KC_COMPARE_LINES(savedSheet(QStringLiteral("three.txt")), three);

        grid()->removeRowAt(2);  // the row of station B
        QCOMPARE(grid()->rows(), 4);
        const QStringList sheet = sheetHead() << SheetA1 << SheetA3 << Blank23;
        KC_COMPARE_LINES(savedSheet(QStringLiteral("removed.txt")), sheet);
        KC_COMPARE_LINES(printedSheet(), sheet);

        // The first row removed too: the row left is still under station A, not the boxes.
        grid()->removeRowAt(1);
        KC_COMPARE_LINES(printedSheet(), sheetHead() << SheetA3 << Blank23);
        d->click("Command4");
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), reportHeadA() << ReportA3 << Separator);
    }

    // A row inserted into the grid holds no computed point: it goes with the row before it
    // (with the row after it at the top) and starts no group of its own.
    void anInsertedEmptyRowStartsNoGroup()
    {
        QVERIFY(d->open("hwxjzb"));
        typeStationA();
        computePoint("1050", "2030");
        typeStationB();
        computePoint("0", "100");
        typeOtherStation();
        grid()->insertRowAt(2);
        KC_COMPARE_LINES(printedSheet(), sheetHead() << SheetA1 << Blank23 << sheetHeadB() << SheetB2 << Blank23);
        grid()->removeRowAt(1);
        KC_COMPARE_LINES(printedSheet(), sheetHeadB().mid(1) << Blank23 << SheetB2 << Blank23);
    }

    void closeWithoutPointsAndEscWriteNothing()
    {
        QVERIFY(d->open("hwxjzb"));
        typeStation("1", "2", "3", "4");
        d->click("Command4");
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());

        openWithOnePoint();
        d->key(Qt::Key_Escape);
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());
        // Reopened: empty boxes, the header and one empty row.
        QVERIFY(d->open("hwxjzb"));
        QCOMPARE(grid()->rows(), 2);
        QCOMPARE(d->text("Text1"), QString());
    }
};

QTEST_MAIN(FrmHwxjzbTest)
#include "frm_hwxjzb_test.moc"
