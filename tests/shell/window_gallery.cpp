// Not a test: photographs every window of both programs for a person to look at.
//
//   QT_QPA_PLATFORM=offscreen ./window_gallery OUTPUT_FOLDER [WINDOW_NAME...]
//
// Opens each window of the two calculator tables (or only those named) as the menu does,
// saves it fresh as <program>_<window>_0_fresh.png, after a typical computation as
// ..._1_computed.png, and after each option button or check box is clicked as
// ..._2_<option>.png, all of them on one sheet_<program>_<window>.png; and writes <program>_<window>.txt: the window's sizes, every box
// with its width, whether the longest figure shows whole and where its cursor stands, and
// the controls that overlap.
#include "calculator_driver.h"
#include "window_survey.h"

#include "framework/form_window.h"
#include "platform/fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTextStream>

using namespace kc::test;

namespace {

QString sizeText(const QSize& s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

void describe(QTextStream& out, const QWidget* window, const QString& stage)
{
    out << "== " << stage << " size " << sizeText(window->size()) << "\n";
    for (const QLineEdit* box : figureBoxes(window)) {
        if (!box->isVisible())
            continue;
        bool whole = true;
        for (const QString& f : figuresToShow(box))
            whole = whole && showsWhole(box, f);
        out << "  box " << widgetName(box) << " w=" << box->width() << (whole ? "" : " NARROW")
            << " cursor=" << box->cursorPosition() << " text=\"" << box->text() << "\""
            << (box->text().isEmpty() || showsWhole(box, box->text()) ? "" : " CUT") << "\n";
    }
    for (const QString& pair : overlappingControls(window))
        out << "  overlap " << pair << "\n";
}

struct Shot {
    QString stage;
    QImage image;
};

void photograph(kc::framework::FormWindow* w, const QString& path, QList<Shot>& shots, const QString& stage)
{
    QApplication::processEvents();
    const QImage image = w->grab().toImage();
    image.save(path);
    shots << Shot{stage, image};
}

// All the shots of one window on one sheet, two to a row, each under its stage.
void saveSheet(const QList<Shot>& shots, const QString& path)
{
    if (shots.isEmpty())
        return;
    const int caption = 18;
    int cellW = 0, cellH = 0;
    for (const Shot& s : shots) {
        cellW = std::max(cellW, s.image.width());
        cellH = std::max(cellH, s.image.height());
    }
    const int columns = std::min<int>(2, int(shots.size()));
    const int rows = int((shots.size() + columns - 1) / columns);
    QImage sheet(columns * (cellW + 8), rows * (cellH + caption + 8), QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 90));
    QPainter p(&sheet);
    p.setPen(Qt::white);
    for (int i = 0; i < shots.size(); ++i) {
        const int x = (i % columns) * (cellW + 8), y = (i / columns) * (cellH + caption + 8);
        p.drawText(QRect(x + 4, y, cellW, caption), Qt::AlignLeft | Qt::AlignVCenter, shots[i].stage);
        p.drawImage(x + 4, y + caption, shots[i].image);
    }
    p.end();
    sheet.save(path);
}

void survey(Program program, const QString& folder, const QStringList& only)
{
    const QString prefix = program == Program::Vanto ? QStringLiteral("vanto") : QStringLiteral("berel");
    for (const TableWindow& t : [program] {
             CalculatorDriver d(program);
             return tableWindows(d);
         }()) {
        if (!only.isEmpty() && !only.contains(t.windowName))
            continue;
        // A fresh program for every window, as the user who opens it first sees it.
        CalculatorDriver d(program);
        kc::framework::FormWindow* w = d.open(t.menuItem);
        if (!w) {
            qWarning("%s: no window", qPrintable(t.windowName));
            continue;
        }
        const QString base = folder + QLatin1Char('/') + prefix + QLatin1Char('_') + t.windowName;
        QFile file(base + QStringLiteral(".txt"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            continue;
        QTextStream out(&file);
        out << t.windowName << " " << t.caption << "\n";
        QList<Shot> shots;
        photograph(w, base + QStringLiteral("_0_fresh.png"), shots, QStringLiteral("fresh"));
        describe(out, w, QStringLiteral("fresh"));
        const QSize freshSize = w->size();

        const QSet<const QLineEdit*> typed = typicalComputation(d);
        if (d.window() == w && w->isLoaded() && w->isVisible()) {
            photograph(w, base + QStringLiteral("_1_computed.png"), shots, QStringLiteral("computed"));
            describe(out, w, QStringLiteral("computed (%1 boxes typed)").arg(typed.size()));
            for (const QLineEdit* box : figureBoxes(w))
                if (box->isVisible() && !typed.contains(box) && !box->text().isEmpty() && box->cursorPosition() != 0)
                    out << "  NOT-AT-START " << widgetName(box) << "\n";
        }
        out << "  messages: " << d.messages().join(QStringLiteral(" | ")) << "\n";

        // Every option of the window, one after the other.
        if (w->isLoaded() && w->isVisible()) {
            QList<QAbstractButton*> options;
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if ((qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) && b->isVisible() && b->isEnabled())
                    options << b;
            int n = 0;
            for (QAbstractButton* b : options) {
                if (!w->isLoaded() || !w->isVisible() || !b->isVisible())
                    break;
                const QString name = widgetName(b);
                b->click();
                QApplication::processEvents();
                photograph(w, base + QStringLiteral("_2_%1_%2.png").arg(n++, 2, 10, QLatin1Char('0')).arg(b->objectName()),
                           shots, QStringLiteral("after ") + name);
                describe(out, w, QStringLiteral("after option ") + name);
                if (w->size() != freshSize)
                    out << "  RESIZED " << sizeText(freshSize) << " -> " << sizeText(w->size()) << "\n";
            }
        }
        saveSheet(shots, folder + QStringLiteral("/sheet_") + prefix + QLatin1Char('_') + t.windowName + QStringLiteral(".png"));
        if (w->isLoaded())
            w->unload();
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    kc::platform::installFontSubstitutions();
    applyTestDesktop();
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        qWarning("usage: window_gallery OUTPUT_FOLDER [WINDOW_NAME...]");
        return 2;
    }
    QDir().mkpath(args.first());
    const QStringList only = args.mid(1);
    survey(Program::Vanto, args.first(), only);
    survey(Program::Berel, args.first(), only);
    return 0;
}
