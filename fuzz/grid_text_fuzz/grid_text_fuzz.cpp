// The grid adapter's text operations driven by random steps: cells inside the grid keep what
// was written, cells outside take nothing, row texts have one text per column, rows from a
// count number their first column, clearing empties every cell; merges and shape changes in
// between never crash.
#include "fuzz_input.h"

#include "common/report_text.h"
#include "platform/grid.h"

#include <QApplication>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// Aborts instead of using assert, so a broken rule still stops the fuzzer in a build with NDEBUG.
void require(bool ok)
{
    if (!ok)
        std::abort();
}

// Gives zero to seven characters. Once the input runs out each draw is 0, so a lone byte 3 gives
// "aaa".
QString shortText(kc::fuzz::Input& in)
{
    static const char16_t alphabet[] = u"a1 .,，-～°′″０曲线";
    const int n = in.byte() % 8;
    QString s;
    // The array size counts the closing null, so one is subtracted to keep it from being drawn.
    for (int i = 0; i < n; ++i)
        s += QChar(alphabet[in.byte() % (sizeof alphabet / sizeof *alphabet - 1)]);
    return s;
}

kc::platform::Grid& grid()
{
    // QApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "grid_text_fuzz";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app = [] {
        // The platform is chosen when QApplication is constructed, so this must be set first;
        // offscreen needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
    // Built after the application and never deleted, so its destructor cannot run after the
    // application's at exit.
    static kc::platform::Grid* g = new kc::platform::Grid;
    return *g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kc::fuzz::Input in(data, size);
    kc::platform::Grid& g = grid();
    // The one grid serves every input, so each run first returns it to an empty 3 by 3 without
    // fixed cells; otherwise a failure could depend on earlier inputs.
    g.clearMergeFlags();
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setRows(3);
    g.setCols(3);
    g.clearText();
    for (int step = 0; step < 64 && !in.empty(); ++step) {
        switch (in.byte() % 8) {
        case 0:
            // Asks for -2 to 37 rows, so negative requests are tried too.
            g.setRows(in.below(40) - 2);
            require(g.rows() >= 0);
            break;
        case 1:
            g.setCols(in.below(12) - 2);
            require(g.cols() >= 0);
            break;
        case 2:
            g.setFixedRows(in.below(4));
            g.setFixedCols(in.below(3));
            break;
        case 3: {
            // Rows run from -2 to 41 and columns from -2 to 11, which reaches past both ends of
            // the grid.
            const int r = in.below(44) - 2, c = in.below(14) - 2;
            const QString t = shortText(in);
            g.setText(r, c, t);
            const bool inside = r >= 0 && c >= 0 && r < g.rows() && c < g.cols();
            require(g.text(r, c) == (inside ? t : QString()));
            break;
        }
        case 4:
            if (in.byte() & 1)
                g.setMergeRow(in.below(40), in.byte() & 1);
            else
                g.setMergeCol(in.below(12), in.byte() & 1);
            break;
        case 5: {
            const double count = in.rawDouble();
            const double minimum = in.below(4);
            if (std::isfinite(count) && std::fabs(count) > 200) {
                // Large counts: only the row total, without building the rows.
                const std::optional<int> total = kc::gridRowTotal(count, g.fixedRows(), minimum);
                require(!total || (*total >= 0 && *total <= 100000 + g.fixedRows() + 1));
                break;
            }
            // Non-finite counts also come here, as the branch above takes only finite ones. A
            // refused count must leave the number of rows as it was.
            const int before = g.rows();
            if (g.setRowsFromCount(count, minimum)) {
                // Numbering starts below the fixed rows: with one fixed row, row 1 reads "1" and
                // row 2 reads "2".
                for (int r = g.fixedRows(); r < g.rows() && g.cols() > 0; ++r)
                    require(g.text(r, 0) == QString::number(r - g.fixedRows() + 1));
            } else {
                require(g.rows() == before);
            }
            break;
        }
        case 6: {
            const int r = in.below(40);
            if (r < g.rows())
                require(g.rowTexts(r).size() == g.cols());
            break;
        }
        case 7:
            g.clearText();
            // Starts at row and column 0, so fixed cells must be emptied as well.
            for (int r = 0; r < g.rows(); ++r)
                for (int c = 0; c < g.cols(); ++c)
                    require(g.text(r, c).isEmpty());
            break;
        }
    }
    return 0;
}
