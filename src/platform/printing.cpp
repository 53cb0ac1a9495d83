#include "printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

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
    if (printHooks().printerIsSetUp)
        return printHooks().printerIsSetUp();
    return !currentPrinterInfo().isNull();
}

QString currentPrinterName()
{
    if (!printHooks().pdfPrinterFile.isEmpty())
        return printHooks().pdfPrinterFile;
    if (!printerIsSetUp())
        return QString();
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

PrintOutcome printWithoutDialog(const PrintJob& job)
{
    const QString pdf = printHooks().pdfPrinterFile;
    if (!printerIsSetUp())
        return PrintOutcome::NoPrinter;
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
    if (printHooks().printerSetup)
        return printHooks().printerSetup(parent) ? SetupOutcome::Accepted : SetupOutcome::Cancelled;

    QPrinter printer(currentPrinterInfo(), QPrinter::HighResolution);
    if (QPrinter* chosen = chosenPrinter()) {
        printer.setCopyCount(chosen->copyCount());
        printer.setDuplex(chosen->duplex());
        printer.setColorMode(chosen->colorMode());
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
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

}  // namespace kc::platform
