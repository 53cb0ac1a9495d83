#include "highway/structures/frm_gljszz.h"

#include "highway/structures/structures_messages.h"
#include "framework/controls.h"
#include "platform/grid.h"
#include "platform/ui.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>

namespace kc::highway::structures {

namespace {

// The design size of the window's client area and its controls' design places, in twips.
constexpr int DesignWidth = 6840;
constexpr int DesignHeight = 6075;
// Places on a tab are given from the top of the tab control; its pages start below the
// tab strip.
constexpr int TabStrip = 360;
// The sizable border and caption around the client area, as the resize rule counts them.
constexpr int FrameWidth = 120;
constexpr int FrameHeight = 405;

QFont gridFont()
{
    return QFont(QStringLiteral("宋体"), 9);
}

}  // namespace

FrmGljszz::FrmGljszz(const framework::VantoContext& context) : CalculatorDialog(context)
{
    // Resizable, with a minimise button but no maximise button.
    setFixedSizeWindow(false);
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint)
                   & ~(Qt::WindowMaximizeButtonHint | Qt::MSWindowsFixedSizeDialogHint));
}

int FrmGljszz::pixels(int twips, Qt::Orientation o) const
{
    const int dpi = o == Qt::Vertical ? logicalDpiY() : logicalDpiX();
    return qRound(twips * growth_ * double(dpi) / 1440.0);
}

int FrmGljszz::twips(int pixels, Qt::Orientation o) const
{
    const int dpi = o == Qt::Vertical ? logicalDpiY() : logicalDpiX();
    return dpi > 0 ? qRound(pixels * 1440.0 / (dpi * growth_)) : 0;
}

void FrmGljszz::placeAtDesign()
{
    for (const auto& [w, r] : design_)
        w->setGeometry(pixels(r.x(), Qt::Horizontal), pixels(r.y(), Qt::Vertical), pixels(r.width(), Qt::Horizontal),
                       r.height() > 0 ? pixels(r.height(), Qt::Vertical) : w->sizeHint().height());
}

double FrmGljszz::growthForText() const
{
    // Measured at the design size: the labels and lists need their texts' sizes, each frame's
    // controls stand below its title, and the standards grid shows every row and column.
    double growth = 1.0;
    for (const auto& [w, r] : design_) {
        const QSize size(pixels(r.width(), Qt::Horizontal), r.height() > 0 ? pixels(r.height(), Qt::Vertical) : 0);
        if (qobject_cast<QLabel*>(w) || qobject_cast<QComboBox*>(w))
            growth = std::max(growth, framework::designGrowth({{w, size}}));
        auto* frame = qobject_cast<QGroupBox*>(w->parentWidget());
        if (frame && r.y() > 0) {
            QStyleOptionGroupBox opt;
            opt.initFrom(frame);
            opt.text = frame->title();
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            opt.lineWidth = 1;
            const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
            growth = std::max(growth, double(title.bottom() + 2) / pixels(r.y(), Qt::Vertical));
        }
        if (w == itemGrid_) {
            const int frameWidth = 2 * itemGrid_->frameWidth();
            int width = frameWidth, height = frameWidth;
            for (int c = 0; c < itemGrid_->columnCount(); ++c)
                width += itemGrid_->columnWidth(c);
            for (int row = 0; row < itemGrid_->rowCount(); ++row)
                height += itemGrid_->rowHeight(row);
            growth = std::max({growth, double(width) / size.width(), double(height) / size.height()});
        }
    }
    return growth;
}

void FrmGljszz::buildControls(QWidget* host)
{
    using framework::makeFrame;
    using framework::makeLabel;
    growth_ = 1.0;
    design_.clear();
    auto at = [this](QWidget* w, int left, int top, int width, int height) {
        design_.emplace_back(w, QRect(left, top, width, height));
    };

    tab_ = new QTabWidget(host);
    tab_->setObjectName(QStringLiteral("SSTab1"));
    auto* byItem = new QWidget;
    auto* all = new QWidget;
    tab_->addTab(byItem, QStringLiteral("分项标准"));
    tab_->addTab(all, QStringLiteral("全部标准"));

    QGroupBox* frame1 = makeFrame(byItem, QStringLiteral("Frame1"), QStringLiteral("公路等级及地形："));
    at(frame1, 120, 420 - TabStrip, 6495, 855);
    at(makeLabel(frame1, QStringLiteral("Label1"), QStringLiteral("公路等级＝")), 120, 400, 945, 255);
    // The design speed's list is wide enough for "120km/h" beside its arrow.
    combo1_ = framework::makeEditableCombo(frame1, QStringLiteral("Combo1"), {}, [this] { pickClass(); });
    at(combo1_, 1080, 360, 1335, 0);
    at(makeLabel(frame1, QStringLiteral("Label2"), QStringLiteral("设计速度＝")), 2490, 405, 945, 255);
    combo2_ = framework::makeEditableCombo(frame1, QStringLiteral("Combo2"), {}, [this] { pickSpeed(); });
    at(combo2_, 3450, 360, 1335, 0);
    at(makeLabel(frame1, QStringLiteral("Label25"), QStringLiteral("车道数＝")), 4890, 405, 780, 255);
    combo3_ = framework::makeEditableCombo(frame1, QStringLiteral("Combo3"), {}, [this] { pickLane(); });
    at(combo3_, 5685, 360, 735, 0);

    QGroupBox* frame2 = makeFrame(byItem, QStringLiteral("Frame2"), QStringLiteral("技术标准"));
    at(frame2, 120, 1335 - TabStrip, 6495, 4095);
    itemGrid_ = new platform::Grid(frame2);
    itemGrid_->setObjectName(QStringLiteral("VSFlexGrid1"));
    itemGrid_->setFont(gridFont());
    at(itemGrid_, 120, 240, 6255, 3735);

    fullTable_ = new platform::Grid(all);
    fullTable_->setObjectName(QStringLiteral("VSFlexGrid2"));
    fullTable_->setFont(gridFont());
    at(fullTable_, 120, 480 - TabStrip, 6495, 4935);

    // The row texts of the full table, kept in a list that is never shown.
    auto* rowTexts = new QListWidget(host);
    rowTexts->setObjectName(QStringLiteral("List1"));
    rowTexts->hide();

    close_ = makeButton(host, QStringLiteral("Command1"), QStringLiteral("关闭"));
    connect(close_, &QPushButton::clicked, this, [this] { reportAndClose(); });

    placement_ = {6765, 5535, 6495, 4935, 5760, 5640};
    placeAtDesign();
    place();
}

void FrmGljszz::loadStep()
{
    lookup_ = StandardsLookup();
    combo1_->clear();
    combo1_->addItems({QStringLiteral("高速公路"), QStringLiteral("一级公路"), QStringLiteral("二级公路"),
                       QStringLiteral("三级公路"), QStringLiteral("四级公路")});
    combo1_->setCurrentIndex(-1);
    combo3_->clear();
    combo2_->clear();
    setUpItemGrid();

    auto* rowTexts = host()->findChild<QListWidget*>(QStringLiteral("List1"));
    rowTexts->clear();
    for (const QString& row : StandardsRowTexts)
        rowTexts->addItem(row);
    setUpFullTable();
    // A larger desktop font, or a taller face, grows the whole window alike.
    growth_ = 1.0;
    growth_ = growthForText();
    setProperty("designGrowth", growth_);
    placeAtDesign();
    place();

    tab_->setCurrentIndex(0);
    resize(pixels(DesignWidth, Qt::Horizontal), pixels(DesignHeight, Qt::Vertical));
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void FrmGljszz::setUpItemGrid()
{
    platform::Grid& g = *itemGrid_;
    g.setRows(StandardsGridRows);
    g.setCols(StandardsGridCols);
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setEditable(false);
    const int widths[StandardsGridCols] = {1900, 1150, 1900, 1150};
    for (int c = 0; c < StandardsGridCols; ++c)
        g.setColWidthTwips(c, widths[c]);
    g.setColAlignment(1, Qt::AlignCenter);
    g.setColAlignment(3, Qt::AlignCenter);
    g.setMinRowHeightTwips(330);
    for (int r = 0; r < StandardsGridRows; ++r)
        for (int c = 0; c < StandardsGridCols; ++c)
            g.setText(r, c, lookup_.gridText(r, c));
}

void FrmGljszz::setUpFullTable()
{
    platform::Grid& g = *fullTable_;
    g.setRows(StandardsTableRows);
    g.setCols(StandardsTableCols);
    g.setFixedRows(2);
    g.setFixedCols(1);
    g.setEditable(false);
    for (int c = 0; c < StandardsTableCols; ++c) {
        g.setColAlignment(c, Qt::AlignCenter);
        if (c >= 1)
            g.setColWidthTwips(c, 1200);
    }
    g.setColWidthTwips(21, 0);  // two spare columns, never seen
    g.setColWidthTwips(22, 0);
    g.setMinRowHeightTwips(280);
    g.setColWidthTwips(0, 1900);

    // The texts first, then the merging: each merge flag regroups the whole table once.
    const std::vector<QStringList> cells = standardsTableCells();
    for (int r = 0; r < StandardsTableRows; ++r)
        for (int c = 0; c < StandardsTableCols; ++c)
            g.setText(r, c, cells[size_t(r)][c]);
    for (int c = 0; c < StandardsTableCols; ++c)
        g.setMergeCol(c, true);
    for (int r = 0; r < StandardsTableRows; ++r)
        g.setMergeRow(r, true);
}

void FrmGljszz::pickClass()
{
    if (const std::optional<QStringList> speeds = lookup_.pickClass(combo1_->currentText())) {
        combo2_->clear();
        combo2_->addItems(*speeds);
        combo2_->setCurrentIndex(-1);
        combo3_->clear();
    }
    showValues();
}

void FrmGljszz::pickSpeed()
{
    if (const std::optional<QStringList> lanes = lookup_.pickSpeed(combo1_->currentText(), combo2_->currentText())) {
        combo3_->clear();
        combo3_->addItems(*lanes);
        combo3_->setCurrentIndex(-1);
    }
    showValues();
}

void FrmGljszz::pickLane()
{
    lookup_.pickLane(combo1_->currentText(), combo2_->currentText(), combo3_->currentText());
    showValues();
}

void FrmGljszz::showValues()
{
    for (int item = 0; item < StandardsItemCount; ++item) {
        const GridCell cell = standardsValueCell(item);
        itemGrid_->setText(cell.row, cell.col, lookup_.value(item));
    }
}

void FrmGljszz::reportAndClose()
{
    for (const QString& text : standardsReportTexts(lookup_, combo1_->currentText()))
        appendReportLine(text);
    unload();
}

FrmGljszz::Placement FrmGljszz::resized(Placement p, int windowWidth, int windowHeight)
{
    // Each step only where its new value is above 0: a window made very small leaves the
    // controls as they were rather than giving them negative sizes.
    const int closeWidth = 975, closeHeight = 375;
    if (windowWidth - 195 > 0)
        p.tabWidth = windowWidth - 195;
    if (p.tabWidth - 270 > 0)
        p.tableWidth = p.tabWidth - 270;
    if (windowHeight - 945 > 0)
        p.tabHeight = windowHeight - 945;
    if (p.tabHeight - 600 > 0)
        p.tableHeight = p.tabHeight - 600;
    if (windowWidth - closeWidth - 240 > 0)
        p.closeLeft = windowWidth - closeWidth - 240;
    if (windowHeight - closeHeight - 440 > 0)
        p.closeTop = windowHeight - closeHeight - 440;
    return p;
}

void FrmGljszz::place()
{
    tab_->setGeometry(0, 0, pixels(placement_.tabWidth, Qt::Horizontal), pixels(placement_.tabHeight, Qt::Vertical));
    fullTable_->resize(pixels(placement_.tableWidth, Qt::Horizontal), pixels(placement_.tableHeight, Qt::Vertical));
    close_->setGeometry(pixels(placement_.closeLeft, Qt::Horizontal), pixels(placement_.closeTop, Qt::Vertical),
                        pixels(975, Qt::Horizontal), pixels(375, Qt::Vertical));
}

void FrmGljszz::resizeEvent(QResizeEvent* event)
{
    CalculatorDialog::resizeEvent(event);
    if (!host())
        return;
    // The rule measures the window's outer size. Window frames differ between desktops, so
    // the outer size is taken as the client area plus the frame the rule was made for
    // (a sizable border and a caption): at the design size the controls then keep their
    // design sizes.
    placement_ = resized(placement_, twips(width(), Qt::Horizontal) + FrameWidth,
                         twips(height(), Qt::Vertical) + FrameHeight);
    place();
}

void FrmGljszz::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only the window's own surface answers; a double click on a control that did not take
    // it arrives here too, and is left alone.
    if (host() && !host()->childAt(host()->mapFrom(this, event->position().toPoint())))
        platform::notice(this, StandardsHintText, StandardsHintTitle);
    event->accept();
}

}  // namespace kc::highway::structures
