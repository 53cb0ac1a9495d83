#include "printing.h"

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

// The printer chosen in the printer-setup dialog, with the options chosen there. It lives
// to the end of the process (never destroyed, so no printer object outlives the application
// object's teardown in a bad order).
QPrinter*& chosenPrinter()
{
    static QPrinter* printer = nullptr;
    return printer;
}

QPrinterInfo currentPrinterInfo()
{
    if (QPrinter* chosen = chosenPrinter()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(chosen->printerName());
        if (!info.isNull())
            return info;
    }
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull())
        return info;
    const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
    return all.isEmpty() ? QPrinterInfo() : all.first();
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

bool render(QPrinter& printer, const PrintJob& job)
{
    if (job.pageCount <= 0 || !job.paintPage)
        return false;
    printer.setDocName(job.documentName);
    printer.setFullPage(true);
    printer.setPageSize(job.pageSize);
    printer.setPageOrientation(job.orientation);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    const bool ended = drawPages(printer, printer.resolution(), job);
    return ended && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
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

QList<WrappedLine> wrappedLines(const QString& paragraph, const QFont& font, double width)
{
    const QString text = expandTabs(paragraph);
    if (text.isEmpty())
        return {WrappedLine{}};
    const QFontMetricsF metrics(font);
    const double natural = metrics.horizontalAdvance(text);
    if (natural <= width)
        return {WrappedLine{text, natural}};
    QList<WrappedLine> pieces;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    int consumed = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(width, 0.0));
        const int start = line.textStart();
        int length = line.textLength();
        if (length <= 0) {
            // Guard against a line that takes nothing: take one character.
            length = 1;
        }
        if (start + length <= consumed)
            break;
        pieces << WrappedLine{text.mid(start, length), line.naturalTextWidth()};
        consumed = start + length;
        if (consumed >= text.size())
            break;
    }
    layout.endLayout();
    if (pieces.isEmpty())
        pieces << WrappedLine{text, natural};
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

bool systemHasPrinter()
{
    if (printHooks().printerIsSetUp)
        return printHooks().printerIsSetUp();
    return !currentPrinterInfo().isNull();
}

bool pdfFilePrinterAvailable()
{
    if (printHooks().pdfFilePrinterAvailable)
        return printHooks().pdfFilePrinterAvailable();
    static const bool available = [] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        return printer.isValid() && printer.outputFormat() == QPrinter::PdfFormat;
    }();
    return available;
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
    if (!printHooks().pdfPrinterFile.isEmpty())
        return true;
    return systemHasPrinter() || pdfFilePrinterAvailable();
}

bool printsToPdfFile()
{
    return printHooks().pdfPrinterFile.isEmpty() && !systemHasPrinter() && pdfFilePrinterAvailable();
}

QString currentPrinterName()
{
    if (!printHooks().pdfPrinterFile.isEmpty())
        return printHooks().pdfPrinterFile;
    if (!printerIsSetUp())
        return QString();
    if (printsToPdfFile())
        return QStringLiteral("PDF");
    return currentPrinterInfo().printerName();
}

bool printToPdfFile(const PrintJob& job, const QString& path)
{
    if (path.isEmpty() || job.pageCount <= 0 || !job.paintPage)
        return false;
    // The whole PDF is drawn in memory and then written as any file is: it replaces an
    // earlier file of the name only once every byte is on the disk.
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
            return false;
    }
    pdf.close();
    return writeFileAtomically(path, pdf.data());
}

// The name of a PDF file as the PDF file printer writes it: ".pdf" is added to a name that
// does not end with it (in any case), as save dialogs add their file type's suffix.
static QString withPdfSuffix(const QString& path)
{
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".pdf");
}

PrintOutcome printWithoutDialog(const PrintJob& job, QWidget* parent)
{
    const QString pdf = printHooks().pdfPrinterFile;
    if (!printerIsSetUp())
        return PrintOutcome::NoPrinter;
    if (printsToPdfFile()) {
        const std::optional<QString> path =
            saveFileName(parent, pdfStartDirectory(), QStringLiteral("PDF(*.pdf)|*.pdf"), proposedPdfName(job.documentName),
                         QStringLiteral("pdf"));
        if (!path || path->isEmpty())
            return PrintOutcome::Cancelled;
        const QString file = withPdfSuffix(*path);
        lastPdfDirectory() = QFileInfo(file).absolutePath();
        if (printHooks().jobSent)
            printHooks().jobSent(job);
        return printToPdfFile(job, file) ? PrintOutcome::Printed : PrintOutcome::Failed;
    }
    if (printHooks().jobSent)
        printHooks().jobSent(job);
    if (!pdf.isEmpty())
        return printToPdfFile(job, pdf) ? PrintOutcome::Printed : PrintOutcome::Failed;

    const QPrinterInfo info = currentPrinterInfo();
    if (info.isNull())
        return PrintOutcome::NoPrinter;
    QPrinter printer(info, QPrinter::HighResolution);
    if (QPrinter* chosen = chosenPrinter(); chosen && chosen->printerName() == info.printerName()) {
        // Keep what was chosen in the printer-setup dialog (copies, duplex, colour).
        printer.setCopyCount(chosen->copyCount());
        printer.setDuplex(chosen->duplex());
        printer.setColorMode(chosen->colorMode());
        printer.setPaperSource(chosen->paperSource());
    }
    printer.setOutputFormat(QPrinter::NativeFormat);
    return render(printer, job) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

SetupOutcome printerSetupDialog(QWidget* parent)
{
    if (!printerIsSetUp())
        return SetupOutcome::NoPrinter;
    if (printsToPdfFile())
        return SetupOutcome::Accepted;  // nothing to choose: the file is asked at each print
    if (printHooks().printerSetup)
        return printHooks().printerSetup(parent) ? SetupOutcome::Accepted : SetupOutcome::Cancelled;

    QPrinter printer(currentPrinterInfo(), QPrinter::HighResolution);
    if (QPrinter* chosen = chosenPrinter()) {
        printer.setCopyCount(chosen->copyCount());
        printer.setDuplex(chosen->duplex());
        printer.setColorMode(chosen->colorMode());
    }
    QPrintDialog dialog(&printer, parent);
    offerWholeDocumentOnly(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return SetupOutcome::Cancelled;
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
        return SetupOutcome::Accepted;  // nothing to keep for later prints
    QPrinter*& chosen = chosenPrinter();
    if (!chosen)
        chosen = new QPrinter(QPrinter::HighResolution);
    chosen->setPrinterName(printer.printerName());
    chosen->setCopyCount(printer.copyCount());
    chosen->setDuplex(printer.duplex());
    chosen->setColorMode(printer.colorMode());
    chosen->setPaperSource(printer.paperSource());
    return SetupOutcome::Accepted;
}

std::optional<int> printDialogCopies(QWidget* parent)
{
    if (!printerIsSetUp())
        return std::nullopt;
    if (printsToPdfFile())
        return 1;  // no print dialog: one copy, and the save dialog lets the user cancel
    if (printHooks().printDialog) {
        const std::optional<int> copies = printHooks().printDialog(parent);
        if (!copies)
            return std::nullopt;
        return std::max(1, *copies);
    }

    QPrinter printer(currentPrinterInfo(), QPrinter::HighResolution);
    printer.setCopyCount(1);
    QPrintDialog dialog(&printer, parent);
    offerWholeDocumentOnly(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const int copies = std::max(1, printer.copyCount());
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty()) {
        // The printer chosen prints the job; the copies are drawn by the caller.
        QPrinter*& chosen = chosenPrinter();
        if (!chosen)
            chosen = new QPrinter(QPrinter::HighResolution);
        chosen->setPrinterName(printer.printerName());
        chosen->setCopyCount(1);
    }
    return copies;
}

PrintJob textLinesJob(const QString& documentName, const QStringList& lines, const QString& fontFamily,
                      double pointSize)
{
    PrintJob job;
    job.documentName = documentName;
    job.textLines = lines;
    QFont font(fontFamily);
    font.setPixelSize(std::max(1, int(std::lround(pointSize * 20.0))));  // the painter's unit is the twip
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);  // blank-padded columns keep their places
    const QFontMetricsF metrics(font);
    const double margin = 1440.0;
    const QSizeF paper = job.pageSize.size(QPageSize::Inch) * 1440.0;
    const double width = paper.width() - 2 * margin;
    // Long lines wrap at the right margin as a report's lines do.
    QStringList printed;
    for (const QString& line : lines)
        for (const WrappedLine& piece : wrappedLines(line, font, width))
            printed << piece.text;
    const double lineHeight = std::max(1.0, metrics.lineSpacing());
    const int perPage = std::max(1, int((paper.height() - 2 * margin) / lineHeight));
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
