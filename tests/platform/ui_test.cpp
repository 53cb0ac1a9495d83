// Qt's own dialogs in Chinese, and the file dialogs' filters: each description shown once,
// as the program writes it, while the dialog still filters by its pattern. The real
// (non-native, offscreen) file dialog is inspected while it runs and then cancelled.
#include "platform/ui.h"
#include "real_save_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kc::platform;
using kc::test::ChosenName;
using kc::test::chooseInSaveDialog;

namespace {

struct Seen {
    QString title;
    QStringList buttons;
    QStringList labels;
    QStringList filters;
    QStringList nameFilters;
};

// Runs the dialog of `show` and records what the modal file dialog shows, then cancels it.
Seen inspectFileDialog(const std::function<std::optional<QString>()>& show, std::optional<QString>* result)
{
    Seen seen;
    bool found = false;
    std::function<void()> look;
    look = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(20, look);
            return;
        }
        found = true;
        seen.title = dialog->windowTitle();
        for (QAbstractButton* b : dialog->findChild<QDialogButtonBox*>()->buttons())
            seen.buttons << b->text();
        for (QLabel* l : dialog->findChildren<QLabel*>())
            seen.labels << l->text();
        if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < types->count(); ++i)
                seen.filters << types->itemText(i);
        seen.nameFilters = dialog->nameFilters();
        dialog->reject();
    };
    QTimer::singleShot(0, look);
    *result = show();
    if (!found)
        seen.title = QStringLiteral("<no dialog>");
    return seen;
}

}  // namespace

class UiTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        uiHooks() = UiHooks{};  // the real dialogs
        QVERIFY2(installQtTranslations(), "Qt's Chinese translations (qt6-translations-l10n) are not installed");
        QVERIFY(installQtTranslations());  // again is harmless
    }

    void saveDialogIsChineseAndShowsEachFilterOnce()
    {
        QTemporaryDir dir;
        std::optional<QString> result = QStringLiteral("<unset>");
        const Seen seen = inspectFileDialog(
            [&] {
                return saveFileName(nullptr, dir.path(), QStringLiteral("水准数据(*.gsz)|*.gsz|所有文件(*.*)|*.*"),
                                    QStringLiteral("a.gsz"));
            },
            &result);
        QCOMPARE(result, std::optional<QString>());  // cancelled
        QCOMPARE(seen.title, QStringLiteral("另存为"));
        QVERIFY2(seen.buttons.contains(QStringLiteral("保存(&S)")), qPrintable(seen.buttons.join(u'|')));
        QVERIFY2(seen.buttons.contains(QStringLiteral("取消")), qPrintable(seen.buttons.join(u'|')));
        QVERIFY2(seen.labels.contains(QStringLiteral("查找范围：")), qPrintable(seen.labels.join(u'|')));
        QCOMPARE(seen.filters, (QStringList{QStringLiteral("水准数据(*.gsz)"), QStringLiteral("所有文件(*.*)")}));
        // Qt filters by the pattern after the description.
        QCOMPARE(seen.nameFilters, (QStringList{QStringLiteral("水准数据(*.gsz) (*.gsz)"), QStringLiteral("所有文件(*.*) (*.*)")}));
    }

    void openDialogFiltersByThePattern()
    {
        QTemporaryDir dir;
        for (const char* name : {"a.gsz", "b.txt"}) {
            QFile f(dir.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        std::optional<QString> result;
        QStringList shown;
        std::function<void()> look;
        look = [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                QTimer::singleShot(20, look);
                return;
            }
            if (auto* model = dialog->findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"))) {
                // The folder is read in the background.
                const QModelIndex root = model->index(dir.path());
                for (int waited = 0; waited < 10000 && model->rowCount(root) == 0; waited += 50)
                    QTest::qWait(50);
                for (int i = 0; i < model->rowCount(root); ++i)
                    if (model->flags(model->index(i, 0, root)) & Qt::ItemIsEnabled)
                        shown << model->index(i, 0, root).data().toString();
            }
            dialog->reject();
        };
        QTimer::singleShot(0, look);
        result = openFileName(nullptr, dir.path(), QStringLiteral("水准数据(*.gsz)|*.gsz"));
        QCOMPARE(result, std::optional<QString>());
        QCOMPARE(shown, QStringList{QStringLiteral("a.gsz")});
    }

    void descriptionsWithoutPatternShowAlone()
    {
        QTemporaryDir dir;
        std::optional<QString> result;
        const Seen seen = inspectFileDialog(
            [&] { return openFileName(nullptr, dir.path(), QStringLiteral("文本文件|*.txt;*.dat|所有文件|*.*")); }, &result);
        QCOMPARE(seen.title, QStringLiteral("打开"));
        QCOMPARE(seen.filters, (QStringList{QStringLiteral("文本文件"), QStringLiteral("所有文件")}));
        QCOMPARE(seen.nameFilters, (QStringList{QStringLiteral("文本文件 (*.txt *.dat)"), QStringLiteral("所有文件 (*.*)")}));
    }
    // A PDF name typed without its suffix gets it before the dialog accepts it, so the
    // question about replacing an existing file names that file; a new name is taken with it.
    // The same whether the name is confirmed by the Save button or by Enter in the name box
    // (where the box has the focus while the dialog checks the name).
    void suffixIsAddedBeforeTheReplaceQuestion_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("written");  // "" when nothing was chosen
        QTest::addColumn<bool>("enter");       // Enter in the name box, else the Save button
        for (const bool enter : {false, true}) {
            const char* how = enter ? "enter: " : "button: ";
            const auto row = [how](const char* name) -> QTestData& { return QTest::newRow(qPrintable(QLatin1String(how) + QLatin1String(name))); };
            row("existing name without suffix") << QStringLiteral("old") << true << QString() << enter;
            row("existing name with suffix") << QStringLiteral("old.pdf") << true << QString() << enter;
            row("new name without suffix") << QStringLiteral("new") << false << QStringLiteral("new.pdf") << enter;
            row("new name with another suffix") << QStringLiteral("new.v2") << false << QStringLiteral("new.v2.pdf") << enter;
            row("suffix in capitals kept") << QStringLiteral("NEW.PDF") << false << QStringLiteral("NEW.PDF") << enter;
        }
    }

    void suffixIsAddedBeforeTheReplaceQuestion()
    {
        QFETCH(QString, typed);
        QFETCH(bool, asked);
        QFETCH(QString, written);
        QFETCH(bool, enter);
        QTemporaryDir dir;
        {
            QFile old(dir.filePath(QStringLiteral("old.pdf")));
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        const ChosenName chosen = chooseInSaveDialog(typed, enter, [&] {
            return saveFileName(nullptr, dir.path(), QStringLiteral("PDF(*.pdf)|*.pdf"), QString(), QStringLiteral("pdf"));
        });
        QVERIFY2(chosen.focused, "the name box did not have the focus");
        QVERIFY2(asked ? chosen.question.contains(QStringLiteral("old.pdf")) : chosen.question.isEmpty(),
                 qPrintable(chosen.question));
        if (written.isEmpty())
            QCOMPARE(chosen.result, std::optional<QString>());
        else
            QCOMPARE(chosen.result, std::optional<QString>(dir.filePath(written)));
    }

    // A file the program appends to is chosen without a question about replacing it; a file the
    // program replaces is still asked about.
    void onlyAFileToBeReplacedIsAskedAbout_data()
    {
        QTest::addColumn<bool>("appends");
        QTest::addColumn<bool>("enter");
        QTest::newRow("appended, button") << true << false;
        QTest::newRow("appended, enter") << true << true;
        QTest::newRow("replaced, button") << false << false;
    }
    void onlyAFileToBeReplacedIsAskedAbout()
    {
        QFETCH(bool, appends);
        QFETCH(bool, enter);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("放样.txt"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
        }
        const QString filter = QStringLiteral("text files(*.txt)|*.txt|all files(*.*)|*.*");
        const ChosenName chosen = chooseInSaveDialog(QStringLiteral("放样.txt"), enter, [&] {
            return appends ? appendFileName(nullptr, dir.path(), filter) : saveFileName(nullptr, dir.path(), filter);
        });
        if (appends) {
            QCOMPARE(chosen.question, QString());
            QCOMPARE(chosen.result, std::optional<QString>(path));
        } else {
            QVERIFY2(chosen.question.contains(QStringLiteral("放样.txt")), qPrintable(chosen.question));
            QCOMPARE(chosen.result, std::optional<QString>());
        }
    }
};

QTEST_MAIN(UiTest)
#include "ui_test.moc"
