#pragma once
// The common form of a bridge calculator window.
//
// A bridge calculator is one window object for the life of the process (created on first
// use by the program's WindowDirectory). It is shown modeless and without owner, or modal
// and owned by the main window, as the program's calculator table says. No key closes it and Enter presses only the button
// that has the focus; its close box unloads it without writing anything. Its states: not created, loaded and hidden (another calculator
// read one of its boxes, or it hid itself after computing), shown, unloaded (loaded afresh,
// with its load step, on its next use).
//
// It writes into the report in one of two ways:
// - ComputeAndHide: the compute button calls compute(), which reads the boxes, calls the
//   core and returns the whole calculation sheet or a failure. A failure is shown and
//   nothing is written; a sheet is appended, the done message shown and the window hidden:
//   it stays loaded with its inputs and results for the calculators that read them. The
//   close button only unloads.
// - ReportOnClose: the compute button calls compute(), which fills the window's own result
//   controls (its lines are not used) or returns a failure, which is shown. The close button
//   writes closingSheet() when reportGuard() holds, then unloads; a sheet that cannot be
//   completed is not written and the window stays shown (a failure it returns is shown; an
//   exception it throws shows the catch-all failure).
// An exception thrown by compute (kc::CalcError from the checked arithmetic, or any other)
// shows the window's catch-all failure. showFailure is the one place a kc::Failure becomes a
// message box: OK only, information icon, its text, titled by its kind: "输入出错"
// (InputError), "出错提示" (ComputeError), the notice title (Notice, "问题提示" as a
// rule).
//
// A calculator declares its controls (buildControls), its load step with its prefill
// links (loadStep, prefill) and its computation (compute; reportGuard and closingSheet
// for ReportOnClose). Its window name, caption, modality and owner come from the program's
// calculator table through the BerelContext.
#include "framework/bridge_catalog.h"
#include "framework/form_window.h"
#include "common/outcome.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kc::framework {

inline const QString InputErrorTitle = QStringLiteral("输入出错");    // InputErrorMessage
inline const QString ComputeErrorTitle = QStringLiteral("出错提示");  // ComputeErrorMessage
inline const QString DoneTitle = QStringLiteral("信息提示");          // DoneMessage
inline const QString NoticeTitle = QStringLiteral("问题提示");        // NoticeMessage

enum class ReportRule { ComputeAndHide, ReportOnClose };

// The block a calculator writes into the report, collected line by line and appended as a
// whole: a heading, an input part (label, "＝" or "=", the text of the box as typed) and a
// result part. Lines are indented by the sheet's indent unless written verbatim.
class CalculationSheet {
public:
    explicit CalculationSheet(int indent = 7) : indent_(indent) {}

    int indent() const { return indent_; }
    QString pad() const { return QString(indent_, QLatin1Char(' ')); }

    // An empty line.
    void emptyLine() { lines_ << QString(); }
    // The indent, then the text.
    void line(const QString& text) { lines_ << pad() + text; }
    // The text exactly as given.
    void verbatim(const QString& text) { lines_ << text; }
    // One input: the indent, the label, the sign and the box's text exactly as typed.
    void input(const QString& label, const QString& typed, const QString& sign = QStringLiteral("＝"))
    {
        lines_ << pad() + label + sign + typed;
    }

    const QStringList& lines() const { return lines_; }
    // A sheet converts to the Outcome of a successful computation.
    operator Outcome() const { return Outcome(lines_); }

private:
    int indent_;
    QStringList lines_;
};

// CalculatorPrefill: the reader's control targetControl takes the text (or, for an option
// button or check box, the state) of sourceControl of the window sourceWindow.
struct PrefillLink {
    QString sourceWindow;
    QString sourceControl;
    QString targetControl;
};

// How a calculator writes into the report and what it says besides its failures.
struct CalculatorSpec {
    ReportRule rule = ReportRule::ComputeAndHide;
    int indent = 7;  // of the sheet's lines
    // Shown when compute throws. Unset: ComputeAndHide shows the ComputeErrorMessage
    // "发生错误，请重新输入数据！", ReportOnClose the NoticeMessage "请检查输入的数据后再计算。".
    std::optional<Failure> catchAll;
    // ComputeAndHide: the DoneMessage shown after the sheet is written.
    QString doneText = QStringLiteral("本程序已计算完成，谢谢！");
    // The title of this calculator's Notice failures.
    QString noticeTitle = NoticeTitle;
};

class CalculatorWindow : public FormWindow {
    Q_OBJECT
public:
    // Name, caption and owner from the context (the program's calculator table).
    explicit CalculatorWindow(const BerelContext& context, const CalculatorSpec& spec = {});
    ~CalculatorWindow() override;

    const CalculatorSpec& spec() const { return spec_; }

    // The compute button of a ComputeAndHide calculator: true when the sheet was written
    // and the window hidden.
    bool computeAndHide();
    // The compute button of a ReportOnClose calculator: true when the results were filled.
    bool computeResults();
    // The close button: a ComputeAndHide calculator unloads; a ReportOnClose one writes
    // its sheet when its guard holds and unloads (a sheet that cannot be completed is not
    // written and the window stays). Returns whether the window was unloaded.
    bool closeButton();

    // The text of one of the loaded window's controls ("" when there is none): a text
    // box, drop-down list, label or spin box as shown; a button's caption.
    QString controlText(const QString& controlName) const;
    // The state of an option button or check box (false when there is none).
    bool controlChecked(const QString& controlName) const;

    // The list font of the bridge calculators: 宋体, 9 points.
    static QFont listFont();

protected:
    // ComputeAndHide: reads the inputs, calls the core and returns the whole sheet (a
    // CalculationSheet from newSheet() converts), or a failure. ReportOnClose: fills the
    // window's result controls and returns success (its lines unused) or a failure.
    virtual Outcome compute() { return Outcome(); }
    // ReportOnClose: whether the close button writes the sheet (as a rule: a few key
    // boxes all read non-zero, see allNonZero).
    virtual bool reportGuard() const { return false; }
    // ReportOnClose: the sheet the close button writes.
    virtual Outcome closingSheet() { return Outcome(); }

    // The failure an exception in compute shows (the window's catch-all, or the rule's default).
    Failure catchAllFailure() const;
    // An empty sheet with this calculator's indent.
    CalculationSheet newSheet() const { return CalculationSheet(spec_.indent); }

    const BerelContext& context() const { return context_; }
    ReportSink& report() const { return *context_.report; }

    // CalculatorPrefill, in the load step or an option click. Reading a window that is not
    // loaded loads it hidden (its load step runs, with its own prefill); it stays so.
    QString sourceText(const QString& sourceWindow, const QString& sourceControl) const;
    bool sourceChecked(const QString& sourceWindow, const QString& sourceControl) const;
    void prefill(const QList<PrefillLink>& links);

    // This window's loaded controls.
    QWidget* control(const QString& controlName) const;
    template <typename T>
    T* control(const QString& controlName) const { return qobject_cast<T*>(control(controlName)); }
    void setControlText(const QString& controlName, const QString& text);
    void setControlChecked(const QString& controlName, bool checked);
    // LenientNumber of a control's text (throws kc::CalcError on overflow).
    double number(const QString& controlName) const;
    // Every named control reads as a non-zero number.
    bool allNonZero(const QStringList& controlNames) const;

    // The failure's message box (see above).
    void showFailure(const Failure& failure);
    // The DoneMessage: the text, title "信息提示".
    void showDone(const QString& text);
    // The help window of this calculator ("frmgjjbz", "frmbnbfh", "frmpxyl"), modal and
    // owned by the calculator; one object per window for the process.
    void showHelpWindow(const QString& helpWindowName);

    // Control makers (framework/controls.h has the rest): the objectName is set; no button
    // is a default button; the result list is in listFont().
    QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption);
    QLineEdit* makeInputBox(QWidget* parent, const QString& name, const QString& toolTip = QString());
    QListWidget* makeResultList(QWidget* parent, const QString& name = QStringLiteral("List1"));
    // The lines of the window's List1, and replacing them.
    QStringList listLines() const;
    void setListLines(const QStringList& lines);
    // Connects the compute button to computeAndHide or computeResults, as the rule says.
    void connectCompute(QPushButton* button);
    // Connects the close button to closeButton.
    void connectClose(QPushButton* button);

private:
    // Runs a hook; an exception becomes the catch-all failure.
    Outcome guarded(Outcome (CalculatorWindow::*hook)());
    // The compute button: the lines of a successful compute; a failure is shown.
    std::optional<QStringList> runCompute();
    void appendLines(const QStringList& lines);

    BerelContext context_;
    CalculatorSpec spec_;
    QHash<QString, QPointer<FormWindow>> helpWindows_;
};

// The text / state of a control of a window of the program, loading the window hidden
// first when it is not loaded. "" / false when the window or the control does not exist.
QString readWindowControlText(WindowDirectory* windows, const QString& windowName, const QString& controlName);
bool readWindowControlChecked(WindowDirectory* windows, const QString& windowName, const QString& controlName);

// The loaded control of a window by objectName (its controls only, not those of the
// windows it owns); nullptr when the window is not loaded or has no such control.
QWidget* loadedControl(const FormWindow* window, const QString& controlName);

}  // namespace kc::framework
