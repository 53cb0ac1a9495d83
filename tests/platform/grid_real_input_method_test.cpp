// A grid typed through a real Chinese input method: fcitx5 with pinyin, reached through Qt's
// own input-method module on an X server, keys from xdotool. Run by real_input_method.sh,
// which starts a private X server, session bus and fcitx5 for it; started otherwise it skips.
//
// In pinyin mode with Chinese punctuation a "." typed first comes back committed as "。",
// with no composition, while the digits after it stay plain keys: the cell keeps both.
#include "platform/grid.h"

#include <QApplication>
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

    void keysTypedIntoACellWithoutAnEditor_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("cell");
        QTest::newRow("point first: a Chinese full stop, then plain digits") << ".5" << QStringLiteral("。5");
        QTest::newRow("plain digits") << "12" << "12";
    }
    void keysTypedIntoACellWithoutAnEditor()
    {
        QFETCH(QString, keys);
        QFETCH(QString, cell);
        Grid g;
        g.setWindowTitle(QStringLiteral("grid"));
        g.setRows(3);
        g.setCols(3);
        g.setFixedRows(1);
        g.setFixedCols(1);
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
        QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                QStringLiteral("150"), QStringLiteral("--"), keys}));
        QTest::qWait(500);
        QLineEdit* editor = openEditor(&g);
        QVERIFY(editor);
        QTRY_COMPARE_WITH_TIMEOUT(editor->text(), cell, 5000);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(g.text(1, 1), cell);
    }
};

QTEST_MAIN(GridRealInputMethodTest)
#include "grid_real_input_method_test.moc"
