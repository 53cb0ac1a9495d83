// Pasting into one-line boxes, offscreen: the rule for a pasted text, and every way a text
// is pasted (the paste keys, the context menu, an input method's commit, the edit box of a
// drop-down list).
#include "platform/paste.h"
#include "platform/ui.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QTest>
#include <QVBoxLayout>

#include <optional>

using kc::platform::PasteOneValueText;

namespace {

// A shown window with a box and an editable drop-down list; the messages it shows are
// recorded.
struct BoxWindow {
    // Parent of box and combo, which are deleted with it, so the struct frees neither.
    QWidget window;
    QLineEdit* box = nullptr;
    QComboBox* combo = nullptr;
    QStringList said;
    BoxWindow()
    {
        // Runs for each BoxWindow, so several times in one process. The exact message counts in
        // the tests hold only if a repeat does not double the messages.
        kc::platform::installOneLinePaste();
        auto* layout = new QVBoxLayout(&window);
        box = new QLineEdit(&window);
        combo = new QComboBox(&window);
        // Creates the line edit inside the list. Without it lineEdit() is null and setEditText()
        // has nothing to change.
        combo->setEditable(true);
        layout->addWidget(box);
        layout->addWidget(combo);
        // Starting texts, which a refused paste must leave as they are.
        box->setText(QStringLiteral("200"));
        combo->setEditText(QStringLiteral("30"));
        // The hook captures this, so the destructor clears it before the members go. There is one
        // slot behind uiHooks(): a second BoxWindow alive at the same time would take over the
        // messages, and whichever went first would clear the hook for both.
        kc::platform::uiHooks().message = [this](const kc::platform::MessageRequest& r) {
            said << r.text;
            return kc::platform::Answer::Ok;
        };
        window.show();
        window.activateWindow();
    }
    ~BoxWindow() { kc::platform::uiHooks().message = nullptr; }
};

}  // namespace

// Qt Test runs each private slot as a test. A slot of the same name with _data at the end runs
// first and fills the table that QFETCH reads, and the test then runs once per row. Tests that
// need a window make their own BoxWindow, so recorded messages start from none.
class PasteTest : public QObject {
    Q_OBJECT

private slots:
    void pastedText_data()
    {
        // The rows spell out the rule: one line end at the very end is dropped, and a text that
        // still holds a line break or a tab is refused. "1.6\r\n\r\n" loses one line end, keeps
        // the other and is refused. Blanks stay, and an empty result is still taken. For refused
        // rows the text column is only a filler.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "142.5" << true << "142.5";
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("trailing_crlf") << "1.6\r\n" << true << "1.6";
        QTest::newRow("trailing_lf") << "1.6\n" << true << "1.6";
        QTest::newRow("trailing_cr") << "1.6\r" << true << "1.6";
        QTest::newRow("only_a_line_end") << "\r\n" << true << "";
        QTest::newRow("blanks_kept") << " 1.6 " << true << " 1.6 ";
        QTest::newRow("two_lines") << "142.5\n85" << false << "";
        QTest::newRow("two_line_ends") << "1.6\r\n\r\n" << false << "";
        QTest::newRow("two_lf_ends") << "1.6\n\n" << false << "";
        QTest::newRow("line_end_first") << "\n1.6" << false << "";
        QTest::newRow("tab_separated") << "1\t2" << false << "";
        QTest::newRow("trailing_tab") << "1.6\t" << false << "";
        QTest::newRow("unicode_line_separator") << QString::fromUtf16(u"1\u20282") << false << "";
    }
    void pastedText()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, taken);
        QFETCH(QString, text);
        const std::optional<QString> got = kc::platform::oneLinePasteText(pasted);
        // QCOMPARE returns from the test on a mismatch, so *got is reached only when it holds a
        // value.
        QCOMPARE(got.has_value(), taken);
        if (taken)
            QCOMPARE(*got, text);
    }

    // Every paste key, into a box and into the edit box of a drop-down list.
    void pasteKeys_data()
    {
        QTest::addColumn<bool>("intoCombo");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("box_ctrl_v") << false << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("box_shift_insert") << false << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
        QTest::newRow("list_ctrl_v") << true << int(Qt::Key_V) << int(Qt::ControlModifier);
        // An input method's commit of the text (its clipboard history), Key_unknown standing
        // for it.
        QTest::newRow("box_input_method") << false << int(Qt::Key_unknown) << 0;
        QTest::newRow("list_input_method") << true << int(Qt::Key_unknown) << 0;
    }
    void pasteKeys()
    {
        QFETCH(bool, intoCombo);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        BoxWindow w;
        // The list itself gets the focus and the events, not its edit box, because an editable
        // QComboBox is the focus proxy of its line edit and hands keys and commits on to it. The
        // casts give both branches one type.
        QWidget* target = intoCombo ? static_cast<QWidget*>(w.combo) : static_cast<QWidget*>(w.box);
        QLineEdit* box = intoCombo ? w.combo->lineEdit() : w.box;
        const QString before = box->text();
        const auto paste = [&](const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            target->setFocus();
            // With everything selected, a text that is taken replaces the old one; otherwise "7"
            // would be added to the "142.5" pasted before it.
            box->selectAll();
            if (key == Qt::Key_unknown) {
                // A commit carries its text in the event and does not go through the clipboard, so
                // this path tests the rule apart from the paste keys.
                QInputMethodEvent commit;
                commit.setCommitString(text);
                QCoreApplication::sendEvent(target, &commit);
            }
            else
                QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        };
        paste(QStringLiteral("142.5\n85"));
        QCOMPARE(box->text(), before);
        QCOMPARE(w.said, QStringList{PasteOneValueText});
        // A tab is refused like a second line, with a message of its own each time.
        paste(QStringLiteral("12\t34"));
        QCOMPARE(box->text(), before);
        QCOMPARE(w.said.size(), 2);
        paste(QStringLiteral("142.5\r\n"));
        QCOMPARE(box->text(), QStringLiteral("142.5"));
        paste(QStringLiteral("7"));
        QCOMPARE(box->text(), QStringLiteral("7"));
        // Still the two messages of the refused texts: dropping the line end of "142.5\r\n" is
        // done silently.
        QCOMPARE(w.said.size(), 2);
    }

    // A text dropped onto a box follows the same rule.
    void droppedText()
    {
        BoxWindow w;
        const auto dropOnto = [&](const QString& text) {
            QMimeData data;
            data.setText(text);
            const QPoint at = w.box->rect().center();
            // A drop is preceded by an enter event, as in a real drag. sendEvent() delivers at
            // once, so the events and data can live on the stack, and data also outlasts the wait
            // below.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w.box, &enter);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w.box, &drop);
            QTest::qWait(20);  // a refused drop says why once the drop has ended
        };
        // A drop inserts at a position and does not replace the text, so the box is emptied first
        // to make the result exact.
        w.box->clear();
        dropOnto(QStringLiteral("7"));
        QCOMPARE(w.box->text(), QStringLiteral("7"));
        w.box->clear();
        dropOnto(QStringLiteral("142.5\n85"));
        QCOMPARE(w.box->text(), QString());
        QCOMPARE(w.said, QStringList{PasteOneValueText});
        dropOnto(QStringLiteral("12\t34"));
        QCOMPARE(w.box->text(), QString());
        QCOMPARE(w.said.size(), 2);
        dropOnto(QStringLiteral("142.5\r\n"));
        QCOMPARE(w.box->text(), QStringLiteral("142.5"));
        QCOMPARE(w.said.size(), 2);
    }

    // The context menu's paste item follows the same rule.
    void contextMenuPaste()
    {
        BoxWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Gives back a bool because QVERIFY returns without a value and cannot be used in here.
        // The callers check it, so a missing menu or paste item fails the test.
        const auto pasteFromMenu = [&](const QString& text) -> bool {
            QGuiApplication::clipboard()->setText(text);
            w.box->selectAll();
            QContextMenuEvent event(QContextMenuEvent::Mouse, w.box->rect().center(),
                                    w.box->mapToGlobal(w.box->rect().center()));
            QApplication::sendEvent(w.box, &event);
            // The menu is still open when sendEvent() returns, and is found as the active popup.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return false;
            QAction* paste = nullptr;
            for (QAction* a : menu->actions())
                if (a->text().startsWith(QLatin1String("&Paste")))
                    paste = a;
            if (!paste)
                return false;
            paste->trigger();
            menu->close();
            // Lets queued events run before the caller checks the box and the messages.
            QCoreApplication::processEvents();
            return true;
        };
        // Without its last line end this text still has one in the middle, so it is refused, and
        // the selected "200" must survive.
        QVERIFY(pasteFromMenu(QStringLiteral("1.6\r\n4.0\r\n")));
        QCOMPARE(w.box->text(), QStringLiteral("200"));
        QCOMPARE(w.said, QStringList{PasteOneValueText});
        QVERIFY(pasteFromMenu(QStringLiteral("1.6\r\n")));
        QCOMPARE(w.box->text(), QStringLiteral("1.6"));
        QVERIFY(pasteFromMenu(QStringLiteral("2.5")));
        QCOMPARE(w.box->text(), QStringLiteral("2.5"));
        QCOMPARE(w.said.size(), 1);
    }

    // A read-only box takes no paste and says nothing; typing is not touched.
    void readOnlyAndTyping()
    {
        BoxWindow w;
        w.box->setReadOnly(true);
        // Two lines, which an editable box would refuse with a message. The empty list below shows
        // that being read-only is decided first.
        QGuiApplication::clipboard()->setText(QStringLiteral("1\n2"));
        w.box->setFocus();
        QTest::keyClick(w.box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.box->text(), QStringLiteral("200"));
        QCOMPARE(w.said, QStringList());
        w.box->setReadOnly(false);
        w.box->selectAll();
        QTest::keyClicks(w.box, QStringLiteral("12.5"));
        // insert() puts the full-width zero after the typed text. It must stay as it is, neither
        // refused nor turned into a plain "0".
        w.box->insert(QStringLiteral("０"));  // as an input method commits it
        QCOMPARE(w.box->text(), QStringLiteral("12.5０"));
        QCOMPARE(w.said, QStringList());
    }
};

// Makes the QApplication the widgets need and runs the slots. The moc output is included after it
// because a class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(PasteTest)
#include "paste_test.moc"
