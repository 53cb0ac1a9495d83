// A grid typed through a real Chinese input method: fcitx5 with pinyin, reached through Qt's
// own input-method module on an X server, keys from xdotool. Run by real_input_method.sh,
// which starts a private X server, session bus and fcitx5 for it; started otherwise it skips.
//
// In pinyin mode with Chinese punctuation a "." typed first comes back committed as "。",
// with no composition, while the digits after it stay plain keys: the cell keeps both. A
// composed syllable, full-width keys and an entry of the clipboard's history are committed
// too; an entry of several lines is refused as a paste is. A composition given up by a click on
// another cell writes nothing.
#include "platform/grid.h"
#include "platform/paste.h"
#include "platform/ui.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

using kc::platform::Grid;

namespace {

// Runs a tool of the X session while this program goes on handling its events (the keys it
// sends come back through this program's input method).
bool run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForStarted(5000))
        return false;
    const bool done = QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 20000);
    return done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Turns the input method on for the window that has the focus (fcitx5-remote says 2 then);
// false when it does not come on.
bool inputMethodOn()
{
    return QTest::qWaitFor(
        [] {
            QProcess p;
            p.start(QStringLiteral("fcitx5-remote"), {QStringLiteral("-o")});
            p.waitForFinished(5000);
            p.start(QStringLiteral("fcitx5-remote"), QStringList());
            p.waitForFinished(5000);
            return p.readAllStandardOutput().trimmed() == "2";
        },
        10000);
}

QLineEdit* openEditor(Grid* g)
{
    for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

}  // namespace

class GridRealInputMethodTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariable("KC_REAL_INPUT_METHOD") != QLatin1String("1"))
            QSKIP("needs the X server and fcitx5 that real_input_method.sh starts");
    }

    // Each step is xdotool's "type" of a text, "key" of a key name or "click" on a cell (row,
    // column), or a text copied to the clipboard; the keys go to a cell that holds "7" and has
    // no editor open. What the cell holds after Enter (where an editor is still open).
    void keysTypedIntoACellWithoutAnEditor_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("said");  // the message the window gives, if any
        QTest::newRow("point first: a Chinese full stop, then plain digits") << QStringList{"type:.5"} << QStringLiteral("。5") << QString();
        QTest::newRow("plain digits") << QStringList{"type:12"} << "12" << QString();
        QTest::newRow("composed, then committed") << QStringList{"type:yi", "key:space"} << QStringLiteral("一") << QString();
        QTest::newRow("composed, then committed, then digits") << QStringList{"type:yi", "key:space", "type:5"} << QStringLiteral("一5") << QString();
        QTest::newRow("full-width digits") << QStringList{"key:shift+space", "type:-3.3", "key:shift+space"} << QStringLiteral("－３。３") << QString();
        QTest::newRow("composition cancelled, then digits") << QStringList{"type:yi", "key:Escape", "type:5"} << "5" << QString();
        QTest::newRow("composition given up by a click on another cell") << QStringList{"type:yi", "click:1,2"} << "7" << QString();
        QTest::newRow("committed, then Esc") << QStringList{"type:.5", "key:Escape"} << "7" << QString();
        QTest::newRow("committed, then Tab") << QStringList{"type:.5", "key:Tab"} << QStringLiteral("。5") << QString();
        // The clipboard's history (Ctrl+;, then the entry's number) commits a copied text.
        QTest::newRow("clipboard history: two lines")
            << QStringList{"clipboard:1.5\n2.5", "key:ctrl+semicolon", "key:1"} << "7" << kc::platform::PasteOneValueText;
        QTest::newRow("clipboard history: one value, its line end")
            << QStringList{"clipboard:1.6\n", "key:ctrl+semicolon", "key:1"} << "1.6" << QString();
    }
    void keysTypedIntoACellWithoutAnEditor()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, cell);
        QFETCH(QString, said);
        QStringList messages;
        kc::platform::uiHooks().message = [&messages](const kc::platform::MessageRequest& r) {
            messages << r.text;
            return kc::platform::Answer::Ok;
        };
        Grid g;
        g.setWindowTitle(QStringLiteral("grid"));
        g.setRows(3);
        g.setCols(3);
        g.setFixedRows(1);
        g.setFixedCols(1);
        g.setText(1, 1, QStringLiteral("7"));
        g.setEditable(true);
        g.resize(400, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.activateWindow();
        g.setFocus();
        QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                                QString::number(g.winId())}));
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == &g; }, 5000));
        g.setCurrentCell(1, 1);
        QVERIFY(!openEditor(&g));
        QVERIFY(inputMethodOn());
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1String("clipboard:"))) {
                QGuiApplication::clipboard()->setText(step.mid(10));
                QTest::qWait(500);  // the input method takes the new text into its history
                continue;
            }
            if (step.startsWith(QLatin1String("click:"))) {
                const QStringList rc = step.mid(6).split(QLatin1Char(','));
                const QPoint at = g.viewport()->mapToGlobal(
                    g.visualRect(g.model()->index(rc[0].toInt(), rc[1].toInt())).center());
                QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                        QString::number(at.y()), QStringLiteral("click"),
                                                        QStringLiteral("1")}));
                QTest::qWait(300);
                continue;
            }
            const bool type = step.startsWith(QLatin1String("type:"));
            const QStringList arguments = type ? QStringList{QStringLiteral("type"), QStringLiteral("--delay"),
                                                             QStringLiteral("150"), QStringLiteral("--"), step.mid(5)}
                                               : QStringList{QStringLiteral("key"), QStringLiteral("--"), step.mid(4)};
            QVERIFY(run(QStringLiteral("xdotool"), arguments));
            QTest::qWait(300);
        }
        QTest::qWait(300);
        if (QLineEdit* editor = openEditor(&g))
            QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(g.text(1, 1), cell);
        kc::platform::uiHooks().message = nullptr;
        QCOMPARE(messages, said.isEmpty() ? QStringList() : QStringList{said});
    }
};

QTEST_MAIN(GridRealInputMethodTest)
#include "grid_real_input_method_test.moc"
