// The hostile-input sweep over every window of both programs, as a careless user tries them.
//
// The windows come from the programs' calculator tables: each window row is opened from its
// menu item in a real main window (offscreen). For each value of a small table of hostile
// inputs, every box, editable drop-down list and grid cell the user can reach is filled with
// it (grid cells committed with Enter and with Tab in turn; two spreadsheet lines are pasted
// with the clipboard and Ctrl+V instead of typed), every drop-down list without
// typing moves to another item, and every button, option button and check box is pressed
// once; a window that closed or hid itself on the way is opened again from its menu item and
// filled again. Every message box is answered as it opens (questions in turn Yes, No,
// Cancel), file dialogs are answered with files in a temporary folder, printing goes to a PDF
// file there, exports go there too; a watchdog closes any real dialog that still opens and
// counts it as a fault. At the end the window is closed with its close box.
//
// A window fails when the program crashes or hangs (each window has a time bound: a hang is
// reported with the window, the input and the action and ends the test program), when a box,
// list, label, grid cell or report line holds "nan" or "inf" (a whole word, in any case),
// when, with "2000abc" in every box and cell, a box, list, grid cell or report line the
// action wrote shows the figure 2000 (the typed text read by its first part), or when the
// report changed other than by appending one whole block:
//  - the old report text stays as it was, the block follows it;
//  - a highway block begins with an empty line and ends with the separator line;
//  - a bridge block begins with an empty line (or two) and a heading, and is appended only when
//    a compute finished (the done message shown and the window hidden) or the window closed.
// The few blocks of other shapes are listed in OtherBlockShapes.
//
// One executable for both programs: KC_SWEEP_PROGRAM ("vanto" or "berel") and KC_SWEEP_AREA
// (an area folder as the table names it, e.g. "highway/curves", or "shell"; empty for all)
// pick the windows of one ctest entry, so that the entries run side by side.
#include "calculator_driver.h"

#include "common/report_text.h"
#include "framework/calculator_window.h"
#include "framework/form_window.h"
#include "platform/grid.h"
#include "platform/printing.h"
#include "platform/spreadsheet.h"
#include "platform/ui.h"
#include "shell/berel/frm_qljs.h"
#include "shell/frm_main.h"
#include "shell/printing/frm_dyyl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

using kc::framework::FormWindow;
using kc::platform::Grid;
using kc::test::Program;

// Report blocks of another shape than their program's rule: the program, the window and
// what its block looks like instead.
struct BlockShape {
    const char* program;
    const char* window;
    bool startsWithEmptyLine;
    bool endsWithSeparator;
    const char* why;
};
const BlockShape OtherBlockShapes[] = {
    {"vanto", "frmjsq", false, true, "the calculator's block begins with its heading"},
    {"vanto", "frmsntshj", false, true, "the pavement design's block begins with its heading"},
    {"vanto", "frmzdljjs", false, true, "the shortest path's block begins with its heading"},
    {"berel", "frmsgjdyl", false, false, "the construction-stage block begins with its heading"},
    {"vanto", "frmzzddzb", true, false, "the saved input table ends with an empty line"},
};

// Two lines copied from a spreadsheet column: pasted (the clipboard and Ctrl+V) instead of
// typed, into the boxes and cells filled with the hostile value only (it changes no box, so
// the fills with 2 in every other box would repeat the same pass).
const QString PastedLines = QStringLiteral("1.6\r\n4.0");

// A figure with letters after it: it is refused, never read as its first part. With it in
// every box, no figure the windows write may be 2000 (or 2000 with decimals).
const QString PartlyNumber = QStringLiteral("2000abc");
const QString LettersOnly = QStringLiteral("abc");
const QRegularExpression PartOfPartlyNumber(QStringLiteral("(?<![0-9.])2000(?![0-9]|abc)"));

// The hostile inputs, each typed into every box of a window in turn.
QStringList hostileInputs()
{
    return {QString(),
            LettersOnly,
            QStringLiteral("0"),
            QStringLiteral("-1"),
            QStringLiteral("1e308"),
            QStringLiteral("-0"),
            QStringLiteral("1234567890").repeated(30),  // 300 characters
            QStringLiteral("１２３"),                    // full-width digits
            QStringLiteral("－１２３．５"),               // full-width sign, digits and point
            QStringLiteral("3,500"),                     // a thousands separator
            QStringLiteral("K6+580"),                    // a station
            QStringLiteral("\u22124"),                  // a minus sign as word processors paste it
            QStringLiteral("2\u00A0000"),               // grouped with a no-break space
            PartlyNumber,                                // a figure with letters after it
            PastedLines};
}

QString shown(const QString& value)
{
    if (value.isEmpty())
        return QStringLiteral("<empty>");
    if (value == PastedLines)
        return QStringLiteral("\"1.6⏎4.0\" pasted");
    if (value.size() > 20)
        return QStringLiteral("<%1 characters>").arg(value.size());
    return QLatin1Char('"') + value + QLatin1Char('"');
}

// "nan", "inf", "-nan", "infinity" as whole words, in any case ("information" is no hit).
const QRegularExpression NonFinite(QStringLiteral("(?<![A-Za-z])(nan|inf|infinity)(?![A-Za-z])"),
                                   QRegularExpression::CaseInsensitiveOption);

// ---- time bound --------------------------------------------------------------------------

// The step under way, for the hang and crash reports (written from the signal handler).
char currentStep[1024] = "starting";

void setCurrentStep(const QString& step)
{
    const QByteArray bytes = step.toUtf8();
    const size_t n = std::min<size_t>(size_t(bytes.size()), sizeof currentStep - 1);
    std::memcpy(currentStep, bytes.constData(), n);
    currentStep[n] = '\0';
}

// Ends the program when a window is not done within its bound, saying where it hung.
class Watchdog {
public:
    Watchdog()
        : thread_([this] { watch(); })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void start(std::chrono::seconds bound)
    {
        std::lock_guard lock(mutex_);
        deadline_ = std::chrono::steady_clock::now() + bound;
        bound_ = bound;
        armed_ = true;
    }
    void stop()
    {
        std::lock_guard lock(mutex_);
        armed_ = false;
    }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!quit_) {
            wake_.wait_for(lock, std::chrono::milliseconds(250));
            if (armed_ && std::chrono::steady_clock::now() > deadline_) {
                std::fprintf(stderr, "FAIL! HANG: the window did not finish within %lld s; last step: %s\n",
                             static_cast<long long>(bound_.count()), currentStep);
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool quit_ = false;
    bool armed_ = false;
    std::chrono::steady_clock::time_point deadline_;
    std::chrono::seconds bound_{0};
    std::thread thread_;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

void sayStepAndDie(int signal)
{
    const char head[] = "FAIL! CRASH during: ";
    [[maybe_unused]] ssize_t w = write(2, head, sizeof head - 1);
    w = write(2, currentStep, std::strlen(currentStep));
    w = write(2, "\n", 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// ---- the sweep of one window -------------------------------------------------------------

class Sweeper {
public:
    Sweeper(kc::test::CalculatorDriver& d, Program program, const kc::shell::CalculatorRow& row,
            const QString& folder)
        : d_(d), program_(program), row_(row), folder_(folder)
    {
        const QString programName = program == Program::Vanto ? QStringLiteral("vanto") : QStringLiteral("berel");
        for (const BlockShape& shape : OtherBlockShapes)
            if (programName == QLatin1String(shape.program) && row.windowName == QLatin1String(shape.window)) {
                startsWithEmptyLine_ = shape.startsWithEmptyLine;
                endsWithSeparator_ = shape.endsWithSeparator;
            }
        installAnswers();
    }
    ~Sweeper()
    {
        kc::platform::uiHooks() = savedUi_;
        kc::platform::printHooks() = savedPrint_;
        kc::platform::spreadsheetHooks() = savedSheet_;
        kc::shell::FrmDyyl::exportDirectory() = savedExport_;
    }

    QStringList faults;
    int actions = 0;
    int messages() const { return messageCount_; }

    void run()
    {
        const QStringList values = hostileInputs();
        for (int v = 0; v < values.size() * Patterns; ++v) {
            value_ = values[v % values.size()];
            pattern_ = v / values.size();
            valueIndex_ = v;
            if (value_ == PastedLines && pattern_ != 0)
                continue;
            if (!ensureOpen(false))
                return;
            fill();
            for (const QString& key : buttonKeys()) {
                if (!ensureOpen(true))
                    return;
                QAbstractButton* b = buttonOf(key);
                if (!b || !reveal(b) || !b->isEnabled())
                    continue;
                act(QStringLiteral("press ") + key, [this, b] { press(b); });
            }
        }
        if (window_ && window_->isVisible())
            act(QStringLiteral("close box"), [this] { window_->close(); });
    }

private:
    // ---- answers ----

    void installAnswers()
    {
        savedUi_ = kc::platform::uiHooks();
        kc::platform::UiHooks& h = kc::platform::uiHooks();
        h.message = [this](const kc::platform::MessageRequest& r) {
            lastMessage_ = r.text;
            ++messageCount_;
            // A message box runs its own event loop while it is open: so does its answer.
            modalPause();
            using kc::platform::Answer;
            using kc::platform::Buttons;
            const int turn = answerTurn_++;
            switch (r.buttons) {
            case Buttons::Ok:
                return Answer::Ok;
            case Buttons::OkCancel:
                return turn % 2 == 0 ? Answer::Ok : Answer::Cancel;
            case Buttons::YesNo:
                return turn % 2 == 0 ? Answer::Yes : Answer::No;
            case Buttons::YesNoCancel:
                return turn % 3 == 0 ? Answer::Yes : turn % 3 == 1 ? Answer::No : Answer::Cancel;
            }
            return Answer::Cancel;
        };
        h.fileDialog = [this](const kc::platform::FileRequest& r) -> std::optional<QString> {
            modalPause();
            const int turn = answerTurn_++;
            if (turn % 3 == 2)
                return std::nullopt;  // cancelled
            const QString path = folder_ + QStringLiteral("/file%1.txt").arg(fileCount_++);
            if (r.kind == kc::platform::FileRequest::Open) {
                // A file of hostile lines: the value, alone and in comma-separated fields.
                QFile file(path);
                if (file.open(QIODevice::WriteOnly)) {
                    const QByteArray v = value_.toUtf8();
                    file.write(v + "\r\n" + v + "," + v + "," + v + "\r\n" + v + "，" + v + "\r\n");
                }
            }
            return path;
        };
        h.fontDialog = [this](const kc::platform::FontChoice& initial) -> std::optional<kc::platform::FontChoice> {
            modalPause();
            if (answerTurn_++ % 2 == 0)
                return initial;
            return std::nullopt;
        };
        h.openUrl = [](const QUrl&) { return true; };

        savedPrint_ = kc::platform::printHooks();
        savedSheet_ = kc::platform::spreadsheetHooks();
        savedExport_ = kc::shell::FrmDyyl::exportDirectory();
        kc::platform::PrintHooks& p = kc::platform::printHooks();
        p.pdfPrinterFile = folder_ + QStringLiteral("/printed.pdf");
        p.printerIsSetUp = [] { return true; };
        p.printerSetup = [](QWidget*) {
            modalPause();
            return true;
        };
        p.printDialog = [](QWidget*) -> std::optional<int> {
            modalPause();
            return 1;
        };
        p.jobSent = nullptr;
        kc::platform::spreadsheetHooks().directory = folder_;
        const QString folder = folder_;
        kc::shell::FrmDyyl::exportDirectory() = [folder] { return folder; };
    }

    // The events a modal message box's own loop would handle before the user answers it.
    static void modalPause()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // ---- opening ----

    // Opens the window from its menu item when it is not shown; false (and a fault) when it
    // would not open. A window that was unloaded is filled again when refill is set.
    bool ensureOpen(bool refill)
    {
        if (window_ && window_->isVisible())
            return true;
        const bool wasLoaded = window_ && window_->isLoaded();
        setCurrentStep(where(QStringLiteral("open from the menu")));
        window_ = d_.open(row_.menuItem);
        QCoreApplication::processEvents();
        if (!window_ || !window_->isVisible()) {
            fault(QStringLiteral("open"), QStringLiteral("the window did not open from its menu item"));
            return false;
        }
        if (++openings_ > 400) {
            fault(QStringLiteral("open"), QStringLiteral("the window closed itself more than 400 times"));
            return false;
        }
        if (refill && !wasLoaded)
            fill();
        return window_ && window_->isVisible();
    }

    // Makes a control reachable: the tab pages holding it become current. False when it
    // still is not shown.
    bool reveal(QWidget* w)
    {
        if (!w || !window_ || !window_->isVisible())
            return false;
        if (w->isVisible())
            return true;
        for (QWidget* p = w; p && p != window_; p = p->parentWidget()) {
            auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget());
            if (!stack)
                continue;
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
                const int index = tabs->indexOf(p);
                if (index >= 0 && tabs->isTabEnabled(index))
                    tabs->setCurrentIndex(index);
            }
        }
        return w->isVisible();
    }

    // ---- filling ----

    void fill()
    {
        if (filling_)
            return;
        filling_ = true;
        const QStringList boxes = editorKeys();
        int boxIndex = 0;
        for (const QString& key : boxes) {
            typed_ = valueFor(boxIndex++);
            if (!window_ || !window_->isVisible())
                break;
            QWidget* w = widgetOf<QWidget>(key, editorList());
            if (!w || !reveal(w) || !w->isEnabled())
                continue;
            if (auto* grid = qobject_cast<Grid*>(w)) {
                fillGrid(grid, key);
            } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
                if (combo->isEditable())
                    act(QStringLiteral("type into ") + key, [this, combo] { typeInto(combo->lineEdit()); });
                else if (combo->count() > 1)
                    act(QStringLiteral("pick in ") + key, [this, combo] {
                        const int index = (combo->currentIndex() + 1 + valueIndex_) % combo->count();
                        combo->setCurrentIndex(index);
                        emit combo->activated(index);
                    });
            } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
                act(QStringLiteral("type into ") + key, [this, plain] { typeIntoPlain(plain); });
            } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                act(QStringLiteral("type into ") + key, [this, edit] { typeInto(edit); });
            }
        }
        filling_ = false;
    }

    // The fills: every box and cell the hostile value; then the hostile value in every other
    // box and cell (the even ones, then the odd ones) and a plain 2 in the rest, so that
    // computations get past their first checks and meet the value in every place.
    static constexpr int Patterns = 3;
    QString valueFor(int index) const
    {
        if (pattern_ == 0 || index % 2 == pattern_ - 1)
            return value_;
        return QStringLiteral("2");
    }

    void typeInto(QLineEdit* edit)
    {
        if (!edit || edit->isReadOnly())
            return;
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        if (typed_ == PastedLines) {
            paste(edit);
            return;
        }
        edit->del();
        if (keyByKey(typed_))
            QTest::keyClicks(edit, typed_);
        else
            edit->insert(typed_);  // in one insertion, as an input method does
    }

    // ASCII is typed key by key; other text, and the figure with letters after it, in one
    // insertion (a box that follows each key would otherwise rightly take "2000" before the
    // letters come, and show it again when they are refused).
    static bool keyByKey(const QString& text) { return isAscii(text) && text != PartlyNumber; }

    // The text pasted over the box's selected text, by the clipboard and Ctrl+V.
    void paste(QWidget* box)
    {
        QGuiApplication::clipboard()->setText(typed_);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    void typeIntoPlain(QPlainTextEdit* box)
    {
        if (box->isReadOnly())
            return;
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        if (typed_ == PastedLines) {
            paste(box);
            return;
        }
        box->textCursor().removeSelectedText();
        if (keyByKey(typed_))
            QTest::keyClicks(box, typed_);
        else
            box->insertPlainText(typed_);
    }

    static bool isAscii(const QString& text)
    {
        for (QChar c : text)
            if (c.unicode() >= 128)
                return false;
        return true;
    }

    // The first rows and columns of a grid a user types into (as the grid was when the fill
    // began: some grids grow a row or column once their last one is typed into): every cell
    // the user can edit, committed with Enter and Tab in turn.
    static constexpr int GridRowsFilled = 3;
    static constexpr int GridColsFilled = 8;

    void fillGrid(Grid* grid, const QString& key)
    {
        if (!grid->editable())
            return;
        int cellIndex = 0;
        const int lastRow = std::min(grid->rows(), grid->fixedRows() + GridRowsFilled);
        const int lastCol = std::min(grid->cols(), grid->fixedCols() + GridColsFilled);
        for (int r = grid->fixedRows(); r < lastRow; ++r) {
            for (int c = grid->fixedCols(); c < lastCol; ++c) {
                if (!window_ || !window_->isVisible() || !grid->isVisible())
                    return;
                if (grid->colReadOnly(c) || r >= grid->rows() || c >= grid->cols())
                    continue;
                typed_ = valueFor(cellIndex);
                const bool enter = (cellIndex++ + valueIndex_) % 2 == 0;
                const QString what = QStringLiteral("type into %1 cell (%2, %3), %4")
                                         .arg(key)
                                         .arg(r)
                                         .arg(c)
                                         .arg(enter ? QStringLiteral("Enter") : QStringLiteral("Tab"));
                const QPointer<Grid> g(grid);
                act(what, [this, g, r, c, enter] {
                    if (g)
                        typeIntoCell(g, r, c, enter);
                });
                if (!g)
                    return;
            }
        }
    }

    void typeIntoCell(Grid* grid, int r, int c, bool enter)
    {
        grid->setFocus(Qt::OtherFocusReason);
        grid->setCurrentCell(r, c);
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* editor = nullptr;
        for (QWidget* e : grid->viewport()->findChildren<QWidget*>())
            if (e->isVisible() && (qobject_cast<QLineEdit*>(e) || qobject_cast<QComboBox*>(e)))
                editor = e;
        if (!editor)
            return;
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // A cell edited from a drop-down list: pick an item by the keyboard.
            if (combo->count() > 0)
                combo->setCurrentIndex((valueIndex_ + r + c) % combo->count());
            QTest::keyClick(combo, enter ? Qt::Key_Return : Qt::Key_Tab);
            return;
        }
        auto* edit = static_cast<QLineEdit*>(editor);
        const QPointer<QLineEdit> alive(edit);  // a refused paste closes the editor
        edit->selectAll();
        if (typed_ == PastedLines) {
            paste(edit);
        } else {
            edit->del();
            if (keyByKey(typed_))
                QTest::keyClicks(edit, typed_);
            else
                edit->insert(typed_);
        }
        if (alive && alive->isVisible())
            QTest::keyClick(edit, enter ? Qt::Key_Return : Qt::Key_Tab);
    }

    // ---- buttons ----

    void press(QAbstractButton* b)
    {
        if (b->isCheckable())
            b->click();  // an option: its caption may not fill the widget's width
        else
            QTest::mouseClick(b, Qt::LeftButton);
    }

    // ---- controls by key ----
    // A control is known by its objectName, or by its class and place among the unnamed
    // ones, so that it is found again after the window was loaded afresh.

    QList<QWidget*> editorList() const
    {
        QList<QWidget*> out;
        if (!window_)
            return out;
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            if (w->window() != window_ || insideItemView(w))
                continue;
            if (qobject_cast<Grid*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w))
                out << w;
            else if (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget())
                     && !w->parentWidget()->inherits("QAbstractSpinBox"))
                out << w;
        }
        return out;
    }

    QList<QWidget*> buttonList() const
    {
        QList<QWidget*> out;
        if (!window_)
            return out;
        for (QAbstractButton* b : window_->findChildren<QAbstractButton*>()) {
            if (b->window() != window_ || insideItemView(b) || qobject_cast<QTabBar*>(b->parentWidget())
                || b->inherits("QToolBarExtension"))
                continue;
            out << b;
        }
        return out;
    }

    bool insideItemView(QWidget* w) const
    {
        for (QWidget* p = w->parentWidget(); p && p != window_; p = p->parentWidget())
            if (qobject_cast<QAbstractItemView*>(p))
                return true;
        return false;
    }

    static QStringList keysOf(const QList<QWidget*>& widgets)
    {
        QStringList keys;
        QHash<QString, int> seen;
        for (QWidget* w : widgets) {
            const QString base = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                           : w->objectName();
            const int n = seen[base]++;
            keys << (n == 0 ? base : base + QLatin1Char('#') + QString::number(n));
        }
        return keys;
    }

    template <typename T>
    T* widgetOf(const QString& key, const QList<QWidget*>& widgets) const
    {
        const QStringList keys = keysOf(widgets);
        const qsizetype i = keys.indexOf(key);
        return i < 0 ? nullptr : qobject_cast<T*>(widgets[i]);
    }

    QStringList editorKeys() const { return keysOf(editorList()); }
    QStringList buttonKeys() const { return keysOf(buttonList()); }
    QAbstractButton* buttonOf(const QString& key) const { return widgetOf<QAbstractButton>(key, buttonList()); }

    // ---- one action and its checks ----

    QString where(const QString& action) const
    {
        const QString input = pattern_ == 0 ? shown(value_)
                                            : QStringLiteral("%1 in the %2 boxes and cells, 2 in the others")
                                                  .arg(shown(value_), pattern_ == 1 ? QStringLiteral("even")
                                                                                    : QStringLiteral("odd"));
        return QStringLiteral("%1 (%2), input %3: %4").arg(row_.windowName, row_.menuText, input, action);
    }

    void act(const QString& action, const std::function<void()>& body)
    {
        const QString step = where(action);
        setCurrentStep(step);
        ++actions;
        if (verbose_)
            std::fprintf(stderr, "    %s\n", qPrintable(step));
        const QString before = d_.report();
        const int messagesBefore = messageCount_;
        const bool wasVisible = window_ && window_->isVisible();
        const bool partlyNumberEverywhere = value_ == PartlyNumber && pattern_ == 0;
        const QSet<QString> figuresBefore = partlyNumberEverywhere ? writtenTexts() : QSet<QString>();
        body();
        QCoreApplication::processEvents();
        if (partlyNumberEverywhere)
            checkPartOfPartlyNumber(figuresBefore, before, action);
        else if (value_ == LettersOnly && pattern_ == 0)
            noteTextsOfLetters(before);
        closeOtherWindows(action);
        checkNonFinite(action);
        checkReport(before, action, wasVisible, messagesBefore);
    }

    // The texts of the swept window's boxes, lists and grid cells, where figures are written.
    QSet<QString> writtenTexts() const
    {
        QSet<QString> texts;
        if (!window_)
            return texts;
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            if (auto* e = qobject_cast<QLineEdit*>(w))
                texts.insert(e->text());
            else if (auto* l = qobject_cast<QListWidget*>(w)) {
                for (int i = 0; i < l->count(); ++i)
                    texts.insert(l->item(i)->text());
            } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
                for (int r = 0; r < std::min(t->rowCount(), ScannedGridRows); ++r)
                    for (int c = 0; c < std::min(t->columnCount(), ScannedGridCols); ++c)
                        if (const QTableWidgetItem* item = t->item(r, c))
                            texts.insert(item->text());
            }
        }
        return texts;
    }

    // The texts the window and the report show with letters only in every box: a 2000 among
    // them is the window's own (a table, a default), not read from a box.
    void noteTextsOfLetters(const QString& reportBefore)
    {
        textsOfLetters_.unite(writtenTexts());
        const QString report = d_.report();
        if (report.startsWith(reportBefore))
            for (const QString& line : report.mid(reportBefore.size()).split(QStringLiteral("\r\n")))
                textsOfLetters_.insert(line);
    }

    // With "2000abc" typed everywhere, a text the action wrote that shows 2000 came from a
    // box read by its first part (unless the window shows it with letters only as well).
    void checkPartOfPartlyNumber(const QSet<QString>& before, const QString& reportBefore, const QString& action)
    {
        const auto look = [&](const QString& place, const QString& text) {
            if (text.contains(PartOfPartlyNumber) && !textsOfLetters_.contains(text))
                fault(QStringLiteral("partial figure"),
                      QStringLiteral("%1 shows \"%2\" after %3: a figure read from the first part of \"%4\"")
                          .arg(place, text.left(200), where(action), PartlyNumber));
        };
        for (const QString& text : writtenTexts())
            if (!before.contains(text))
                look(row_.windowName, text);
        const QString report = d_.report();
        if (report.startsWith(reportBefore))
            for (const QString& line : report.mid(reportBefore.size()).split(QStringLiteral("\r\n")))
                look(QStringLiteral("the report"), line);
    }

    // Windows the action opened besides the one swept (help windows, other calculators) are
    // checked and closed with their close box; a real dialog is a fault.
    void closeOtherWindows(const QString& action)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w == window_ || w == &d_.mainWindow())
                continue;
            if (auto* form = qobject_cast<FormWindow*>(w)) {
                scanWidget(form, action);
                form->close();
            } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
                fault(QStringLiteral("dialog ") + QString::fromLatin1(w->metaObject()->className()),
                      QStringLiteral("a dialog not answered through the platform layer stayed open: ")
                          + dialog->windowTitle() + QStringLiteral(" (") + action + QLatin1Char(')'));
                dialog->reject();
            }
        }
        QCoreApplication::processEvents();
    }

    void checkNonFinite(const QString& action)
    {
        if (window_)
            scanWidget(window_, action);
        // Calculators the swept one loaded (prefill) or wrote into.
        for (const kc::shell::CalculatorRow& r : d_.mainWindow().calculatorTable())
            if (!r.isSubmenu() && r.windowName != row_.windowName)
                if (FormWindow* other = d_.mainWindow().existingWindow(r.windowName); other && other->isLoaded())
                    scanWidget(other, action);
    }

    void scanWidget(QWidget* root, const QString& action)
    {
        const auto look = [&](QWidget* w, const QString& text) {
            if (text.contains(NonFinite))
                fault(QStringLiteral("nan ") + root->objectName() + QLatin1Char('/') + w->objectName(),
                      QStringLiteral("%1 shows \"%2\" after %3")
                          .arg(controlPath(root, w), text.left(200), where(action)));
        };
        QList<QWidget*> all = root->findChildren<QWidget*>();
        all.prepend(root);
        for (QWidget* w : all) {
            if (auto* e = qobject_cast<QLineEdit*>(w))
                look(w, e->text());
            else if (auto* c = qobject_cast<QComboBox*>(w)) {
                look(w, c->currentText());
                for (int i = 0; i < c->count(); ++i)
                    look(w, c->itemText(i));
            } else if (auto* l = qobject_cast<QListWidget*>(w)) {
                for (int i = 0; i < l->count(); ++i)
                    look(w, l->item(i)->text());
            } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
                // A grid sized from a typed count can hold millions of cells: its first
                // rows and columns are read.
                for (int r = 0; r < std::min(t->rowCount(), ScannedGridRows); ++r)
                    for (int c = 0; c < std::min(t->columnCount(), ScannedGridCols); ++c)
                        if (const QTableWidgetItem* item = t->item(r, c))
                            look(w, item->text());
            } else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                look(w, p->toPlainText());
            else if (auto* te = qobject_cast<QTextEdit*>(w))
                look(w, te->toPlainText());
            else if (auto* lb = qobject_cast<QLabel*>(w))
                look(w, lb->text());
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                look(w, b->text());
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                look(w, g->title());
        }
    }

    static constexpr int ScannedGridRows = 2000;
    static constexpr int ScannedGridCols = 100;

    static QString controlPath(QWidget* root, QWidget* w)
    {
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                       : w->objectName();
        return root == w ? name : root->objectName() + QLatin1Char('.') + name;
    }

    void checkReport(const QString& before, const QString& action, bool wasVisible, int messagesBefore)
    {
        const QString after = d_.report();
        if (after == before)
            return;
        if (!after.startsWith(before)) {
            fault(QStringLiteral("report changed"),
                  QStringLiteral("the report changed other than by appending, after ") + where(action));
            return;
        }
        const QString crlf = QStringLiteral("\r\n");
        const QString growth = after.mid(before.size());
        const QStringList lines = growth.startsWith(crlf) ? growth.mid(2).split(crlf) : QStringList();
        const auto partial = [&](const QString& why) {
            fault(QStringLiteral("block ") + why,
                  QStringLiteral("the report grew by a block that %1 after %2; it grew by:\n%3")
                      .arg(why, where(action), lines.mid(0, 12).join(QLatin1Char('\n'))));
        };
        if (lines.isEmpty()) {
            partial(QStringLiteral("does not begin on a line of its own"));
            return;
        }
        for (const QString& line : lines)
            if (line.contains(NonFinite))
                fault(QStringLiteral("nan report"),
                      QStringLiteral("the report line \"%1\" after %2").arg(line.left(200), where(action)));
        if (program_ == Program::Vanto) {
            if (startsWithEmptyLine_ && !lines.first().isEmpty())
                partial(QStringLiteral("does not begin with an empty line"));
            if (endsWithSeparator_ && lines.last() != kc::ReportSeparator)
                partial(QStringLiteral("does not end with the separator line"));
            return;
        }
        const bool hasHeading = std::any_of(lines.begin(), lines.end(),
                                            [](const QString& line) { return !line.trimmed().isEmpty(); });
        if (startsWithEmptyLine_ && (!lines[0].isEmpty() || !hasHeading))
            partial(QStringLiteral("does not begin with an empty line and a heading"));
        if (!startsWithEmptyLine_ && lines[0].trimmed().isEmpty())
            partial(QStringLiteral("does not begin with its heading"));
        auto* calculator = qobject_cast<kc::framework::CalculatorWindow*>(window_.data());
        if (!calculator || !wasVisible)
            return;
        if (calculator->spec().rule == kc::framework::ReportRule::ComputeAndHide) {
            if (calculator->isVisible() || messageCount_ == messagesBefore
                || lastMessage_ != calculator->spec().doneText)
                partial(QStringLiteral("was written without the compute finishing"));
        } else if (calculator->isLoaded()) {
            partial(QStringLiteral("was written without the window closing"));
        }
    }

    void fault(const QString& kind, const QString& text)
    {
        if (faultKinds_.contains(kind))
            return;  // each fault once per window: its first occurrence
        faultKinds_ << kind;
        faults << text;
    }

    kc::test::CalculatorDriver& d_;
    Program program_;
    const kc::shell::CalculatorRow& row_;
    QString folder_;
    QPointer<FormWindow> window_;
    QString value_;
    int pattern_ = 0;
    QString typed_;  // what the box or cell being filled gets
    int valueIndex_ = 0;
    bool filling_ = false;
    int openings_ = 0;
    int answerTurn_ = 0;
    int fileCount_ = 0;
    int messageCount_ = 0;
    QString lastMessage_;
    const bool verbose_ = qEnvironmentVariableIsSet("KC_SWEEP_VERBOSE");
    bool startsWithEmptyLine_ = true;
    bool endsWithSeparator_ = true;
    QSet<QString> faultKinds_;
    QSet<QString> textsOfLetters_;
    kc::platform::UiHooks savedUi_;
    kc::platform::PrintHooks savedPrint_;
    kc::platform::SpreadsheetHooks savedSheet_;
    std::function<QString()> savedExport_;
};

// Closes a real dialog that opened inside an action (a modal loop the platform layer's
// answers did not reach), so that it cannot block the sweep; the sweep counts it as a fault
// when it sees it (or the action returns and the dialog is gone, which the count shows).
class DialogCloser : public QObject {
public:
    DialogCloser()
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && !qobject_cast<FormWindow*>(modal) && qobject_cast<QDialog*>(modal)) {
                std::fprintf(stderr, "FAIL! a real dialog (%s \"%s\") opened during: %s\n",
                             modal->metaObject()->className(), qPrintable(modal->windowTitle()), currentStep);
                ++closed;
                static_cast<QDialog*>(modal)->reject();
            }
        });
        timer_.start(200);
    }
    int closed = 0;

private:
    QTimer timer_;
};

}  // namespace

// The offscreen platform's notes on what it does not support are left out of the log.
QtMessageHandler testLogHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (testLogHandler)
        testLogHandler(type, context, text);
}

class WindowSweepTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testLogHandler = qInstallMessageHandler(quietHandler);
        if constexpr (!Sanitized) {
            std::signal(SIGSEGV, sayStepAndDie);
            std::signal(SIGABRT, sayStepAndDie);
            std::signal(SIGFPE, sayStepAndDie);
        }
        QVERIFY(folder_.isValid());
    }

    void sweep_data()
    {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("menuItem");
        const QString program = programName();
        const QString area = qEnvironmentVariable("KC_SWEEP_AREA");
        const kc::shell::CalculatorTable& table =
            program == QLatin1String("berel") ? kc::shell::FrmQljs::calculators() : kc::shell::FrmMain::calculators();
        for (const kc::shell::CalculatorRow& row : table)
            if (!row.isSubmenu() && (area.isEmpty() || row.area == area))
                QTest::newRow(qPrintable(row.windowName)) << row.windowName << row.menuItem;
    }

    void sweep()
    {
        QFETCH(QString, windowName);
        QFETCH(QString, menuItem);
        const QString program = programName();
        const auto started = std::chrono::steady_clock::now();
        std::fprintf(stderr, "sweeping %s %s\n", qPrintable(program), qPrintable(windowName));
        watchdog_.start(std::chrono::seconds(windowSeconds()));
        QStringList faults;
        int dialogs = 0;
        int actions = 0, messages = 0, reportLines = 0;
        {
            kc::test::CalculatorDriver d(program == QLatin1String("berel") ? Program::Berel : Program::Vanto);
            const kc::shell::CalculatorRow* row = kc::shell::rowOfMenuItem(d.mainWindow().calculatorTable(), menuItem);
            QVERIFY(row);
            DialogCloser closer;
            {
                Sweeper sweeper(d, program == QLatin1String("berel") ? Program::Berel : Program::Vanto, *row,
                                folder_.path());
                sweeper.run();
                faults = sweeper.faults;
                actions = sweeper.actions;
                messages = sweeper.messages();
            }
            reportLines = int(d.reportLines().size());
            dialogs = closer.closed;
            setCurrentStep(windowName + QStringLiteral(": closing the main window"));
        }
        watchdog_.stop();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        std::fprintf(stderr, "  %s done in %lld ms: %d actions, %d messages, %d report lines\n",
                     qPrintable(windowName), static_cast<long long>(ms.count()), actions, messages, reportLines);
        if (dialogs > 0)
            faults << QStringLiteral("%1 real dialog(s) opened and were closed by the watchdog").arg(dialogs);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 fault(s):\n").arg(faults.size())
                                              + faults.join(QStringLiteral("\n"))));
    }

private:
    static QString programName()
    {
        const QString p = qEnvironmentVariable("KC_SWEEP_PROGRAM", QStringLiteral("vanto"));
        return p == QLatin1String("berel") ? p : QStringLiteral("vanto");
    }

    // The time bound of one window, in seconds (KC_SWEEP_WINDOW_SECONDS, 120 unless set).
    static int windowSeconds()
    {
        bool ok = false;
        const int s = qEnvironmentVariableIntValue("KC_SWEEP_WINDOW_SECONDS", &ok);
        return ok && s > 0 ? s : 120;
    }

    QTemporaryDir folder_;
    Watchdog watchdog_;
};

QTEST_MAIN(WindowSweepTest)
#include "window_sweep_test.moc"
