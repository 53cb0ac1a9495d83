/*
 * Collects the inputs of the tendon elongation formula, shows the computed lines in a list and
 * hands that list over as the report when the window closes. The two combo boxes drive the
 * friction boxes: a duct change refreshes both coefficients, a steel change only μ, and the user
 * may overwrite either afterwards. Computing reads the box texts as they stand, whichever way they
 * were filled. The list is the only store of results, so the closing guard and the report work
 * from its lines and not from the inputs.
 */
#include "bridge/sections/frm_zhlsh.h"
#include "framework/controls.h"

#include "platform/ui.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::bridge::sections {

using framework::CalculationSheet;
using framework::CalculatorSpec;
using framework::makeEditableCombo;

namespace {

QString textBox(int k)
{
    return QStringLiteral("Text%1").arg(k);
}

// The rows of the input frame from top to bottom: label, caption index (into
// elongationLabelCaptions) and control.
struct InputRow {
    // The object name of the caption label; its number does not follow the row order.
    const char* label;
    int caption;
    const char* control;
};
// The order here is the order on screen. The second row, for example, puts caption 1 into Label8
// beside Text2. A control name starting with Combo makes buildControls create an editable list,
// any other name a text box.
const InputRow InputRows[] = {
    {"Label1", 0, "Text1"},  {"Label8", 1, "Text2"},  {"Label9", 2, "Text3"},  {"Label10", 3, "Text4"},
    {"Label2", 4, "Text5"},  {"Label3", 5, "Text6"},  {"Label6", 6, "Combo1"}, {"Label7", 7, "Combo2"},
    {"Label4", 8, "Text7"},  {"Label5", 9, "Text8"},
};

}  // namespace

FrmZhlsh::FrmZhlsh(const framework::BerelContext& context) : CalculatorWindow(context, spec()) {}

// Results stay in the window until it closes, so the sheet is written then. Exceptions escaping
// compute end in the same notice that the core gives for failed arithmetic.
CalculatorSpec FrmZhlsh::spec()
{
    CalculatorSpec s;
    s.rule = framework::ReportRule::ReportOnClose;
    s.indent = 4;
    s.noticeTitle = ElongationNoticeTitle;
    s.catchAll = notice(ElongationComputeFailedMessage);
    return s;
}

void FrmZhlsh::buildControls(QWidget* host)
{
    auto* layout = new QHBoxLayout(host);

    auto* frame1 = new QGroupBox(QStringLiteral("原始数据"), host);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame1);
    const auto& captions = elongationLabelCaptions();
    int row = 0;
    // The row number comes from the position in InputRows, while the caption comes from the
    // entry's own index. A new row needs a valid index into the ten captions.
    for (const InputRow& r : InputRows) {
        auto* label = new QLabel(captions[r.caption], frame1);
        label->setObjectName(QString::fromLatin1(r.label));
        grid->addWidget(label, row, 0);
        const QString name = QString::fromLatin1(r.control);
        QWidget* field = nullptr;
        if (name.startsWith(QLatin1String("Combo"))) {
            QComboBox* combo = makeEditableCombo(frame1, name);
            combo->setMinimumWidth(200);
            // Every change of the list's text, typed, chosen or set, runs its step;
            // choosing the item already shown runs it too.
            if (name == QLatin1String("Combo1")) {
                // Choosing a different item can emit both signals and run the step twice. That
                // does no harm, as a step derives its texts only from what the lists show at that
                // moment.
                connect(combo, &QComboBox::editTextChanged, this, [this] { ductStep(); });
                connect(combo, &QComboBox::activated, this, [this] { ductStep(); });
            } else {
                connect(combo, &QComboBox::editTextChanged, this, [this] { steelStep(); });
                connect(combo, &QComboBox::activated, this, [this] { steelStep(); });
            }
            field = combo;
        } else {
            QLineEdit* box = makeInputBox(frame1, name);
            box->setMinimumWidth(120);
            // Only the modulus box has a tool tip, giving the equivalence of its unit.
            if (name == QLatin1String("Text4"))
                box->setToolTip(ElongationModulusToolTip);
            field = box;
        }
        grid->addWidget(field, row, 1);
        ++row;
    }
    layout->addWidget(frame1);

    auto* right = new QVBoxLayout;
    auto* frame2 = new QGroupBox(QStringLiteral("计算结果"), host);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* frame2Layout = new QVBoxLayout(frame2);
    QListWidget* list = makeResultList(frame2);
    list->setMinimumSize(420, 260);
    frame2Layout->addWidget(list);
    right->addWidget(frame2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* compute = makeButton(host, QStringLiteral("Command1"), QStringLiteral("计算"));
    QPushButton* close = makeButton(host, QStringLiteral("Command2"), QStringLiteral("关闭"));
    QPushButton* sample = makeButton(host, QStringLiteral("Command3"), QStringLiteral("示例"));
    for (QPushButton* b : {compute, close, sample})
        buttons->addWidget(b);
    right->addLayout(buttons);
    layout->addLayout(right);

    connectCompute(compute);
    connectClose(close);
    connect(sample, &QPushButton::clicked, this, [this] { sampleButton(); });
}

// Brings the window to its empty state. The order matters because the combo signals are already
// connected, and changing a list's text here runs its step and writes Text7 and Text8.
void FrmZhlsh::loadStep()
{
    try {
        for (int k = 1; k <= 6; ++k)
            setControlText(textBox(k), QString());
        auto* duct = control<QComboBox>(QStringLiteral("Combo1"));
        auto* steel = control<QComboBox>(QStringLiteral("Combo2"));
        if (duct) {
            duct->clear();
            duct->addItems(ductKinds());
            // Adding items to an empty combo box makes the first one current, so the edit text is
            // blanked afterwards to start without a choice.
            duct->setEditText(QString());
        }
        if (steel) {
            steel->clear();
            steel->addItems(tendonSteelKinds());
            steel->setEditText(QString());
        }
        // Cleared after both lists, so nothing their change steps wrote during loading is left in
        // the k and μ boxes.
        setControlText(textBox(7), QString());
        setControlText(textBox(8), QString());
        setListLines(elongationHintLines());
    } catch (...) {
        showFailure(notice(ElongationLoadFailedMessage));
    }
}

// k depends on the duct alone, but μ depends on the duct and steel pair, so a duct change has to
// refresh μ as well. A value typed into either box before is replaced, by an empty text when the
// table has none.
void FrmZhlsh::ductStep()
{
    setControlText(textBox(7), ductFrictionKText(controlText(QStringLiteral("Combo1"))));
    steelStep();
}

// Uses the current text of both lists, so the result does not depend on which of them was changed
// last.
void FrmZhlsh::steelStep()
{
    setControlText(textBox(8), steelDuctFrictionMuText(controlText(QStringLiteral("Combo1")),
                                                       controlText(QStringLiteral("Combo2"))));
}

ElongationBoxes FrmZhlsh::boxes() const
{
    ElongationBoxes b;
    b.force = controlText(textBox(1));
    b.length = controlText(textBox(2));
    b.area = controlText(textBox(3));
    b.modulus = controlText(textBox(4));
    b.ductLength = controlText(textBox(5));
    b.angle = controlText(textBox(6));
    b.ductKind = controlText(QStringLiteral("Combo1"));
    b.steelKind = controlText(QStringLiteral("Combo2"));
    b.k = controlText(textBox(7));
    b.mu = controlText(textBox(8));
    return b;
}

// Fills the list from a successful run and returns an empty Outcome, since the sheet is made from
// the list at closing time and not here.
Outcome FrmZhlsh::compute()
{
    const Outcome run = runElongation(boxes());
    if (!run.ok())
        return run;  // the list stays as it was
    setListLines(run.lines());
    return Outcome();
}

// Fills the inputs only; the list keeps its lines until the compute button is pressed. An
// exception ends the filling silently, with the boxes set so far keeping their sample texts.
void FrmZhlsh::sampleButton()
{
    try {
        const ElongationBoxes s = elongationSample();
        setControlText(textBox(1), s.force);
        setControlText(textBox(2), s.length);
        setControlText(textBox(3), s.area);
        setControlText(textBox(4), s.modulus);
        setControlText(textBox(5), s.ductLength);
        setControlText(textBox(6), s.angle);
        // The lists last: their change steps fill k and μ (when the text changes).
        setControlText(QStringLiteral("Combo1"), s.ductKind);
        // Changing the steel text refreshes μ for the full sample pair. If the list already shows
        // this steel, the duct change above has refreshed μ through ductStep.
        setControlText(QStringLiteral("Combo2"), s.steelKind);
    } catch (...) {
    }
}

// Decides from the number of list lines, so the hint lines set by loadStep alone do not lead to a
// report.
bool FrmZhlsh::reportGuard() const
{
    return elongationReportGuard(listLines());
}

Outcome FrmZhlsh::closingSheet()
{
    return elongationReport(listLines());
}

// Only left-button releases on the window's own numbered boxes are handled here; everything else
// goes to the base class.
bool FrmZhlsh::eventFilter(QObject* watched, QEvent* event)
{
    // A click into one of the eight boxes selects from the start over the length of its
    // text without outer blanks.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            const QString name = box->objectName();
            // Comparing the pointer as well as the name makes sure that the line edit is the
            // window's own control, not another one carrying the same object name. Calling event
            // directly does not pass through event filters again, so this filter is not
            // re-entered.
            for (int k = 1; k <= 8; ++k)
                if (name == textBox(k) && control(name) == box) {
                    // The box handles the release first (it may drop a selection there),
                    // then the click's selection is made.
                    static_cast<QObject*>(box)->event(event);
                    // A text of 12.5 followed by two blanks gives length 4, so the selection
                    // leaves out the trailing blanks.
                    box->setSelection(0, elongationClickSelectionLength(box->text()));
                    // The box has already processed the release, so it is reported as handled;
                    // otherwise Qt would deliver it to the box a second time.
                    return true;
                }
        }
    }
    return CalculatorWindow::eventFilter(watched, event);
}

}  // namespace kc::bridge::sections
