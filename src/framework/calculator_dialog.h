#pragma once
// The common form of a highway calculator window: opened modal from a menu of the main
// window, inputs, a result list `List1`, a compute button and a close button that appends
// the list to the report as a result block. A calculator supplies its controls, its load
// step, its compute slot and its heading; everything else is here.
//
// A compute slot reads the boxes, calls the core, and either shows the failure and returns
// or fills the list: connectComputeToList does exactly that for a compute function that
// returns a kc::Outcome. A kc::CalcError (or any other exception) thrown on the way shows
// the catch-all "请检查输入的数据后再计算。". showFailure is the one place a Failure becomes
// the highway NoticeMessage.
#include "framework/form_window.h"
#include "framework/window_catalog.h"
#include "common/outcome.h"
#include "platform/ui.h"

#include <QStringList>
#include <functional>
#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kc::framework {

class ReportSink;

class CalculatorDialog : public FormWindow {
    Q_OBJECT
public:
    // The window's name and caption come from the context (the program's calculator table).
    explicit CalculatorDialog(const VantoContext& context);

    // The fixed text of the catch-all failure message of most calculators.
    static const QString CheckInputText;  // "请检查输入的数据后再计算。"

    // The heading of the result block (e.g. "    一、外距控制曲线计算结果：").
    virtual QString resultHeading() const { return QString(); }

    // ResultBlock: when List1 holds more than one line, appends an empty line, the heading,
    // every list line and the separator; then the window unloads.
    void resultBlockAndClose();

    QListWidget* resultList() const;  // List1 of the loaded window, or nullptr
    QStringList listLines() const;

protected:
    ReportSink& report() const { return *report_; }
    void appendReportLine(const QString& line);

    // Control makers (framework/controls.h has the rest): the objectName is set; no button
    // is a default button. The result list is in the report's screen font.
    QListWidget* makeResultList(QWidget* parent, const QString& name = QStringLiteral("List1"));
    QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption);
    QLineEdit* makeInputBox(QWidget* parent, const QString& name, const QString& toolTip = QString());

    // The failure as this program's NoticeMessage: its text, title "问题提示", the
    // information icon (or the window's failure icon), whatever its kind.
    void showFailure(const Failure& failure);
    // The icon of this window's failure messages (a few windows show the exclamation).
    void setFailureIcon(platform::Icon icon) { failureIcon_ = icon; }
    // Runs compute under the catch-all (catchAllText on an exception); a failure is shown.
    // The lines on success, nothing otherwise.
    std::optional<QStringList> runCompute(const std::function<Outcome()>& compute,
                                          const QString& catchAllText = CheckInputText);
    // Connects a button to runCompute; on success the lines replace List1's contents.
    void connectComputeToList(QPushButton* button, std::function<Outcome()> compute,
                              QString catchAllText = CheckInputText);

    // Runs body under the calculator's catch-all: a kc::CalcError or any other
    // std::exception shows catchAllText as a failure (showFailure) and ends the handler.
    // Returns whether the body ran to its end.
    bool runGuarded(const std::function<void()>& body, const QString& catchAllText = CheckInputText);
    // Connects a button to a guarded body.
    void connectCompute(QPushButton* button, std::function<void()> body,
                        QString catchAllText = CheckInputText);
    // Connects a button to ResultBlock and unload.
    void connectResultBlockClose(QPushButton* button);

    // NoticeMessage: OK only, information icon, title "问题提示" unless given.
    void showNotice(const QString& text, const QString& title = platform::NoticeTitle,
                    platform::Icon icon = platform::Icon::Information);

    // The list's contents.
    void setListLines(const QStringList& lines);
    void addListLine(const QString& line);
    void clearList();

    // LenientNumber of a box's text.
    static double readNumber(const QLineEdit* box);

    // SelectAllOnClick: a click into the box selects its whole text.
    static void selectAllOnClick(QLineEdit* box);

private:
    ReportSink* report_;
    platform::Icon failureIcon_ = platform::Icon::Information;
};

}  // namespace kc::framework
