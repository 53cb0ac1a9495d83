#pragma once
// The print preview window frmdyyl: lays the program's report out with its print settings
// (subxsnr), shows the pages, and offers from its popup menu printing, display modes,
// zoom, export to HTML, RTF and text, the printer-setup dialog and closing. The main
// window's Print command loads it without showing it and prints the whole document.
#include "framework/form_window.h"
#include "framework/report_sink.h"
#include "shell/page_settings.h"
#include "shell/printing/print_layout.h"
#include "shell/printing/print_profile.h"

#include <functional>

class QMenu;

namespace kc::shell {

class PreviewView;

class FrmDyyl : public framework::FormWindow {
    Q_OBJECT
public:
    // report and settings: the program's report and print settings, both alive as long as
    // the window object; they are read each time the report is laid out.
    FrmDyyl(QWidget* owner, const framework::ReportSink& report, const PageSettings& settings, PrintProfile profile);

    // Lays the report out afresh, as it stands now, with the settings as they stand now.
    void subxsnr();

    // The printer control and the popup menu of the loaded window (nullptr when unloaded).
    PreviewView* vp() const;
    QMenu* popupMenu() const;
    // The laid-out document of the loaded window (nullptr when unloaded).
    const PrintDocument* document() const;

    // 打印全部: the whole document on the current printer, no print dialog (the PDF file
    // printer, where the system has no printer, asks for its file; Cancel there prints
    // nothing and says nothing). When no printer is set up, or the print fails, a
    // NoticeMessage says so (owned by messageParent, else by this window; the file dialog
    // too). Returns whether the pages went to the printer.
    bool printWholeDocument(QWidget* messageParent = nullptr);
    // 打印机设置: the printer-setup dialog; nothing is copied into the print settings.
    void printerSetup();
    // 导出为html / 导出为rtf / 导出为txt.
    void exportHtml();
    void exportRtf();
    void exportText();

    // The directory the export files go to: the program directory when it is writable,
    // else the user's data directory. Tests may replace it.
    static std::function<QString()>& exportDirectory();

    static const QString NoPrinterText;    // no printer, not even the PDF file printer
    // The message after an export file was written, and the one when it could not be.
    static QString exportedText(const QString& directory, const QString& fileName);
    static QString exportFailedText(const QString& fileName);

protected:
    void buildControls(QWidget* host) override;
    void loadStep() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeControls();
    void popupMenuAt(const QPoint& globalPosition);
    // Writes an export file and says where it went; false (and a message) on failure.
    bool writeExport(const QString& fileName, const QByteArray& bytes, QString* writtenPath);

    const framework::ReportSink& report_;
    const PageSettings& settings_;
    PrintProfile profile_;
};

}  // namespace kc::shell
