// The bridge calculator framework proven on test-only calculators: hidden loading with the
// load step, prefill from hidden windows and along a chain, hide-and-stay-loaded, unload
// and a fresh start, the two ways of writing into the report with their guards and
// failures, no Esc, the modal exceptions, help windows, and the real main window.
#include "framework/calculator_window.h"
#include "shell/berel/frm_qljs.h"
#include "shell/report_text_box.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include "scripted_ui.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace kc;
using namespace kc::shell;
using namespace kc::framework;
using platform::Answer;

namespace {

// A section calculator that computes and hides: height Text1, width Text2 (load-step
// default "1"), area Text3; shape options Option1 (ticked by the load step) and Option2.
class SectionCalc : public CalculatorWindow {
public:
    // spec() is static because it is called for the base class's argument, before this object
    // exists.
    explicit SectionCalc(const BerelContext& c)
        : CalculatorWindow(c, spec())
    {
    }
    // Sets no catch-all of its own, so a failed run shows the framework's default text and title;
    // the failed-run rows expect exactly those.
    static CalculatorSpec spec()
    {
        CalculatorSpec s;
        s.rule = ReportRule::ComputeAndHide;
        s.doneText = QStringLiteral("计算完成，谢谢您的使用。");
        return s;
    }
    // Counts load steps. A window that is only shown again keeps its count, which is how the tests
    // tell showing from loading.
    int loads = 0;

protected:
    void buildControls(QWidget* host) override
    {
        auto* l = new QVBoxLayout(host);
        // Each name becomes the box's object name. The compute step, the prefill of other windows
        // and the tests find the controls by these names alone.
        for (const char* name : {"Text1", "Text2", "Text3"})
            l->addWidget(makeInputBox(host, QString::fromLatin1(name)));
        auto* o1 = new QRadioButton(QStringLiteral("矩形"), host);
        o1->setObjectName(QStringLiteral("Option1"));
        auto* o2 = new QRadioButton(QStringLiteral("T形"), host);
        o2->setObjectName(QStringLiteral("Option2"));
        l->addWidget(o1);
        l->addWidget(o2);
        QPushButton* compute = makeButton(host, QStringLiteral("Command1"), QStringLiteral("计算"));
        QPushButton* close = makeButton(host, QStringLiteral("Command2"), QStringLiteral("关闭"));
        l->addWidget(compute);
        l->addWidget(close);
        // The button runs the virtual compute(); the base class then handles what it returns,
        // writing a sheet and hiding the window or showing an error.
        connectCompute(compute);
        connectClose(close);
    }
    // The width "1" set here is the value the prefill chain test follows through two further
    // windows, so changing it changes what those tests expect.
    void loadStep() override
    {
        ++loads;
        setControlText(QStringLiteral("Text2"), QStringLiteral("1"));
        setControlChecked(QStringLiteral("Option1"), true);
    }
    // Collects all lines in a local sheet and hands it over only at the end. A failure anywhere
    // before the return therefore leaves the report untouched, even with half the sheet built.
    Outcome compute() override
    {
        // Refuses only when both are zero, and an empty box counts as zero. A single zero gets
        // through: height 2 with width 0 fails later, at the division.
        if (number(QStringLiteral("Text1")) == 0 && number(QStringLiteral("Text2")) == 0)
            return inputError(QStringLiteral("构件的各个高度或宽度不能同时为零！"));
        CalculationSheet sheet = newSheet();
        sheet.emptyLine();
        sheet.line(QStringLiteral("～～～～截面特性计算～～～～"));
        sheet.line(QStringLiteral("原始数据："));
        // Inputs are written as typed, so "2.0" stays "2.0" in the sheet, while results go through
        // numberText and lose trailing zeros.
        sheet.input(QStringLiteral("截面高度H(m)"), controlText(QStringLiteral("Text1")));
        sheet.input(QStringLiteral("截面宽度B(m)"), controlText(QStringLiteral("Text2")));
        const double h = number(QStringLiteral("Text1"));
        const double b = number(QStringLiteral("Text2"));
        const double area = roundHalfUp(h * b, 4);
        // Other windows read the area from this box, so they get the formatted text with its
        // leading blank: 2.0×0.5 gives " 1".
        setControlText(QStringLiteral("Text3"), numberText(area));
        sheet.line(QStringLiteral("计算结果："));
        sheet.line(QStringLiteral("截面面积A(m2)＝") + numberText(area));
        // The only step that fails for a zero width. By then Text3 already holds the area, but the
        // sheet is dropped.
        sheet.line(QStringLiteral("高宽比H/B＝") + numberText(roundHalfUp(checkedDiv(h, b), 3)));
        return sheet;
    }
};

// A distribution calculator that reads the section calculator in its load step (width,
// area, shape) and on its option click (height); it has a help button.
class PlateCalc : public CalculatorWindow {
public:
    explicit PlateCalc(const BerelContext& c) : CalculatorWindow(c, spec()) {}
    // Has its own catch-all and closing words. The report rule stays at its default, under which
    // this window too hides after a finished run.
    static CalculatorSpec spec()
    {
        CalculatorSpec s;
        s.catchAll = computeError(QStringLiteral("发生错误，请重新检查输入的数据！"));
        s.doneText = QStringLiteral("已经完成计算，谢谢您的使用！");
        return s;
    }
    int loads = 0;

protected:
    void buildControls(QWidget* host) override
    {
        auto* l = new QVBoxLayout(host);
        for (const char* name : {"txtb1", "txta", "txth"})
            l->addWidget(makeInputBox(host, QString::fromLatin1(name)));
        auto* rect = new QCheckBox(QStringLiteral("矩形"), host);
        rect->setObjectName(QStringLiteral("chkRect"));
        l->addWidget(rect);
        auto* o1 = new QRadioButton(QStringLiteral("读高度"), host);
        o1->setObjectName(QStringLiteral("Option1"));
        auto* o2 = new QRadioButton(QStringLiteral("不读"), host);
        o2->setObjectName(QStringLiteral("Option2"));
        l->addWidget(o1);
        l->addWidget(o2);
        // Each entry names the source window, the control there and the control here that takes
        // the value. It hangs on clicked, so it copies again at each click, also over a value
        // typed in between, and does not run when code ticks the option.
        connect(o1, &QRadioButton::clicked, this,
                [this] { prefill({{QStringLiteral("frmjmtx"), QStringLiteral("Text1"), QStringLiteral("txth")}}); });
        QPushButton* compute = makeButton(host, QStringLiteral("Command1"), QStringLiteral("计算"));
        QPushButton* close = makeButton(host, QStringLiteral("Command2"), QStringLiteral("关闭"));
        QPushButton* help = makeButton(host, QStringLiteral("Command3"), QStringLiteral("帮助"));
        l->addWidget(compute);
        l->addWidget(close);
        l->addWidget(help);
        connectCompute(compute);
        connectClose(close);
        // The help window becomes a child of this calculator, found under the name given here.
        connect(help, &QPushButton::clicked, this, [this] { showHelpWindow(QStringLiteral("frmgjjbz")); });
    }
    // Reading frmjmtx loads it hidden if it was not loaded yet, so the values are its load-step
    // defaults or those of its last run. The third entry carries a ticked state, from an option
    // button to a check box, instead of text.
    void loadStep() override
    {
        ++loads;
        prefill({{QStringLiteral("frmjmtx"), QStringLiteral("Text2"), QStringLiteral("txtb1")},
                 {QStringLiteral("frmjmtx"), QStringLiteral("Text3"), QStringLiteral("txta")},
                 {QStringLiteral("frmjmtx"), QStringLiteral("Option1"), QStringLiteral("chkRect")}});
    }
    Outcome compute() override
    {
        // The width normally comes from the prefill; an empty or zero box stops the run before any
        // sheet is begun.
        if (number(QStringLiteral("txtb1")) == 0)
            return inputError(QStringLiteral("请输入B1、LL、N的数值，即不能为零"));
        CalculationSheet sheet = newSheet();
        sheet.emptyLine();
        // The third argument replaces the full-width sign that input() puts between label and
        // value by default.
        sheet.input(QStringLiteral("B1"), controlText(QStringLiteral("txtb1")), QStringLiteral("="));
        return sheet;
    }
};

// A moment calculator that reads the distribution calculator in its load step.
class MomentCalc : public CalculatorWindow {
public:
    // Passes no spec, so the base class's defaults apply.
    explicit MomentCalc(const BerelContext& c)
        : CalculatorWindow(c)
    {
    }
    int loads = 0;

protected:
    // One box and no buttons: this window is only opened to start the chain of prefills.
    void buildControls(QWidget* host) override
    {
        auto* l = new QVBoxLayout(host);
        l->addWidget(makeInputBox(host, QStringLiteral("txtll")));
    }
    // Reading frmgjj loads that window, whose own load step reads frmjmtx first. The copy is right
    // only because each source finishes its load step before its control is read.
    void loadStep() override
    {
        ++loads;
        prefill({{QStringLiteral("frmgjj"), QStringLiteral("txtb1"), QStringLiteral("txtll")}});
    }
};

// A pile calculator that reports on closing: diameter Text1, length Text2, divisor Text3,
// result Text5 = Text1·Text2/Text3; guard: Text1 and Text2 non-zero; the sheet divides
// Text1 by Text3.
class PileCalc : public CalculatorWindow {
public:
    explicit PileCalc(const BerelContext& c) : CalculatorWindow(c, spec()) {}
    // The rule makes closing, not computing, the moment of writing. The catch-all is a notice,
    // which appears under a different title from the default error.
    static CalculatorSpec spec()
    {
        CalculatorSpec s;
        s.rule = ReportRule::ReportOnClose;
        s.catchAll = notice(QStringLiteral("计算出错，请检查输入数据。"));
        return s;
    }

protected:
    void buildControls(QWidget* host) override
    {
        auto* l = new QVBoxLayout(host);
        for (const char* name : {"Text1", "Text2", "Text3", "Text5"})
            l->addWidget(makeInputBox(host, QString::fromLatin1(name)));
        QPushButton* run = makeButton(host, QStringLiteral("cmdrun"), QStringLiteral("计算"));
        QPushButton* end = makeButton(host, QStringLiteral("cmdend"), QStringLiteral("关闭"));
        l->addWidget(run);
        l->addWidget(end);
        connectCompute(run);
        // The same call as in the calculators that hide; the spec's rule decides that this button
        // also writes the sheet.
        connectClose(end);
    }
    // Fills the window and returns an empty Outcome, so a run sends nothing to the report. The
    // division comes before the result box is set: a divisor of 0 leaves Text5 as it was.
    Outcome compute() override
    {
        const double r = checkedDiv(number(QStringLiteral("Text1")) * number(QStringLiteral("Text2")),
                                    number(QStringLiteral("Text3")));
        setControlText(QStringLiteral("Text5"), numberText(r));
        return Outcome();
    }
    // Asked when the close button is pressed. A zero or empty diameter or length means there is
    // nothing to report and the window just closes. Text3 is left out, so a zero divisor gets past
    // the guard and fails in the sheet.
    bool reportGuard() const override { return allNonZero({QStringLiteral("Text1"), QStringLiteral("Text2")}); }
    // Reads the boxes afresh and does not need an earlier run: the closing tests write a full
    // sheet without pressing the compute button. If it fails, no line is written and the window
    // stays open.
    Outcome closingSheet() override
    {
        CalculationSheet sheet = newSheet();
        sheet.emptyLine();
        sheet.line(QStringLiteral("单排桩内力计算"));
        sheet.input(QStringLiteral("桩径d(m)"), controlText(QStringLiteral("Text1")));
        sheet.input(QStringLiteral("桩长h(m)"), controlText(QStringLiteral("Text2")));
        // With 0.8 and 2 this gives .4; with a divisor of 0 it fails after three lines were added,
        // and none of them may reach the report.
        sheet.line(QStringLiteral("d/c＝") + numberText(checkedDiv(number(QStringLiteral("Text1")),
                                                                   number(QStringLiteral("Text3")))));
        return sheet;
    }
};

// The elongation calculator's place: modal, owned by the main window.
class ModalCalc : public CalculatorWindow {
public:
    // Sets only the rule; the window has no inputs, guard or closing sheet of its own.
    static CalculatorSpec spec()
    {
        CalculatorSpec s;
        s.rule = ReportRule::ReportOnClose;
        return s;
    }
    explicit ModalCalc(const BerelContext& c)
        : CalculatorWindow(c, spec())
    {
    }

protected:
    // An empty layout is enough, since the tests look only at the owner and the modality of this
    // window.
    void buildControls(QWidget* host) override { new QVBoxLayout(host); }
};

// The names must be ones that the bridge program's calculator table holds, because owner, caption
// and modality are looked up there. The test directory and the test with the real main window both
// register through this function.
void registerTestCalculators(BerelCatalog& catalog)
{
    catalog.add(QStringLiteral("frmjmtx"), [](const BerelContext& c) { return new SectionCalc(c); });
    catalog.add(QStringLiteral("frmgjj"), [](const BerelContext& c) { return new PlateCalc(c); });
    catalog.add(QStringLiteral("frmwjjl"), [](const BerelContext& c) { return new MomentCalc(c); });
    catalog.add(QStringLiteral("frmdpzjs"), [](const BerelContext& c) { return new PileCalc(c); });
    catalog.add(QStringLiteral("frmzhlsh"), [](const BerelContext& c) { return new ModalCalc(c); });
}

// The window objects of a test: each created on first use from the catalog; appends go
// to a report that records them.
class TestDirectory : public WindowDirectory {
public:
    // The catalog is filled before any window can be asked for; the windows themselves are made
    // only on first use.
    TestDirectory() { registerTestCalculators(catalog); }
    // Windows without a parent belong to nobody else, so they are deleted here. One owned by the
    // main window is skipped, as its parent deletes it. The destructor body runs before the
    // members go, so the windows deleted here still find their report and catalog.
    ~TestDirectory() override
    {
        for (FormWindow* w : std::as_const(made))
            if (!w->parent())
                delete w;
    }
    // The framework comes here for the source windows of a prefill as well, so reading a value can
    // create a window. Gives null for a name that the table or the catalog does not know.
    FormWindow* windowObject(const QString& name) override
    {
        // The same object is handed out for the whole test, also after an unload; the tests for
        // reopening rely on that.
        if (FormWindow* w = made.value(name))
            return w;
        // Name, caption and owner as the bridge program's calculator table gives them.
        const CalculatorRow* row = rowOfWindow(FrmQljs::calculators(), name);
        if (!row)
            return nullptr;
        // Only a window whose row names the main window as owner gets a parent; the others are
        // top-level. The directory passes itself on, so a calculator can reach further windows
        // through it.
        FormWindow* w = catalog.create(
            name, BerelContext{row->owner == Owner::MainWindow ? &main : nullptr, &report, this, name, row->caption});
        // Nothing is stored for a failed creation, so a null in the map only ever means not made
        // yet.
        if (w)
            made.insert(name, w);
        return w;
    }
    // The window as its menu item opens it.
    template <typename T>
    T* open(const QString& name)
    {
        // The cast is unchecked, so T must be the class registered under this name, and the name
        // must be in both the table and the catalog.
        auto* w = static_cast<T*>(windowObject(name));
        if (rowOfWindow(FrmQljs::calculators(), name)->modality == Modality::Modal)
            w->showModal();
        else
            w->showModeless();
        return w;
    }
    // Looks only and never creates: null means that nothing has asked for the window so far. Tests
    // use it to see what a read or a prefill brought to life.
    template <typename T>
    T* existing(const QString& name) const { return static_cast<T*>(made.value(name)); }

    // A plain widget in the place of the main window, there to be the parent of windows that need
    // an owner.
    QWidget main;
    BerelCatalog catalog;
    test::FakeReport report;
    // Looking up a name that is not in it gives a null pointer and adds no entry.
    QHash<QString, FormWindow*> made;
};

QLineEdit* box(QWidget* w, const QString& name)
{
    return w->findChild<QLineEdit*>(name);
}

QPushButton* button(QWidget* w, const QString& name)
{
    return w->findChild<QPushButton*>(name);
}

// The indent that newSheet() puts in front of a line; an empty line gets none, so the expected
// sheets start with a plain empty string.
const QString Pad = QStringLiteral("       ");

}  // namespace

class CalculatorWindowTest : public QObject {
    Q_OBJECT

private:
    // Made before the directory and dropped after it, so that windows still open at the end are
    // destroyed while the scripted interface is in place.
    std::unique_ptr<test::ScriptedUi> ui_;
    std::unique_ptr<TestDirectory> dir_;

    // Opens the section calculator, types height and width, and computes.
    SectionCalc* computeSection(const QString& h, const QString& b)
    {
        // Works on a new window as well as on one hidden by an earlier run, because opening shows
        // the same object. Typing replaces what the boxes held, including the width from the load
        // step.
        auto* s = dir_->open<SectionCalc>(QStringLiteral("frmjmtx"));
        test::typeText(box(s, QStringLiteral("Text1")), h);
        test::typeText(box(s, QStringLiteral("Text2")), b);
        button(s, QStringLiteral("Command1"))->click();
        return s;
    }

private slots:
    void init()
    {
        ui_ = std::make_unique<test::ScriptedUi>();
        dir_ = std::make_unique<TestDirectory>();
    }
    void cleanup()
    {
        // The order matters: the windows go with the directory, and the interface they show
        // messages through goes after them.
        dir_.reset();
        ui_.reset();
    }

    void readingLoadsHiddenWithLoadStep()
    {
        // Nothing has opened the window yet, so this read alone has to create it, build its
        // controls and run its load step.
        QCOMPARE(readWindowControlText(dir_.get(), QStringLiteral("frmjmtx"), QStringLiteral("Text2")), QStringLiteral("1"));
        auto* s = dir_->existing<SectionCalc>(QStringLiteral("frmjmtx"));
        QVERIFY(s);
        QVERIFY(s->isLoaded());
        QVERIFY(!s->isVisible());
        QCOMPARE(s->loads, 1);
        // An untouched box, read when the window is already loaded: the next count shows that this
        // and the option read caused no second load.
        QCOMPARE(readWindowControlText(dir_.get(), QStringLiteral("frmjmtx"), QStringLiteral("Text1")), QString());
        QVERIFY(readWindowControlChecked(dir_.get(), QStringLiteral("frmjmtx"), QStringLiteral("Option1")));
        QCOMPARE(s->loads, 1);  // loaded once, stays loaded
        // An unknown control and, below, an unknown window both read as empty text, without a
        // message or a failure.
        QCOMPARE(readWindowControlText(dir_.get(), QStringLiteral("frmjmtx"), QStringLiteral("NoSuchBox")), QString());
        QCOMPARE(readWindowControlText(dir_.get(), QStringLiteral("frmnone"), QStringLiteral("Text1")), QString());
        // Shown by its menu item later: no second load step.
        dir_->open<SectionCalc>(QStringLiteral("frmjmtx"));
        QVERIFY(s->isVisible());
        QCOMPARE(s->loads, 1);
    }

    void prefillChainLoadsEverySourceHidden()
    {
        // Only the last window of the chain is opened; the other two may exist solely because the
        // load steps read them.
        auto* m = dir_->open<MomentCalc>(QStringLiteral("frmwjjl"));
        auto* p = dir_->existing<PlateCalc>(QStringLiteral("frmgjj"));
        auto* s = dir_->existing<SectionCalc>(QStringLiteral("frmjmtx"));
        QVERIFY(p && s);
        QCOMPARE(m->loads, 1);
        QCOMPARE(p->loads, 1);
        QCOMPARE(s->loads, 1);
        QVERIFY(p->isLoaded() && !p->isVisible());
        QVERIFY(s->isLoaded() && !s->isVisible());
        // The section's load-step default reached the end of the chain.
        QCOMPARE(box(m, QStringLiteral("txtll"))->text(), QStringLiteral("1"));
        QCOMPARE(box(p, QStringLiteral("txtb1"))->text(), QStringLiteral("1"));
        QVERIFY(ui_->messages.isEmpty());
        QVERIFY(dir_->report.lines.isEmpty());
    }

    void computeAndHideWritesSheetAndStaysLoaded()
    {
        SectionCalc* s = computeSection(QStringLiteral("2.0"), QStringLiteral("0.5"));
        // The inputs appear as typed, 2.0 and 0.5. The results are 2.0×0.5 = 1 and 2.0/0.5 = 4,
        // each with the leading blank of a positive number.
        QCOMPARE(dir_->report.lines, (QStringList{
                                         QString(),
                                         Pad + QStringLiteral("～～～～截面特性计算～～～～"),
                                         Pad + QStringLiteral("原始数据："),
                                         Pad + QStringLiteral("截面高度H(m)＝2.0"),
                                         Pad + QStringLiteral("截面宽度B(m)＝0.5"),
                                         Pad + QStringLiteral("计算结果："),
                                         Pad + QStringLiteral("截面面积A(m2)＝ 1"),
                                         Pad + QStringLiteral("高宽比H/B＝ 4"),
                                     }));
        QCOMPARE(ui_->messages.size(), 1);
        QCOMPARE(ui_->messages[0].text, QStringLiteral("计算完成，谢谢您的使用。"));
        QCOMPARE(ui_->messages[0].title, QStringLiteral("信息提示"));
        QCOMPARE(ui_->messages[0].icon, platform::Icon::Information);
        QCOMPARE(ui_->messages[0].buttons, platform::Buttons::Ok);
        // Hidden but still loaded is the state that lets other windows read this run's values
        // later.
        QVERIFY(!s->isVisible());
        QVERIFY(s->isLoaded());
        QCOMPARE(box(s, QStringLiteral("Text3"))->text(), QStringLiteral(" 1"));
        // Shown again as it was, without its load step.
        dir_->open<SectionCalc>(QStringLiteral("frmjmtx"));
        QVERIFY(s->isVisible());
        QCOMPARE(s->loads, 1);
        QCOMPARE(box(s, QStringLiteral("Text1"))->text(), QStringLiteral("2.0"));
        QCOMPARE(box(s, QStringLiteral("Text3"))->text(), QStringLiteral(" 1"));
        // A second run writes a second complete sheet.
        button(s, QStringLiteral("Command1"))->click();
        // Two runs of eight lines each. The second half must equal the first, so a new run neither
        // adds to the old sheet nor leaves a line out.
        QCOMPARE(dir_->report.lines.size(), 16);
        QCOMPARE(dir_->report.lines.mid(8), dir_->report.lines.mid(0, 8));
    }

    void readerTakesHiddenSourcesLastRun()
    {
        computeSection(QStringLiteral("2.0"), QStringLiteral("0.5"));
        auto* p = dir_->open<PlateCalc>(QStringLiteral("frmgjj"));
        QCOMPARE(box(p, QStringLiteral("txtb1"))->text(), QStringLiteral("0.5"));
        // The copy keeps the text exactly, with the blank that numberText put in front.
        QCOMPARE(box(p, QStringLiteral("txta"))->text(), QStringLiteral(" 1"));
        QVERIFY(p->findChild<QCheckBox*>(QStringLiteral("chkRect"))->isChecked());

        // The reader hides itself; the source computes again; the reader shown again by
        // its menu item keeps what it first copied.
        button(p, QStringLiteral("Command1"))->click();
        QVERIFY(!p->isVisible());
        // The source now holds width 0.25 and area 2.0×0.25 = .5, while the hidden reader still
        // has the earlier values.
        SectionCalc* s = computeSection(QStringLiteral("2.0"), QStringLiteral("0.25"));
        QCOMPARE(box(s, QStringLiteral("Text3"))->text(), QStringLiteral(" .5"));
        dir_->open<PlateCalc>(QStringLiteral("frmgjj"));
        QCOMPARE(p->loads, 1);
        // A loaded window is only shown, so its load step, and with it the prefill, does not run
        // again.
        QCOMPARE(box(p, QStringLiteral("txtb1"))->text(), QStringLiteral("0.5"));
        // Unloaded and opened afresh, it copies the new values.
        button(p, QStringLiteral("Command2"))->click();
        QVERIFY(!p->isLoaded());
        dir_->open<PlateCalc>(QStringLiteral("frmgjj"));
        QCOMPARE(p->loads, 2);
        QCOMPARE(box(p, QStringLiteral("txtb1"))->text(), QStringLiteral("0.25"));
        QCOMPARE(box(p, QStringLiteral("txta"))->text(), QStringLiteral(" .5"));
    }

    void optionClickCopiesAnew()
    {
        computeSection(QStringLiteral("3"), QStringLiteral("1"));
        auto* p = dir_->open<PlateCalc>(QStringLiteral("frmgjj"));
        auto* o1 = p->findChild<QRadioButton*>(QStringLiteral("Option1"));
        auto* o2 = p->findChild<QRadioButton*>(QStringLiteral("Option2"));
        o1->click();
        QCOMPARE(box(p, QStringLiteral("txth"))->text(), QStringLiteral("3"));
        // A value typed by hand shows what each click does: the second option leaves the 9, the
        // first overwrites it with the source's 3.
        test::typeText(box(p, QStringLiteral("txth")), QStringLiteral("9"));
        o2->click();
        QCOMPARE(box(p, QStringLiteral("txth"))->text(), QStringLiteral("9"));
        o1->click();
        QCOMPARE(box(p, QStringLiteral("txth"))->text(), QStringLiteral("3"));
    }

    void failedRunsWriteNothing_data()
    {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // The empty height and the typed 0 both count as zero, which is the one case the input
        // check refuses.
        QTest::newRow("input check") << "" << "0" << "构件的各个高度或宽度不能同时为零！" << "输入出错";
        // Passes the input check because the height is 2, then fails at H/B with most of the sheet
        // already built.
        QTest::newRow("division by zero part way") << "2" << "0" << "发生错误，请重新输入数据！" << "出错提示";
        // 1e400 lies beyond the largest double, about 1.8e308, and has to end in the catch-all
        // instead of carrying an infinity into the sheet.
        QTest::newRow("overflowing input") << "1e400" << "1" << "发生错误，请重新输入数据！" << "出错提示";
    }

    void failedRunsWriteNothing()
    {
        QFETCH(QString, height);
        QFETCH(QString, width);
        QFETCH(QString, text);
        QFETCH(QString, title);
        SectionCalc* s = computeSection(height, width);
        QVERIFY(dir_->report.lines.isEmpty());
        QCOMPARE(ui_->messages.size(), 1);
        QCOMPARE(ui_->messages[0].text, text);
        QCOMPARE(ui_->messages[0].title, title);
        QCOMPARE(ui_->messages[0].icon, platform::Icon::Information);
        // After a failure the window must stay open with the input as typed, so that it can be
        // corrected.
        QVERIFY(s->isVisible());
        QCOMPARE(box(s, QStringLiteral("Text1"))->text(), height);
    }

    void closeButtonUnloadsAndNextUseStartsAfresh()
    {
        SectionCalc* s = computeSection(QStringLiteral("2"), QStringLiteral("4"));
        // Kept for comparison: closing this kind of calculator must add nothing to what the run
        // wrote.
        const QStringList written = dir_->report.lines;
        // The finished run hid the window, so it is shown again before its close button is
        // pressed.
        dir_->open<SectionCalc>(QStringLiteral("frmjmtx"));
        button(s, QStringLiteral("Command2"))->click();
        QVERIFY(!s->isLoaded());
        QVERIFY(!s->isVisible());
        QCOMPARE(dir_->report.lines, written);
        dir_->open<SectionCalc>(QStringLiteral("frmjmtx"));
        // Unloading does not delete the object. The count of 2 and the default values below come
        // from a new load step in the same window.
        QCOMPARE(dir_->existing<SectionCalc>(QStringLiteral("frmjmtx")), s);
        QCOMPARE(s->loads, 2);
        QCOMPARE(box(s, QStringLiteral("Text1"))->text(), QString());
        QCOMPARE(box(s, QStringLiteral("Text2"))->text(), QStringLiteral("1"));
        // Even the computed area is gone, so a reader that copies now would find an empty box.
        QCOMPARE(box(s, QStringLiteral("Text3"))->text(), QString());
    }

    void reportOnClose_data()
    {
        QTest::addColumn<QStringList>("inputs");  // Text1, Text2, Text3
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<bool>("unloaded");
        QTest::addColumn<QStringList>("said");  // the messages shown
        // The sheet for 0.8, 12 and 2: the inputs as typed and 0.8/2 = .4.
        const QStringList sheet{QString(), Pad + QStringLiteral("单排桩内力计算"), Pad + QStringLiteral("桩径d(m)＝0.8"),
                                Pad + QStringLiteral("桩长h(m)＝12"), Pad + QStringLiteral("d/c＝ .4")};
        const QStringList none;
        const QStringList catchAll{QStringLiteral("计算出错，请检查输入数据。")};
        QTest::newRow("guard holds") << QStringList{"0.8", "12", "2"} << false << sheet << true << none;
        // The guard finds nothing to report, so the window closes silently, although an empty
        // divisor would make the sheet fail.
        QTest::newRow("nothing entered") << QStringList{"", "", ""} << false << QStringList{} << true << none;
        // One zero among the two guarded boxes is enough to close without writing; that is no
        // error and brings no message.
        QTest::newRow("one key value zero") << QStringList{"0.8", "0", "2"} << false << QStringList{} << true << none;
        // A sheet that cannot be completed, or a key box that reads as no number, is not
        // written: the window says why and stays.
        QTest::newRow("key value not a number") << QStringList{"d", "12", "2"} << false << QStringList{} << false
                                                << catchAll;
        QTest::newRow("key value with letters after it") << QStringList{"0.8m", "12", "2"} << false << QStringList{}
                                                         << false << catchAll;
        // Both guarded values are fine and the divisor is 0, so the failure comes from the sheet's
        // last line.
        QTest::newRow("sheet cannot be completed") << QStringList{"0.8", "12", "0"} << false << QStringList{} << false
                                                   << catchAll;
        QTest::newRow("decimal comma in a key value") << QStringList{"0,8", "12", "2"} << false << QStringList{} << false
                                                      << catchAll;
        QTest::newRow("station form in a key value") << QStringList{"0.8", "K0+012", "2"} << false << QStringList{}
                                                     << false << catchAll;
        // The same inputs as in the first row, where the button writes the sheet; only the way of
        // closing differs.
        QTest::newRow("close box never writes") << QStringList{"0.8", "12", "2"} << true << QStringList{} << true << none;
    }

    void reportOnClose()
    {
        QFETCH(QStringList, inputs);
        QFETCH(bool, closeBox);
        QFETCH(QStringList, written);
        QFETCH(bool, unloaded);
        QFETCH(QStringList, said);
        auto* pile = dir_->open<PileCalc>(QStringLiteral("frmdpzjs"));
        // The inputs go into Text1 to Text3 in the order of the list.
        for (int i = 0; i < 3; ++i)
            test::typeText(box(pile, QStringLiteral("Text%1").arg(i + 1)), inputs[i]);
        if (closeBox)
            pile->close();
        else
            button(pile, QStringLiteral("cmdend"))->click();
        QCOMPARE(dir_->report.lines, written);
        // A refused close has to leave the window both loaded and visible; otherwise the user
        // would lose the input with the message.
        QCOMPARE(pile->isLoaded(), !unloaded);
        QCOMPARE(pile->isVisible(), !unloaded);
        QCOMPARE(ui_->messageTexts(), said);
    }

    void reportOnCloseComputeFillsOnlyTheWindow_data()
    {
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("failed");
        // 0.8×12/2 = 4.8, with the leading blank of a positive number.
        QTest::newRow("computed") << "2" << " 4.8" << false;
        QTest::newRow("failed") << "0" << "" << true;
    }

    void reportOnCloseComputeFillsOnlyTheWindow()
    {
        QFETCH(QString, divisor);
        QFETCH(QString, result);
        QFETCH(bool, failed);
        auto* pile = dir_->open<PileCalc>(QStringLiteral("frmdpzjs"));
        test::typeText(box(pile, QStringLiteral("Text1")), QStringLiteral("0.8"));
        test::typeText(box(pile, QStringLiteral("Text2")), QStringLiteral("12"));
        test::typeText(box(pile, QStringLiteral("Text3")), divisor);
        button(pile, QStringLiteral("cmdrun"))->click();
        QCOMPARE(box(pile, QStringLiteral("Text5"))->text(), result);
        // Holds for the failed and the successful run alike: under this rule the report is written
        // on closing only.
        QVERIFY(dir_->report.lines.isEmpty());
        QVERIFY(pile->isVisible());
        QCOMPARE(ui_->messages.size(), failed ? 1 : 0);
        if (failed) {
            QCOMPARE(ui_->messages[0].text, QStringLiteral("计算出错，请检查输入数据。"));
            QCOMPARE(ui_->messages[0].title, QStringLiteral("问题提示"));
        }
    }

    void noKeyClosesOrComputes()
    {
        auto* s = dir_->open<SectionCalc>(QStringLiteral("frmjmtx"));
        test::typeText(box(s, QStringLiteral("Text1")), QStringLiteral("2"));
        // Sent once to the window and once to the box, since a key can arrive at either. The
        // highway dialogs close on Esc; this window must not.
        QTest::keyClick(s, Qt::Key_Escape);
        QTest::keyClick(box(s, QStringLiteral("Text1")), Qt::Key_Escape);
        QTest::keyClick(box(s, QStringLiteral("Text1")), Qt::Key_Return);
        QTest::keyClick(box(s, QStringLiteral("Text1")), Qt::Key_Enter);
        QVERIFY(s->isLoaded());
        QVERIFY(s->isVisible());
        QVERIFY(dir_->report.lines.isEmpty());
        QVERIFY(ui_->messages.isEmpty());
    }

    // Enter on the compute button that has the focus computes as a click does; Enter on an
    // option button or in a box changes nothing.
    void enterPressesTheFocusedButton()
    {
        auto* s = dir_->open<SectionCalc>(QStringLiteral("frmjmtx"));
        // Without an active window the focus cannot be set, and the check inside enter would fail.
        QVERIFY(QTest::qWaitForWindowActive(s));
        test::typeText(box(s, QStringLiteral("Text1")), QStringLiteral("2"));
        // Checks the focus before sending the key, because the outcome depends on which control
        // has it.
        auto enter = [](QWidget* w) {
            w->setFocus();
            QCOMPARE(QApplication::focusWidget(), w);
            QTest::keyClick(w, Qt::Key_Return);
        };
        auto* option2 = s->findChild<QRadioButton*>(QStringLiteral("Option2"));
        enter(option2);
        enter(box(s, QStringLiteral("Text1")));
        // The load step ticked Option1, so a ticked Option2 could only come from the Enter sent to
        // it.
        QVERIFY(!option2->isChecked());
        QVERIFY(dir_->report.lines.isEmpty());
        enter(button(s, QStringLiteral("Command1")));
        QVERIFY(!dir_->report.lines.isEmpty());
        QVERIFY(s->isLoaded());
        QVERIFY(!s->isVisible());
        QCOMPARE(ui_->messageTexts(), QStringList{QStringLiteral("计算完成，谢谢您的使用。")});
    }

    void modalExceptionsOwnedByMainWindow()
    {
        // Reads the program's calculator table directly, so it works for windows that the test
        // catalog does not hold. The name must have a row, as the result is used unchecked.
        const auto modality = [](const char* window) {
            return rowOfWindow(FrmQljs::calculators(), QString::fromLatin1(window))->modality;
        };
        QCOMPARE(modality("frmgjmjzl"), Modality::Modal);
        QCOMPARE(modality("frmzhlsh"), Modality::Modal);
        QCOMPARE(modality("frmjmtx"), Modality::Modeless);
        auto* modal = dir_->open<ModalCalc>(QStringLiteral("frmzhlsh"));
        QCOMPARE(modal->parentWidget(), &dir_->main);
        QCOMPARE(modal->windowModality(), Qt::ApplicationModal);
        // Unloaded first, because an application-modal window blocks input to the others while it
        // is open.
        modal->unload();
        auto* s = dir_->open<SectionCalc>(QStringLiteral("frmjmtx"));
        QCOMPARE(s->parentWidget(), nullptr);
        QCOMPARE(s->windowModality(), Qt::NonModal);
    }

    void helpWindowOwnedByCalculator()
    {
        auto* p = dir_->open<PlateCalc>(QStringLiteral("frmgjj"));
        button(p, QStringLiteral("Command3"))->click();
        // Found as a child of the calculator by its object name, which in itself shows who owns
        // it.
        auto* help = p->findChild<FormWindow*>(QStringLiteral("frmgjjbz"));
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("帮助"));
        QCOMPARE(help->parentWidget(), p);
        QCOMPARE(help->windowModality(), Qt::ApplicationModal);
        // The help window's controls are not the calculator's.
        QCOMPARE(p->controlText(QStringLiteral("Text1")), QString());
        // The help window has a Command1 too and is a child of the calculator. Getting the compute
        // button's caption shows that the search by name does not stray into it.
        QCOMPARE(readWindowControlText(dir_.get(), QStringLiteral("frmgjj"), QStringLiteral("Command1")),
                 QStringLiteral("计算"));
        button(help, QStringLiteral("Command1"))->click();
        QVERIFY(!help->isLoaded());
        // Opened again: the same object; it goes when the calculator is unloaded.
        button(p, QStringLiteral("Command3"))->click();
        // A second press must not leave another help window behind; the old pointer is loaded
        // again.
        QCOMPARE(p->findChildren<FormWindow*>(QStringLiteral("frmgjjbz")).size(), 1);
        QVERIFY(help->isLoaded());
        p->unload();
        // Unloading the calculator takes the open help window along. The object itself still
        // exists, so the pointer can be asked.
        QVERIFY(!help->isLoaded());
    }

    // The number given to the sheet is its indent in blanks. The empty line and the verbatim line
    // go without it, and the blanks around an input value are kept.
    void sheetLines()
    {
        CalculationSheet sheet(4);
        sheet.emptyLine();
        sheet.line(QStringLiteral("《预应力》"));
        sheet.input(QStringLiteral("A"), QStringLiteral(" 1.50 "), QStringLiteral("="));
        sheet.verbatim(QStringLiteral("～～"));
        QCOMPARE(sheet.lines(), (QStringList{QString(), QStringLiteral("    《预应力》"), QStringLiteral("    A= 1.50 "),
                                             QStringLiteral("～～")}));
    }

    // The framework inside the real main window: menu items, the report box, closing.
    void insideTheMainWindow()
    {
        FrmQljs main;
        // The test calculators have to be in the catalog before the first menu item asks for them.
        registerTestCalculators(main.catalog());
        main.startUp(QString());
        // This item opens the distribution calculator, whose load step must find the section
        // calculator through the real main window.
        main.findChild<QAction*>(QStringLiteral("gjjb"))->trigger();
        // The checked cast gives null if the window is missing or is not the test's own class, so
        // one check covers both.
        auto* p = dynamic_cast<PlateCalc*>(main.existingWindow(QStringLiteral("frmgjj")));
        auto* s = dynamic_cast<SectionCalc*>(main.existingWindow(QStringLiteral("frmjmtx")));
        QVERIFY(p && s);
        QVERIFY(p->isVisible());
        QVERIFY(s->isLoaded() && !s->isVisible());
        main.findChild<QAction*>(QStringLiteral("gjt"))->trigger();
        QVERIFY(s->isVisible());
        // The menu item shows the window that the prefill had already loaded, without running its
        // load step again.
        QCOMPARE(s->loads, 1);
        test::typeText(box(s, QStringLiteral("Text1")), QStringLiteral("2"));
        test::typeText(box(s, QStringLiteral("Text2")), QStringLiteral("4"));
        button(s, QStringLiteral("Command1"))->click();
        // In the real report box the sheet's lines are joined by line breaks, and its empty first
        // line accounts for one of the two at the start.
        QVERIFY(main.reportText().startsWith(QStringLiteral("\r\n\r\n") + Pad + QStringLiteral("～～～～截面特性计算")));
        // The last line is 2/4 = .5, with nothing after it.
        QVERIFY(main.reportText().endsWith(Pad + QStringLiteral("高宽比H/B＝ .5")));
        QVERIFY(main.reportDirty());
        QVERIFY(!s->isVisible() && s->isLoaded());

        // Queued before closing, because the unsaved report makes the main window ask; the answer
        // lets it close.
        ui_->answerMessage(Answer::No);
        QVERIFY(main.close());
        // Closing the main window must unload the calculators as well, the hidden one included,
        // although neither has it as parent.
        QVERIFY(!s->isLoaded());
        QVERIFY(!p->isLoaded());
    }
};

QTEST_MAIN(CalculatorWindowTest)
#include "calculator_window_test.moc"
