// What both main windows share, in each program: the real font dialog of the toolbar's 字体
// under the keyboard (Esc cancels the whole dialog wherever the focus is in it, Enter
// confirms it), the status bar's clock, which shows the current time, and the report box
// answering keys promptly whatever line is opened or pasted into it.
#include "calculator_driver.h"
#include "time_bounds.h"

#include "platform/ui.h"
#include "shell/berel/frm_qljs.h"
#include "shell/frm_main.h"
#include "shell/report_text_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontDialog>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QStatusBar>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <initializer_list>

using kc::test::CalculatorDriver;
using kc::test::Program;

Q_DECLARE_METATYPE(kc::test::Program)

namespace {

// The part of the open font dialog named: "opening" the control that has the focus when it
// opens, "faces" the list of faces, "sizes" the list of sizes, "size box" the box above it,
// "colours" the colour list.
QWidget* partOf(QDialog* dialog, const QString& part)
{
    if (part == QStringLiteral("opening"))
        return QApplication::focusWidget();
    if (part == QStringLiteral("colours"))
        return dialog->findChild<QComboBox*>();
    auto* chooser = dialog->findChild<QFontDialog*>();
    if (!chooser)
        return nullptr;
    // The chooser's lists, in its order: faces, styles, sizes; the size box is the box that
    // takes whole numbers.
    const QList<QListView*> lists = chooser->findChildren<QListView*>();
    if (lists.size() != 3)
        return nullptr;
    if (part == QStringLiteral("faces"))
        return lists[0];
    if (part == QStringLiteral("sizes"))
        return lists[2];
    if (part == QStringLiteral("size box"))
        for (QLineEdit* box : chooser->findChildren<QLineEdit*>())
            if (qobject_cast<const QIntValidator*>(box->validator()))
                return box;
    return nullptr;
}

// Clicks 字体 and runs `act` on the dialog once it is the active modal window. Whatever the
// dialog does, the click returns: a dialog still open a while after `act` is recorded in
// `stayedOpen` and then cancelled with its 取消.
void withFontDialog(kc::shell::ReportMainWindow& main, const std::function<void(QDialog*)>& act, bool* stayedOpen,
                    QString* problem)
{
    *stayedOpen = false;
    std::function<void()> look;
    int tries = 0;
    look = [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->findChild<QFontDialog*>() || !dialog->isActiveWindow()) {
            if (++tries < 250)
                QTimer::singleShot(20, look);
            else
                *problem = QStringLiteral("no font dialog");
            return;
        }
        act(dialog);
        // Dropped with the dialog when it closed.
        QTimer::singleShot(300, dialog, [dialog, stayedOpen] {
            if (!dialog->isVisible())
                return;
            *stayedOpen = true;
            for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
                if (b->text() == QStringLiteral("取消"))
                    b->click();
        });
    };
    QTimer::singleShot(0, look);
    main.findChild<QToolButton*>(QStringLiteral("ziti"))->click();
}

}  // namespace

class ReportMainWindowTest : public QObject {
    Q_OBJECT
private:
    void bothPrograms()
    {
        QTest::addColumn<Program>("program");
        QTest::newRow("vanto") << Program::Vanto;
        QTest::newRow("berel") << Program::Berel;
    }
    // Both programs with each of `values`, in the column `column`.
    void bothProgramsWith(const char* column, std::initializer_list<const char*> values)
    {
        QTest::addColumn<Program>("program");
        QTest::addColumn<QString>(column);
        for (const auto& [name, program] : {std::pair{"vanto", Program::Vanto}, std::pair{"berel", Program::Berel}})
            for (const char* value : values)
                QTest::addRow("%s %s", name, value) << program << QString::fromUtf8(value);
    }
    // The parts of the font dialog the focus can be in.
    void fontDialogParts() { bothProgramsWith("part", {"opening", "faces", "sizes", "size box", "colours"}); }

private slots:
    void escCancelsTheFontDialog_data() { fontDialogParts(); }

    // Esc with the focus anywhere in the font dialog cancels it as 取消 does: the dialog
    // closes, and the size chosen in it before does not reach the report.
    void escCancelsTheFontDialog()
    {
        QFETCH(Program, program);
        QFETCH(QString, part);
        CalculatorDriver d(program);
        kc::platform::uiHooks().fontDialog = nullptr;  // the real dialog
        QVERIFY(QTest::qWaitForWindowActive(d.main.get()));
        const QFont before = d.main->reportBox()->font();
        QString problem;
        bool stayedOpen = false;
        withFontDialog(
            *d.main,
            [&](QDialog* dialog) {
                dialog->findChild<QFontDialog*>()->setCurrentFont(QFont(before.family(), 30));
                QWidget* target = partOf(dialog, part);
                if (!target) {
                    problem = QStringLiteral("no part ") + part;
                    return;
                }
                target->setFocus(Qt::TabFocusReason);
                if (QApplication::focusWidget() != target && !target->isAncestorOf(QApplication::focusWidget())) {
                    problem = part + QStringLiteral(" takes no focus");
                    return;
                }
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            },
            &stayedOpen, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(!stayedOpen, "Esc left the dialog open");
        QCOMPARE(d.main->reportBox()->font(), before);
    }

    void enterConfirmsTheFontDialog_data() { fontDialogParts(); }

    // Enter with the focus in the font dialog does what 确定 does: the size chosen in it
    // becomes the report's.
    void enterConfirmsTheFontDialog()
    {
        QFETCH(Program, program);
        QFETCH(QString, part);
        CalculatorDriver d(program);
        kc::platform::uiHooks().fontDialog = nullptr;
        QVERIFY(QTest::qWaitForWindowActive(d.main.get()));
        QVERIFY(d.main->reportBox()->font().pointSize() != 36);
        QString problem;
        bool stayedOpen = false;
        withFontDialog(
            *d.main,
            [&](QDialog* dialog) {
                dialog->findChild<QFontDialog*>()->setCurrentFont(QFont(d.main->reportBox()->font().family(), 36));
                QWidget* target = partOf(dialog, part);
                if (!target) {
                    problem = QStringLiteral("no part ") + part;
                    return;
                }
                target->setFocus(Qt::TabFocusReason);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            },
            &stayedOpen, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(!stayedOpen, "Enter left the dialog open");
        QCOMPARE(d.main->reportBox()->font().pointSize(), 36);
    }

    // With the keyboard alone: a size the list of sizes does not hold typed into the size box
    // and Enter there, or Tab on through the dialog's parts to 确定 and Enter, give the report
    // that size; Esc after typing one keeps the report's font. The dialog opened again (on the
    // report's font, of a size the list does not hold) works as before: Tab onto a list picks
    // nothing.
    void keyboardAloneInTheFontDialog_data() { bothProgramsWith("ending", {"Enter", "Tab to 确定, Enter", "Esc"}); }
    void keyboardAloneInTheFontDialog()
    {
        QFETCH(Program, program);
        QFETCH(QString, ending);
        CalculatorDriver d(program);
        kc::platform::uiHooks().fontDialog = nullptr;
        QVERIFY(QTest::qWaitForWindowActive(d.main.get()));
        const QFont before = d.main->reportBox()->font();
        QVERIFY(before.pointSize() != 27);
        for (int round = 0; round < 2; ++round) {
            QString problem;
            bool stayedOpen = false;
            withFontDialog(
                *d.main,
                [&](QDialog* dialog) {
                    QWidget* box = partOf(dialog, QStringLiteral("size box"));
                    if (!box) {
                        problem = QStringLiteral("no size box");
                        return;
                    }
                    box->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(box, QStringLiteral("27"));
                    if (ending == QStringLiteral("Esc")) {
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                        return;
                    }
                    if (ending != QStringLiteral("Enter")) {
                        for (int i = 0; i < 20; ++i) {
                            auto* b = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
                            if (b && b->text() == QStringLiteral("确定"))
                                break;
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                        }
                        auto* ok = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
                        if (!ok || ok->text() != QStringLiteral("确定")) {
                            problem = QStringLiteral("Tab never reaches 确定");
                            return;
                        }
                    }
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                },
                &stayedOpen, &problem);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QVERIFY2(!stayedOpen, "the dialog stayed open");
            if (ending == QStringLiteral("Esc"))
                QCOMPARE(d.main->reportBox()->font(), before);
            else
                QCOMPARE(d.main->reportBox()->font().pointSize(), 27);
        }
    }

    void clockShowsTheCurrentTime_data() { bothPrograms(); }

    // Over a little more than two seconds the time panel always shows the current time in the
    // system's short form: once the events due are handled, the time of that moment (or one a
    // few milliseconds before, a tick due on the turn of the second being late by as much).
    void clockShowsTheCurrentTime()
    {
        QFETCH(Program, program);
        CalculatorDriver d(program);
        auto* panel = d.main->statusBar()->findChild<QLabel*>(QStringLiteral("panelTime"));
        QVERIFY(panel);
        const QLocale system = QLocale::system();
        const auto shown = [&](const QTime& t) { return system.toString(t, QLocale::ShortFormat); };
        QStringList wrong;
        QElapsedTimer watch;
        watch.start();
        while (watch.elapsed() < 2300) {
            QTest::qWait(100);
            const QTime before = QTime::currentTime();
            QCoreApplication::processEvents();
            const QString text = panel->text();
            const QTime after = QTime::currentTime();
            if (text != shown(before) && text != shown(after) && text != shown(before.addMSecs(-100)))
                wrong << QStringLiteral("%1 at %2").arg(text, before.toString(QStringLiteral("HH:mm:ss.zzz")));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }

    void lineLengthOfAReport_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("longest");
        QTest::newRow("empty") << QString() << qsizetype(0);
        QTest::newRow("CR LF ends a line") << QStringLiteral("abc\r\nde") << qsizetype(3);
        QTest::newRow("a lone CR ends a line") << QStringLiteral("ab\rcdef\r\ng") << qsizetype(4);
        QTest::newRow("a lone LF stays in its line") << QStringLiteral("ab\ncd\r\ne") << qsizetype(5);
        QTest::newRow("the last line longest") << QStringLiteral("a\r\n\r\nbcdefg") << qsizetype(6);
        QTest::newRow("a break at the end") << QStringLiteral("abc\r\n") << qsizetype(3);
    }
    // The line length the box's bound counts: lines end as in the report (CR LF, lone CR).
    void lineLengthOfAReport()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, longest);
        QCOMPARE(kc::shell::ReportTextBox::longestLine(text), longest);
    }

    void pastesIntoALine_data()
    {
        constexpr qsizetype Max = kc::shell::ReportTextBox::MaxLineLength;
        QTest::addColumn<QString>("how");  // "menu": the window's 粘贴; "editor": the editor's own paste
        QTest::addColumn<qsizetype>("before");  // the line's characters before the caret or selection
        QTest::addColumn<qsizetype>("selected");  // characters selected in the line
        QTest::addColumn<qsizetype>("after");  // the line's characters after them
        QTest::addColumn<QString>("pasted");   // x: a character, n: a line break (CR LF)
        QTest::addColumn<bool>("taken");
        for (const char* how : {"menu", "editor"}) {
            const QString h = QString::fromLatin1(how);
            QTest::addRow("%s, joined line at the bound", how) << h << Max / 2 << qsizetype(0) << Max / 2 - 3 << QStringLiteral("xxx") << true;
            QTest::addRow("%s, joined line one over", how) << h << Max / 2 << qsizetype(0) << Max / 2 - 2 << QStringLiteral("xxx") << false;
            QTest::addRow("%s, the selection replaced, one over", how) << h << Max / 2 << qsizetype(3) << Max / 2 - 3 << QStringLiteral("xxxx") << false;
            QTest::addRow("%s, the selection replaced at the bound", how) << h << Max / 2 << qsizetype(3) << Max / 2 - 3 << QStringLiteral("xxx") << true;
            QTest::addRow("%s, a break splits the line", how) << h << Max - 2 << qsizetype(0) << Max - 1 << QStringLiteral("xxnx") << true;
            QTest::addRow("%s, the first part too long", how) << h << Max - 2 << qsizetype(0) << Max - 1 << QStringLiteral("xxxnx") << false;
            QTest::addRow("%s, the last part too long", how) << h << Max - 2 << qsizetype(0) << Max - 1 << QStringLiteral("xxnxx") << false;
        }
    }
    // A paste into a line of the report: taken whole when every line it makes is within the
    // box's bound, else refused with the message and the report as it was. The editor's own
    // paste (its context menu, the X selection, a drop) follows the same rule.
    void pastesIntoALine()
    {
        QFETCH(QString, how);
        QFETCH(qsizetype, before);
        QFETCH(qsizetype, selected);
        QFETCH(qsizetype, after);
        QFETCH(QString, pasted);
        QFETCH(bool, taken);
        using kc::shell::ReportTextBox;
        CalculatorDriver d(Program::Vanto);
        ReportTextBox* box = d.main->reportBox();
        const QString line = QString(before, QLatin1Char('b')) + QString(selected, QLatin1Char('s')) + QString(after, QLatin1Char('a'));
        const QString report = QStringLiteral("first\r\n") + line + QStringLiteral("\r\nlast");
        d.main->setReportText(report);
        QTextCursor c(box->document()->findBlockByNumber(1));
        c.setPosition(c.position() + int(before));
        c.setPosition(c.position() + int(selected), QTextCursor::KeepAnchor);
        box->setTextCursor(c);
        const QString text = QString(pasted).replace(QLatin1Char('n'), QStringLiteral("\r\n"));
        kc::platform::setClipboardText(text);
        if (how == u"menu")
            d.main->findChild<QAction*>(QStringLiteral("mnuEditPaste"))->trigger();
        else
            box->paste();
        if (taken) {
            QVERIFY(d.messages().isEmpty());
            QVERIFY(d.main->reportText() == QStringLiteral("first\r\n") + line.left(before) + text + line.mid(before + selected) + QStringLiteral("\r\nlast"));
        } else {
            QCOMPARE(d.messages(), QStringList{ReportTextBox::PasteTooLongText});
            QVERIFY(d.main->reportText() == report);
        }
    }

    void longLinesLeaveTheWindowAnswering_data()
    {
        using kc::shell::ReportTextBox;
        QTest::addColumn<Program>("program");
        QTest::addColumn<QString>("way");
        QTest::addColumn<qsizetype>("length");
        const struct {
            const char* name;
            qsizetype length;
        } lines[] = {{"longest line taken", ReportTextBox::MaxLineLength},
                     {"one character more", ReportTextBox::MaxLineLength + 1},
                     {"one line of 10 MB", qsizetype(10) << 20}};
        for (const auto& [name, program] : {std::pair{"vanto", Program::Vanto}, std::pair{"berel", Program::Berel}})
            for (const char* way : {"command line", "open dialog", "paste"})
                for (const auto& line : lines)
                    QTest::addRow("%s %s %s", name, way, line.name) << program << QString::fromLatin1(way) << line.length;
    }

    // A document of one long line of Chinese, figures and blanks (the slowest text for the
    // editor to lay out), opened from the command line or the open dialog, or pasted. The
    // window answers within moments and each key typed into the line within a fraction of a
    // second; or the line is refused whole with the window's message, and only a line longer
    // than the box's own bound is refused. Nothing is cut either way.
    void longLinesLeaveTheWindowAnswering()
    {
        QFETCH(Program, program);
        QFETCH(QString, way);
        QFETCH(qsizetype, length);
        using kc::shell::ReportTextBox;
        const bool vanto = program == Program::Vanto;
        const QString unit = QStringLiteral("测点K12+345.6 ");
        const QString line = unit.repeated(length / unit.size() + 1).left(length);
        QTemporaryDir dir;
        const QString document = dir.filePath(vanto ? QStringLiteral("长行.kvd") : QStringLiteral("长行.pvn"));
        {
            QFile f(document);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QStringEncoder gb18030("GB18030");
            QVERIFY(f.write(QByteArray(gb18030(line))) > 0);
        }
        CalculatorDriver d(program);
        ReportTextBox* box = d.main->reportBox();

        QElapsedTimer watch;
        watch.start();
        if (way == u"command line") {
            if (vanto)
                static_cast<kc::shell::FrmMain&>(*d.main).startUp(document);
            else
                static_cast<kc::shell::FrmQljs&>(*d.main).startUp(document);
        } else if (way == u"open dialog") {
            d.answerFile(document);
            d.main->findChild<QAction*>(vanto ? QStringLiteral("dakai") : QStringLiteral("dak"))->trigger();
        } else {
            kc::platform::setClipboardText(line);
            d.main->findChild<QAction*>(vanto ? QStringLiteral("mnuEditPaste") : QStringLiteral("niant"))->trigger();
        }
        QCoreApplication::processEvents();
        d.main->repaint();
        const qint64 firstAnswer = watch.elapsed();
        // Some tens of milliseconds, half a second for the 10 MB read; generous for a loaded machine.
        QVERIFY2(firstAnswer < kc::test::timeBound(10) * 1000,
                 qPrintable(QStringLiteral("the window first answered after %1 ms").arg(firstAnswer)));

        if (!d.messages().isEmpty()) {
            QVERIFY2(length > ReportTextBox::MaxLineLength, "a line within the box's bound was refused");
            QCOMPARE(d.messages(), QStringList{way == u"paste" ? ReportTextBox::PasteTooLongText
                                                               : kc::shell::ReportMainWindow::openFailedText(document)});
            QCOMPARE(d.main->reportText(), QString());
            return;
        }
        QVERIFY(d.main->reportText() == line);
        QTextCursor middle(box->document());
        middle.setPosition(int(length / 2));
        box->setTextCursor(middle);
        box->setFocus();
        QList<qint64> keys;
        for (int k = 0; k < 5; ++k) {
            watch.restart();
            QTest::keyClick(box, 'a');
            box->viewport()->repaint();
            keys << watch.elapsed();
        }
        // The middle of five, so that a moment the machine was busy elsewhere does not count.
        std::sort(keys.begin(), keys.end());
        QVERIFY2(keys[2] < kc::test::timeBound(0.5) * 1000,
                 qPrintable(QStringLiteral("a key took %1 ms").arg(keys[2])));
        QVERIFY(d.main->reportText() == line.left(length / 2) + QStringLiteral("aaaaa") + line.mid(length / 2));
    }
};

QTEST_MAIN(ReportMainWindowTest)
#include "report_main_window_test.moc"
