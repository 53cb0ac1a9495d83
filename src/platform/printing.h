#pragma once
// The printer service: whether a printer is set up, printing a document on the current
// printer without a dialog, printing with a print dialog, writing the same drawing to a PDF
// file, and the printer-setup dialog. The current printer is the one chosen last in the
// printer-setup dialog, else the system's default printer, else the first printer the
// system knows. Where the system knows no printer, the PDF file printer stands in as the
// installed printer: it prints the same pages (paper, margins, headers and footers) to a PDF
// file the user names in a save dialog at each print.
//
// A system printer is one of the print server's (print_server.h). A job goes to it only
// whole: the document is drawn as a PDF in memory, checked complete, and then handed to the
// server with the options chosen in the dialog. The server is asked nothing on the window's
// thread but by Qt's print dialog, and is given ten seconds for each request (the dialog's
// questions too); one that does not answer in them is a failed print, and a job it may have
// taken is cancelled first (where the server does not say it is gone, the print says so).
//
// Tests answer the service through kc::platform::printHooks(): they can make the current
// printer a PDF file, see every job sent to it, say whether a printer is set up and
// answer the printer-setup dialog, so no modal loop or real printer is involved.
#include <QByteArray>
#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

class QPainter;
class QWidget;

namespace kc::platform {

// One document to print: its paper, orientation and pages.
struct PrintJob {
    QString documentName;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int pageCount = 0;
    // Draws one page (0-based). The painter's unit is the twip (1/1440 inch) and its origin
    // the top left corner of the paper as oriented; nothing else is set on it.
    std::function<void(QPainter&, int pageIndex)> paintPage;
    // The lines of a plain-text job (textLinesJob), in the order printed; empty for others.
    QStringList textLines;
};

// PrinterGone: the printer chosen in a dialog is no longer there (removed, or its print
// server stopped); nothing was printed, on it or elsewhere. Unsure: the document went over to
// the print server and the server said neither that it took the job nor, when asked to
// cancel it, that the job is gone: it may print.
enum class PrintOutcome { Printed, NoPrinter, Failed, Cancelled, PrinterGone, Unsure };

// What every print command says when the printer refused its job, the print server did not
// answer, or the PDF file could not be written.
inline const QString PrintFailedText = QStringLiteral("打印时出错，文件未能打印。");
// What every print command says when the print server may hold the job (Unsure).
inline const QString PrintUnsureText =
    QStringLiteral("打印服务器没有回答，无法确定文件是否已交给打印机。请先查看打印机的队列，再决定是否重新打印。");
// What every print command says when the printer chosen is no longer there.
inline const QString PrinterGoneText = QStringLiteral("所选的打印机已不存在或无法连接，文件未能打印。");
// Failed: the print server did not answer; the dialog was not shown, or what was chosen in
// it is not kept.
enum class SetupOutcome { Accepted, Cancelled, NoPrinter, Failed };

// How the printer prints a job: chosen in the printer-setup dialog for the report's later
// prints, or in a print dialog for its one print.
struct PrintChoice {
    QString printer;  // the printer's name; empty for the current printer
    int copies = 1;
    bool collate = true;   // each copy whole before the next
    bool reverse = false;  // the last page first
    enum PageSet { AllPages, OddPages, EvenPages } pageSet = AllPages;
    // The dialog's further choices as job options of the print server ("sides",
    // "print-color-mode", "number-up", …).
    QList<std::pair<QByteArray, QByteArray>> serverOptions;
    // The paper chosen in a print dialog; invalid for the printer's own.
    QPageSize paper = QPageSize();
    // The orientation chosen in a print dialog.
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// Whether there is a printer to print on: a printer of the system, else the PDF file printer.
bool printerIsSetUp();

// Whether the current printer is the PDF file printer standing in for a system printer.
bool printsToPdfFile();

// The name of the current printer ("PDF" for the PDF file printer); empty when no printer
// is set up.
QString currentPrinterName();

// Prints every page of the job on the current printer at once, without a print dialog.
// The PDF file printer first asks for the file in the save dialog (parent owns it),
// proposing the document name (".pdf" is added to a name typed without it): Cancelled when
// the dialog is cancelled. NoPrinter when no printer is set up; Failed when the printer
// refused the job, the print server did not answer (or the user gave up waiting on it) and
// holds no job of it, the document could not be drawn whole
// (then nothing is queued) or the file could not be written; PrinterGone when the printer
// chosen in the printer-setup dialog is no longer there; Unsure when the print server may
// hold the job (it did not answer for it). A system printer prints the job
// with the copies, collation, order and page set chosen in the printer-setup dialog.
PrintOutcome printWithoutDialog(const PrintJob& job, QWidget* parent = nullptr);

// Writes the job to a PDF file through the same drawing as printing; false on failure.
// The file replaces an earlier one of the name only when it was written whole; on failure
// the earlier file stays as it was.
bool printToPdfFile(const PrintJob& job, const QString& path);

// The printer-setup dialog: the user chooses the current printer and its options.
// NoPrinter (and no dialog) when no printer is set up. The PDF file printer has nothing to
// set up (its file is asked at each print): Accepted without a dialog.
SetupOutcome printerSetupDialog(QWidget* parent);

// A print with the print dialog: the user chooses the printer, the copies and how they
// print; makeJob then draws the job for the copies chosen (at least 1: the copies are the
// caller's to draw, the printer prints the job once) on the paper the printer prints on
// (the paper chosen in the dialog, else the printer's own default). The choice holds for this
// print only: the current printer and the printer-setup dialog's choices stay as they were.
// The job is laid out in the orientation chosen in the dialog (portrait unless changed).
// Cancelled when the dialog was cancelled; NoPrinter (and no dialog) when no printer is set
// up; Failed (and no dialog, or nothing printed after it) when the print server does not
// answer, before or while the dialog is shown, and as for printWithoutDialog after it;
// PrinterGone when the printer chosen in the dialog is gone when the job is handed over. The
// PDF file printer has no print dialog: one copy on A4, its save dialog at printing lets the
// user cancel.
PrintOutcome printWithDialog(
    const std::function<PrintJob(int copies, const QPageSize& paper, QPageLayout::Orientation orientation)>& makeJob,
    QWidget* parent = nullptr);

// One line of a paragraph wrapped to a width: its text and its advance width.
struct WrappedLine {
    QString text;
    double width = 0;
};

// The lines one paragraph takes within a width (in the font's units) as printed: tabs
// become blanks to the next multiple of eight characters, and a paragraph wider than the
// width breaks at word boundaries, else anywhere. At least one line (an empty one for an
// empty paragraph); every line takes at least one character, so a width of 0 still ends.
QList<WrappedLine> wrappedLines(const QString& paragraph, const QFont& font, double width);

// A job that prints lines of text one under another on the paper (A4 unless given), in
// the orientation given (portrait unless given), one inch from every edge, in the given family at pointSize, starting a new page
// when a page is full. A line wider than the page between the margins wraps as a report's
// lines do (wrappedLines).
PrintJob textLinesJob(const QString& documentName, const QStringList& lines,
                      const QString& fontFamily, double pointSize, const QPageSize& paper = QPageSize(QPageSize::A4),
                      QPageLayout::Orientation orientation = QPageLayout::Portrait);

struct PrintHooks {
    // Answers whether the system has a printer (ignored while pdfPrinterFile is set).
    std::function<bool()> printerIsSetUp;
    // Answers whether the PDF file printer can stand in where the system has no printer
    // (unset: it can when Qt's PDF output works). Its save dialog is the platform layer's,
    // answered through uiHooks().
    std::function<bool()> pdfFilePrinterAvailable;
    // While non-empty, the current printer is a PDF printer writing to this file.
    QString pdfPrinterFile;
    // Sees every job before it goes to the current printer.
    std::function<void(const PrintJob&)> jobSent;
    // Answers the printer-setup dialog: true for OK, false for Cancel (the choices kept stay).
    std::function<bool(QWidget* parent)> printerSetup;
    // Answers the printer-setup dialog with what the user chose there, given what it shows
    // (the printer current and the choices kept); nothing for Cancel. Before printerSetup.
    std::function<std::optional<PrintChoice>(QWidget* parent, const PrintChoice& shown)> printerSetupChoice;
    // Answers the print dialog of printWithDialog: the copies, or nothing for Cancel.
    std::function<std::optional<int>(QWidget* parent)> printDialog;
    // Answers the same dialog with the whole choice, given what it shows; before printDialog.
    std::function<std::optional<PrintChoice>(QWidget* parent, const PrintChoice& shown)> printDialogChoice;
};
PrintHooks& printHooks();

}  // namespace kc::platform
