/*
 * The print preview window: it lays out the report text with the page settings, shows the pages in
 * a PreviewView and offers printing, display modes, zoom and exports from one popup menu.
 * buildControls creates the widgets; loadStep maximises the window, places them and has subxsnr
 * make the first layout. The laid-out document is held by the view: printing takes it as it
 * stands, while the HTML and RTF exports lay the report out anew first. Text export works from the
 * report text alone.
 */
#include "frm_dyyl.h"

#include "shell/printing/export_files.h"
#include "shell/printing/preview_view.h"
#include "framework/report_sink.h"
#include "platform/printing.h"
#include "platform/program_info.h"
#include "platform/text_files.h"
#include "platform/ui.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

namespace kc::shell {

namespace {

// The "设置" button: releasing the left mouse button over it pops up the menu; other
// buttons and the keyboard do nothing.
class SettingsButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    // Called with the global position of the release; while it is empty, the button does nothing
    // extra.
    std::function<void(QPoint)> onLeftRelease;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A press that is dragged off the button and released outside it does not count.
        const bool left = event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        const QPoint at = event->globalPosition().toPoint();
        // The base class finishes the button's own release first, so the button is up again before
        // the menu opens.
        QPushButton::mouseReleaseEvent(event);
        if (left && onLeftRelease)
            onLeftRelease(at);
    }
};

// Positions and sizes of the design, in twips.
constexpr int ButtonLeft = 120, ButtonTop = 60, ButtonWidth = 1095, ButtonHeight = 375;
// The button row ends at 60 + 375 = 435 twips, so the view starts 45 twips below it.
constexpr int PreviewTop = 480;

}  // namespace

const QString FrmDyyl::NoPrinterText = QStringLiteral("没有安装打印机，无法打印。请先安装打印机。");

QString FrmDyyl::exportedText(const QString& directory, const QString& fileName)
{
    // QFileInfo compares the files rather than the strings, so another spelling of the program's
    // directory can still get the shorter message.
    if (QFileInfo(directory) == QFileInfo(platform::programDirectory()))
        return QStringLiteral("导出的文件同本程序路径，文件名为") + fileName + QStringLiteral("。");
    return QStringLiteral("导出的文件在") + QDir::toNativeSeparators(directory) + QStringLiteral("中，文件名为")
           + fileName + QStringLiteral("。");
}

QString FrmDyyl::exportFailedText(const QString& fileName)
{
    return QStringLiteral("导出文件时出错，未能写入文件") + fileName + QStringLiteral("。");
}

std::function<QString()>& FrmDyyl::exportDirectory()
{
    // Stored once for the process and called at each export, so a function assigned through the
    // returned reference takes effect from the next export on.
    static std::function<QString()> directory = [] { return platform::writableExportDirectory(); };
    return directory;
}

FrmDyyl::FrmDyyl(QWidget* owner, const framework::ReportSink& report, const PageSettings& settings, PrintProfile profile)
    : framework::FormWindow(owner, QStringLiteral("frmdyyl"), QStringLiteral("打印预览")),
      report_(report),
      settings_(settings),
      profile_(std::move(profile))
{
    // setWindowFlags replaces the whole set, so each title bar button the preview should have is
    // named here.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
}

PreviewView* FrmDyyl::vp() const
{
    return host() ? host()->findChild<PreviewView*>(QStringLiteral("vp")) : nullptr;
}

QMenu* FrmDyyl::popupMenu() const
{
    // The menu is a direct child of the host, made so in buildControls; its submenus need not be
    // searched.
    return host() ? host()->findChild<QMenu*>(QStringLiteral("menu"), Qt::FindDirectChildrenOnly) : nullptr;
}

const PrintDocument* FrmDyyl::document() const
{
    // The pointer leads into the view, so it must not outlive it. Null means there is no view, and
    // the callers test for that.
    const PreviewView* v = vp();
    return v ? &v->document() : nullptr;
}

void FrmDyyl::buildControls(QWidget* host)
{
    auto* button = new SettingsButton(QStringLiteral("设置"), host);
    button->setObjectName(QStringLiteral("Command1"));
    // The button and a right click in the view both end in popupMenuAt, so they open the same
    // menu.
    button->onLeftRelease = [this](QPoint at) { popupMenuAt(at); };

    auto* view = new PreviewView(host);
    connect(view, &PreviewView::mouseDown, this, [this](Qt::MouseButton b, QPoint at) {
        if (b == Qt::RightButton)
            popupMenuAt(at);
    });

    auto* menu = new QMenu(QStringLiteral("菜单"), host);
    menu->setObjectName(QStringLiteral("menu"));
    // The action is moved into the connection and lives as long as it does; this serves as
    // context, so nothing fires after the window is gone.
    auto item = [this](QMenu* m, const char* name, const QString& caption, std::function<void()> action) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [action = std::move(action)] { action(); });
        return a;
    };
    auto separator = [](QMenu* m, const char* name) {
        QAction* a = m->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
    };
    auto submenu = [](QMenu* m, const char* name, const QString& caption) {
        QMenu* sub = m->addMenu(caption);
        sub->setObjectName(QString::fromLatin1(name));
        // Submenu and opening action share the name, so a search for a QMenu or for a QAction
        // finds its object.
        sub->menuAction()->setObjectName(QString::fromLatin1(name));
        return sub;
    };

    item(menu, "menudyqd", QStringLiteral("打印全部"), [this] { printWholeDocument(); });
    separator(menu, "sy1");
    QMenu* modes = submenu(menu, "menuxsff", QStringLiteral("显示方法"));
    const struct {
        const char* name;
        const char16_t* caption;
        int mode;
    } modeItems[] = {{"menuzyxs", u"整页显示", PreviewView::WholePage},
                     {"menuykxs", u"页宽显示", PreviewView::PageWidth},
                     {"menusyxs", u"双页显示", PreviewView::TwoPages},
                     {"menuzxxs", u"最小显示", PreviewView::Smallest},
                     {"menulsxs", u"拉伸显示", PreviewView::Stretched}};
    for (const auto& m : modeItems) {
        // The mode is captured by value, because modeItems and the loop reference are gone by the
        // time the item is clicked. The view is looked up at the click for the same reason of
        // lifetime.
        const int mode = m.mode;
        item(modes, m.name, QString::fromUtf16(m.caption), [this, mode] {
            if (PreviewView* v = vp())
                v->setDisplayMode(mode);
        });
    }
    QMenu* zooms = submenu(menu, "menuxsbl", QStringLiteral("显示比例"));
    const struct {
        const char* name;
        const char16_t* caption;
        double percent;
    } zoomItems[] = {{"menubl150", u"比例 150%", 150},
                     {"menubl100", u"比例 100%", 100},
                     {"menubl75", u"比例 75%", 75},
                     {"menubl50", u"比例 50%", 50},
                     {"menubl25", u"比例 25%", 25}};
    for (const auto& z : zoomItems) {
        // Captured by value like the mode above, since zoomItems ends with this function.
        const double percent = z.percent;
        item(zooms, z.name, QString::fromUtf16(z.caption), [this, percent] {
            if (PreviewView* v = vp())
                v->setZoom(percent);
        });
    }
    separator(menu, "sy4");
    item(menu, "menudhtml", QStringLiteral("导出为html"), [this] { exportHtml(); });
    item(menu, "menudrtf", QStringLiteral("导出为rtf"), [this] { exportRtf(); });
    item(menu, "menudtxt", QStringLiteral("导出为txt"), [this] { exportText(); });
    separator(menu, "sy3");
    item(menu, "menudyjsz", QStringLiteral("打印机设置"), [this] { printerSetup(); });
    separator(menu, "sy2");
    item(menu, "menugb", QStringLiteral("关闭预览"), [this] { unload(); });

    // The controls are placed by hand (placeControls); the window needs a size of its own
    // for the times it is not maximized.
    host->setMinimumSize(320, 240);
    // The host's resizes reach this window only through the filter, where eventFilter answers them
    // with placeControls.
    host->installEventFilter(this);
}

bool FrmDyyl::eventFilter(QObject* watched, QEvent* event)
{
    // The resize is not consumed: it runs on to the base class filter at the end.
    if (watched == host() && event->type() == QEvent::Resize)
        placeControls();
    // While the popup menu is open its keys are its own: Esc closes the menu, not the window.
    if (qobject_cast<QMenu*>(watched))
        return false;
    return framework::FormWindow::eventFilter(watched, event);
}

void FrmDyyl::placeControls()
{
    QWidget* h = host();
    if (!h)
        return;
    // An inch is 1440 twips, so at 96 dpi the factor is 1/15 and the button comes out at 8, 4 with
    // a size of 73 by 25 pixels. The two directions may have different resolutions.
    const double px = h->logicalDpiX() / 1440.0;
    const double py = h->logicalDpiY() / 1440.0;
    if (auto* button = h->findChild<QPushButton*>(QStringLiteral("Command1")))
        button->setGeometry(int(ButtonLeft * px), int(ButtonTop * py), int(ButtonWidth * px), int(ButtonHeight * py));
    // The control fills the window below the button row.
    if (PreviewView* v = vp()) {
        const int top = int(PreviewTop * py);
        // In a window no taller than the button row the height would be zero or negative, so it is
        // held at 1 pixel.
        v->setGeometry(0, top, std::max(1, h->width()), std::max(1, h->height() - top));
    }
}

void FrmDyyl::loadStep()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    // The view gets its geometry before subxsnr hands it a document; resizes that come later place
    // the controls again through eventFilter.
    placeControls();
    subxsnr();
}

void FrmDyyl::subxsnr()
{
    PreviewView* v = vp();
    if (!v)
        return;
    // The report text is read at this moment, so later changes to the report show only after
    // another call.
    v->setDocument(layoutReport(settings_, report_.reportText(), profile_));
}

void FrmDyyl::popupMenuAt(const QPoint& globalPosition)
{
    if (QMenu* m = popupMenu())
        m->popup(globalPosition);
}

bool FrmDyyl::printWholeDocument(QWidget* messageParent)
{
    // Prints the document the view already holds, without a new layout, so the paper matches the
    // preview. The result is true only for the outcome Printed.
    const PrintDocument* doc = document();
    if (!doc)
        return false;
    // A caller can have the notices appear over its own window instead of the preview.
    QWidget* parent = messageParent ? messageParent : this;
    // Trimming serves only the test for a blank title; a title with text is used unchanged, and a
    // blank one gives way to the program name.
    const QString name = settings_.reportTitle.trimmed().isEmpty() ? profile_.program : settings_.reportTitle;
    switch (platform::printWithoutDialog(printJob(*doc, name), parent)) {
    case platform::PrintOutcome::Printed:
        return true;
    case platform::PrintOutcome::Cancelled:
        return false;  // the PDF file printer's save dialog was cancelled: nothing to say
    case platform::PrintOutcome::NoPrinter:
        platform::notice(parent, NoPrinterText);
        return false;
    case platform::PrintOutcome::Failed:
        platform::notice(parent, platform::PrintFailedText);
        return false;
    case platform::PrintOutcome::PrinterGone:
        platform::notice(parent, platform::PrinterGoneText);
        return false;
    // False is also returned here, so a false result does not prove that nothing reached the
    // printer.
    case platform::PrintOutcome::Unsure:
        platform::notice(parent, platform::PrintUnsureText);
        return false;
    }
    // Reached only by a value outside the listed outcomes; without a default case the compiler can
    // warn when an outcome is added.
    return false;
}

void FrmDyyl::printerSetup()
{
    // Cancel ends the action; the settings and the laid-out document stay as they are.
    switch (platform::printerSetupDialog(this)) {
    case platform::SetupOutcome::NoPrinter:
        platform::notice(this, NoPrinterText);
        break;
    case platform::SetupOutcome::Failed:  // the print server did not answer
        platform::notice(this, platform::PrintFailedText);
        break;
    case platform::SetupOutcome::Accepted:
    case platform::SetupOutcome::Cancelled:
        break;
    }
}

bool FrmDyyl::writeExport(const QString& fileName, const QByteArray& bytes, QString* writtenPath)
{
    // The first call fetches the stored function, the second runs it.
    const QString directory = exportDirectory()();
    const QString path = QDir(directory).filePath(fileName);
    // An empty directory counts as a failure and is tested before writing, because the path would
    // then be relative to the current directory.
    if (directory.isEmpty() || !platform::writeFileAtomically(path, bytes)) {
        platform::notice(this, exportFailedText(fileName));
        return false;
    }
    platform::notice(this, exportedText(directory, fileName));
    // Set only after a successful write; callers that do not need the path pass null.
    if (writtenPath)
        *writtenPath = path;
    return true;
}

void FrmDyyl::exportHtml()
{
    // The new layout comes before document() is read, so the file holds the current report, and
    // the view shows that layout as well.
    subxsnr();
    const PrintDocument* doc = document();
    if (!doc)
        return;
    QString path;
    if (!writeExport(QStringLiteral("temp.html"), htmlPages(*doc, settings_.reportTitle), &path))
        return;
    // Reached only after a successful write, so the browser is not sent to a file that could not
    // be written.
    platform::openWithDefaultProgram(QUrl::fromLocalFile(path));
}

void FrmDyyl::exportRtf()
{
    subxsnr();
    const PrintDocument* doc = document();
    if (!doc)
        return;
    // The notice from writeExport is the only answer here; unlike the HTML file, this one is not
    // opened.
    writeExport(QStringLiteral("temp.rtf"), rtfPages(*doc), nullptr);
}

// No pages are needed for plain text, so this works without a layout and leaves the view as it is.
void FrmDyyl::exportText()
{
    // The report text itself, in the bytes a saved report document holds.
    writeExport(QStringLiteral("temp.txt"), platform::reportDocumentBytes(report_.reportText()), nullptr);
}

}  // namespace kc::shell
