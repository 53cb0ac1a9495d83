#include "bridge/sections/frm_zhuti.h"
#include "framework/controls.h"

#include "bridge/sections/material_tables.h"
#include "common/calc_error.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kc::bridge::sections {

using framework::CalculationSheet;
using framework::CalculatorSpec;
using framework::makeEditableCombo;

// ---- Picture1 ------------------------------------------------------------------------

namespace {

// The template in drawing units (x to the right, y downwards from the top edge), with
// proportions chosen to make every dimension readable; the picture names the dimensions,
// it does not draw the typed values.
struct TemplateDrawing {
    static constexpr double B1 = 40, B2 = 50, B3 = 30, B4 = 50, B5 = 40;
    static constexpr double H0 = 12, H1 = 18, H2 = 32, H3 = 32, H4 = 18, H5 = 12;
    static constexpr double B6 = 22, B7 = 22, B8 = 36, B9 = 36, H6 = 18, H7 = 18, H8 = 24, H9 = 24;
    static constexpr double HH = 200;
    static constexpr double webLeft = B1 + B2;
    static constexpr double webRight = webLeft + B3;
    static constexpr double width = B1 + B2 + B3 + B4 + B5;
};

}  // namespace

PrestressedTemplatePicture::PrestressedTemplatePicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setMinimumSize(260, 240);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void PrestressedTemplatePicture::paintEvent(QPaintEvent*)
{
    using T = TemplateDrawing;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The drawing with its dimension lines and names spans x −34 … 264 and y −30 … 226.
    const QRectF extent(-34, -30, 298, 256);
    const double scale = std::min((width() - 8) / extent.width(), (height() - 8) / extent.height());
    const QPointF origin((width() - extent.width() * scale) / 2 - extent.left() * scale,
                         (height() - extent.height() * scale) / 2 - extent.top() * scale);
    auto at = [&](double x, double y) { return QPointF(origin.x() + x * scale, origin.y() + y * scale); };

    // The outline, clockwise from the top left corner.
    const double bottomFlange = T::HH - T::H8;
    const QPointF outline[] = {
        at(0, 0),
        at(T::width, 0),
        at(T::width, T::H5),
        at(T::width - T::B5, T::H4),
        at(T::webRight, T::H3),
        at(T::webRight, T::HH - T::H9 - T::H7),
        at(T::webRight + T::B7, T::HH - T::H9),
        at(T::webRight + T::B9, T::HH - T::H9),
        at(T::webRight + T::B9, T::HH),
        at(T::webLeft - T::B8, T::HH),
        at(T::webLeft - T::B8, bottomFlange),
        at(T::webLeft - T::B6, bottomFlange),
        at(T::webLeft, T::HH - T::H8 - T::H6),
        at(T::webLeft, T::H2),
        at(T::B1, T::H1),
        at(0, T::H0),
    };
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(230, 230, 230));
    painter.drawPolygon(outline, int(std::size(outline)));

    QFont f = font();
    f.setPointSizeF(std::max(7.0, 8.5 * std::min(1.0, scale * 1.4)));
    painter.setFont(f);
    const QFontMetricsF metrics(f);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 160), 1));

    auto label = [&](const QPointF& centre, const QString& text) {
        const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
        painter.drawText(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), Qt::AlignCenter, text);
    };
    // A horizontal dimension from x1 to x2 at height y, its name above (or below) it.
    auto horizontal = [&](double x1, double x2, double y, const QString& name, bool nameBelow = false) {
        painter.drawLine(at(x1, y), at(x2, y));
        painter.drawLine(at(x1, y - 3), at(x1, y + 3));
        painter.drawLine(at(x2, y - 3), at(x2, y + 3));
        label(at((x1 + x2) / 2, y) + QPointF(0, (nameBelow ? 1 : -1) * metrics.height() * 0.6), name);
    };
    // A vertical dimension from y1 to y2 at x, its name beside it.
    auto vertical = [&](double x, double y1, double y2, const QString& name, double nameOffset) {
        painter.drawLine(at(x, y1), at(x, y2));
        painter.drawLine(at(x - 3, y1), at(x + 3, y1));
        painter.drawLine(at(x - 3, y2), at(x + 3, y2));
        label(at(x, (y1 + y2) / 2) + QPointF(nameOffset * metrics.horizontalAdvance(name), 0), name);
    };

    // Across the top: B1 … B5.
    double x = 0;
    const double widths[] = {T::B1, T::B2, T::B3, T::B4, T::B5};
    for (int i = 0; i < 5; ++i) {
        horizontal(x, x + widths[i], -12, QStringLiteral("B%1").arg(i + 1));
        x += widths[i];
    }
    // The flange thicknesses H0 … H5 at their places.
    vertical(-8, 0, T::H0, QStringLiteral("H0"), -0.8);
    vertical(T::B1, 0, T::H1, QStringLiteral("H1"), 0.8);
    vertical(T::webLeft - 6, 0, T::H2, QStringLiteral("H2"), -0.8);
    vertical(T::webRight + 6, 0, T::H3, QStringLiteral("H3"), 0.8);
    vertical(T::width - T::B5, 0, T::H4, QStringLiteral("H4"), -0.8);
    vertical(T::width + 8, 0, T::H5, QStringLiteral("H5"), 0.8);
    // The total height.
    vertical(T::width + 28, 0, T::HH, QStringLiteral("HH"), 0.8);
    // The haunches and the bottom flange.
    horizontal(T::webLeft - T::B6, T::webLeft, T::HH - T::H8 - T::H6 - 10, QStringLiteral("B6"));
    horizontal(T::webRight, T::webRight + T::B7, T::HH - T::H9 - T::H7 - 10, QStringLiteral("B7"));
    vertical(T::webLeft - T::B6 - 6, T::HH - T::H8 - T::H6, T::HH - T::H8, QStringLiteral("H6"), -0.8);
    vertical(T::webRight + T::B7 + 6, T::HH - T::H9 - T::H7, T::HH - T::H9, QStringLiteral("H7"), 0.8);
    vertical(T::webLeft - T::B8 - 8, T::HH - T::H8, T::HH, QStringLiteral("H8"), -0.8);
    vertical(T::webRight + T::B9 + 8, T::HH - T::H9, T::HH, QStringLiteral("H9"), 0.8);
    horizontal(T::webLeft - T::B8, T::webLeft, T::HH + 10, QStringLiteral("B8"), true);
    horizontal(T::webRight, T::webRight + T::B9, T::HH + 10, QStringLiteral("B9"), true);
}

// ---- the window ----------------------------------------------------------------------

namespace {

QString textBox(int k)
{
    return QStringLiteral("Text%1").arg(k);
}

}  // namespace

FrmZhuti::FrmZhuti(const framework::BerelContext& context) : CalculatorWindow(context, spec()) {}

CalculatorSpec FrmZhuti::spec()
{
    CalculatorSpec s;
    s.rule = framework::ReportRule::ReportOnClose;
    s.indent = 4;
    s.catchAll = notice(PrestressedCheckInputMessage);
    return s;
}

void FrmZhuti::buildControls(QWidget* host)
{
    auto* layout = new QVBoxLayout(host);
    auto* top = new QHBoxLayout;

    // 输入数据1: steel, concrete, group count, height, duct text.
    auto* frame2 = new QGroupBox(QStringLiteral("输入数据1"), host);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* grid2 = new QGridLayout(frame2);
    auto addRow = [](QGridLayout* grid, int row, int col, QWidget* parent, const QString& labelName,
                     const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, parent);
        label->setObjectName(labelName);
        grid->addWidget(label, row, col);
        grid->addWidget(field, row, col + 1);
    };
    addRow(grid2, 0, 0, frame2, QStringLiteral("Label1"), QStringLiteral("预应力筋等级"),
           makeEditableCombo(frame2, QStringLiteral("Combo1")));
    addRow(grid2, 1, 0, frame2, QStringLiteral("Label2"), QStringLiteral("混凝土等级"),
           makeEditableCombo(frame2, QStringLiteral("Combo2")));
    addRow(grid2, 2, 0, frame2, QStringLiteral("Label3"), QStringLiteral("钢束的排数"),
           makeInputBox(frame2, textBox(1)));
    addRow(grid2, 3, 0, frame2, QStringLiteral("Label4"), QStringLiteral("截面高度HH(m)="),
           makeInputBox(frame2, textBox(2)));
    auto* ductLabel = new QLabel(QStringLiteral("预应力管道的特征数组："), frame2);
    ductLabel->setObjectName(QStringLiteral("Label24"));
    grid2->addWidget(ductLabel, 4, 0, 1, 2);
    QLineEdit* duct = makeInputBox(frame2, textBox(22));
    duct->setMinimumWidth(320);
    grid2->addWidget(duct, 5, 0, 1, 2);

    // 输入数据2: the widths B1 … B9 and the heights H0 … H9.
    auto* frame3 = new QGroupBox(QStringLiteral("输入数据2"), host);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto* grid3 = new QGridLayout(frame3);
    for (int i = 1; i <= 9; ++i)  // B(i): Label(14 + i), Text(2 + i)
        addRow(grid3, i - 1, 0, frame3, QStringLiteral("Label%1").arg(14 + i), QStringLiteral("B%1=").arg(i),
               makeInputBox(frame3, textBox(2 + i)));
    for (int i = 0; i <= 9; ++i)  // H(i): Label(5 + i), Text(12 + i)
        addRow(grid3, i, 2, frame3, QStringLiteral("Label%1").arg(5 + i), QStringLiteral("H%1=").arg(i),
               makeInputBox(frame3, textBox(12 + i)));

    auto* inputs = new QVBoxLayout;
    inputs->addWidget(frame2);
    inputs->addWidget(frame3);
    top->addLayout(inputs);
    top->addWidget(new PrestressedTemplatePicture(host), 1);
    layout->addLayout(top);

    auto* frame1 = new QGroupBox(QStringLiteral("输出数据"), host);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* frame1Layout = new QVBoxLayout(frame1);
    QListWidget* list = makeResultList(frame1);
    list->setMinimumHeight(150);
    frame1Layout->addWidget(list);
    layout->addWidget(frame1);

    auto* bottom = new QHBoxLayout;
    auto* units = new QLabel(PrestressedUnitsNote, host);
    units->setObjectName(QStringLiteral("Label25"));
    bottom->addWidget(units);
    bottom->addStretch(1);
    QPushButton* compute = makeButton(host, QStringLiteral("Command1"), QStringLiteral("计算"));
    QPushButton* clear = makeButton(host, QStringLiteral("Command2"), QStringLiteral("清空"));
    QPushButton* close = makeButton(host, QStringLiteral("Command3"), QStringLiteral("关闭"));
    QPushButton* sample = makeButton(host, QStringLiteral("Command4"), QStringLiteral("示例"));
    for (QPushButton* b : {compute, clear, close, sample})
        bottom->addWidget(b);
    layout->addLayout(bottom);

    connectCompute(compute);
    connectClose(close);
    connect(clear, &QPushButton::clicked, this, [this] { clearButton(); });
    connect(sample, &QPushButton::clicked, this, [this] { sampleButton(); });
}

void FrmZhuti::loadStep()
{
    resultsShown_ = false;
    for (int k = 1; k <= 22; ++k)
        setControlText(textBox(k), QString());
    // The list items first, then the text shown.
    if (auto* steel = control<QComboBox>(QStringLiteral("Combo1"))) {
        steel->addItems(prestressingSteelTypes());
        steel->setEditText(QStringLiteral("钢绞线"));
    }
    if (auto* concrete = control<QComboBox>(QStringLiteral("Combo2"))) {
        concrete->addItems(prestressedConcreteGrades());
        concrete->setEditText(QStringLiteral("40号"));
    }
    setListLines(prestressedHintLines());
}

PrestressedBoxes FrmZhuti::boxes() const
{
    PrestressedBoxes b;
    b.steelType = controlText(QStringLiteral("Combo1"));
    b.concreteGrade = controlText(QStringLiteral("Combo2"));
    b.groupCount = controlText(textBox(1));
    b.height = controlText(textBox(2));
    b.ductText = controlText(textBox(22));
    for (int i = 0; i < 9; ++i)
        b.widths[i] = controlText(textBox(3 + i));
    for (int i = 0; i < 10; ++i)
        b.heights[i] = controlText(textBox(12 + i));
    return b;
}

Outcome FrmZhuti::compute()
{
    resultsShown_ = false;
    const PrestressedRun run = runPrestressed(boxes());
    setListLines(run.listLines);
    if (!run.ok)
        return catchAllFailure();  // the window's notice
    // The report echoes the inputs as they were typed for these results, so boxes edited
    // afterwards never stand above results computed from other values.
    computedBoxes_ = boxes();
    resultsShown_ = true;
    return Outcome();
}

void FrmZhuti::clearButton()
{
    resultsShown_ = false;
    setListLines(prestressedHintLines());
    for (int k : {1, 2, 22})
        setControlText(textBox(k), QString());
}

void FrmZhuti::sampleButton()
{
    const PrestressedBoxes s = prestressedSample();
    setControlText(QStringLiteral("Combo1"), s.steelType);
    setControlText(QStringLiteral("Combo2"), s.concreteGrade);
    setControlText(textBox(1), s.groupCount);
    setControlText(textBox(2), s.height);
    setControlText(textBox(22), s.ductText);
    for (int i = 0; i < 9; ++i)
        setControlText(textBox(3 + i), s.widths[i]);
    for (int i = 0; i < 10; ++i)
        setControlText(textBox(12 + i), s.heights[i]);
}

bool FrmZhuti::reportGuard() const
{
    return prestressedReportGuard(boxes(), resultsShown_);
}

Outcome FrmZhuti::closingSheet()
{
    return prestressedReport(computedBoxes_, listLines());
}

}  // namespace kc::bridge::sections
