#include "printing.h"

#include "ui.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace kc::platform {

namespace {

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

bool render(QPrinter& printer, const PrintJob& job)
{
    if (job.pageCount <= 0 || !job.paintPage)
        return false;
    printer.setDocName(job.documentName);
    printer.setFullPage(true);
    printer.setPageSize(job.pageSize);
    printer.setPageOrientation(job.orientation);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double scale = printer.resolution() / 1440.0;
    for (int i = 0; i < job.pageCount; ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        painter.scale(scale, scale);
        job.paintPage(painter, i);
        painter.restore();
    }
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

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
    if (path.isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return render(printer, job);
}

PrintOutcome printWithoutDialog(const PrintJob& job, QWidget* parent)
{
    const QString pdf = printHooks().pdfPrinterFile;
    if (!printerIsSetUp())
        return PrintOutcome::NoPrinter;
    if (printsToPdfFile()) {
        const std::optional<QString> path =
            saveFileName(parent, pdfStartDirectory(), QStringLiteral("PDF(*.pdf)|*.pdf"), proposedPdfName(job.documentName));
        if (!path || path->isEmpty())
            return PrintOutcome::Cancelled;
        lastPdfDirectory() = QFileInfo(*path).absolutePath();
        if (printHooks().jobSent)
            printHooks().jobSent(job);
        return printToPdfFile(job, *path) ? PrintOutcome::Printed : PrintOutcome::Failed;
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
    const double lineHeight = std::max(1.0, metrics.lineSpacing());
    const int perPage = std::max(1, int((paper.height() - 2 * margin) / lineHeight));
    job.pageCount = std::max(1, int((lines.size() + perPage - 1) / perPage));
    const double width = paper.width() - 2 * margin;
    job.paintPage = [lines, font, perPage, lineHeight, margin, width](QPainter& painter, int page) {
        painter.setFont(font);
        painter.setClipRect(QRectF(margin, margin, width, perPage * lineHeight));
        const QFontMetricsF m(font);
        for (int i = 0; i < perPage; ++i) {
            const qsizetype n = qsizetype(page) * perPage + i;
            if (n >= lines.size())
                break;
            painter.drawText(QPointF(margin, margin + i * lineHeight + m.ascent()), lines[n]);
        }
    };
    return job;
}

}  // namespace kc::platform
