#pragma once
// The common form of a bridge calculator window.
//
// A bridge calculator is one window object for the life of the process (created on first
// use by the program's WindowDirectory). It is shown modeless and without owner, except
// the reinforcement-table and elongation windows, which are modal and owned by the main
// window. No key closes it and no button reacts to Enter; its close box unloads it
// without writing anything. Its states: not created, loaded and hidden (another calculator
// read one of its boxes, or it hid itself after computing), shown, unloaded (loaded afresh,
// with its load step, on its next use).
//
// It writes into the report in one of two ways:
// - ComputeAndHide: the compute button checks the inputs (a failed check shows its
//   message and writes nothing), computes the whole calculation sheet, appends it, shows
//   the done message and hides the window, which stays loaded with its inputs and results
//   for the calculators that read them. A computation that fails part way shows the
//   compute-error message and appends nothing: the sheet is collected first and written
//   only once it is complete. The close button only unloads.
// - ReportOnClose: the compute button fills the window's own result controls; the close
//   button writes the sheet when the window's guard holds, then unloads. A sheet that
//   cannot be completed is not written and the window stays shown.
//
// A calculator declares its controls (buildControls), its load step with its prefill
// links (loadStep, prefill), its input checks (checkInputs) and its computation
// (writeComputedSheet, or computeIntoWindow / reportGuard / writeClosingSheet).
#include "shell/berel/bridge_catalog.h"
#include "shell/form_window.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <optional>

class QLineEdit;
class QPushButton;

namespace kc::shell {

// A message box of a bridge calculator: OK button, information icon, its text and title.
struct CalcMessage {
    QString text;
    QString title;
};

inline const QString InputErrorTitle = QStringLiteral("输入出错");
inline const QString ComputeErrorTitle = QStringLiteral("出错提示");
inline const QString DoneTitle = QStringLiteral("信息提示");

// InputErrorMessage: inputs that must not be zero.
CalcMessage inputErrorMessage(const QString& text);
// ComputeErrorMessage: a failed computation.
CalcMessage computeErrorMessage(const QString& text);
// DoneMessage: a finished computation.
CalcMessage doneMessage(const QString& text);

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

struct CalculatorSpec {
    QString windowName;  // e.g. "frmjmtx"
    QString caption;     // e.g. "截面特性"
    ReportRule rule = ReportRule::ComputeAndHide;
    int indent = 7;      // of the sheet's lines
    // Shown when the computation fails (ComputeAndHide: the sheet is not written;
    // ReportOnClose: on the compute button). As a rule ComputeErrorMessage; the
    // ReportOnClose calculators give their own notice (title "问题提示" as a rule).
    CalcMessage computeError = computeErrorMessage(QStringLiteral("发生错误，请重新输入数据！"));
    // ComputeAndHide: shown after the sheet is written, before the window hides.
    CalcMessage done = doneMessage(QStringLiteral("本程序已计算完成，谢谢！"));
};

class CalculatorWindow : public FormWindow {
    Q_OBJECT
public:
    CalculatorWindow(const BerelContext& context, const CalculatorSpec& spec);
    ~CalculatorWindow() override;

    // The calculators shown modal and owned by the main window: "frmgjmjzl" and "frmzhlsh".
    static bool isModalCalculator(const QString& windowName);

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

protected:
    // Input checks before anything is computed or written: a message (as a rule
    // inputErrorMessage(...)) is shown and ends the run.
    virtual std::optional<CalcMessage> checkInputs() { return std::nullopt; }
    // ComputeAndHide: reads the inputs, computes and writes the whole sheet. Failures
    // throw (kc::CalcError from the checked arithmetic, or any other exception).
    virtual void writeComputedSheet(CalculationSheet& sheet);
    // ReportOnClose: computes into the window's own result controls; failures throw.
    virtual void computeIntoWindow();
    // ReportOnClose: whether the close button writes the sheet (as a rule: a few key
    // boxes all read non-zero, see allNonZero).
    virtual bool reportGuard() const { return false; }
    // ReportOnClose: the sheet the close button writes; failures throw.
    virtual void writeClosingSheet(CalculationSheet& sheet);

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

    // An OK-only message box with the information icon.
    void showMessage(const CalcMessage& message);
    // The help window of this calculator ("frmgjjbz", "frmbnbfh", "frmpxyl"), modal and
    // owned by the calculator; one object per window for the process.
    void showHelpWindow(const QString& helpWindowName);

    // Control makers: the objectName is set; buttons never fire on Enter.
    QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption);
    QLineEdit* makeInputBox(QWidget* parent, const QString& name);
    // Connects the compute button to computeAndHide or computeResults, as the rule says.
    void connectCompute(QPushButton* button);
    // Connects the close button to closeButton.
    void connectClose(QPushButton* button);

private:
    void appendSheet(const CalculationSheet& sheet);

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

}  // namespace kc::shell
