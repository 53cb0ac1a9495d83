// The print preview window frmdyyl: its menu, zoom and display modes, closing, laying the
// report out afresh on each opening, printing, the printer-setup dialog and the exports;
// and the main window's Preview and Print commands.
#include "full_disk.h"
#include "print_test_support.h"
#include "scripted_ui.h"

#include "shell/frm_main.h"
#include "shell/printing/preview_view.h"
#include "shell/printing/printing_windows.h"
#include "platform/fonts.h"
#include "platform/program_info.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace kc;
using namespace kc::shell;
using namespace kc::framework;

namespace {

// Qt Test cases that drive a real preview window through its menu actions and simulated input,
// then compare the laid-out document, the exported files, the printed PDF and the recorded
// messages with fixed expectations. Most cases build a Fixture, which holds the report and
// settings the window works on, open the window and trigger an action found by its object name.
// Printer, export directory, messages and disk space are steered by helper objects set up before
// the action runs. The view's document generation tells whether an action laid the report out
// again. The last case goes through FrmMain instead and follows one preview window object across
// several commands.
PrintProfile profileNamed(const QString& name)
{
    return name == QLatin1String("berel") ? PrintProfile::berel() : PrintProfile::vanto();
}

// A file that cannot be opened gives an empty array, just as an empty file does, so a comparison
// with expected bytes fails for a missing export without a separate check.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// A preview window over its own report and settings, shown as the main window shows it.
struct Fixture {
    // Settings start as the defaults of the chosen profile. The window is handed the report and
    // settings members themselves, and tests change these later to see the window pick the change
    // up.
    explicit Fixture(const QString& program = QStringLiteral("vanto"))
        : profile(profileNamed(program)), settings(profile.defaultSettings()),
          window(createPreviewWindow(&owner, report, settings, profile))
    {
    }
    // Modal here does not mean blocking: the call returns with the window loaded, so a test can go
    // on to trigger actions and send keys.
    void open() { window->showModal(); }
    QAction* action(const char* name) const { return test::child<QAction>(window, QString::fromLatin1(name)); }
    // Null once the window is unloaded, and the view is a part of the loaded window, so ask for it
    // again after each opening instead of keeping the pointer.
    PreviewView* vp() const { return window->vp(); }

    // Members are constructed in the order they stand here, whatever the initialiser list says.
    // The window must stay last because its initialiser passes on the other four, and settings
    // must follow profile, which supplies its defaults.
    QWidget owner;
    test::FakeReport report;
    PrintProfile profile;
    PageSettings settings;
    FrmDyyl* window;
};

// Counts "{" and "}" that are not escaped.
int braceBalance(const QByteArray& rtf)
{
    // The result is 0 for balanced text, positive for groups left open, and -1 as soon as a
    // closing brace has no partner, so "}{" does not pass as balanced.
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            // Steps over the character after a backslash, so an escaped brace is not counted.
            // Skipping both characters matters for an escaped backslash before a real brace: the
            // second backslash is consumed and the brace still counts.
            ++i;
            continue;
        }
        if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth < 0)
            return -1;
    }
    return depth;
}

}  // namespace

// Qt Test finds the cases through the private slots and runs them in this order. A slot with the
// suffix _data fills the table for the slot of the same name, which then runs once for each row.
class PreviewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void windowAndMenu();
    void zoomAndDisplayModes_data();
    void zoomAndDisplayModes();
    void menuPopsUp_data();
    void menuPopsUp();
    void everyCloseUnloads_data();
    void everyCloseUnloads();
    void reopeningShowsReportAsItStands();

    void printWholeDocument_data();
    void printWholeDocument();
    void printerSetup_data();
    void printerSetup();

    void exportText_data();
    void exportText();
    void exportHtml_data();
    void exportHtml();
    void exportRtf_data();
    void exportRtf();
    void exportFailureIsNotAnnounced_data();
    void exportFailureIsNotAnnounced();
    void exportOnAFullDiskKeepsTheOldFile_data();
    void exportOnAFullDiskKeepsTheOldFile();

    void mainWindowPreviewAndPrint();
};

// Runs once before the first case, so the substitutions are in place before any report is laid
// out.
void PreviewTest::initTestCase()
{
    platform::installFontSubstitutions();
}

void PreviewTest::windowAndMenu()
{
    Fixture f;
    // Report text starts with CR LF because each report line carries its line break in front. The
    // laid-out page therefore has an empty line before "abc".
    f.report.text = QStringLiteral("\r\nabc");
    f.open();
    QCOMPARE(f.window->objectName(), QStringLiteral("frmdyyl"));
    QCOMPARE(f.window->windowTitle(), QStringLiteral("打印预览"));
    QVERIFY(f.window->windowState() & Qt::WindowMaximized);
    auto* button = test::child<QPushButton>(f.window, QStringLiteral("Command1"));
    QCOMPARE(button->text(), QStringLiteral("设置"));
    QVERIFY(f.vp());

    QMenu* menu = f.window->popupMenu();
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("菜单"));
    // Turns each entry into "name=caption", with "-" for a separator, so that one list comparison
    // checks object names, captions and order together. A submenu shows up only as its own entry
    // and is described by a further call.
    auto describe = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions())
            out << a->objectName() + QLatin1Char('=') + (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    QCOMPARE(describe(menu),
             (QStringList{QStringLiteral("menudyqd=打印全部"), QStringLiteral("sy1=-"), QStringLiteral("menuxsff=显示方法"),
                          QStringLiteral("menuxsbl=显示比例"), QStringLiteral("sy4=-"), QStringLiteral("menudhtml=导出为html"),
                          QStringLiteral("menudrtf=导出为rtf"), QStringLiteral("menudtxt=导出为txt"), QStringLiteral("sy3=-"),
                          QStringLiteral("menudyjsz=打印机设置"), QStringLiteral("sy2=-"), QStringLiteral("menugb=关闭预览")}));
    QCOMPARE(describe(f.action("menuxsff")->menu()),
             (QStringList{QStringLiteral("menuzyxs=整页显示"), QStringLiteral("menuykxs=页宽显示"),
                          QStringLiteral("menusyxs=双页显示"), QStringLiteral("menuzxxs=最小显示"),
                          QStringLiteral("menulsxs=拉伸显示")}));
    QCOMPARE(describe(f.action("menuxsbl")->menu()),
             (QStringList{QStringLiteral("menubl150=比例 150%"), QStringLiteral("menubl100=比例 100%"),
                          QStringLiteral("menubl75=比例 75%"), QStringLiteral("menubl50=比例 50%"),
                          QStringLiteral("menubl25=比例 25%")}));
    // The laid-out document holds the title and the report.
    const PrintDocument* doc = f.window->document();
    QVERIFY(doc);
    QCOMPARE(doc->pages[0].lines[0].text, QStringLiteral("公 路 测 设 计 算 书"));
    // The last entry in lines is the end of the report: the page number is not appended to them.
    QCOMPARE(doc->pages[0].lines.last().text, QStringLiteral("abc"));
}

void PreviewTest::zoomAndDisplayModes_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("zoom");  // the zoom percentage when the mode is the percentage
    QTest::newRow("比例 150%") << "menubl150" << int(PreviewView::Percentage) << 150.0;
    QTest::newRow("比例 100%") << "menubl100" << int(PreviewView::Percentage) << 100.0;
    QTest::newRow("比例 75%") << "menubl75" << int(PreviewView::Percentage) << 75.0;
    QTest::newRow("比例 50%") << "menubl50" << int(PreviewView::Percentage) << 50.0;
    QTest::newRow("比例 25%") << "menubl25" << int(PreviewView::Percentage) << 25.0;
    // The fitting modes are given as plain numbers, which ties the test to the numeric values of
    // the display modes. The zoom of 0 in these rows is a filler and is not compared.
    QTest::newRow("整页显示") << "menuzyxs" << 3 << 0.0;
    QTest::newRow("页宽显示") << "menuykxs" << 4 << 0.0;
    QTest::newRow("双页显示") << "menusyxs" << 2 << 0.0;
    QTest::newRow("最小显示") << "menuzxxs" << 1 << 0.0;
    QTest::newRow("拉伸显示") << "menulsxs" << 5 << 0.0;
}

void PreviewTest::zoomAndDisplayModes()
{
    QFETCH(QString, item);
    QFETCH(int, mode);
    QFETCH(double, zoom);
    Fixture f;
    // The report must run to at least two pages, since the two-page case reads the second page
    // rectangle.
    f.report.text = test::numberedReport(120);
    f.open();
    // The geometry checks below compare page rectangles with the viewport, so the window has to be
    // on screen at its final size first.
    QVERIFY(QTest::qWaitForWindowExposed(f.window));
    const int generation = f.vp()->documentGeneration();
    f.action(item.toLatin1().constData())->trigger();
    QCOMPARE(f.vp()->displayMode(), mode);
    if (mode == PreviewView::Percentage) {
        // Paper width is in twips, 1440 to the inch. A4 is 11906 twips, or 8.27 inches, which at
        // 96 dots per inch makes about 793.7 pixels at 100% and 396.9 at 50%. The check allows
        // less than one pixel of difference for rounding.
        QCOMPARE(f.vp()->zoom(), zoom);
        // At a percentage a page is that share of its size on paper.
        const double expected = f.window->document()->paperWidth / 1440.0 * f.vp()->logicalDpiX() * zoom / 100;
        QVERIFY(qAbs(f.vp()->pageRects().first().width() - expected) < 1);
    }
    const QRectF first = f.vp()->pageRects().first();
    const QSize view = f.vp()->viewport()->size();
    switch (mode) {
    case PreviewView::WholePage:
        QVERIFY(first.width() <= view.width() && first.height() <= view.height());
        break;
    case PreviewView::PageWidth:
        // The upper bound shows that the page fits and the lower one that it really fills the
        // width. Without the lower bound a tiny page would pass too; the 20% leaves room for the
        // space around the page.
        QVERIFY(first.width() <= view.width() && first.width() > view.width() * 0.8);
        break;
    case PreviewView::TwoPages: {
        const QRectF second = f.vp()->pageRects().at(1);
        QCOMPARE(second.top(), first.top());  // side by side
        QVERIFY(second.right() <= view.width());
        break;
    }
    case PreviewView::Stretched:
        QVERIFY(first.width() > view.width() * 0.8 && first.height() > view.height() * 0.8);
        break;
    // The percentage was checked above, and for the smallest display only the mode number is
    // checked.
    default:
        break;
    }
    // The document is not laid out again.
    QCOMPARE(f.vp()->documentGeneration(), generation);
}

void PreviewTest::menuPopsUp_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("popsUp");
    QTest::newRow("left button released over 设置") << "button-left" << true;
    QTest::newRow("right button released over 设置") << "button-right" << false;
    // A push button emits clicked for the space bar as well as for the mouse. This row therefore
    // holds only while the menu hangs on the release of the left mouse button and not on clicked.
    QTest::newRow("space on 设置") << "button-key" << false;
    QTest::newRow("right button on the pages") << "vp-right" << true;
    QTest::newRow("left button on the pages") << "vp-left" << false;
}

void PreviewTest::menuPopsUp()
{
    QFETCH(QString, how);
    QFETCH(bool, popsUp);
    Fixture f;
    f.open();
    QVERIFY(QTest::qWaitForWindowExposed(f.window));
    auto* button = test::child<QPushButton>(f.window, QStringLiteral("Command1"));
    // In a scroll area the mouse events arrive at the viewport, so the clicks have to be sent
    // there and not to the view itself.
    QWidget* pages = f.vp()->viewport();
    if (how == QLatin1String("button-left"))
        QTest::mouseClick(button, Qt::LeftButton);
    else if (how == QLatin1String("button-right"))
        QTest::mouseClick(button, Qt::RightButton);
    else if (how == QLatin1String("button-key"))
        QTest::keyClick(button, Qt::Key_Space);
    else if (how == QLatin1String("vp-right"))
        QTest::mouseClick(pages, Qt::RightButton);
    else
        QTest::mouseClick(pages, Qt::LeftButton);
    QMenu* menu = f.window->popupMenu();
    // This line is reached while the menu is still open, so the menu must be shown without a
    // nested event loop. With a blocking call, mouseClick would not return until the menu had
    // closed.
    QCOMPARE(menu->isVisible(), popsUp);
    if (popsUp) {
        // Esc in the open menu closes the menu, not the window.
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
        QVERIFY(f.window->isLoaded());
    }
    f.window->unload();
}

void PreviewTest::everyCloseUnloads_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc on the pages") << "esc-vp";
    QTest::newRow("Esc on 设置") << "esc-button";
    QTest::newRow("关闭预览") << "menugb";
    QTest::newRow("close box") << "close-box";
}

void PreviewTest::everyCloseUnloads()
{
    QFETCH(QString, how);
    Fixture f;
    f.open();
    QVERIFY(QTest::qWaitForWindowExposed(f.window));
    // The key is sent once to the view and once to the button, because Esc has to close the window
    // whichever of the two has the focus.
    if (how == QLatin1String("esc-vp")) {
        f.vp()->setFocus();
        QTest::keyClick(f.vp(), Qt::Key_Escape);
    } else if (how == QLatin1String("esc-button")) {
        auto* button = test::child<QPushButton>(f.window, QStringLiteral("Command1"));
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Escape);
    } else if (how == QLatin1String("menugb")) {
        f.action("menugb")->trigger();
    } else {
        f.window->close();
    }
    QVERIFY(!f.window->isLoaded());
    QVERIFY(!f.window->isVisible());
    // Unloading takes the view away but leaves the window object usable: it still answers these
    // calls and can be opened again.
    QVERIFY(!f.window->vp());
}

void PreviewTest::reopeningShowsReportAsItStands()
{
    Fixture f;
    f.report.text = QStringLiteral("\r\n第一版");
    f.open();
    // Sets a zoom before closing, so that the checks at the end can tell a reset from a value
    // carried over.
    f.action("menubl150")->trigger();
    f.action("menugb")->trigger();

    f.report.text = QStringLiteral("\r\n第二版");
    f.settings.reportTitle = QStringLiteral("新标题");
    // Lengths are in twips, 567 to the centimetre, so 3 cm give 1701, the x expected of the last
    // line below. The report line has no indent and starts right at the margin.
    f.settings.marginLeft = 3 * 567;
    f.open();
    const PrintDocument* doc = f.window->document();
    QCOMPARE(doc->pages[0].lines[0].text, QStringLiteral("新标题"));
    QCOMPARE(doc->pages[0].lines.last().text, QStringLiteral("第二版"));
    QCOMPARE(doc->pages[0].lines.last().x, 1701.0);
    // Zoom and display mode are the control's initial ones again.
    QCOMPARE(f.vp()->displayMode(), int(PreviewView::InitialDisplayMode));
    // The 150% chosen before closing must be gone: loading builds the view anew and remembers
    // nothing of the last opening.
    QCOMPARE(f.vp()->zoom(), PreviewView::InitialZoom);
    f.window->unload();
}

void PreviewTest::printWholeDocument_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("printer");
    QTest::newRow("vanto to the printer") << "vanto" << true;
    QTest::newRow("berel to the printer") << "berel" << true;
    QTest::newRow("no printer set up") << "vanto" << false;
}

void PreviewTest::printWholeDocument()
{
    QFETCH(QString, program);
    QFETCH(bool, printer);
    // The row without a printer reads no PDF, so it runs even where pdftotext is not installed.
    if (printer && !test::havePdfTools())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("all.pdf"));
    test::PrintHookGuard guard;
    if (printer) {
        // Sends the print job to this PDF file, so that its text can be read back and checked.
        guard.hooks().pdfPrinterFile = pdf;
    } else {
        // Both hooks have to say no. With printerIsSetUp alone false, printing would fall back to
        // the PDF file printer, as the main window case shows, and no message would appear.
        guard.hooks().printerIsSetUp = [] { return false; };
        guard.hooks().pdfFilePrinterAvailable = [] { return false; };
    }
    test::ScriptedUi ui;
    Fixture f(program);
    f.report.text = test::numberedReport(90);
    f.open();
    f.action("menudyqd")->trigger();
    if (!printer) {
        QCOMPARE(ui.messageTexts(), QStringList{FrmDyyl::NoPrinterText});
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(f.window->isLoaded());  // the preview stays open
        f.window->unload();
        return;
    }
    QVERIFY(ui.messages.isEmpty());
    // pdftotext ends each page with a form feed, the last one included. Skipping empty parts drops
    // the piece after the final form feed, which would otherwise make the count one too high.
    const QStringList pages = test::pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), f.window->document()->pageCount());
    QVERIFY(pages.first().contains(f.profile.defaultReportTitle));
    QVERIFY(pages.join(QString()).contains(QStringLiteral("第90行 line 90 路线测设")));
    QVERIFY(f.window->isLoaded());
    f.window->unload();
}

void PreviewTest::printerSetup_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("no printer set up") << "none";
    QTest::newRow("PDF file printer") << "pdf";
}

void PreviewTest::printerSetup()
{
    QFETCH(QString, answer);
    test::PrintHookGuard guard;
    int asked = 0;
    // For OK and Cancel a printer exists and the two rows differ only in how the dialog is
    // answered. For the other two rows there is none, and pdfFilePrinterAvailable tells them
    // apart.
    guard.hooks().printerIsSetUp = [answer] { return answer == QLatin1String("ok") || answer == QLatin1String("cancel"); };
    guard.hooks().pdfFilePrinterAvailable = [answer] { return answer == QLatin1String("pdf"); };
    guard.hooks().printerSetup = [&asked, answer](QWidget*) {
        ++asked;
        return answer == QLatin1String("ok");
    };
    test::ScriptedUi ui;
    Fixture f;
    // A copy by value, taken before the window opens, to hold against the fixture's settings after
    // the dialog.
    const PageSettings before = f.settings;
    f.open();
    const int generation = f.vp()->documentGeneration();
    f.action("menudyjsz")->trigger();
    // The PDF file printer has nothing to set up: no dialog and no message.
    QCOMPARE(asked, answer == QLatin1String("none") || answer == QLatin1String("pdf") ? 0 : 1);
    QCOMPARE(ui.messageTexts(), answer == QLatin1String("none") ? QStringList{FrmDyyl::NoPrinterText} : QStringList{});
    // Nothing is copied into the settings and the document is not laid out again.
    QCOMPARE(f.settings.orientation, before.orientation);
    QCOMPARE(f.settings.paperSize, before.paperSize);
    QCOMPARE(f.vp()->documentGeneration(), generation);
    QVERIFY(f.window->isLoaded());
    f.window->unload();
}

void PreviewTest::exportText_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QByteArray>("bytes");
    // GBK: 公 B9 AB, 路 C2 B7.
    QTest::newRow("report with Chinese") << QStringLiteral("\r\n    公路 K1\r\n    x = 2")
                                         << QByteArray("\r\n    \xB9\xAB\xC2\xB7 K1\r\n    x = 2\r\n");
    // The export writes the report text as it stands, leading CR LF included, and adds one CR LF
    // at the end. Empty text thus leaves just those two bytes.
    QTest::newRow("empty report gives CR LF only") << QString() << QByteArray("\r\n");
}

void PreviewTest::exportText()
{
    QFETCH(QString, report);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    test::ExportDirectoryGuard directory(dir.path());
    test::ScriptedUi ui;
    Fixture f;
    f.report.text = report;
    f.open();
    const int generation = f.vp()->documentGeneration();
    const QString path = dir.filePath(QStringLiteral("temp.txt"));
    QFile::remove(path);
    f.action("menudtxt")->trigger();
    QCOMPARE(readAll(path), bytes);
    QCOMPARE(ui.messageTexts(), QStringList{FrmDyyl::exportedText(dir.path(), QStringLiteral("temp.txt"))});
    QCOMPARE(ui.messages[0].title, QStringLiteral("问题提示"));
    QVERIFY(ui.openedUrls.isEmpty());
    QCOMPARE(f.vp()->documentGeneration(), generation);  // the pages are not involved
    // Written again, the file is replaced.
    f.report.text = QStringLiteral("x");
    // The report changed while the preview stayed open, and the new text is expected without
    // reopening: the text export reads the report when the action runs. The new text is shorter
    // than the first, so bytes left over from the old file would show up.
    f.action("menudtxt")->trigger();
    QCOMPARE(readAll(path), QByteArray("x\r\n"));
    f.window->unload();
}

void PreviewTest::exportHtml_data()
{
    QTest::addColumn<bool>("programDirectory");
    QTest::addColumn<QString>("message");
    // An empty message in the table stands for the general text that names the directory. For the
    // program's own directory the wording is fixed and checked literally.
    QTest::newRow("program directory") << true << QStringLiteral("导出的文件同本程序路径，文件名为temp.html。");
    QTest::newRow("another directory") << false << QString();
}

void PreviewTest::exportHtml()
{
    QFETCH(bool, programDirectory);
    QFETCH(QString, message);
    QTemporaryDir temp;
    const QString directory = programDirectory ? platform::programDirectory() : temp.path();
    test::ExportDirectoryGuard guard(directory);
    test::ScriptedUi ui;
    // Stays at -1 if no file is opened at all, which no message count can equal.
    int messagesWhenOpened = -1;
    QList<QUrl> opened;
    // Replaces the URL hook for this case in order to note how many messages had been shown at the
    // moment of opening. Nothing is really opened, and returning true reports success.
    platform::uiHooks().openUrl = [&](const QUrl& url) {
        messagesWhenOpened = int(ui.messages.size());
        opened << url;
        return true;
    };
    Fixture f;
    f.report.text = test::numberedReport(100) + QStringLiteral("\r\n    <b> & \"x\"");
    f.open();
    const int generation = f.vp()->documentGeneration();
    const QString path = QDir(directory).filePath(QStringLiteral("temp.html"));
    // The program directory is not a temporary one and may hold a file from an earlier run.
    // Removing it first makes sure that the text read below comes from this export.
    QFile::remove(path);
    f.action("menudhtml")->trigger();

    const QString html = QString::fromUtf8(readAll(path));
    // Removed as soon as it has been read, to leave the program directory as it was and so that
    // the check after printing can rely on the file being absent.
    QFile::remove(path);
    QVERIFY(!html.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(ui.messageTexts(), QStringList{message});
    else
        QCOMPARE(ui.messageTexts(), QStringList{FrmDyyl::exportedText(directory, QStringLiteral("temp.html"))});
    // The message comes first, then the file is opened with the default program.
    QCOMPARE(messagesWhenOpened, 1);
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    // The pages were laid out afresh, and the file holds them.
    QCOMPARE(f.vp()->documentGeneration(), generation + 1);
    // Fetched after the export and not before, because the export laid the report out again and
    // the window may hold a new document.
    const PrintDocument* doc = f.window->document();
    QCOMPARE(html.count(QStringLiteral("class=\"page\"")), doc->pageCount());
    QVERIFY(html.contains(QStringLiteral("<title>公 路 测 设 计 算 书</title>")));
    QVERIFY(html.contains(QStringLiteral(">公 路 测 设 计 算 书</div>")));
    QVERIFY(html.contains(QStringLiteral(">    第100行 line 100 路线测设</div>")));
    QVERIFY(html.contains(QStringLiteral(">    &lt;b&gt; &amp; &quot;x&quot;</div>")));
    QVERIFY(!html.contains(QStringLiteral("<b>")));
    for (int p = 1; p <= doc->pageCount(); ++p)
        QVERIFY(html.contains(QStringLiteral(">-%1</div>").arg(p)));
    QVERIFY(html.contains(QStringLiteral("charset=\"utf-8\"")));

    // No export file stays set: printing afterwards writes no export file.
    test::PrintHookGuard print;
    QTemporaryDir pdfDir;
    print.hooks().pdfPrinterFile = pdfDir.filePath(QStringLiteral("after.pdf"));
    f.action("menudyqd")->trigger();
    QVERIFY(!QFile::exists(path));
    f.window->unload();
}

void PreviewTest::exportRtf_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("footer");
    QTest::addColumn<QString>("title");
    // 公 U+516C 20844; 路 U+8DEF 36335 − 65536 = −29201; 测 U+6D4B 27979; 设 U+8BBE 35774 − 65536 = −29762.
    // 桥 U+6865 26725; 梁 U+6881 26753.
    QTest::newRow("vanto: -N centred") << "vanto" << QStringLiteral("\\tab -{\\chpgn}\\tab \\par}")
                                       << QStringLiteral("\\u20844? \\u-29201? \\u27979? \\u-29762?");
    // The footer is placed by tabs: one tab before the number puts it in the centre, two put it at
    // the right.
    QTest::newRow("berel: -N- on the right") << "berel" << QStringLiteral("\\tab \\tab -{\\chpgn}-\\par}")
                                             << QStringLiteral("\\u26725? \\u26753?");
}

void PreviewTest::exportRtf()
{
    QFETCH(QString, program);
    QFETCH(QString, footer);
    QFETCH(QString, title);
    QTemporaryDir dir;
    test::ExportDirectoryGuard guard(dir.path());
    test::ScriptedUi ui;
    Fixture f(program);
    // The last line tests the RTF escapes and a tab. Its text before the tab is 4 spaces and 6
    // characters, 10 columns, so the tab runs to column 16 and becomes the 6 spaces expected
    // below.
    f.report.text = test::numberedReport(120) + QStringLiteral("\r\n    a{b}\\c\tz");
    f.open();
    f.action("menudrtf")->trigger();
    const QByteArray rtf = readAll(dir.filePath(QStringLiteral("temp.rtf")));
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QCOMPARE(braceBalance(rtf), 0);
    // The cast is needed because char may be signed: a byte such as 0xB9 would then be negative
    // and pass the comparison.
    for (char c : rtf)
        QVERIFY(uchar(c) < 0x80);  // everything beyond ASCII is escaped
    const QString text = QString::fromLatin1(rtf);
    QVERIFY2(text.contains(title), qPrintable(text.left(600)));
    QVERIFY(text.contains(footer));
    // (the layout has already set the tab to the next column of eight)
    QVERIFY(text.contains(QStringLiteral("    a\\{b\\}\\\\c      z\\par")));
    // 第 U+7B2C 31532, 行 U+884C 34892 − 65536 = −30644.
    QVERIFY(text.contains(QStringLiteral("    \\u31532?120\\u-30644? line 120")));
    // A4 portrait, margins 2 cm left and right, 2.5 cm bottom, top fixed at 1247 twips.
    QVERIFY(text.contains(QStringLiteral("\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1247\\margb1418")));
    // Each page but the first begins with a page break, so a document of n pages holds n - 1 of
    // them.
    QCOMPARE(int(text.count(QStringLiteral("\\pagebb"))), f.window->document()->pageCount() - 1);
    QVERIFY(text.contains(QStringLiteral("\\b ")));  // the title is bold
    QCOMPARE(ui.messageTexts(), QStringList{FrmDyyl::exportedText(dir.path(), QStringLiteral("temp.rtf"))});
    QVERIFY(ui.openedUrls.isEmpty());  // the RTF file is not opened
    f.window->unload();
}

void PreviewTest::exportFailureIsNotAnnounced_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("file");
    QTest::newRow("html") << "menudhtml" << "temp.html";
    QTest::newRow("rtf") << "menudrtf" << "temp.rtf";
    QTest::newRow("txt") << "menudtxt" << "temp.txt";
}

void PreviewTest::exportFailureIsNotAnnounced()
{
    QFETCH(QString, item);
    QFETCH(QString, file);
    const QString missing = QStringLiteral("/nonexistent-directory/export");
    test::ExportDirectoryGuard guard(missing);
    test::ScriptedUi ui;
    Fixture f;
    f.report.text = QStringLiteral("\r\nabc");
    f.open();
    f.action(item.toLatin1().constData())->trigger();
    // The failure text must be the only message. The message of a successful export would make the
    // list longer and fail the comparison.
    QCOMPARE(ui.messageTexts(), QStringList{FrmDyyl::exportFailedText(file)});
    QVERIFY(ui.openedUrls.isEmpty());
    // The export must not create the missing directory in order to succeed.
    QVERIFY(!QFile::exists(QDir(missing).filePath(file)));
    QVERIFY(f.window->isLoaded());
    f.window->unload();
}

void PreviewTest::exportOnAFullDiskKeepsTheOldFile_data()
{
    // Qt Test looks for a data slot named after the test, so this one only passes on the same
    // three rows of menu item and file name.
    exportFailureIsNotAnnounced_data();
}

// A disk with 4 KB free takes no export of 10 KB and more: the export fails as any failed
// export does (nothing opened), and the file of the last export keeps every byte.
void PreviewTest::exportOnAFullDiskKeepsTheOldFile()
{
    QFETCH(QString, item);
    QFETCH(QString, file);
    QTemporaryDir dir;
    test::ExportDirectoryGuard guard(dir.path());
    const QString path = dir.filePath(file);
    const QByteArray old("the last export\r\n");
    {
        // The inner block closes the file before the export starts, so the old bytes are on disk
        // and no handle is open on it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    test::ScriptedUi ui;
    Fixture f;
    // The lines must come to far more than the limit. In GBK each takes 46 bytes plus the digits
    // of its number, which makes 14590 bytes for 300 lines against the 4096 allowed.
    for (int i = 0; i < 300; ++i)
        f.report.text += QStringLiteral("\r\n    第%1行 K1+234.567  3456789.123  512345.678").arg(i);
    f.open();
    {
        // The limit is held in a block of its own around the action, so that the checks below are
        // made outside it.
        test::FileSizeLimit limit(4096);
        QVERIFY(limit.isSet());
        f.action(item.toLatin1().constData())->trigger();
    }
    QCOMPARE(ui.messageTexts(), QStringList{FrmDyyl::exportFailedText(file)});
    QVERIFY(ui.openedUrls.isEmpty());
    // Holds only if the export leaves the old file alone until the new content has been written in
    // full; opening the target for writing directly would already have emptied it.
    QCOMPARE(readAll(path), old);
    // Hidden files are listed too, so a partly written temporary file left behind by the failed
    // export is noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
    f.window->unload();
}

void PreviewTest::mainWindowPreviewAndPrint()
{
    if (!test::havePdfTools())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir data;
    // Has to be set before FrmMain is built, so that any lookup of the user's data directory
    // during start-up lands in the temporary one.
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    test::ScriptedUi ui;
    test::PrintHookGuard guard;
    QTemporaryDir dir;
    // Declared after the hooks, the scripted answers and the directory, so it is destroyed before
    // them.
    auto main = std::make_unique<FrmMain>();
    main->startUp(QString());
    main->setReportText(QStringLiteral("\r\n    第一稿"));

    // Preview: the window is shown modal, owned by the main window, with the report laid out.
    auto* preview = qobject_cast<FrmDyyl*>(main->openWindow(QStringLiteral("mnuFilePrintPreview")));
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->parentWidget(), static_cast<QWidget*>(main.get()));
    QCOMPARE(preview->document()->pages[0].lines.last().text, QStringLiteral("    第一稿"));
    preview->close();
    // Closing unloads the window but does not delete it. The pointer stays valid and is used below
    // to show that printing reuses the same object.
    QVERIFY(!preview->isLoaded());

    // Print, from the menu and from the toolbar, prints the report as it stands each time,
    // through the same window object, which is left unloaded and hidden.
    int jobs = 0;
    guard.hooks().jobSent = [&jobs](const platform::PrintJob&) { ++jobs; };
    const QStringList drafts = {QStringLiteral("第二稿"), QStringLiteral("第三稿")};
    for (int i = 0; i < drafts.size(); ++i) {
        main->setReportText(QStringLiteral("\r\n    ") + drafts[i]);
        const QString pdf = dir.filePath(QStringLiteral("print%1.pdf").arg(i));
        // Each round prints to its own file, so the text of the first draft cannot be mistaken for
        // the second.
        guard.hooks().pdfPrinterFile = pdf;
        if (i == 0)
            test::child<QAction>(main.get(), QStringLiteral("mnuFilePrint"))->trigger();
        else
            QTest::mouseClick(test::child<QToolButton>(main.get(), QStringLiteral("dayin")), Qt::LeftButton);
        // Exactly one job per command: 1 after the menu, 2 after the toolbar button.
        QCOMPARE(jobs, i + 1);
        const QString text = test::pdfText(pdf);
        QVERIFY2(text.contains(drafts[i]), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("公 路 测 设 计 算 书")));
        QVERIFY(!preview->isLoaded());
        QVERIFY(!preview->isVisible());
    }
    QCOMPARE(main->existingWindow(QStringLiteral("frmdyyl")), static_cast<FormWindow*>(preview));

    // Where the system has no printer, Print writes a PDF file named in the save dialog.
    guard.hooks().pdfPrinterFile.clear();
    guard.hooks().printerIsSetUp = [] { return false; };
    const QString named = dir.filePath(QStringLiteral("named.pdf"));
    // The answer must be waiting before the command is triggered, because the save dialog is asked
    // for and answered while trigger() is still running.
    ui.answerFile(named);
    main->setReportText(QStringLiteral("\r\n    第四稿"));
    test::child<QAction>(main.get(), QStringLiteral("mnuFilePrint"))->trigger();
    QCOMPARE(ui.fileRequests.size(), 1);
    QCOMPARE(ui.fileRequests[0].proposedName, QStringLiteral("公 路 测 设 计 算 书.pdf"));
    QVERIFY(test::pdfText(named).contains(QStringLiteral("第四稿")));
    // No message has been recorded since the start of the case, so the list compared at the end
    // holds the no-printer text alone.
    QVERIFY(ui.messages.isEmpty());
    QVERIFY(!preview->isLoaded());

    // Where not even that can print, Print says so.
    guard.hooks().pdfFilePrinterAvailable = [] { return false; };
    test::child<QAction>(main.get(), QStringLiteral("mnuFilePrint"))->trigger();
    QCOMPARE(ui.messageTexts(), QStringList{FrmDyyl::NoPrinterText});
    QVERIFY(!preview->isLoaded());
    main->unloadAllWindows();
}

// Supplies main() with the application object and the test run. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(PreviewTest)
#include "preview_test.moc"
