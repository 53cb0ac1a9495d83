/*
 * Builds a dialog of named controls, fills it from the shared PageSettings when the window loads,
 * and writes the controls back when its button is clicked. No pointers to the controls are kept:
 * loadStep and storeAndClose find them again by the object names given in buildControls, so the
 * names have to agree in all three. Margins are held in twips and shown in centimetres, at 567
 * twips to the centimetre, with marginText converting one way and storeAndClose the other. Until
 * storeAndClose runs, nothing typed here reaches the settings.
 */
#include "frm_yemsz.h"

#include "common/calc_error.h"
#include "common/number_rules.h"
#include "framework/controls.h"
#include "platform/fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cfenv>
#include <iterator>
#include <optional>
#include <cmath>
#include <limits>

namespace kc::shell {

namespace {

// These sizes are only suggestions: the size box is editable, so other sizes can be typed and are
// read as numbers.
const QStringList SizeList = {QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
                              QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
                              QStringLiteral("20"), QStringLiteral("22")};

// The number a box reads, or nothing when it is too large for a double.
std::optional<double> readNumber(const QString& text)
{
    // A CalcError and a result that is infinite or not a number both end as nullopt, so callers
    // have a single case to test before they store anything.
    try {
        const double v = lenientNumber(text);
        if (!std::isfinite(v))
            return std::nullopt;
        return v;
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

// Finds a control by object name at any depth under the host, so controls nested in the group
// boxes are found too. The result is nullptr for a null host, an unknown name or a type T that
// does not match the control. Most callers use the result directly, so renaming a control in
// buildControls means renaming it here and there together.
template <typename T>
T* control(QWidget* host, const char* name)
{
    return host ? host->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

}  // namespace

FrmYemsz::FrmYemsz(QWidget* owner, PageSettings& settings, PrintProfile profile)
    : framework::FormWindow(owner, QStringLiteral("frmyemsz"), QStringLiteral("页面设置")),
      settings_(settings),
      profile_(std::move(profile))
{
    // CustomizeWindowHint switches off the default title bar hints, which leaves just the title
    // and the close button that are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The window always takes the size its layout asks for, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QString FrmYemsz::marginText(double twips)
{
    // Dividing by 5.67 gives hundredths of a centimetre. The added 0.001 keeps a quotient that
    // lands just under a whole number from losing a hundredth: 1417.5 twips give 250 and the text
    // "2.5". Anything finer is cut, not rounded, so 1440 twips (253.97) show as "2.53".
    const double hundredths = std::floor(twips / 5.67 + 0.001);
    // The cast to long long below is defined only for values in its range, so huge, infinite and
    // NaN values are written as floating point instead.
    if (!std::isfinite(hundredths) || std::fabs(hundredths) >= 1e15)
        return QString::number(hundredths / 100, 'g', 15);
    const long long n = static_cast<long long>(hundredths);
    // The sign is split off because -50 / 100 is 0 and would drop it; this way -50 hundredths
    // become "-0.5".
    const long long magnitude = n < 0 ? -n : n;
    QString text = n < 0 ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / 100);
    const long long fraction = magnitude % 100;
    // The tens digit is written even when it is zero, the units digit only when it is not: 5 gives
    // ".05", 50 gives ".5" and 0 gives no point at all.
    if (fraction != 0) {
        text += QLatin1Char('.');
        text += QLatin1Char(char('0' + fraction / 10));
        if (fraction % 10 != 0)
            text += QLatin1Char(char('0' + fraction % 10));
    }
    return text;
}

QString FrmYemsz::sizeText(double points) const
{
    try {
        return profile_.trimmedSizeText ? numberTextTrimmed(points) : numberText(points);
    } catch (const CalcError&) {
        // A size that cannot be turned into text leaves the box empty instead of stopping the
        // window from loading.
        return QString();
    }
}

void FrmYemsz::buildControls(QWidget* host)
{
    auto* outer = new QVBoxLayout(host);

    // Radio buttons with the same parent exclude one another, so giving each pair its own group
    // box keeps orientation and paper size independent. The frame must already have its layout,
    // which the frame helper sets.
    auto radio = [](QGroupBox* frame, const char* name, const QString& caption) {
        auto* r = new QRadioButton(caption, frame);
        r->setObjectName(QString::fromLatin1(name));
        frame->layout()->addWidget(r);
        return r;
    };
    auto frame = [host](const char* name, const QString& caption, QLayout* layout) {
        auto* f = new QGroupBox(caption, host);
        f->setObjectName(QString::fromLatin1(name));
        f->setLayout(layout);
        return f;
    };
    auto label = [](QWidget* parent, const char* name, const QString& caption) {
        auto* l = new QLabel(caption, parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto box = [](QWidget* parent, const char* name) {
        return framework::makeInputBox(parent, QString::fromLatin1(name));
    };
    auto combo = [](QWidget* parent, const char* name) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QString::fromLatin1(name));
        // This has to come before the calls below, since the line edit that setCompleter and
        // lineEdit() work on exists only in an editable combo box.
        c->setEditable(true);
        // Pressing Enter in the box must not add the typed text to the list.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);  // the text stays as typed
        c->setMinimumContentsLength(8);
        framework::keepFiguresReadable(c->lineEdit());
        return c;
    };

    // First row: orientation, paper and margins side by side.
    auto* row = new QHBoxLayout;
    QGroupBox* f1 = frame("Frame1", QStringLiteral("纸张方向"), new QVBoxLayout);
    QRadioButton* o1 = radio(f1, "Option1", QStringLiteral("纵向"));
    QRadioButton* o2 = radio(f1, "Option2", QStringLiteral("横向"));
    QGroupBox* f2 = frame("Frame2", QStringLiteral("纸张类型"), new QVBoxLayout);
    QRadioButton* o3 = radio(f2, "Option3", QStringLiteral("A4纸张"));
    QRadioButton* o4 = radio(f2, "Option4", QStringLiteral("A3纸张"));
    auto* marginGrid = new QGridLayout;
    QGroupBox* f3 = frame("Frame3", QStringLiteral("页边距(cm)"), marginGrid);
    const char* marginLabels[] = {"Label1", "Label2", "Label3", "Label4"};
    const char* marginBoxes[] = {"Text1", "Text2", "Text3", "Text4"};
    const QString marginCaptions[] = {QStringLiteral("上:"), QStringLiteral("下:"), QStringLiteral("左:"),
                                      QStringLiteral("右:")};
    QLineEdit* margins[4];
    for (int i = 0; i < 4; ++i) {
        // Two label and box pairs per row: i = 3 goes to row 1, with its label in column 2 and its
        // box in column 3.
        marginGrid->addWidget(label(f3, marginLabels[i], marginCaptions[i]), i / 2, (i % 2) * 2);
        margins[i] = box(f3, marginBoxes[i]);
        margins[i]->setMaximumWidth(70);
        marginGrid->addWidget(margins[i], i / 2, (i % 2) * 2 + 1);
    }
    row->addWidget(f1);
    row->addWidget(f2);
    row->addWidget(f3, 1);
    outer->addLayout(row);

    // The font frame and the title frame across the whole width.
    auto* fontRow = new QHBoxLayout;
    QGroupBox* f4 = frame("Frame4", QStringLiteral("字体"), fontRow);
    fontRow->addWidget(label(f4, "Label5", QStringLiteral("字体:")));
    QComboBox* c1 = combo(f4, "Combo1");
    fontRow->addWidget(c1, 2);
    fontRow->addWidget(label(f4, "Label6", QStringLiteral("字号:")));
    QComboBox* c2 = combo(f4, "Combo2");
    fontRow->addWidget(c2, 1);
    outer->addWidget(f4);

    auto* titleRow = new QHBoxLayout;
    QGroupBox* f5 = frame("Frame5", QStringLiteral("表头"), titleRow);
    titleRow->addWidget(label(f5, "Label7", QStringLiteral("名称:")));
    QLineEdit* t5 = box(f5, "Text5");
    titleRow->addWidget(t5, 1);
    outer->addWidget(f5);

    // The check box and, on the right, the button.
    auto* bottom = new QHBoxLayout;
    auto* check = new QCheckBox(QStringLiteral("页脚显示页码"), host);
    check->setObjectName(QStringLiteral("Check1"));
    bottom->addWidget(check);
    bottom->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("关闭"), host);
    close->setObjectName(QStringLiteral("Command1"));
    bottom->addWidget(close);
    outer->addLayout(bottom);
    connect(close, &QPushButton::clicked, this, &FrmYemsz::storeAndClose);

    // Command1 first in the tab order.
    setTabStops({close, o1, o2, o3, o4, margins[0], margins[1], margins[2], margins[3], c1, c2, t5, check});
}

void FrmYemsz::loadStep()
{
    QWidget* h = host();
    const char* boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
    for (const char* name : boxes)
        if (auto* e = control<QLineEdit>(h, name))
            e->clear();

    // Any value other than 1 or 2 checks neither button here, and the same holds for the paper
    // size below. storeAndClose leaves a field alone when neither of its buttons is checked.
    if (settings_.orientation == 1)
        control<QRadioButton>(h, "Option1")->setChecked(true);
    else if (settings_.orientation == 2)
        control<QRadioButton>(h, "Option2")->setChecked(true);
    if (settings_.paperSize == 1)
        control<QRadioButton>(h, "Option3")->setChecked(true);
    else if (settings_.paperSize == 2)
        control<QRadioButton>(h, "Option4")->setChecked(true);

    control<QLineEdit>(h, "Text1")->setText(marginText(settings_.marginTop));
    control<QLineEdit>(h, "Text2")->setText(marginText(settings_.marginBottom));
    control<QLineEdit>(h, "Text3")->setText(marginText(settings_.marginLeft));
    control<QLineEdit>(h, "Text4")->setText(marginText(settings_.marginRight));

    auto* c1 = control<QComboBox>(h, "Combo1");
    c1->clear();
    c1->addItems(platform::pageSetupFontNames());
    // Set after addItems, because adding items to an empty combo box selects the first one and
    // puts its text in the box. It also keeps a font name that is not in the list.
    c1->setEditText(settings_.fontName);

    auto* c2 = control<QComboBox>(h, "Combo2");
    c2->clear();
    c2->addItems(SizeList);
    c2->setEditText(sizeText(settings_.fontSize));

    control<QLineEdit>(h, "Text5")->setText(settings_.reportTitle);
    control<QCheckBox>(h, "Check1")->setChecked(settings_.showPageNumbers == 1);

    control<QPushButton>(h, "Command1")->setFocus(Qt::OtherFocusReason);
    // The size must be settled before the move, which uses width() and height() to centre the
    // window on the screen's available area.
    adjustSize();
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void FrmYemsz::storeAndClose()
{
    QWidget* h = host();
    // Without a host there are no controls to read, so the settings stay as they are.
    if (!h)
        return;
    if (control<QRadioButton>(h, "Option1")->isChecked())
        settings_.orientation = 1;
    else if (control<QRadioButton>(h, "Option2")->isChecked())
        settings_.orientation = 2;
    if (control<QRadioButton>(h, "Option3")->isChecked())
        settings_.paperSize = 1;
    else if (control<QRadioButton>(h, "Option4")->isChecked())
        settings_.paperSize = 2;

    // A margin is the number read times 567 twips, unrounded. A number too large for a
    // double (typed or after the multiplication) leaves its margin as it was.
    auto storeMargin = [h](const char* name, double& field) {
        // The text holds what marginText showed unless the user changed it: "2.5" gives 1417.5
        // twips, and "2.53" gives 1434.51.
        if (const std::optional<double> cm = readNumber(control<QLineEdit>(h, name)->text())) {
            const double twips = *cm * 567;
            if (std::isfinite(twips))
                field = twips;
        }
    };
    storeMargin("Text1", settings_.marginTop);
    storeMargin("Text2", settings_.marginBottom);
    storeMargin("Text3", settings_.marginLeft);
    storeMargin("Text4", settings_.marginRight);

    settings_.fontName = control<QComboBox>(h, "Combo1")->currentText();

    // The size: in the highway program a 16-bit whole number, halves to the even one
    // (a size outside the 16-bit range leaves the size as it was); in the bridge program
    // the number as read.
    if (const std::optional<double> size = readNumber(control<QComboBox>(h, "Combo2")->currentText())) {
        if (!profile_.wholeFontSize) {
            settings_.fontSize = *size;
        } else {
            // nearbyint follows the thread's current rounding mode, so round-to-nearest is set for
            // this one call and the earlier mode put back for the rest of the program. With it
            // 10.5 becomes 10 and 11.5 becomes 12.
            const int saved = std::fegetround();
            std::fesetround(FE_TONEAREST);
            const double whole = std::nearbyint(*size);
            std::fesetround(saved);
            // The range is tested after rounding, so 32767.4 is stored as 32767 while 32767.5
            // rounds to 32768 and is dropped.
            if (whole >= std::numeric_limits<int16_t>::min() && whole <= std::numeric_limits<int16_t>::max())
                settings_.fontSize = whole + 0.0;  // no negative zero
        }
    }

    settings_.reportTitle = control<QLineEdit>(h, "Text5")->text();
    settings_.showPageNumbers = control<QCheckBox>(h, "Check1")->isChecked() ? 1 : 0;
    // Unloading comes last because everything above still reads the controls.
    unload();
}

}  // namespace kc::shell
