#include "highway/testing/frm_shzcl.h"

#include "highway/testing/testing_messages.h"
#include "framework/controls.h"
#include "platform/grid.h"
#include "platform/program_info.h"
#include "platform/spreadsheet.h"
#include "platform/text_files.h"
#include "platform/ui.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

namespace kc::highway::testing {

namespace {

// Twips (1/1440 inch) as pixels of a 96-dpi screen, in a design grown by the factor given.
int px(int twips, double growth = 1.0)
{
    return int(twips * growth) / 15;
}

const int ColumnTwips[BookColumns] = {500, 1100, 800, 800, 800, 950, 950};

// The largest levelling book the window opens: 16 MiB. A row of the book is a line of at
// least eight bytes, so this is up to two million grid rows, where a real field book holds
// a few thousand; the grid, and the reduction pass that runs over every row at each edit,
// hold no more. A larger file is refused before a byte of it is read.
constexpr qint64 MaxBookFileSize = qint64(16) << 20;

struct ToolbarKey {
    const char16_t* key;
    const char16_t* toolTip;
    QStyle::StandardPixmap icon;
};
// The four buttons in their order, dispatched on their keys.
const ToolbarKey ToolbarKeys[] = {
    {u"保存", u"另存为", QStyle::SP_DialogSaveButton},
    {u"打开", u"打开", QStyle::SP_DialogOpenButton},
    {u"插入行", u"插入后行", QStyle::SP_FileDialogNewFolder},
    {u"删除行", u"删除行", QStyle::SP_TrashIcon},
};

}  // namespace

FrmShzcl::FrmShzcl(const framework::VantoContext& context) : CalculatorDialog(context) {}

void FrmShzcl::buildControls(QWidget* host)
{
    auto* toolbar = new QToolBar(host);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setIconSize(QSize(16, 16));
    for (const ToolbarKey& b : ToolbarKeys) {
        const QString key = QString::fromUtf16(b.key);
        auto* action = toolbar->addAction(platform::standardIcon(b.icon), key);
        action->setObjectName(key);
        action->setToolTip(QString::fromUtf16(b.toolTip));
        connect(action, &QAction::triggered, this, [this, key] { toolbarClick(key); });
    }

    auto* grid = new platform::Grid(host);
    grid->setObjectName(QStringLiteral("VSFlexGrid1"));
    grid->setFont(QFont(QStringLiteral("宋体"), 9));
    grid->setCols(BookColumns);
    grid->setRows(int(newFieldBook().size()));
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setEditable(true);
    connect(grid, &platform::Grid::afterEdit, this, [this] { bg1yd(); });
    connect(grid, &platform::Grid::afterMove, this, [this] { bg1yd(); });

    QPushButton* export2 = framework::makeButton(host, QStringLiteral("Command2"), QStringLiteral("到EXCEL"));
    connect(export2, &QPushButton::clicked, this, [this] { exportBook(); });

    QLabel* hint = framework::makeLabel(host, QStringLiteral("Label1"), LevellingLastRowHint);

    QPushButton* close = framework::makeButton(host, QStringLiteral("Command1"), QStringLiteral("关闭"));
    connect(close, &QPushButton::clicked, this, [this] { closeWithReport(); });

    // The design places, grown alike where the desktop's font needs more room for the hint.
    const double g = framework::designGrowth({{hint, QSize(px(3855), px(255))}});
    host->setFixedSize(px(6315, g), px(5700, g));
    toolbar->setGeometry(0, 0, px(6315, g), px(330) + 2);
    // One pixel below the toolbar, down to where it ends in the design.
    grid->setGeometry(0, px(360) + 1, px(6255, g), px(4845, g) + px(360, g) - px(360));
    export2->setGeometry(0, px(5280, g), px(975, g), px(375, g));
    hint->setGeometry(px(1080, g), px(5400, g), px(3855, g), px(255, g));
    close->setGeometry(px(5280, g), px(5280, g), px(975, g), px(375, g));
}

void FrmShzcl::loadStep()
{
    // A new field book starts from a fresh instrument height.
    instrumentHeight_ = 0;
    lastOpened_.clear();
    toldUnreadable_.reset();
    platform::Grid* g = grid();
    const BookRow& header = fieldBookHeader();
    for (int c = 0; c < BookColumns; ++c) {
        g->setText(0, c, header[c]);
        g->setColWidthTwips(c, ColumnTwips[c]);
        g->setColAlignment(c, Qt::AlignCenter);
    }
    g->setRowHeightTwips(0, 300);
}

platform::Grid* FrmShzcl::grid() const
{
    return host() ? host()->findChild<platform::Grid*>(QStringLiteral("VSFlexGrid1")) : nullptr;
}

BookRows FrmShzcl::book() const
{
    const platform::Grid* g = grid();
    BookRows rows(size_t(g->rows()));
    for (int r = 0; r < g->rows(); ++r)
        for (int c = 0; c < BookColumns; ++c)
            rows[size_t(r)][c] = g->text(r, c);
    return rows;
}

void FrmShzcl::showBook(const BookRows& rows)
{
    platform::Grid* g = grid();
    if (g->rows() != int(rows.size()))
        g->setRows(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < BookColumns; ++c)
            if (g->text(r, c) != rows[size_t(r)][c])
                g->setText(r, c, rows[size_t(r)][c]);
}

void FrmShzcl::bg1yd()
{
    // The pass edits the grid and waits in modal messages: a notification raised meanwhile
    // must not start a second pass over a half-applied book.
    if (reducing_ || !grid())
        return;
    reducing_ = true;
    const ReductionPass pass = reduceFieldBook(book(), instrumentHeight_);
    instrumentHeight_ = pass.instrumentHeight;
    showBook(pass.rows);
    for (std::size_t i = 0; i < pass.refused.size() && isLoaded(); ++i)
        showFailure(kc::notice(LevellingReadingsMessage));
    // A cell that is no number stops the pass: said once for that cell and its text, not
    // again at every later pass (a move of the current cell, an edit elsewhere).
    std::optional<ToldCell> unreadable;
    if (pass.unreadable)
        unreadable = ToldCell{*pass.unreadable, pass.rows[size_t(pass.unreadable->row)][pass.unreadable->column]};
    if (unreadable && unreadable != toldUnreadable_ && isLoaded())
        showFailure(kc::notice(LevellingReadingsMessage));
    toldUnreadable_ = unreadable;
    reducing_ = false;
}

void FrmShzcl::toolbarClick(const QString& key)
{
    if (!grid())
        return;
    if (key == u"保存")
        saveBook();
    else if (key == u"打开")
        openBook();
    else if (key == u"插入行")
        insertRow();
    else if (key == u"删除行")
        deleteRow();
}

void FrmShzcl::saveBook()
{
    const std::optional<QString> path = platform::saveFileName(
        this, platform::programDirectory() + QLatin1Char('/'), LevellingSaveFilter, LevellingProposedFileName);
    if (!path)
        return;
    if (!platform::writeFileAtomically(*path, levelDataFileBytes(book())))
        showFailure(kc::notice(LevellingSaveFailedMessage));
}

void FrmShzcl::openBook()
{
    const std::optional<QString> path = platform::openFileName(
        this, platform::programDirectory() + QLatin1Char('/'), LevellingOpenFilter, lastOpened_);
    if (!path || path->isEmpty())
        return;
    lastOpened_ = *path;
    // The file is read and decoded whole before the grid changes; a file that cannot be
    // read (not a plain file, too large, not the memory for it), or holds no line, leaves
    // the book as it was.
    const std::optional<QByteArray> bytes = platform::readFileBytes(*path, MaxBookFileSize);
    if (!bytes)
        return;
    std::optional<BookRows> opened;
    try {
        opened = fieldBookFromFile(*bytes);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (!opened)
        return;
    instrumentHeight_ = 0;
    showBook(*opened);
}

void FrmShzcl::insertRow()
{
    // The book is read first: a reading still being typed settles into its own row.
    const BookRows rows = book();
    showBook(withRowInsertedBelow(rows, grid()->currentRow()));
}

void FrmShzcl::deleteRow()
{
    // The book is read first: a reading still being typed settles into its own row and is
    // deleted with it.
    const BookRows rows = book();
    showBook(withRowRemoved(rows, grid()->currentRow()));
}

void FrmShzcl::exportBook()
{
    const std::optional<platform::ExportedFile> exported = platform::exportTable(levellingExport(book()));
    if (!exported)
        showFailure(kc::notice(LevellingExportFailedMessage));
    else if (!exported->opened)
        showNotice(platform::exportNotOpenedText(exported->path));
}

void FrmShzcl::closeWithReport()
{
    // The block is built whole before anything is appended.
    const QStringList lines = fieldBookReport(book());
    try {
        for (const QString& line : lines)
            appendReportLine(line);
    } catch (const std::exception&) {
        return;  // the window stays open with what was appended
    }
    unload();
}

}  // namespace kc::highway::testing
