#include "printing.h"

#include "print_server.h"
#include "text_files.h"
#include "ui.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPrintEngine>
#include <QTextLayout>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace kc::platform {

namespace {

// The dots per inch of a PDF file, as a high-resolution printer has.
constexpr int PdfResolution = 1200;

// What the printer-setup dialog chose: the printer (empty while none was chosen) and how
// it prints the report.
PrintChoice& keptChoice()
{
    static PrintChoice choice;
    return choice;
}

// Draws every page of the job on a device already set to the job's paper; false when the
// device refused a page.
bool drawPages(QPagedPaintDevice& device, double resolution, const PrintJob& job)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scale = resolution / 1440.0;
    for (int i = 0; i < job.pageCount; ++i) {
        if (i > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        painter.scale(scale, scale);
        job.paintPage(painter, i);
        painter.restore();
    }
    return painter.end();
}

// Tabs become blanks up to the next multiple of eight characters.
QString expandTabs(const QString& text)
{
    constexpr qsizetype TabColumns = 8;
    if (!text.contains(QLatin1Char('\t')))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (QChar c : text) {
        if (c == QLatin1Char('\t')) {
            const qsizetype pad = TabColumns - out.size() % TabColumns;
            out += QString(pad, QLatin1Char(' '));
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

namespace {

// Qt sums glyph advances in 26.6 fixed point, a 32-bit count of 1/64 units: a run wider than
// 2^25 units overflows, and its width comes out as any number, small or negative. A text is
// measured whole only while even glyphs of eight ems each keep it within half that.
qsizetype measurableLength(const QFontMetricsF& metrics)
{
    constexpr double HalfOfFixedRange = double(1 << 24);
    const double em = std::max({metrics.height(), metrics.maxWidth(), 1.0});
    return qsizetype(HalfOfFixedRange / (8 * em));
}

// A long paragraph is laid out a span of this many characters at a time.
constexpr qsizetype LayoutSpan = qsizetype(1) << 16;

struct SpanLine {
    qsizetype start = 0;  // within the span
    qsizetype length = 0;
    double width = 0;
};

// The lines a span of text wraps into within a width; every line takes at least one
// character.
QList<SpanLine> spanLines(const QString& span, const QFont& font, double width)
{
    QList<SpanLine> lines;
    QTextLayout layout(span, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    qsizetype consumed = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const qsizetype start = line.textStart();
        // Guard against a line that takes nothing: take one character.
        const qsizetype length = std::max(line.textLength(), 1);
        if (start + length <= consumed)
            break;
        lines << SpanLine{start, length, line.naturalTextWidth()};
        consumed = start + length;
        if (consumed >= span.size())
            break;
    }
    layout.endLayout();
    return lines;
}

}  // namespace

QList<WrappedLine> wrappedLines(const QString& paragraph, const QFont& font, double width)
{
    const QString text = expandTabs(paragraph);
    if (text.isEmpty())
        return {WrappedLine{}};
    const QFontMetricsF metrics(font);
    if (text.size() <= measurableLength(metrics)) {
        const double natural = metrics.horizontalAdvance(text);
        if (natural <= width)
            return {WrappedLine{text, natural}};
    }
    // A long paragraph is laid out a span at a time, so that no width Qt sums runs past its
    // range. The last line of a span may go on in the text after it: it is laid out again as
    // the start of the next span, so each line breaks where it would in the whole paragraph.
    QList<WrappedLine> pieces;
    const double lineWidth = std::max(width, 0.0);
    qsizetype from = 0;
    qsizetype span = LayoutSpan;
    while (from < text.size()) {
        const qsizetype length = std::min(span, text.size() - from);
        const bool lastSpan = from + length == text.size();
        const QList<SpanLine> lines = spanLines(text.mid(from, length), font, lineWidth);
        if (lines.isEmpty()) {
            pieces << WrappedLine{text.mid(from), 0};
            break;
        }
        if (!lastSpan && lines.size() < 2) {
            span *= 2;  // the whole span fits on one line: take more of the text
            continue;
        }
        const qsizetype kept = lastSpan ? lines.size() : lines.size() - 1;
        for (qsizetype i = 0; i < kept; ++i)
            pieces << WrappedLine{text.mid(from + lines[i].start, lines[i].length), lines[i].width};
        if (lastSpan)
            break;
        from += lines.last().start;
        span = LayoutSpan;
    }
    return pieces;
}

namespace {

// The print dialogs print the whole document on a printer: no file, selection or page range.
void offerWholeDocumentOnly(QPrintDialog& dialog)
{
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
}

// The folder of the last PDF file written by the PDF file printer, where its save dialog
// starts next time.
QString& lastPdfDirectory()
{
    static QString directory;
    return directory;
}

bool pdfFilePrinterAvailable()
{
    if (printHooks().pdfFilePrinterAvailable)
        return printHooks().pdfFilePrinterAvailable();
    // Qt's PDF output, tried once in memory (a printer object would ask the print server for
    // its default printer).
    static const bool available = [] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        QPainter painter;
        return painter.begin(&writer) && painter.end();
    }();
    return available;
}

// Where a print goes, found with one question to the print server.
struct Destination {
    enum Kind {
        None,            // no printer at all
        TestPdfFile,     // the tests' PDF printer (printHooks().pdfPrinterFile)
        PdfFilePrinter,  // the PDF file printer standing in for a system printer
        SystemPrinter,   // a printer of the print server
        ServerFailed,    // the print server did not answer, or does not run
        ChosenGone,      // the printer chosen in the printer-setup dialog is not there
    } kind = None;
    QString printer;  // SystemPrinter: its name
    QPageSize paper;  // SystemPrinter, when asked for: the paper it prints on
};

// The current printer. A printer chosen in the printer-setup dialog that is gone is said
// (ChosenGone) unless it was only a preference: then the server's default printer stands
// for it.
Destination destination(bool withPaper = false, bool chosenIsPreference = false)
{
    Destination d;
    if (!printHooks().pdfPrinterFile.isEmpty()) {
        d.kind = Destination::TestPdfFile;
        return d;
    }
    const QString chosen = keptChoice().printer;
    if (printHooks().printerIsSetUp) {
        if (printHooks().printerIsSetUp()) {
            d.kind = Destination::SystemPrinter;
            d.printer = chosen;
        } else {
            d.kind = pdfFilePrinterAvailable() ? Destination::PdfFilePrinter : Destination::None;
        }
        return d;
    }
    const printserver::PrinterList list = printserver::printers(withPaper, chosen);
    if (list.reach == printserver::Reach::Stopped && !chosen.isEmpty() && !chosenIsPreference) {
        d.kind = Destination::ChosenGone;
        return d;
    }
    // A print server that does not answer, or is configured and does not run, fails the print
    // (where the system has no print server at all, the PDF file printer stands in).
    if (list.reach == printserver::Reach::NoAnswer || list.reach == printserver::Reach::Stopped) {
        d.kind = Destination::ServerFailed;
        return d;
    }
    const printserver::Printer* use = nullptr;
    for (const printserver::Printer& p : list.printers)
        if (!chosen.isEmpty() && p.name == chosen)
            use = &p;
    if (!use && !chosen.isEmpty() && !chosenIsPreference) {
        d.kind = Destination::ChosenGone;
        return d;
    }
    for (const printserver::Printer& p : list.printers)
        if (!use && p.isDefault)
            use = &p;
    if (!use && !list.printers.isEmpty())
        use = &list.printers.first();
    if (!use) {
        d.kind = pdfFilePrinterAvailable() ? Destination::PdfFilePrinter : Destination::None;
        return d;
    }
    d.kind = Destination::SystemPrinter;
    d.printer = use->name;
    d.paper = use->paper;
    return d;
}

// Draws the whole job as a PDF in memory: nothing when a page could not be drawn or the
// document did not come out whole (a write of the process met the file-size limit on the
// way, or the file has no end).
std::optional<QByteArray> wholePdf(const PrintJob& job)
{
    if (job.pageCount <= 0 || !job.paintPage)
        return std::nullopt;
    const unsigned limitedBefore = fileSizeLimitWrites();
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(PdfResolution);
        writer.setTitle(job.documentName);
        writer.setCreator(QCoreApplication::applicationName());
        writer.setPageSize(job.pageSize);
        writer.setPageOrientation(job.orientation);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        if (!drawPages(writer, writer.resolution(), job))
            return std::nullopt;
    }
    pdf.close();
    if (fileSizeLimitWrites() != limitedBefore || !pdf.data().trimmed().endsWith("%%EOF"))
        return std::nullopt;
    return pdf.data();
}

// The print server's value of the job option "page-set" for a page set; none for all pages.
const char* pageSetValue(PrintChoice::PageSet pages)
{
    switch (pages) {
    case PrintChoice::OddPages:
        return "odd";
    case PrintChoice::EvenPages:
        return "even";
    case PrintChoice::AllPages:
        break;
    }
    return nullptr;
}

// The print server's job options for a job with a choice, printed `copies` times: on the
// job's paper (the printer turns landscape pages itself).
printserver::JobOptions jobOptions(const PrintJob& job, const PrintChoice& choice, int copies)
{
    printserver::JobOptions options = choice.serverOptions;
    if (const QByteArray media = printserver::mediaName(job.pageSize); !media.isEmpty())
        options.emplaceBack("media", media);
    if (copies > 1) {
        options.emplaceBack("copies", QByteArray::number(copies));
        options.emplaceBack("collate", choice.collate ? "true" : "false");
    }
    if (choice.reverse)
        options.emplaceBack("outputorder", "reverse");
    if (const char* pages = pageSetValue(choice.pageSet))
        options.emplaceBack("page-set", pages);
    return options;
}

// Hands the whole job to a printer of the print server.
PrintOutcome submit(const PrintJob& job, const QString& printer, const PrintChoice& choice, int copies)
{
    const std::optional<QByteArray> pdf = wholePdf(job);
    if (!pdf)
        return PrintOutcome::Failed;  // nothing is queued
    switch (printserver::submitPdf(printer, job.documentName, *pdf, jobOptions(job, choice, copies))) {
    case printserver::Submission::Queued:
        return PrintOutcome::Printed;
    case printserver::Submission::NoPrinter:
    case printserver::Submission::NoServer:
        return PrintOutcome::PrinterGone;
    case printserver::Submission::Unknown:
        return PrintOutcome::Unsure;
    case printserver::Submission::Refused:
    case printserver::Submission::NoAnswer:
        break;
    }
    return PrintOutcome::Failed;
}

// The job options Qt's print dialog keeps for the print server in the printer's engine
// (its "CUPS options" property): names and values in turn.
constexpr auto ServerOptionsProperty = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The dialog's printer set to show a choice.
void showChoice(QPrinter& printer, const PrintChoice& choice)
{
    printer.setCopyCount(std::max(1, choice.copies));
    printer.setCollateCopies(choice.collate);
    printer.setPageOrder(choice.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    printer.setPageOrientation(choice.orientation);
    QStringList options;
    for (const auto& [name, value] : choice.serverOptions) {
        if (name == "sides")
            printer.setDuplex(value == "two-sided-long-edge"    ? QPrinter::DuplexLongSide
                              : value == "two-sided-short-edge" ? QPrinter::DuplexShortSide
                                                                : QPrinter::DuplexNone);
        else if (name == "print-color-mode")
            printer.setColorMode(value == "monochrome" ? QPrinter::GrayScale : QPrinter::Color);
        else
            options << QString::fromUtf8(name) << QString::fromUtf8(value);
    }
    if (const char* pages = pageSetValue(choice.pageSet))
        options << QStringLiteral("page-set") << QString::fromLatin1(pages);
    if (!options.isEmpty() && printer.printEngine())
        printer.printEngine()->setProperty(ServerOptionsProperty, options);
}

// What the user chose in Qt's print dialog.
PrintChoice choiceOf(QPrinter& printer)
{
    PrintChoice choice;
    choice.printer = printer.printerName();
    choice.copies = std::max(1, printer.copyCount());
    choice.collate = printer.collateCopies();
    choice.reverse = printer.pageOrder() == QPrinter::LastPageFirst;
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        choice.serverOptions.emplaceBack("sides", "one-sided");
        break;
    case QPrinter::DuplexLongSide:
        choice.serverOptions.emplaceBack("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        choice.serverOptions.emplaceBack("sides", "two-sided-short-edge");
        break;
    case QPrinter::DuplexAuto:
        break;  // the printer's own
    }
    if (printer.colorMode() == QPrinter::GrayScale)
        choice.serverOptions.emplaceBack("print-color-mode", "monochrome");
    const QStringList options =
        printer.printEngine() ? printer.printEngine()->property(ServerOptionsProperty).toStringList() : QStringList();
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options[i] == QLatin1String("page-set"))
            choice.pageSet = options[i + 1] == QLatin1String("odd")    ? PrintChoice::OddPages
                             : options[i + 1] == QLatin1String("even") ? PrintChoice::EvenPages
                                                                       : PrintChoice::AllPages;
        else
            choice.serverOptions.emplaceBack(options[i].toUtf8(), options[i + 1].toUtf8());
    }
    choice.paper = printer.pageLayout().pageSize();
    choice.orientation = printer.pageLayout().orientation();
    return choice;
}

// Keeps a widget of Qt's print dialog hidden: the dialog shows its widgets again as it
// updates them.
class KeepHidden : public QObject {
public:
    explicit KeepHidden(QWidget* widget) : QObject(widget) { widget->hide(); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent)
            static_cast<QWidget*>(watched)->hide();
        return false;
    }
};

// Qt's print dialog on the printer a choice names (the system's default when it names none),
// showing the choice; nothing when cancelled, or when the print server did not answer
// (serverSilent). copiesInDocument: the copies are drawn one after another in the document,
// so there is no collation to offer.
std::optional<PrintChoice> printDialog(QWidget* parent, const PrintChoice& shown, bool copiesInDocument,
                                       bool& serverSilent)
{
    // Qt's dialog asks the print server on this thread, for its printers, their options and
    // the chosen one's paper: the server has its usual time for each of those questions. One
    // that has not answered one of them in it is a failed print: the dialog is not shown (it
    // would offer printers it knows nothing of), or its OK fails the print.
    serverSilent = false;
    const printserver::ThreadServerLimit limit;
    QPrinter printer(shown.printer.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(shown.printer),
                     QPrinter::HighResolution);
    showChoice(printer, shown);
    QPrintDialog dialog(&printer, parent);
    offerWholeDocumentOnly(dialog);
    if (copiesInDocument)
        if (auto* collate = dialog.findChild<QWidget*>(QStringLiteral("collate")))
            collate->installEventFilter(new KeepHidden(collate));
    serverSilent = limit.spent();
    if (serverSilent || dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    PrintChoice chosen = shown;
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty()) {
        chosen = choiceOf(printer);
        // The paper left as the dialog's printer offered it is the printer's own, which the
        // print server knows better (the user's own default for the printer included).
        if (chosen.printer == shown.printer && shown.paper.isValid()
            && chosen.paper.isEquivalentTo(QPrinterInfo::printerInfo(chosen.printer).defaultPageSize()))
            chosen.paper = shown.paper;
    }
    serverSilent = limit.spent();
    if (serverSilent)
        return std::nullopt;
    return chosen;
}

// The file name the PDF file printer proposes: the document name, without the characters
// a file name cannot hold, with ".pdf".
QString proposedPdfName(const QString& documentName)
{
    QString name = documentName.trimmed();
    for (QChar& c : name)
        if (c < QLatin1Char(' ') || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return name.isEmpty() ? QString() : name + QStringLiteral(".pdf");
}

QString pdfStartDirectory()
{
    if (!lastPdfDirectory().isEmpty() && QFileInfo(lastPdfDirectory()).isDir())
        return lastPdfDirectory();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

}  // namespace

PrintHooks& printHooks()
{
    static PrintHooks hooks;
    return hooks;
}

bool printerIsSetUp()
{
    return destination().kind != Destination::None;
}

bool printsToPdfFile()
{
    return destination().kind == Destination::PdfFilePrinter;
}

QString currentPrinterName()
{
    const Destination d = destination();
    switch (d.kind) {
    case Destination::None:
        return QString();
    case Destination::TestPdfFile:
        return printHooks().pdfPrinterFile;
    case Destination::PdfFilePrinter:
        return QStringLiteral("PDF");
    case Destination::SystemPrinter:
        return d.printer;
    case Destination::ServerFailed:
    case Destination::ChosenGone:
        break;
    }
    return keptChoice().printer;
}

bool printToPdfFile(const PrintJob& job, const QString& path)
{
    if (path.isEmpty())
        return false;
    // The whole PDF is drawn in memory and then written as any file is: it replaces an
    // earlier file of the name only once every byte is on the disk.
    const std::optional<QByteArray> pdf = wholePdf(job);
    return pdf && writeFileAtomically(path, *pdf);
}

// The name of a PDF file as the PDF file printer writes it: ".pdf" is added to a name that
// does not end with it (in any case), as save dialogs add their file type's suffix.
static QString withPdfSuffix(const QString& path)
{
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".pdf");
}

namespace {

// Lets the tests see a job before it goes to the current printer.
void showToTests(const PrintJob& job)
{
    if (printHooks().jobSent)
        printHooks().jobSent(job);
}

// Prints the job on a destination, `copies` times by the printer, with the choice given.
PrintOutcome printOn(const Destination& d, const PrintJob& job, const PrintChoice& choice, int copies, QWidget* parent)
{
    switch (d.kind) {
    case Destination::None:
        return PrintOutcome::NoPrinter;
    case Destination::ServerFailed:
        return PrintOutcome::Failed;
    case Destination::ChosenGone:
        return PrintOutcome::PrinterGone;
    case Destination::PdfFilePrinter: {
        const std::optional<QString> path =
            saveFileName(parent, pdfStartDirectory(), QStringLiteral("PDF(*.pdf)|*.pdf"), proposedPdfName(job.documentName),
                         QStringLiteral("pdf"));
        if (!path || path->isEmpty())
            return PrintOutcome::Cancelled;
        const QString file = withPdfSuffix(*path);
        lastPdfDirectory() = QFileInfo(file).absolutePath();
        showToTests(job);
        return printToPdfFile(job, file) ? PrintOutcome::Printed : PrintOutcome::Failed;
    }
    case Destination::TestPdfFile:
        showToTests(job);
        return printToPdfFile(job, printHooks().pdfPrinterFile) ? PrintOutcome::Printed : PrintOutcome::Failed;
    case Destination::SystemPrinter:
        break;
    }
    showToTests(job);
    return submit(job, choice.printer.isEmpty() ? d.printer : choice.printer, choice, copies);
}

}  // namespace

PrintOutcome printWithoutDialog(const PrintJob& job, QWidget* parent)
{
    const PrintChoice& kept = keptChoice();
    return printOn(destination(), job, kept, kept.copies, parent);
}

SetupOutcome printerSetupDialog(QWidget* parent)
{
    const Destination d = destination(false, true);
    switch (d.kind) {
    case Destination::None:
        return SetupOutcome::NoPrinter;
    case Destination::PdfFilePrinter:
        return SetupOutcome::Accepted;  // nothing to choose: the file is asked at each print
    case Destination::ServerFailed:
        return SetupOutcome::Failed;
    default:
        break;
    }
    PrintChoice shown = keptChoice();
    shown.printer = d.printer;
    std::optional<PrintChoice> chosen;
    if (printHooks().printerSetupChoice)
        chosen = printHooks().printerSetupChoice(parent, shown);
    else if (printHooks().printerSetup)
        return printHooks().printerSetup(parent) ? SetupOutcome::Accepted : SetupOutcome::Cancelled;
    else if (bool serverSilent = false; !(chosen = printDialog(parent, shown, false, serverSilent)) && serverSilent)
        return SetupOutcome::Failed;
    if (!chosen)
        return SetupOutcome::Cancelled;
    if (!chosen->printer.isEmpty()) {
        keptChoice() = *chosen;
        // The report prints on the paper and in the orientation of its page setup.
        keptChoice().paper = QPageSize();
        keptChoice().orientation = QPageLayout::Portrait;
    }
    return SetupOutcome::Accepted;
}

PrintOutcome printWithDialog(
    const std::function<PrintJob(int copies, const QPageSize& paper, QPageLayout::Orientation orientation)>& makeJob,
    QWidget* parent)
{
    // The printer chosen in the printer-setup dialog is where the dialog starts; gone, the
    // dialog starts on the system's default printer.
    const Destination d = destination(true, true);
    const QPageSize a4(QPageSize::A4);
    switch (d.kind) {
    case Destination::None:
        return PrintOutcome::NoPrinter;
    case Destination::ServerFailed:
        return PrintOutcome::Failed;
    case Destination::PdfFilePrinter:
        return printOn(d, makeJob(1, a4, QPageLayout::Portrait), PrintChoice(), 1, parent);  // no dialog: its save dialog asks
    default:
        break;
    }
    PrintChoice shown = keptChoice();
    shown.printer = d.printer;
    shown.copies = 1;
    shown.paper = d.paper;
    std::optional<PrintChoice> chosen;
    if (printHooks().printDialogChoice) {
        chosen = printHooks().printDialogChoice(parent, shown);
    } else if (printHooks().printDialog) {
        if (const std::optional<int> copies = printHooks().printDialog(parent)) {
            chosen = shown;
            chosen->copies = *copies;
        }
    } else if (bool serverSilent = false; !(chosen = printDialog(parent, shown, true, serverSilent)) && serverSilent) {
        return PrintOutcome::Failed;
    }
    if (!chosen)
        return PrintOutcome::Cancelled;
    // The copies are drawn in the job; the printer prints it once.
    const QPageSize paper = chosen->paper.isValid() ? chosen->paper : d.paper.isValid() ? d.paper : a4;
    return printOn(d, makeJob(std::max(1, chosen->copies), paper, chosen->orientation), *chosen, 1, parent);
}

PrintJob textLinesJob(const QString& documentName, const QStringList& lines, const QString& fontFamily,
                      double pointSize, const QPageSize& paper, QPageLayout::Orientation orientation)
{
    PrintJob job;
    job.documentName = documentName;
    job.pageSize = paper.isValid() ? paper : QPageSize(QPageSize::A4);
    job.orientation = orientation;
    job.textLines = lines;
    QFont font(fontFamily);
    font.setPixelSize(std::max(1, int(std::lround(pointSize * 20.0))));  // the painter's unit is the twip
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);  // blank-padded columns keep their places
    const QFontMetricsF metrics(font);
    const double margin = 1440.0;
    QSizeF sheet = job.pageSize.size(QPageSize::Inch) * 1440.0;
    if (orientation == QPageLayout::Landscape)
        sheet.transpose();
    const double width = sheet.width() - 2 * margin;
    // Long lines wrap at the right margin as a report's lines do.
    QStringList printed;
    for (const QString& line : lines)
        for (const WrappedLine& piece : wrappedLines(line, font, width))
            printed << piece.text;
    const double lineHeight = std::max(1.0, metrics.lineSpacing());
    const int perPage = std::max(1, int((sheet.height() - 2 * margin) / lineHeight));
    job.pageCount = std::max(1, int((printed.size() + perPage - 1) / perPage));
    job.paintPage = [printed, font, perPage, lineHeight, margin, width](QPainter& painter, int page) {
        painter.setFont(font);
        painter.setClipRect(QRectF(margin, margin, width, perPage * lineHeight));
        const QFontMetricsF m(font);
        for (int i = 0; i < perPage; ++i) {
            const qsizetype n = qsizetype(page) * perPage + i;
            if (n >= printed.size())
                break;
            painter.drawText(QPointF(margin, margin + i * lineHeight + m.ascent()), printed[n]);
        }
    };
    return job;
}

}  // namespace kc::platform
