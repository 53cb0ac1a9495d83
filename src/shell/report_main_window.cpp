#include "report_main_window.h"

#include "framework/form_window.h"
#include "framework/stand_in_window.h"
#include "shell/report_text_box.h"
#include "platform/colours.h"
#include "platform/program_info.h"
#include "platform/text_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTextDocument>
#include <QTextOption>

namespace kc::shell {

namespace {
const QString SaveQuestion = QStringLiteral("请问，是否要保存数据文件？");
const QString SaveFailedText = QStringLiteral("保存文件时出错，数据未能写入文件。");
}  // namespace

QString ReportMainWindow::openFailedText(const QString& path)
{
    return QStringLiteral("打开文件时出错，文件未能打开：") + QDir::toNativeSeparators(path);
}

const QString ReportMainWindow::NotAllTextMessage =
    QStringLiteral("文件中有不是本代码页文字的字节，保存文件时这些字节将被替换。");

ReportMainWindow::ReportMainWindow(const DocumentProfile& profile, QWidget* parent)
    : QMainWindow(parent), profile_(profile), pageSettings_(defaultPageSettings(profile.reportTitle))
{
    setWindowTitle(profile_.title);
    text1_ = new ReportTextBox(this);
    setCentralWidget(text1_);
    connect(text1_, &QPlainTextEdit::textChanged, this, [this] {
        if (!settingText_)
            dirty_ = true;
    });
    fontChoice_.font = text1_->font();
}

ReportMainWindow::~ReportMainWindow()
{
    // Tearing the widgets down hides the report box, which then enters its pending lines;
    // by then this window is gone, so nothing of the box may call back into it.
    disconnect(text1_, nullptr, this, nullptr);
    // The windows opened from the menus are owned here (some have no Qt parent).
    for (framework::FormWindow* w : windows_)
        if (w && !w->parent())
            delete w;
}

std::function<void()>& ReportMainWindow::exitHandler()
{
    static std::function<void()> handler = [] { QCoreApplication::exit(0); };
    return handler;
}

QString ReportMainWindow::commandLineDocument(const QStringList& arguments)
{
    QString path = arguments.join(QLatin1Char(' ')).trimmed();
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    return path;
}

void ReportMainWindow::appendReportLine(const QString& line)
{
    text1_->appendLine(line);
    dirty_ = true;
}

QString ReportMainWindow::reportText() const
{
    return text1_->text();
}

void ReportMainWindow::setReportText(const QString& text)
{
    text1_->setText(text);
    dirty_ = true;
}

bool ReportMainWindow::reportIsEmpty() const
{
    return text1_->isBlank();
}

void ReportMainWindow::showTitleCaption()
{
    setWindowTitle(profile_.title);
}

void ReportMainWindow::showNameCaption()
{
    setWindowTitle(profile_.title + profile_.captionSeparator + fileName_);
}

platform::Answer ReportMainWindow::askSaveQuestion()
{
    return platform::message(this, SaveQuestion, platform::NoticeTitle, platform::Icon::Exclamation,
                             platform::Buttons::YesNoCancel);
}

bool ReportMainWindow::saveQuestionAllows(const std::function<bool()>& save)
{
    switch (askSaveQuestion()) {
    case platform::Answer::Yes:
        return save();
    case platform::Answer::No:
        return true;
    default:
        return false;
    }
}

void ReportMainWindow::newDocument(const std::function<bool()>& save)
{
    if (!reportIsEmpty() && !saveQuestionAllows(save))
        return;
    setReportText(QString());
    fileName_.clear();
    showTitleCaption();
    dirty_ = false;
}

void ReportMainWindow::openDocument(const std::function<bool()>& save)
{
    if (!reportIsEmpty() && dirty_ && !saveQuestionAllows(save))
        return;
    openDocumentFromDialog();
}

void ReportMainWindow::exitProgram(const std::function<bool()>& save)
{
    if (!reportIsEmpty() && dirty_ && !saveQuestionAllows(save))
        return;
    exitHandler()();
}

void ReportMainWindow::clearWithQuestion(const QString& question, const QString& title)
{
    if (platform::message(this, question, title, platform::Icon::Information, platform::Buttons::YesNo)
        != platform::Answer::Yes)
        return;
    if (!reportText().isEmpty())
        setReportText(QString());
}

bool ReportMainWindow::closeWithQuestion(const std::function<bool()>& save)
{
    if (!reportIsEmpty() && !saveQuestionAllows(save))
        return false;
    unloadAllWindows();
    return true;
}

void ReportMainWindow::buildToolbar(std::initializer_list<ToolbarButton> buttons)
{
    // The cool bar holds the toolbar; the toolbar's buttons are named by their keys.
    auto* coolBar = new QToolBar(this);
    coolBar->setObjectName(QStringLiteral("CoolBar1"));
    coolBar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, coolBar);
    auto* toolbar = new QWidget(coolBar);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    auto* row = new QHBoxLayout(toolbar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const ToolbarButton& b : buttons) {
        auto* tb = new QToolButton(toolbar);
        const QString key = QString::fromLatin1(b.key);
        tb->setObjectName(key);
        tb->setToolTip(QString::fromUtf16(b.toolTip));
        tb->setText(QString::fromUtf16(b.label));
        tb->setAutoRaise(true);
        row->addWidget(tb);
        if (b.separatorAfter) {
            auto* line = new QFrame(toolbar);
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            row->addWidget(line);
        }
        // A failure inside a toolbar action ends the click.
        connect(tb, &QToolButton::clicked, this, [this, key] {
            try {
                toolbarClick(key);
            } catch (const std::exception&) {
            }
        });
    }
    coolBar->addWidget(toolbar);
}

void ReportMainWindow::buildStatusBar(const QString& statusText)
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    auto panel = [bar](const QString& name, const QString& text, int stretch) {
        auto* l = new QLabel(text, bar);
        l->setObjectName(name);
        bar->addPermanentWidget(l, stretch);
        return l;
    };
    panel(QStringLiteral("panelStatus"), statusText, 1)->setToolTip(statusText);
    QLabel* date = panel(QStringLiteral("panelDate"), QString(), 0);
    QLabel* time = panel(QStringLiteral("panelTime"), QString(), 0);
    panel(QStringLiteral("panelCaps"), QStringLiteral("CAPS"), 0);
    panel(QStringLiteral("panelNum"), QStringLiteral("NUM"), 0);
    // The clock moves on each turn of the second (the system's short time may show seconds):
    // each tick shows the time and waits for the next whole second.
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    auto tick = [date, time, timer] {
        const QDateTime now = QDateTime::currentDateTime();
        date->setText(QLocale::system().toString(now.date(), QLocale::ShortFormat));
        time->setText(QLocale::system().toString(now.time(), QLocale::ShortFormat));
        timer->start(1000 - now.time().msec());
    };
    connect(timer, &QTimer::timeout, this, tick);
    tick();
}

bool ReportMainWindow::writeDocument(const QString& path)
{
    if (platform::writeReportDocument(path, reportText()))
        return true;
    platform::notice(this, SaveFailedText);
    return false;
}

std::optional<QString> ReportMainWindow::askSavePath()
{
    return platform::saveFileName(this, platform::programDirectory() + QLatin1Char('/'), profile_.saveFilter);
}

bool ReportMainWindow::readDocument(const QString& path)
{
    bool allText = true;
    std::optional<QString> text = platform::readReportDocument(path, &allText);
    if (!text)
        return false;
    if (profile_.dropLeadingEmptyLines) {
        // The lines are joined by CR LF and no line holds a CR, so each leading CR LF
        // is one empty line.
        qsizetype from = 0;
        while (text->mid(from, 2) == QLatin1String("\r\n"))
            from += 2;
        text = text->mid(from);
    }
    // The report box ends the program when it runs out of memory: a text it has not the
    // memory for is refused as a file that cannot be opened.
    if (!platform::memoryAvailable(ReportTextBox::memoryToHold(*text)))
        return false;
    // Nor does it take a line it could not answer keys in (its own bound on a line).
    if (ReportTextBox::longestLine(*text) > ReportTextBox::MaxLineLength)
        return false;
    settingText_ = true;
    text1_->setText(*text);
    settingText_ = false;
    // The document opens all the same; the user learns before saving that bytes which
    // were not text will not be written back as they were.
    if (!allText)
        platform::notice(this, NotAllTextMessage);
    return true;
}

void ReportMainWindow::startUpWithDocument(const QString& commandLine, const QString& failureText)
{
    platform::treatFileSizeLimitAsWriteFailure();
    platform::registerDocumentType({profile_.program, profile_.extension, profile_.program + QStringLiteral(" document")});
    settingText_ = true;
    text1_->setText(QString());
    settingText_ = false;
    pageSettings_ = defaultPageSettings(profile_.reportTitle);
    dirty_ = false;
    fileName_.clear();
    showTitleCaption();
    if (commandLine.isEmpty())
        return;
    if (!readDocument(commandLine)) {
        // A name of no file is a document still to be made: Save creates it. A file that is
        // there but cannot be read, or a name the system could not give whole (bytes that
        // are not UTF-8 read as U+FFFD), is named in the message and never kept, so Save
        // never writes a second file under a garbled name.
        if (!QFileInfo::exists(commandLine) && !commandLine.contains(QChar::ReplacementCharacter)) {
            fileName_ = commandLine;
            platform::notice(this, failureText);
        } else {
            platform::notice(this, openFailedText(commandLine));
        }
        return;
    }
    fileName_ = commandLine;
    showNameCaption();
    dirty_ = false;
}

bool ReportMainWindow::openDocumentFromDialog()
{
    const QString directory =
        profile_.openInProgramDirectory ? platform::programDirectory() + QLatin1Char('/') : QString();
    const std::optional<QString> path = platform::openFileName(this, directory, profile_.openFilter);
    if (!path)
        return false;
    // The report, its name and the caption change only once the document has been read,
    // so that a later Save cannot overwrite a file that could not be read.
    if (!readDocument(*path)) {
        platform::notice(this, openFailedText(*path));
        return false;
    }
    fileName_ = *path;
    showNameCaption();
    dirty_ = false;
    return true;
}

framework::FormWindow* ReportMainWindow::windowObjectOf(const CalculatorRow& row)
{
    framework::FormWindow* w = windows_.value(row.windowName);
    if (!w) {
        w = createFromCatalog(row);
        if (!w) {
            auto* standIn = new framework::StandInWindow(ownerOf(row), row.windowName, row.caption);
            prepareStandIn(*standIn);
            w = standIn;
        }
        windows_.insert(row.windowName, w);
    }
    return w;
}

framework::FormWindow* ReportMainWindow::openWindow(const QString& menuItem)
{
    const CalculatorRow* row = rowOfMenuItem(calculatorTable(), menuItem);
    if (!row)
        return nullptr;
    // A failure while the window is created, loaded or shown ends the opener silently.
    try {
        framework::FormWindow* w = windowObjectOf(*row);
        switch (row->modality) {
        case Modality::Modal:
            w->showModal();
            break;
        case Modality::ModelessOnTop:
            w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            w->showModeless();
            break;
        case Modality::Modeless:
            w->showModeless();
            break;
        }
        return w;
    } catch (...) {
        return nullptr;
    }
}

void ReportMainWindow::addTableItems(QMenu* menu)
{
    for (const CalculatorRow& row : calculatorTable()) {
        if (row.menu != menu->objectName())
            continue;
        if (!row.separator.isEmpty())
            addMenuSeparator(menu, row.separator);
        if (row.isSubmenu()) {
            addTableItems(addSubMenu(menu, row.menuItem, row.menuText));
        } else {
            const QString item = row.menuItem;
            connect(addMenuAction(menu, item, row.menuText), &QAction::triggered, this,
                    [this, item] { openWindow(item); });
        }
    }
}

void ReportMainWindow::unloadAllWindows()
{
    for (framework::FormWindow* w : windows_)
        if (w && w->isLoaded())
            w->unload();
}

void ReportMainWindow::cutToClipboard()
{
    platform::clearClipboard();
    QTextCursor c = text1_->textCursor();
    const QString taken = c.selectedText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"))
                              .replace(QChar::LineSeparator, QLatin1Char('\n'));
    if (c.hasSelection()) {
        c.removeSelectedText();
        text1_->setTextCursor(c);
    }
    platform::setClipboardText(taken);
}

void ReportMainWindow::copyToClipboard()
{
    const QString taken = text1_->textCursor().selectedText()
                              .replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"))
                              .replace(QChar::LineSeparator, QLatin1Char('\n'));
    platform::setClipboardText(taken);
}

void ReportMainWindow::pasteFromClipboard()
{
    // CR LF, a lone CR and a lone LF from the clipboard all become line breaks of the report.
    text1_->pasteText(platform::clipboardText());
}

bool ReportMainWindow::chooseReportFont()
{
    // Cancel leaves the box's font untouched.
    const std::optional<platform::FontChoice> choice = platform::chooseFont(this, fontChoice_);
    if (!choice)
        return false;
    fontChoice_ = *choice;
    const bool wasDirty = dirty_;
    settingText_ = true;
    text1_->setFont(choice->font);
    platform::fixTextColour(text1_, choice->color);
    settingText_ = false;
    dirty_ = wasDirty;
    return true;
}

void ReportMainWindow::setReportAlignment(Qt::Alignment alignment)
{
    const bool wasDirty = dirty_;
    settingText_ = true;
    QTextOption option = text1_->document()->defaultTextOption();
    option.setAlignment(alignment);
    text1_->document()->setDefaultTextOption(option);
    text1_->viewport()->update();
    settingText_ = false;
    dirty_ = wasDirty;
}

QAction* ReportMainWindow::addMenuAction(QMenu* menu, const QString& name, const QString& caption,
                                         const QKeySequence& shortcut)
{
    // Parented to the window so that findChild on the window finds every item.
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    menu->addAction(a);
    if (!shortcut.isEmpty())
        a->setShortcut(shortcut);
    return a;
}

QAction* ReportMainWindow::addMenuSeparator(QMenu* menu, const QString& name)
{
    QAction* a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

QMenu* ReportMainWindow::addSubMenu(QWidget* parent, const QString& name, const QString& caption)
{
    QMenu* m = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(parent))
        m = bar->addMenu(caption);
    else
        m = static_cast<QMenu*>(parent)->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

}  // namespace kc::shell
