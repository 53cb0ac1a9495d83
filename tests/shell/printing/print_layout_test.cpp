// The printed pages: paper, margins, title, report text, footers and pagination, checked on
// the laid-out pages, through the printer layer and in a PDF printed by the same path.
#include "print_test_support.h"
#include "scripted_ui.h"

#include "shell/printing/print_layout.h"
#include "shell/printing/printing_windows.h"
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <cmath>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kc;
using namespace kc::shell;
using namespace kc::framework;

namespace {

// A twip is 1/1440 inch and an inch is 25.4 mm, so one millimetre is about 56.69 twips. The
// margins below use the rounded 567 twips per centimetre instead of this exact factor, so the two
// must not be mixed in an exact comparison.
constexpr double TwipsPerMm = 1440.0 / 25.4;

// Picks the profile for the "program" column of the data rows. Any name other than "berel" gives
// the vanto profile, so a misspelt row runs as vanto without an error.
PrintProfile profileNamed(const QString& name)
{
    return name == QLatin1String("berel") ? PrintProfile::berel() : PrintProfile::vanto();
}

// The body lines of a document, in order, across pages (the title lines left out).
QStringList bodyTexts(const PrintDocument& doc)
{
    QStringList out;
    for (const PrintedPage& page : doc.pages)
        for (const PlacedLine& line : page.lines)
            if (line.font == PrintDocument::BodyFont)
                out << line.text;
    return out;
}

// Lines of body text on the second page (a full page when the report is long enough).
int linesOnSecondPage(const PageSettings& settings)
{
    const PrintDocument doc = layoutReport(settings, test::numberedReport(600), PrintProfile::vanto());
    return doc.pageCount() > 2 ? int(doc.pages[1].lines.size()) : -1;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data builds the
// rows for the slot of the same name without the ending, which then runs once per row and reads
// its columns with QFETCH by name and type. A new test therefore needs its slot declared here, and
// its data slot spelled to match.
class PrintLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void paperAndOrientation_data();
    void paperAndOrientation();
    void margins_data();
    void margins();
    void titleAndFonts_data();
    void titleAndFonts();
    void emptyReport_data();
    void emptyReport();
    void footerPerProgram_data();
    void footerPerProgram();
    void pagination();
    void paginationFollowsSettings_data();
    void paginationFollowsSettings();
    void reportTextExactly_data();
    void reportTextExactly();
    void longLinesWrapWithinMargins();
    void veryLongLinesPrintWhole_data();
    void veryLongLinesPrintWhole();
    void unusualSettingsStillLayOut_data();
    void unusualSettingsStillLayOut();
    void chineseFontsResolveToCjkFaces_data();
    void chineseFontsResolveToCjkFaces();
    void paddedColumnsStayAligned_data();
    void paddedColumnsStayAligned();

    void printedThroughPrinterLayer_data();
    void printedThroughPrinterLayer();
    void pdfMarginsOnPaper();
    void noPrinterPrintsToAPdfFile_data();
    void noPrinterPrintsToAPdfFile();
    void noPrinterSaysSo();
    void failedPrintSaysSo();
};

// Runs once before the first test. The tests measure text in fonts asked for by Chinese names, so
// the substitutions have to be in place before any layout is made.
void PrintLayoutTest::initTestCase()
{
    platform::installFontSubstitutions();
}

// Orientation 1 is portrait and 2 landscape; paper size 1 is A4 and 2 is A3. Turning the page
// swaps the expected width and height, but the page size id stays that of the upright sheet.
void PrintLayoutTest::paperAndOrientation_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("paperSize");
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<double>("heightMm");
    QTest::addColumn<int>("pageSizeId");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("A4 portrait") << 1 << 1 << 210.0 << 297.0 << int(QPageSize::A4) << false;
    QTest::newRow("A4 landscape") << 2 << 1 << 297.0 << 210.0 << int(QPageSize::A4) << true;
    QTest::newRow("A3 portrait") << 1 << 2 << 297.0 << 420.0 << int(QPageSize::A3) << false;
    QTest::newRow("A3 landscape") << 2 << 2 << 420.0 << 297.0 << int(QPageSize::A3) << true;
}

void PrintLayoutTest::paperAndOrientation()
{
    QFETCH(int, orientation);
    QFETCH(int, paperSize);
    QFETCH(double, widthMm);
    QFETCH(double, heightMm);
    QFETCH(int, pageSizeId);
    QFETCH(bool, landscape);
    PageSettings s = PrintProfile::vanto().defaultSettings();
    s.orientation = orientation;
    s.paperSize = paperSize;
    // The text hardly matters here; the paper comes from the settings alone.
    const PrintDocument doc = layoutReport(s, QStringLiteral("\r\nx"), PrintProfile::vanto());
    // Half a twip is allowed so that a size held in whole twips also passes: 210 mm is 11905.51
    // twips, and 11906 is 0.49 away.
    QVERIFY(qAbs(doc.paperWidth - widthMm * TwipsPerMm) < 0.5);
    QVERIFY(qAbs(doc.paperHeight - heightMm * TwipsPerMm) < 0.5);
    QCOMPARE(int(doc.pageSize().id()), pageSizeId);
    QCOMPARE(doc.pageOrientation() == QPageLayout::Landscape, landscape);
}

// Each row changes the page setup in centimetres. Two rows change just the top margin, to 5 and to
// 0, to show that the laid-out page ignores that setting; the last row uses different left and
// right margins so that a mix-up of the two would show.
void PrintLayoutTest::margins_data()
{
    QTest::addColumn<double>("topCm");
    QTest::addColumn<double>("bottomCm");
    QTest::addColumn<double>("leftCm");
    QTest::addColumn<double>("rightCm");
    // Twips: 567 per centimetre; the printed top margin stays 1247 twips in every row.
    QTest::newRow("defaults 2.5 2.5 2 2") << 2.5 << 2.5 << 2.0 << 2.0;
    QTest::newRow("top 5 cm changes nothing on paper") << 5.0 << 2.5 << 2.0 << 2.0;
    QTest::newRow("top 0 cm changes nothing on paper") << 0.0 << 2.5 << 2.0 << 2.0;
    QTest::newRow("left 3 right 1 bottom 4") << 2.5 << 4.0 << 3.0 << 1.0;
}

void PrintLayoutTest::margins()
{
    QFETCH(double, topCm);
    QFETCH(double, bottomCm);
    QFETCH(double, leftCm);
    QFETCH(double, rightCm);
    PageSettings s = PrintProfile::vanto().defaultSettings();
    // The settings hold margins in twips, so 2.5 cm becomes 1417.5. Fractions are kept, and the
    // bottom margin is later compared with the same fractional value.
    s.marginTop = topCm * 567;
    s.marginBottom = bottomCm * 567;
    s.marginLeft = leftCm * 567;
    s.marginRight = rightCm * 567;
    const PrintDocument doc = layoutReport(s, test::numberedReport(200), PrintProfile::vanto());

    // 1247 twips is about 2.2 cm. It is expected whatever topCm says, while the other three
    // margins must come through unchanged.
    QCOMPARE(doc.marginTop, 1247.0);
    QCOMPARE(doc.marginHeader, 567.0);
    QCOMPARE(doc.marginLeft, leftCm * 567);
    QCOMPARE(doc.marginRight, rightCm * 567);
    QCOMPARE(doc.marginBottom, bottomCm * 567);
    // With a single page the loop below would not test a page filled down to the bottom margin,
    // nor the start of a following page.
    QVERIFY(doc.pageCount() >= 2);

    const double left = leftCm * 567;
    const double right = doc.paperWidth - rightCm * 567;
    const double limit = doc.paperHeight - bottomCm * 567;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QList<PlacedLine>& lines = doc.pages[p].lines;
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first().top, 1247.0);  // every page starts at the fixed top margin
        for (const PlacedLine& line : lines) {
            // Line tops are sums of line heights in floating point, so a line ending exactly on
            // the limit may come out a hair over it.
            QVERIFY(line.top + line.height <= limit + 1e-6);
            // The title is exempt from this check because it is centred, so its x depends on its
            // width.
            if (line.font == PrintDocument::BodyFont)
                QCOMPARE(line.x, left);
        }
    }
    // The title is centred between the left and right margins.
    const PlacedLine& title = doc.pages[0].lines[0];
    QCOMPARE(title.font, int(PrintDocument::TitleFont));
    // The midpoint is that of the text area, not of the paper: with 3 cm left and 1 cm right it
    // lies 1 cm, or 567 twips, to the right of the paper's centre.
    QVERIFY(qAbs((title.x + title.width / 2) - (left + right) / 2) < 1);
}

// The rows vary the program, the font, the size and the title. The 10.5 point row guards against
// the size being rounded to a whole number, and the last row passes a null title, which must still
// yield a title line.
void PrintLayoutTest::titleAndFonts_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("fontName");
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<QString>("title");
    QTest::newRow("vanto defaults") << "vanto" << QStringLiteral("宋体") << 10.0 << QStringLiteral("公 路 测 设 计 算 书");
    QTest::newRow("berel defaults") << "berel" << QStringLiteral("宋体") << 10.0 << QStringLiteral("桥 梁 分 析 计 算 书");
    QTest::newRow("berel 10.5 points kept") << "berel" << QStringLiteral("宋体") << 10.5 << QStringLiteral("桥 梁 分 析 计 算 书");
    QTest::newRow("another font and title") << "vanto" << QStringLiteral("黑体") << 14.0 << QStringLiteral("K12+300 计算");
    QTest::newRow("empty title prints an empty title line") << "vanto" << QStringLiteral("宋体") << 10.0 << QString();
}

void PrintLayoutTest::titleAndFonts()
{
    QFETCH(QString, program);
    QFETCH(QString, fontName);
    QFETCH(double, fontSize);
    QFETCH(QString, title);
    const PrintProfile profile = profileNamed(program);
    PageSettings s = profile.defaultSettings();
    s.fontName = fontName;
    s.fontSize = fontSize;
    s.reportTitle = title;
    // The leading line break gives an empty first body line, so this text makes three body lines.
    // None of them is long enough to wrap, which the count of four below relies on.
    const PrintDocument doc = layoutReport(s, QStringLiteral("\r\n    一、结果：\r\n    L = 100"), profile);

    QCOMPARE(doc.fonts.size(), 2);
    // The title takes its family from the settings but not its size: it stays 18 points and bold
    // even in the row that sets 14 points. The chosen size applies to the body, which is not bold.
    QCOMPARE(doc.fonts[PrintDocument::TitleFont].family, fontName);
    QCOMPARE(doc.fonts[PrintDocument::TitleFont].pointSize, 18.0);
    QVERIFY(doc.fonts[PrintDocument::TitleFont].bold);
    QCOMPARE(doc.fonts[PrintDocument::BodyFont].family, fontName);
    QCOMPARE(doc.fonts[PrintDocument::BodyFont].pointSize, fontSize);
    QVERIFY(!doc.fonts[PrintDocument::BodyFont].bold);

    const QList<PlacedLine>& lines = doc.pages[0].lines;
    QCOMPARE(lines.size(), 4);  // the title, then the report's three lines
    QCOMPARE(lines[0].text, title);
    QCOMPARE(lines[0].font, int(PrintDocument::TitleFont));
    QVERIFY(lines[0].height > 0);  // an empty title still takes its line
    // A null and an empty QString compare equal, so QString() matches a blank line however the
    // layout stores it.
    QCOMPARE(lines[1].text, QString());
    QCOMPARE(lines[2].text, QStringLiteral("    一、结果："));
    QCOMPARE(lines[3].text, QStringLiteral("    L = 100"));
    // The body lines follow the title line directly, one under the other.
    QCOMPARE(lines[1].top, lines[0].top + lines[0].height);
    // The tops are checked to follow from the heights: no gap is added between lines, so spacing
    // can come only from the line height itself.
    QCOMPARE(lines[3].top, lines[2].top + lines[2].height);
}

// The expected footer is that of page 1. With page numbers off it is empty for both programs.
void PrintLayoutTest::emptyReport_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("showPageNumbers");
    QTest::addColumn<QString>("footer");
    QTest::newRow("vanto with page numbers") << "vanto" << 1 << QStringLiteral("-1");
    QTest::newRow("vanto without page numbers") << "vanto" << 0 << QString();
    QTest::newRow("berel with page numbers") << "berel" << 1 << QStringLiteral("-1-");
    QTest::newRow("berel without page numbers") << "berel" << 0 << QString();
}

void PrintLayoutTest::emptyReport()
{
    QFETCH(QString, program);
    QFETCH(int, showPageNumbers);
    QFETCH(QString, footer);
    const PrintProfile profile = profileNamed(program);
    PageSettings s = profile.defaultSettings();
    s.showPageNumbers = showPageNumbers;
    // A null report still makes one page, holding just the title. The line count of one below also
    // shows that empty text adds no blank body line, unlike text that starts with a line break.
    const PrintDocument doc = layoutReport(s, QString(), profile);
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.pages[0].lines.size(), 1);
    QCOMPARE(doc.pages[0].lines[0].text, profile.defaultReportTitle);
    // Pages are numbered from 1 here, although doc.pages is indexed from 0.
    QCOMPARE(doc.footerText(1), footer);
    // The format is empty exactly when page numbers are off, so an empty format can serve as the
    // sign that there is no footer.
    QCOMPARE(doc.footerFormat.isEmpty(), showPageNumbers == 0);
}

// The three parts are the left, centre and right of the footer, in that order. The unused ones are
// expected as empty strings, so the list has three entries for both programs.
void PrintLayoutTest::footerPerProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("page2Parts");
    QTest::addColumn<double>("footerPoints");
    // vanto: a hyphen and the number, centred; berel: a hyphen on each side, on the right.
    QTest::newRow("vanto") << "vanto" << QStringList{QString(), QStringLiteral("-2"), QString()} << 8.0;
    QTest::newRow("berel") << "berel" << QStringList{QString(), QString(), QStringLiteral("-2-")} << 10.0;
}

void PrintLayoutTest::footerPerProgram()
{
    QFETCH(QString, program);
    QFETCH(QStringList, page2Parts);
    QFETCH(double, footerPoints);
    const PrintProfile profile = profileNamed(program);
    const PrintDocument doc = layoutReport(profile.defaultSettings(), test::numberedReport(150), profile);
    // Page 2 is then an inner page, neither the first with the title nor the last.
    QVERIFY(doc.pageCount() >= 3);
    // The argument is the page number, starting at 1, so this is the footer of doc.pages[1].
    QCOMPARE(doc.footerParts(2), page2Parts);
    QCOMPARE(doc.footerFont.family, QStringLiteral("宋体"));
    QCOMPARE(doc.footerFont.pointSize, footerPoints);
    QVERIFY(!doc.footerFont.bold);
    // The footer stands below the text area, on the paper.
    QVERIFY(doc.footerTop() >= doc.paperHeight - doc.marginBottom);
    // Together with the check above, this places the whole footer inside the band of the bottom
    // margin. A footer font that grows too tall for the margin would fail here.
    QVERIFY(doc.footerTop() + doc.footerHeight() <= doc.paperHeight);
}

// Two things are checked: that page breaks neither drop nor repeat a line, and that each break
// comes at the last possible place. The second needs the heights of real lines on both sides of a
// break, so it holds for whatever font is installed.
void PrintLayoutTest::pagination()
{
    const int n = 400;
    const PrintDocument doc = layoutReport(PrintProfile::vanto().defaultSettings(), test::numberedReport(n),
                                           PrintProfile::vanto());
    // Every report line once, in order.
    const QStringList body = bodyTexts(doc);
    // The report is n numbered lines after one empty line. None may wrap, since a wrapped line
    // would raise the count and shift the lines compared below.
    QCOMPARE(body.size(), n + 1);
    QCOMPARE(body.first(), QString());
    for (int k = 1; k <= n; ++k)
        QCOMPARE(body[k], QStringLiteral("    第%1行 line %1 路线测设").arg(k));
    // A page ends only when its next line would cross the bottom margin.
    const double limit = doc.paperHeight - doc.marginBottom;
    QVERIFY(doc.pageCount() >= 5);
    // The last page is left out because there is no following line to measure against.
    for (int p = 0; p + 1 < doc.pageCount(); ++p) {
        const PlacedLine& last = doc.pages[p].lines.last();
        const PlacedLine& next = doc.pages[p + 1].lines.first();
        QVERIFY(last.top + last.height <= limit);
        // Had the next line still fitted, the page would have ended too early. With the check
        // before it, this pins the break to one place: the last line fits and one more does not.
        QVERIFY(last.top + last.height + next.height > limit);
    }
}

// Each row changes one setting from the defaults, which are A4 upright, 2.5 cm at the bottom and
// 10 points. A change in the line count can then be put down to that setting alone.
void PrintLayoutTest::paginationFollowsSettings_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("paperSize");
    QTest::addColumn<double>("bottomCm");
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<int>("comparedWithDefaults");  // -1 fewer lines per page, +1 more
    QTest::newRow("landscape holds fewer lines") << 2 << 1 << 2.5 << 10.0 << -1;
    QTest::newRow("A3 holds more lines") << 1 << 2 << 2.5 << 10.0 << 1;
    QTest::newRow("a larger bottom margin holds fewer") << 1 << 1 << 8.0 << 10.0 << -1;
    QTest::newRow("a smaller bottom margin holds more") << 1 << 1 << 1.0 << 10.0 << 1;
    QTest::newRow("a larger font holds fewer") << 1 << 1 << 2.5 << 20.0 << -1;
    QTest::newRow("a smaller font holds more") << 1 << 1 << 2.5 << 8.0 << 1;
}

// Only the direction of the change is checked, not a number of lines, because line heights depend
// on the fonts installed on the machine.
void PrintLayoutTest::paginationFollowsSettings()
{
    QFETCH(int, orientation);
    QFETCH(int, paperSize);
    QFETCH(double, bottomCm);
    QFETCH(double, fontSize);
    QFETCH(int, comparedWithDefaults);
    const int defaults = linesOnSecondPage(PrintProfile::vanto().defaultSettings());
    PageSettings s = PrintProfile::vanto().defaultSettings();
    s.orientation = orientation;
    s.paperSize = paperSize;
    s.marginBottom = bottomCm * 567;
    s.fontSize = fontSize;
    const int lines = linesOnSecondPage(s);
    // linesOnSecondPage gives -1 for a report of two pages or fewer. Without this check that value
    // would count as "fewer lines" and pass the rows that expect fewer.
    QVERIFY(defaults > 0 && lines > 0);
    if (comparedWithDefaults < 0)
        QVERIFY2(lines < defaults, qPrintable(QStringLiteral("%1 vs %2").arg(lines).arg(defaults)));
    else
        QVERIFY2(lines > defaults, qPrintable(QStringLiteral("%1 vs %2").arg(lines).arg(defaults)));
}

// The rows fix how raw text becomes lines: a CR LF pair counts as one break, and a final break
// adds no line. In the tab row "ab" fills columns 0 and 1 and "c" starts at column 8; the next two
// tabs lead to 16 and 24, so 15 blanks stand between "c" and "d".
void PrintLayoutTest::reportTextExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty report") << QString() << QStringList{};
    QTest::newRow("first block's empty line") << QStringLiteral("\r\n    a") << QStringList{QString(), QStringLiteral("    a")};
    QTest::newRow("CR LF, lone CR, lone LF") << QStringLiteral("a\r\nb\rc\nd")
                                            << QStringList{"a", "b", "c", "d"};
    QTest::newRow("a break at the end starts no line") << QStringLiteral("a\r\n") << QStringList{"a"};
    QTest::newRow("blank lines inside are kept") << QStringLiteral("a\r\n\r\n\r\nb")
                                                << QStringList{"a", QString(), QString(), "b"};
    QTest::newRow("tabs to columns of eight") << QStringLiteral("ab\tc\t\td")
                                             << QStringList{QStringLiteral("ab      c               d")};
    QTest::newRow("blanks kept") << QStringLiteral("    x    ") << QStringList{QStringLiteral("    x    ")};
}

// The expected lists hold body lines only, since bodyTexts leaves the title out. No row may be so
// long that it wraps, or its list would need the pieces.
void PrintLayoutTest::reportTextExactly()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    const PrintDocument doc = layoutReport(PrintProfile::vanto().defaultSettings(), text, PrintProfile::vanto());
    QCOMPARE(bodyTexts(doc), lines);
}

// Two kinds of wrapping are checked: Chinese text, which has no blanks to break at, and words,
// which must break at blanks. The last check starts at the first body line that begins with
// "station" and expects each word from there on to be whole.
void PrintLayoutTest::longLinesWrapWithinMargins()
{
    // At 10 points a full-width character takes about 200 twips, so 300 of them need about 60000,
    // several times the width of the A4 text area.
    const QString chinese(300, QChar(0x6D4B));  // 测 ×300
    const QString words = QStringLiteral("station ").repeated(60).trimmed();
    const PrintDocument doc = layoutReport(PrintProfile::vanto().defaultSettings(),
                                           chinese + QStringLiteral("\r\n") + words, PrintProfile::vanto());
    const QStringList body = bodyTexts(doc);
    QVERIFY(body.size() > 2);
    QString expected = chinese + words;
    // Blanks are taken out of both sides, so this checks the characters and their order, not what
    // happens to the blanks where a line wraps.
    QCOMPARE(body.join(QString()).remove(QLatin1Char(' ')), expected.remove(QLatin1Char(' ')));
    const double right = doc.paperWidth - doc.marginRight;
    for (const PrintedPage& page : doc.pages)
        for (const PlacedLine& line : page.lines)
            QVERIFY2(line.x + line.width <= right + 1, qPrintable(line.text));
    // Words are not cut in the middle.
    for (const QString& piece : body.mid(body.indexOf(QRegularExpression(QStringLiteral("^station.*")))))
        for (const QString& w : piece.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QCOMPARE(w, QStringLiteral("station"));
}

void PrintLayoutTest::veryLongLinesPrintWhole_data()
{
    // Qt sums the advances of a text in 26.6 fixed point: a line wider than 2^31/64 units
    // (twips here) runs past that range. Each line is `turns` times that width, so a sum kept
    // in 32 bits comes out negative; the last row is of ordinary words and figures.
    QTest::addColumn<QString>("unit");
    // How the rows reach a negative sum: 1.5 times 2^31 is 3221225472, which read as a signed
    // 32-bit number is -1073741824. For 3.5 times 2^31 one full 2^32 drops out first and the same
    // negative value is left. A whole number of ranges such as 2 would come out near zero instead.
    QTest::addColumn<double>("turns");
    QTest::newRow("latin letters, 1.5 ranges") << QStringLiteral("x") << 1.5;
    QTest::newRow("chinese characters, 3.5 ranges") << QStringLiteral("测") << 3.5;
    QTest::newRow("stations and words, 1.5 ranges") << QStringLiteral("K12+345.678 测点 ") << 1.5;
}

// A line of any length prints whole: wrapped at the right margin over as many lines and pages
// as it takes, no line wider than the text area, every character once in the printed PDF.
void PrintLayoutTest::veryLongLinesPrintWhole()
{
    QFETCH(QString, unit);
    QFETCH(double, turns);
    const PrintProfile profile = PrintProfile::vanto();
    const PageSettings settings = profile.defaultSettings();
    // The font comes from the same function and settings as a body font, so these widths can be
    // held against those of the layout. The last field asks for a face that is not bold.
    const QFontMetricsF metrics(qtPrintFont(PrintFont{settings.fontName, double(settings.fontSize), false}));
    // Measured a character at a time (kerning is off, so the widths add up), in doubles.
    const auto widthOf = [&metrics](const QString& text) {
        // Adding single advances in a double keeps this sum out of the fixed-point range that the
        // test is about. Measuring the whole text in one call would bring the same limit into the
        // expected value.
        double sum = 0;
        for (QChar c : text)
            sum += metrics.horizontalAdvance(c);
        return sum;
    };
    // 2^31 / 64 is 33554432 twips. At 1.5 ranges the line is about 50 million twips wide, which
    // makes more than five thousand printed lines on A4 with the default margins.
    const double fixedRange = double(1u << 31) / 64;
    // Rounding up makes the line at least `turns` ranges wide; it goes over by less than one unit.
    const QString line = unit.repeated(qsizetype(std::ceil(turns * fixedRange / widthOf(unit))));
    // The long line stands between an empty line and "end", so the pieces it wraps into are all
    // the body lines except the first and the last. "end" also shows that the layout went on after
    // the long line.
    const QString report = QStringLiteral("\r\n") + line + QStringLiteral("\r\nend");

    const PrintDocument doc = layoutReport(settings, report, profile);
    const QStringList body = bodyTexts(doc);
    QCOMPARE(body.first(), QString());
    QCOMPARE(body.last(), QStringLiteral("end"));
    // Here blanks count too: the pieces joined without a separator must give the line exactly, so
    // a blank at a wrap has to stay on one of the two pieces.
    QVERIFY(body.mid(1, body.size() - 2).join(QString()) == line);
    const double area = doc.contentRight() - doc.contentLeft();
    // A line no wider than the area cannot be packed into fewer pieces than its total width
    // divided by the area. Fewer would mean that the pieces run over the margin.
    QVERIFY2(body.size() - 2 >= widthOf(line) / area, qPrintable(QString::number(body.size())));
    for (const PrintedPage& page : doc.pages)
        for (const PlacedLine& placed : page.lines) {
            // A negative width would be the mark of a sum that ran past its range.
            QVERIFY(placed.width >= 0 && placed.width <= area + 1);
            // The piece is measured again apart from the width the layout reports. Blanks at its
            // ends are left out, as they leave no ink at the margin.
            QVERIFY(widthOf(placed.text.trimmed()) <= area + 1);
        }

    // The layout checks above have already run by now; without the tools only the part about the
    // PDF is skipped.
    if (!test::havePdfTools())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
    test::PrintHookGuard guard;
    QTemporaryDir dir;
    guard.hooks().pdfPrinterFile = dir.filePath(QStringLiteral("long.pdf"));
    test::ScriptedUi ui;
    test::FakeReport fake;
    fake.text = report;
    QWidget owner;
    // The second argument is the preview window, and none is open here. The call must return true
    // and leave no message, otherwise the file read below may not exist.
    QVERIFY(printReport(&owner, nullptr, fake, settings, profile));
    QVERIFY(ui.messages.isEmpty());
    // Each page's text without its footer (the last line), and the title, without blanks.
    QString printed;
    // pdftotext ends each page with a form feed, so the split leaves an empty piece at the end,
    // which is skipped.
    for (const QString& page : test::pdfText(guard.hooks().pdfPrinterFile).split(QLatin1Char('\f'), Qt::SkipEmptyParts)) {
        QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The footer has to go before the pages are joined, or its page number would stand in the
        // middle of the long line.
        lines.removeLast();
        printed += lines.join(QString());
    }
    // pdftotext sets blanks by the position of the glyphs, so they need not match those of the
    // report. They are removed here and from the expected text, where the title has blanks between
    // its characters too.
    printed.remove(QRegularExpression(QStringLiteral("\\s")));
    QString expected = profile.defaultReportTitle + line + QStringLiteral("end");
    expected.remove(QRegularExpression(QStringLiteral("\\s")));
    // The lengths are compared first, so that lost or doubled characters show up as two numbers.
    QCOMPARE(printed.size(), expected.size());
    QVERIFY(printed == expected);
}

// The defaults for comparison are 1134 twips left and right and 1417.5 at the bottom. In the
// second row the side margins add up to 40000 twips on paper about 11906 wide, and 30000 at the
// bottom exceeds its height of about 16838, so no text area is left. A font of 32767 points is far
// taller than any page.
void PrintLayoutTest::unusualSettingsStillLayOut_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("fontSize");
    QTest::addColumn<QString>("fontName");
    QTest::newRow("negative margins") << -567.0 << -1134.0 << -567.0 << 10.0 << QStringLiteral("宋体");
    QTest::newRow("margins wider than the paper") << 20000.0 << 20000.0 << 30000.0 << 10.0 << QStringLiteral("宋体");
    QTest::newRow("size 0 from an emptied size box") << 1134.0 << 1134.0 << 1417.5 << 0.0 << QStringLiteral("宋体");
    QTest::newRow("largest 16-bit size") << 1134.0 << 1134.0 << 1417.5 << 32767.0 << QStringLiteral("宋体");
    QTest::newRow("empty font name") << 1134.0 << 1134.0 << 1417.5 << 10.0 << QString();
    QTest::newRow("unknown font name") << 1134.0 << 1134.0 << 1417.5 << 10.0 << QStringLiteral("没有这种字体");
}

void PrintLayoutTest::unusualSettingsStillLayOut()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, bottom);
    QFETCH(double, fontSize);
    QFETCH(QString, fontName);
    PageSettings s = PrintProfile::berel().defaultSettings();
    s.marginLeft = left;
    s.marginRight = right;
    s.marginBottom = bottom;
    s.fontSize = fontSize;
    s.fontName = fontName;
    const QString report = QStringLiteral("\r\n桥梁 abc\r\n    x = 1");
    const PrintDocument doc = layoutReport(s, report, PrintProfile::berel());
    QVERIFY(doc.pageCount() >= 1);
    // The odd value is kept in the document and must be dealt with where lines are placed: with a
    // left margin of -567 the lines below are still expected at x of 0 or more.
    QCOMPARE(doc.marginLeft, left);  // the settings reach the document as they are
    // Nothing is lost and nothing is placed off the paper.
    QCOMPARE(bodyTexts(doc).join(QString()).remove(QLatin1Char(' ')), QStringLiteral("桥梁abcx=1"));
    for (const PrintedPage& page : doc.pages) {
        // Even a line too tall for the page has to be put on one. A rule that moved it on whenever
        // it did not fit would go on making empty pages.
        QVERIFY(!page.lines.isEmpty());
        for (const PlacedLine& line : page.lines) {
            QVERIFY(line.x >= 0 && line.x <= doc.paperWidth);
            // Only the top of a line has to be on the paper. Its bottom is not checked, because a
            // line of 32767 points cannot fit.
            QVERIFY(line.top >= 0 && line.top <= doc.paperHeight);
        }
    }
}

// One row for each font name the page setup offers, so a font added to that list is tested without
// a change here. The name itself is the row's label.
void PrintLayoutTest::chineseFontsResolveToCjkFaces_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : platform::pageSetupFontNames())
        QTest::newRow(name.toUtf8().constData()) << name;
}

void PrintLayoutTest::chineseFontsResolveToCjkFaces()
{
    QFETCH(QString, name);
    // Without a Chinese font there is nothing the names could resolve to, so the machine and not
    // the code would fail the test.
    if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        QSKIP("no Chinese font is installed");
    const QFont font = qtPrintFont(PrintFont{name, 10, false});
    // QFontInfo tells the face actually used, while QFont would only repeat the name that was
    // asked for.
    const QFontInfo info(font);
    // The face the name resolves to has Chinese glyphs, so nothing prints as boxes.
    QVERIFY2(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::SimplifiedChinese),
             qPrintable(info.family()));
    const QFontMetrics metrics(font);
    for (const QChar c : QStringLiteral("公路测设计算书桥梁分析"))
        QVERIFY(metrics.inFont(c));
}

// Uses the same font names, in the same "name" column, as the test for Chinese faces.
void PrintLayoutTest::paddedColumnsStayAligned_data()
{
    chineseFontsResolveToCjkFaces_data();
}

void PrintLayoutTest::paddedColumnsStayAligned()
{
    QFETCH(QString, name);
    // The widths hold for these two faces. With other fonts the names may resolve to proportional
    // ones, so the test is skipped unless both are installed.
    const QStringList families = QFontDatabase::families();
    if (!families.contains(QStringLiteral("AR PL UMing CN")) || !families.contains(QStringLiteral("WenQuanYi Zen Hei Mono")))
        QSKIP("the Ming and monospaced Hei faces are not installed");
    // Report tables are padded with blanks: every Latin character as wide as a blank and a
    // Chinese character twice as wide keeps the columns in place on paper, as the Windows
    // faces do.
    const QFontMetricsF metrics(qtPrintFont(PrintFont{name, 10, false}));
    // The width of a blank is the unit for the checks that follow. A width of zero would let them
    // pass without meaning, hence the check that it is positive.
    const double blank = metrics.horizontalAdvance(QLatin1Char(' '));
    QVERIFY(blank > 0);
    // These characters differ most in width in a proportional face, from a narrow "i" and "." to a
    // wide "M" and "W", so such a face fails at once.
    for (const QChar c : QStringLiteral("iMW0.-=+K"))
        QCOMPARE(metrics.horizontalAdvance(c), blank);
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("测")), 2 * blank);
    // Ten Latin characters take the room of five Chinese ones.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("    K12+300.00  ")),
             metrics.horizontalAdvance(QStringLiteral("    一二三四五  ")));
}

void PrintLayoutTest::printedThroughPrinterLayer_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("footerPattern");  // %1 the page number
    QTest::newRow("vanto") << "vanto" << QStringLiteral("-%1");
    QTest::newRow("berel") << "berel" << QStringLiteral("-%1-");
}

// Follows a report from printReport to the finished file. The job handed to the printer, the page
// count and paper size in the PDF and the text on its pages are compared with one another and with
// the profile.
void PrintLayoutTest::printedThroughPrinterLayer()
{
    QFETCH(QString, program);
    QFETCH(QString, footerPattern);
    if (!test::havePdfTools())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    test::PrintHookGuard guard;
    guard.hooks().pdfPrinterFile = pdf;
    QList<platform::PrintJob> jobs;
    // The hook keeps a reference to the local list, so the list has to stay alive for as long as a
    // job can be sent.
    guard.hooks().jobSent = [&jobs](const platform::PrintJob& job) { jobs << job; };
    test::ScriptedUi ui;

    const PrintProfile profile = profileNamed(program);
    PageSettings settings = profile.defaultSettings();
    test::FakeReport report;
    report.text = test::numberedReport(200);
    QWidget owner;
    QVERIFY(printReport(&owner, nullptr, report, settings, profile));
    QVERIFY(ui.messages.isEmpty());
    // The whole report goes out as one job, not as one job per page.
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(int(jobs[0].pageSize.id()), int(QPageSize::A4));
    QCOMPARE(jobs[0].orientation, QPageLayout::Portrait);

    const QString info = test::runTool(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    QVERIFY(pages.hasMatch());
    const int pageCount = pages.captured(1).toInt();
    // The count that the job reports must be the number of pages really in the file.
    QCOMPARE(pageCount, jobs[0].pageCount);
    QVERIFY(pageCount >= 3);
    // A4: 210 × 297 mm, 595.28 × 841.89 points.
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    QVERIFY(size.hasMatch());
    // One point of leeway covers rounding of the paper size in the file; the nearest other size in
    // these tests, A3, is hundreds of points away.
    QVERIFY(qAbs(size.captured(1).toDouble() - 595.28) < 1);
    QVERIFY(qAbs(size.captured(2).toDouble() - 841.89) < 1);

    const QStringList pageTexts = test::pdfText(pdf).split(QLatin1Char('\f'));
    // Empty pieces are kept here, so the form feed after the last page can add one more than there
    // are pages. That is why the count is a lower bound and the loops run to pageCount.
    QVERIFY(pageTexts.size() >= pageCount);
    QVERIFY2(pageTexts[0].contains(profile.defaultReportTitle), qPrintable(pageTexts[0].left(200)));
    for (int p = 1; p < pageCount; ++p)
        QVERIFY(!pageTexts[p].contains(profile.defaultReportTitle));
    const QString all = pageTexts.join(QString());
    // The samples lie at the start, the middle and the very end of the 200 lines, so a page lost
    // on the way or a cut-off tail is noticed.
    for (int k : {1, 2, 57, 130, 200})
        QVERIFY2(all.contains(QStringLiteral("第%1行 line %1 路线测设").arg(k)), qPrintable(QString::number(k)));
    for (int p = 0; p < pageCount; ++p) {
        const QStringList lines = pageTexts[p].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        // The footer stands lowest on the page, so it is the last line of the page's text. For
        // page 3 the pattern gives "-3" for vanto and "-3-" for berel.
        QCOMPARE(lines.last().trimmed(), footerPattern.arg(p + 1));
    }
}

// Checks positions in the finished PDF, so that an offset added by the printer layer would show
// even when the layout itself is right.
void PrintLayoutTest::pdfMarginsOnPaper()
{
    if (!test::havePdfTools())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("margins.pdf"));
    test::PrintHookGuard guard;
    guard.hooks().pdfPrinterFile = pdf;
    test::ScriptedUi ui;
    PageSettings settings = PrintProfile::vanto().defaultSettings();
    settings.marginTop = 5 * 567;   // not used on paper
    settings.marginLeft = 3 * 567;  // 3 cm = 85.04 points
    test::FakeReport report;
    // "LEFTEDGE" is the first thing on its line and ends at a blank, so pdftotext reports it as
    // one word whose left side is the left margin.
    report.text = QStringLiteral("\r\nLEFTEDGE 起点");
    QWidget owner;
    QVERIFY(printReport(&owner, nullptr, report, settings, PrintProfile::vanto()));

    // With -bbox pdftotext lists each word with its box in points, measured from the top left
    // corner of the page; the final "-" sends the list to standard output.
    const QString boxes = test::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    // The start value -1 lies outside both accepted ranges, so a word that is not found fails the
    // checks at the end.
    double leftEdge = -1, titleTop = -1;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(3) == QLatin1String("LEFTEDGE"))
            leftEdge = m.captured(1).toDouble();
        // The words come in page order and the title is printed first, so the first yMin is taken
        // and later ones are ignored.
        if (titleTop < 0)
            titleTop = m.captured(2).toDouble();
    }
    // The body starts at the left margin (3 cm = 85.04 pt); the title's glyphs start below
    // the fixed top margin of 1247 twips (62.35 pt) within its 18-point line, not at 5 cm.
    QVERIFY2(qAbs(leftEdge - 85.04) < 2, qPrintable(QString::number(leftEdge)));
    // The accepted range is 61.35 to 80.35 points. The 5 cm from the settings would be 141.75
    // points, well outside it.
    QVERIFY2(titleTop >= 62.35 - 1 && titleTop < 62.35 + 18, qPrintable(QString::number(titleTop)));
}

void PrintLayoutTest::noPrinterPrintsToAPdfFile_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("footerPattern");  // %1 the page number
    QTest::newRow("vanto") << "vanto" << QStringLiteral("-%1");
    QTest::newRow("berel") << "berel" << QStringLiteral("-%1-");
}

void PrintLayoutTest::noPrinterPrintsToAPdfFile()
{
    QFETCH(QString, program);
    QFETCH(QString, footerPattern);
    if (!test::havePdfTools())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
    // The system has no printer: the PDF file printer stands in and asks for its file.
    test::PrintHookGuard guard;
    // This answer sends printReport to the PDF file printer, which takes its file name from the
    // save dialog. That is why pdfPrinterFile is not set in this test.
    guard.hooks().printerIsSetUp = [] { return false; };
    QList<platform::PrintJob> jobs;
    guard.hooks().jobSent = [&jobs](const platform::PrintJob& job) { jobs << job; };
    test::ScriptedUi ui;
    QTemporaryDir dir;
    // The name has characters outside ASCII, so the path must survive both the printing and the
    // call of the outside tools.
    const QString pdf = dir.filePath(QStringLiteral("打印.pdf"));

    const PrintProfile profile = profileNamed(program);
    PageSettings settings = profile.defaultSettings();
    // A report of one and a half full pages: two printed pages.
    const int perPage = linesOnSecondPage(settings);
    QVERIFY(perPage > 10);
    // For example, 50 lines per page give n = 75. The title and the report's leading empty line
    // take some of the first page, and what is left over goes to the second.
    const int n = perPage + perPage / 2;
    test::FakeReport report;
    report.text = test::numberedReport(n);
    // Checks the assumption first: if fonts on this machine led to another page count, the failure
    // would show here and not in the PDF checks below.
    QCOMPARE(layoutReport(settings, report.text, profile).pageCount(), 2);
    QWidget owner;

    // Cancel in the save dialog prints nothing and says nothing.
    ui.answerFile(std::nullopt);
    // The return value is false as for a failure, but no message appears: a caller can tell from
    // it only that nothing was printed.
    QVERIFY(!printReport(&owner, nullptr, report, settings, profile));
    QVERIFY(ui.messages.isEmpty());
    QVERIFY(jobs.isEmpty());
    QVERIFY(!QFile::exists(pdf));

    ui.answerFile(pdf);
    QVERIFY(printReport(&owner, nullptr, report, settings, profile));
    QVERIFY(ui.messages.isEmpty());
    // One request comes from the cancelled attempt and one from this one, so the details below are
    // read from index 1.
    QCOMPARE(ui.fileRequests.size(), 2);
    QCOMPARE(ui.fileRequests[1].kind, platform::FileRequest::Save);
    QCOMPARE(ui.fileRequests[1].filter, QStringLiteral("PDF(*.pdf)|*.pdf"));
    QCOMPARE(ui.fileRequests[1].proposedName, profile.defaultReportTitle + QStringLiteral(".pdf"));
    QVERIFY2(ui.unexpected.isEmpty(), qPrintable(ui.unexpected.join(u'\n')));
    QCOMPARE(jobs.size(), 1);

    // The paper of the page setup, two pages.
    const QString info = test::runTool(QStringLiteral("pdfinfo"), {pdf});
    // The line break in the pattern ends the number, so a count such as 20 does not match.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    QVERIFY(size.hasMatch());
    QVERIFY(qAbs(size.captured(1).toDouble() - 595.28) < 1);
    QVERIFY(qAbs(size.captured(2).toDouble() - 841.89) < 1);

    // Every line once, Chinese included; the title on the first page only; each page's
    // footer last.
    const QStringList pages = test::pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // Empty pieces are skipped here, so the number of pieces is the exact number of pages.
    QCOMPARE(pages.size(), 2);
    const QString all = pages.join(QString());
    QCOMPARE(all.count(profile.defaultReportTitle), 1);
    QVERIFY(pages[0].contains(profile.defaultReportTitle));
    for (int k = 1; k <= n; ++k) {
        const QString line = QStringLiteral("第%1行 line %1 路线测设").arg(k);
        QVERIFY2(all.count(line) == 1, qPrintable(line));
    }
    QVERIFY(pages[0].contains(QStringLiteral("第1行 line 1 路线测设")));
    // With the check above, this shows that the report begins on the first page and ends on the
    // second, so the pages are in order.
    QVERIFY(pages[1].contains(QStringLiteral("第%1行 line %1 路线测设").arg(n)));
    for (int p = 0; p < 2; ++p) {
        const QStringList lines = pages[p].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.last().trimmed(), footerPattern.arg(p + 1));
    }
}

void PrintLayoutTest::noPrinterSaysSo()
{
    // No printer, and not even the PDF file printer can stand in.
    test::PrintHookGuard guard;
    guard.hooks().printerIsSetUp = [] { return false; };
    // Both hooks must say no. With the first alone, printReport would fall back on the PDF file
    // and open the save dialog, as in the test before.
    guard.hooks().pdfFilePrinterAvailable = [] { return false; };
    int sent = 0;
    guard.hooks().jobSent = [&sent](const platform::PrintJob&) { ++sent; };
    test::ScriptedUi ui;
    PageSettings settings = PrintProfile::vanto().defaultSettings();
    test::FakeReport report;
    report.text = QStringLiteral("\r\nx");
    QWidget owner;
    FrmDyyl preview(&owner, report, settings, PrintProfile::vanto());
    // This call passes a preview window, so that its state after a print that could not start can
    // be checked.
    QVERIFY(!printReport(&owner, &preview, report, settings, PrintProfile::vanto()));
    QCOMPARE(sent, 0);
    // Exactly one message is expected, so the failure is not reported a second time on the way
    // out.
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages[0].text, FrmDyyl::NoPrinterText);
    QCOMPARE(ui.messages[0].title, QStringLiteral("问题提示"));
    QCOMPARE(ui.messages[0].icon, platform::Icon::Information);
    QVERIFY(!preview.isLoaded());  // unloaded in this case too
}

void PrintLayoutTest::failedPrintSaysSo()
{
    // A PDF printer whose file cannot be created stands for a printer that refuses the job.
    test::PrintHookGuard guard;
    guard.hooks().pdfPrinterFile = QStringLiteral("/nonexistent-directory/for/print.pdf");
    test::ScriptedUi ui;
    PageSettings settings = PrintProfile::vanto().defaultSettings();
    test::FakeReport report;
    QWidget owner;
    // The failure has to reach the caller as false and the user as a single message. The report's
    // text is left as it is, since the title alone already makes a page to print.
    QVERIFY(!printReport(&owner, nullptr, report, settings, PrintProfile::vanto()));
    QCOMPARE(ui.messageTexts(), QStringList{kc::platform::PrintFailedText});
}

// The tests create QWidget objects, which need an application object first; QTEST_MAIN makes one
// and runs the slots. The class is declared in a .cpp file, so the moc output for it has to be
// included at the end, after the class is complete.
QTEST_MAIN(PrintLayoutTest)
#include "print_layout_test.moc"
