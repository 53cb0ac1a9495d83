#include "highway/alignment/frm_hwxjzb.h"

#include "highway/alignment/alignment_messages.h"
#include "common/number_rules.h"
#include "highway/alignment/alignment_controls.h"
#include "framework/controls.h"
#include "platform/grid.h"
#include "platform/printing.h"
#include "platform/text_files.h"
#include "platform/ui.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVariant>
#include <QVBoxLayout>
#include <exception>

namespace kc::highway::alignment {

namespace {

const int ColumnTwips[5] = {440, 1170, 1170, 1760, 1360};
const QString SaveFilter = QStringLiteral("text files(*.txt)|*.txt|all files(*.*)|*.*");

// Each computed row keeps the station and backsight texts it was computed with on the cell of
// its number, so the record moves with the row when rows are inserted or removed and goes
// with its text when the grid is cleared.
constexpr int StationRole = Qt::UserRole;

QStringList stationList(const StationTexts& t)
{
    return {t.stationX, t.stationY, t.backsightX, t.backsightY};
}

std::optional<StationTexts> stationFromList(const QVariant& value)
{
    const QStringList l = value.toStringList();
    if (value.isNull() || l.size() != 4)
        return std::nullopt;
    return StationTexts{l[0], l[1], l[2], l[3]};
}

}  // namespace

FrmHwxjzb::FrmHwxjzb(const framework::VantoContext& context) : CalculatorDialog(context) {}

void FrmHwxjzb::buildControls(QWidget* host)
{
    using framework::makeFrame;
    using framework::makeLabel;
    auto* layout = new QVBoxLayout(host);
    auto* top = new QHBoxLayout;
    QGroupBox* frame1 = makeFrame(host, QStringLiteral("Frame1"), QStringLiteral("初始数据"));
    auto* g1 = new QGridLayout(frame1);
    boxes_[1] = addNumberedBox(g1, 0, 1, QStringLiteral("测点X坐标 ＝"));
    boxes_[2] = addNumberedBox(g1, 1, 2, QStringLiteral("测点Y坐标 ＝"));
    boxes_[3] = addNumberedBox(g1, 2, 3, QStringLiteral("后视点X坐标＝"));
    boxes_[4] = addNumberedBox(g1, 3, 4, QStringLiteral("后视点Y坐标＝"));
    QGroupBox* frame2 = makeFrame(host, QStringLiteral("Frame2"), QStringLiteral("待放点数据"));
    auto* g2 = new QGridLayout(frame2);
    boxes_[5] = addNumberedBox(g2, 0, 5, QStringLiteral("待放点X坐标＝"));
    boxes_[6] = addNumberedBox(g2, 1, 6, QStringLiteral("待放点Y坐标＝"));
    g2->setRowStretch(2, 1);
    top->addWidget(frame1);
    top->addWidget(frame2);
    layout->addLayout(top);

    auto* grid = new platform::Grid(host);
    grid->setObjectName(QStringLiteral("VSFlexGrid1"));
    grid->setFont(QFont(QStringLiteral("宋体"), 9));
    grid->setCols(5);
    grid->setRows(2);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setEditable(false);
    grid->setMinimumSize(6000 / 15 + 40, 200);
    layout->addWidget(grid);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> b = framework::addButtonRow(
        buttons, host,
        {{QStringLiteral("Command1"), QStringLiteral("计  算")},
         {QStringLiteral("Command2"), QStringLiteral("保  存")},
         {QStringLiteral("Command3"), QStringLiteral("打  印")},
         {QStringLiteral("Command4"), QStringLiteral("关  闭")}});
    layout->addLayout(buttons);
    connect(b[0], &QPushButton::clicked, this, [this] { computePoint(); });
    connect(b[1], &QPushButton::clicked, this, [this] { saveSheet(); });
    connect(b[2], &QPushButton::clicked, this, [this] { printSheet(); });
    connect(b[3], &QPushButton::clicked, this, [this] { reportAndClose(); });

    host->installEventFilter(this);
}

void FrmHwxjzb::loadStep()
{
    lastSavePath_.clear();
    platform::Grid* g = grid();
    const QStringList headings = polarGridHeadings();
    for (int c = 0; c < 5; ++c) {
        g->setColWidthTwips(c, ColumnTwips[c]);
        g->setText(0, c, headings[c]);
        g->setColAlignment(c, Qt::AlignCenter);
    }
    framework::fitFixedCells(g);
}

bool FrmHwxjzb::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == host() && event->type() == QEvent::MouseButtonDblClick) {
        showNotice(PolarInfoText, PolarInfoTitle);
        return true;
    }
    return CalculatorDialog::eventFilter(watched, event);
}

platform::Grid* FrmHwxjzb::grid() const
{
    return host() ? host()->findChild<platform::Grid*>(QStringLiteral("VSFlexGrid1")) : nullptr;
}

StationTexts FrmHwxjzb::stationTexts() const
{
    return {box(1)->text(), box(2)->text(), box(3)->text(), box(4)->text()};
}

QList<QStringList> FrmHwxjzb::gridRows() const
{
    QList<QStringList> rows;
    const platform::Grid* g = grid();
    for (int r = 0; r < g->rows(); ++r)
        rows << g->rowTexts(r);
    return rows;
}

RowStations FrmHwxjzb::rowStations() const
{
    RowStations stations;
    const platform::Grid* g = grid();
    for (int r = 1; r < g->rows(); ++r) {
        const QTableWidgetItem* number = g->item(r, 0);
        stations << (number ? stationFromList(number->data(StationRole)) : std::nullopt);
    }
    return stations;
}

void FrmHwxjzb::computePoint()
{
    // Any failure ends the compute silently: no message, no row, boxes and focus unchanged.
    try {
        auto read = [this](int n) { return readNumber(box(n)); };
        const double sx = read(1), sy = read(2), bx = read(3), by = read(4), px = read(5), py = read(6);
        const StationTexts station = stationTexts();
        const std::optional<PolarRow> row = polarRow(sx, sy, bx, by, px, py);
        if (!row)
            return;
        platform::Grid* g = grid();
        int r = 1;
        while (r < g->rows() && !g->text(r, 0).isEmpty())
            ++r;
        const QStringList cells = polarGridCells(r, *row);
        if (r >= g->rows())
            g->setRows(r + 1);
        for (int c = 0; c < 5; ++c)
            g->setText(r, c, cells[c]);
        if (QTableWidgetItem* number = g->item(r, 0))
            number->setData(StationRole, stationList(station));
        g->setRows(g->rows() + 1);
        box(5)->clear();
        box(6)->clear();
        box(5)->setFocus();
    } catch (const std::exception&) {
    }
}

void FrmHwxjzb::saveSheet()
{
    // The sheet is added to the end of an existing file: the dialog asks nothing about replacing it.
    const std::optional<QString> path = platform::appendFileName(this, QString(), SaveFilter, lastSavePath_);
    if (!path || path->isEmpty())
        return;
    lastSavePath_ = *path;
    const QByteArray added = settingOutFileBytes(settingOutSheet(stationTexts(), gridRows(), rowStations()));
    // Appended under a lock on the file, so that two programs saving to one sheet file at once
    // write one sheet after the other; a failed append leaves the file as it was.
    if (!platform::appendToFile(*path, added))
        showFailure(kc::notice(PolarSaveFailedMessage));
}

void FrmHwxjzb::printSheet()
{
    const QStringList sheet = settingOutSheet(stationTexts(), gridRows(), rowStations());
    // The copies chosen follow one another in one document, on the printer's own paper.
    const auto job = [this, &sheet](int copies, const QPageSize& paper, QPageLayout::Orientation orientation) {
        QStringList lines;
        for (int i = 0; i < copies; ++i)
            lines += sheet;
        return platform::textLinesJob(windowTitle(), lines, QStringLiteral("宋体"), 10.5, paper, orientation);
    };
    // A printer that refused the job, a print server that did not answer, or a PDF file that
    // could not be written is said as the main window's print says it; a cancelled dialog
    // ends the print silently.
    switch (platform::printWithDialog(job, this)) {
    case platform::PrintOutcome::Failed:
        showFailure(kc::notice(platform::PrintFailedText));
        break;
    case platform::PrintOutcome::PrinterGone:
        showFailure(kc::notice(platform::PrinterGoneText));
        break;
    case platform::PrintOutcome::Unsure:
        showFailure(kc::notice(platform::PrintUnsureText));
        break;
    case platform::PrintOutcome::Printed:
    case platform::PrintOutcome::NoPrinter:
    case platform::PrintOutcome::Cancelled:
        break;
    }
}

void FrmHwxjzb::reportAndClose()
{
    // The block is built whole before the first line is appended.
    const QStringList block = polarReportBlock(stationTexts(), gridRows(), rowStations());
    for (const QString& line : block)
        appendReportLine(line);
    unload();
}

}  // namespace kc::highway::alignment
