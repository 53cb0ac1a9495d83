/*
 * Builds the culvert length form, shows the boxes that fit the picked crossing mode and the two
 * options, and hands the typed texts to culvertSheet for the result list. buildControls creates
 * and connects the controls; loadStep then hides what the start state does not need, so it has to
 * come second. After that signals drive the form: radio buttons and check boxes change visibility,
 * a new width refills its two halves, and the compute button gathers the texts through inputs().
 * The mode is not stored anywhere; selectedMode() reads it back from the radio buttons.
 */
#include "highway/structures/frm_hdchd.h"

#include "highway/structures/structures_messages.h"
#include "framework/controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

namespace kc::highway::structures {

namespace {

// Which mode-specific inputs each crossing mode shows (label and box together).
struct ModeInputs {
    // The braces in modeInputs() fill these flags by position, so reordering them changes which
    // box each mode shows.
    bool t, a, b, alpha;
};
// No case returns t and b both true, and the form relies on that because their boxes share one
// grid row. SkewPerpendicular swaps t and a for b and alpha, while the other two skews show alpha
// alone.
ModeInputs modeInputs(CulvertMode mode)
{
    switch (mode) {
    case CulvertMode::Square:
        return {true, true, false, false};
    case CulvertMode::SkewPerpendicular:
        return {false, false, true, true};
    case CulvertMode::SkewParallel:
    case CulvertMode::SkewGrade:
        return {false, false, false, true};
    case CulvertMode::None:
        break;
    }
    return {true, true, false, false};  // the load state: the square crossing's inputs
}

QString name(const char* prefix, int n)
{
    return QString::fromLatin1(prefix) + QString::number(n);
}

}  // namespace

FrmHdchd::FrmHdchd(const framework::VantoContext& context) : TitledListDialog(context, QString())
{
}

void FrmHdchd::buildControls(QWidget* host)
{
    namespace c = culvert_captions;
    using framework::makeFrame;
    using framework::makeLabel;
    auto* layout = new QGridLayout(host);

    // Each labelled box: its label, its box, in the grid of its frame.
    auto addBox = [this](QGridLayout* grid, int row, int n, const QString& caption, const QString& tip = {}) {
        // The number n is both the index into labels_ and boxes_ and the suffix of the object
        // names, so n = 7 gives Label7 and Text7. The parent comes from the grid, which must
        // therefore already be installed on its frame.
        labels_[size_t(n)] = makeLabel(grid->parentWidget(), name("Label", n), caption);
        boxes_[size_t(n)] = makeInputBox(grid->parentWidget(), name("Text", n), tip);
        grid->addWidget(labels_[size_t(n)], row, 0);
        grid->addWidget(boxes_[size_t(n)], row, 1);
    };

    QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("涵洞与路线"));
    auto* grid1 = new QGridLayout(frame1);
    for (int i = 0; i < 4; ++i) {
        options_[size_t(i)] = new QRadioButton(CulvertModeCaptions[size_t(i)], frame1);
        options_[size_t(i)]->setObjectName(name("Option", i + 1));
        grid1->addWidget(options_[size_t(i)], i, 0, 1, 2);
        // Button i stands for the enum value i + 1. selectedMode() uses the same rule, so the
        // captions, the buttons and the enum must keep one order.
        const CulvertMode mode = CulvertMode(i + 1);
        connect(options_[size_t(i)], &QRadioButton::clicked, this, [this, mode] { showModeInputs(mode); });
    }
    addBox(grid1, 4, 16, c::alpha, c::angleTip);

    QGroupBox* frame3 = makeFrame(host, QStringLiteral("Frame3"), QStringLiteral("参数调整"));
    auto* grid3 = new QGridLayout(frame3);
    check1_ = new QCheckBox(c::twoSlopes, frame3);
    check1_->setObjectName(QStringLiteral("Check1"));
    check2_ = new QCheckBox(c::superelevation, frame3);
    check2_->setObjectName(QStringLiteral("Check2"));
    labels_[18] = makeLabel(frame3, QStringLiteral("Label18"), c::heightNote);
    labels_[18]->setWordWrap(true);
    grid3->addWidget(check1_, 0, 0);
    grid3->addWidget(check2_, 1, 0);
    grid3->addWidget(labels_[18], 0, 1, 2, 1);
    addBox(grid3, 2, 8, c::m1);
    addBox(grid3, 3, 9, c::H0);
    addBox(grid3, 4, 10, c::i1);
    addBox(grid3, 5, 11, c::HUp);
    addBox(grid3, 6, 12, c::HDown);
    // Both boxes call the same method, which rereads both states, so the order in which they are
    // switched does not matter.
    connect(check1_, &QCheckBox::toggled, this, [this] { showOptionInputs(); });
    connect(check2_, &QCheckBox::toggled, this, [this] { showOptionInputs(); });

    QGroupBox* frame2 = makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("原始数据"));
    auto* grid2 = new QGridLayout(frame2);
    addBox(grid2, 0, 1, c::B);
    addBox(grid2, 1, 2, c::BUp);
    addBox(grid2, 2, 3, c::BDown);
    addBox(grid2, 3, 13, c::H);
    addBox(grid2, 4, 14, c::hUp);
    addBox(grid2, 5, 15, c::hDown);
    addBox(grid2, 6, 4, c::m);
    addBox(grid2, 7, 5, c::i0);
    addBox(grid2, 8, 6, c::t);
    addBox(grid2, 8, 17, c::b);  // b takes the place of t
    addBox(grid2, 9, 7, c::a);
    // textChanged fires on every edit of the width, so half widths typed by hand last only until
    // the width changes again.
    connect(box(1), &QLineEdit::textChanged, this, [this] { deriveHalfWidths(); });

    QListWidget* list = makeResultList(host);
    list->setMinimumSize(420, 150);
    // makeButtonRow fills this pointer, so the row has to be built before the button is connected
    // below.
    QPushButton* computeButton = nullptr;

    layout->addWidget(frame1, 0, 0);
    layout->addWidget(frame3, 1, 0, 2, 1);
    layout->addWidget(frame2, 0, 1);
    layout->addWidget(list, 1, 1);
    layout->addLayout(makeButtonRow(host, computeButton), 2, 1);

    connectComputeToList(computeButton, [this] { return culvertSheet(inputs()); }, CulvertFailureMessage);
}

// Brings the form to the state modeInputs() gives for CulvertMode::None: t and a stay visible, b
// and alpha are hidden. The boxes of both options are hidden here too, because no toggled signal
// has fired yet to do it.
void FrmHdchd::loadStep()
{
    // The boxes are built empty, the list empty, no mode selected, both options off.
    for (int n : {16, 17, 8, 9, 10, 11, 12}) {
        labels_[size_t(n)]->hide();
        box(n)->hide();
    }
    labels_[18]->hide();
    options_[0]->setFocus();
}

CulvertMode FrmHdchd::selectedMode() const
{
    // Radio buttons under one parent exclude each other, so the first checked one is the only one.
    for (size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->isChecked())
            return CulvertMode(i + 1);
    return CulvertMode::None;
}

CulvertInputs FrmHdchd::inputs() const
{
    // Hidden boxes are read as well, so leftover text from another mode travels along. The mode
    // and the two flags are what tell which fields count.
    CulvertInputs in;
    in.mode = selectedMode();
    in.twoSlopes = check1_->isChecked();
    in.superelevation = check2_->isChecked();
    in.B = box(1)->text();
    in.BUp = box(2)->text();
    in.BDown = box(3)->text();
    in.m = box(4)->text();
    in.i0 = box(5)->text();
    in.t = box(6)->text();
    in.a = box(7)->text();
    in.m1 = box(8)->text();
    in.H0 = box(9)->text();
    in.i1 = box(10)->text();
    in.HUp = box(11)->text();
    in.HDown = box(12)->text();
    in.H = box(13)->text();
    in.hUp = box(14)->text();
    in.hDown = box(15)->text();
    in.alpha = box(16)->text();
    in.b = box(17)->text();
    return in;
}

void FrmHdchd::showModeInputs(CulvertMode mode)
{
    // Hiding never clears a box: what was typed comes back with its mode.
    const ModeInputs shown = modeInputs(mode);
    auto show = [this](int n, bool on) {
        labels_[size_t(n)]->setVisible(on);
        box(n)->setVisible(on);
    };
    show(6, shown.t);
    show(7, shown.a);
    show(17, shown.b);
    show(16, shown.alpha);
}

// The first option governs m1, H0 and the height note, the second i1, HUp and HDown. Visibility
// alone changes; the texts stay in their boxes.
void FrmHdchd::showOptionInputs()
{
    for (int n : {8, 9}) {
        labels_[size_t(n)]->setVisible(check1_->isChecked());
        box(n)->setVisible(check1_->isChecked());
    }
    labels_[18]->setVisible(check1_->isChecked());
    for (int n : {10, 11, 12}) {
        labels_[size_t(n)]->setVisible(check2_->isChecked());
        box(n)->setVisible(check2_->isChecked());
    }
}

void FrmHdchd::deriveHalfWidths()
{
    try {
        // The half is worked out before either box is touched, so a failure cannot leave one new
        // half beside an old one. Setting boxes 2 and 3 does not call this method again, since it
        // listens to box 1 alone.
        const QString half = halfWidthText(box(1)->text());
        box(2)->setText(half);
        box(3)->setText(half);
    } catch (const std::exception&) {
        // A width that cannot be read leaves the half widths as they were.
    }
}

}  // namespace kc::highway::structures
