#pragma once
// Drives the curve windows as a user would: through the main window's menu items, by
// objectName, offscreen, with scripted answers to every message box.
#include "scripted_ui.h"
#include "framework/form_window.h"
#include "shell/frm_main.h"
#include "common/report_text.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace curves_windows {

// The hint line the windows list on opening, and the catch-all message of most of them.
inline const QString hint = QStringLiteral("长度：米，角度：如36°15′45″按36.1545输入");
inline const QString catchAll = QStringLiteral("请检查输入的数据后再计算。");

class Driver {
public:
    Driver()
    {
        ui = std::make_unique<kc::test::ScriptedUi>();
        main = std::make_unique<kc::shell::FrmMain>();
        main->startUp(QString());
        main->show();
    }

    // Opens the window of a menu item, as its menu command does.
    kc::framework::FormWindow* open(const QString& menuItem)
    {
        window = main->openWindow(menuItem);
        return window;
    }

    QLineEdit* box(const QString& name) const { return kc::test::child<QLineEdit>(window, name); }
    QPushButton* button(const QString& name) const { return kc::test::child<QPushButton>(window, name); }

    void type(const QString& boxName, const QString& text)
    {
        QLineEdit* b = box(boxName);
        QVERIFY2(b, qPrintable(boxName));
        kc::test::typeText(b, text);
    }
    void click(const QString& buttonName)
    {
        QPushButton* b = button(buttonName);
        QVERIFY2(b, qPrintable(buttonName));
        b->click();
    }
    void tick(const QString& name, bool on)
    {
        QCheckBox* c = kc::test::child<QCheckBox>(window, name);
        QVERIFY2(c, qPrintable(name));
        if (c->isChecked() != on)
            c->click();
    }
    void choose(const QString& optionName)
    {
        QRadioButton* o = kc::test::child<QRadioButton>(window, optionName);
        QVERIFY2(o, qPrintable(optionName));
        o->click();
    }

    QStringList list() const
    {
        QStringList lines;
        if (auto* l = kc::test::child<QListWidget>(window, QStringLiteral("List1")))
            for (int i = 0; i < l->count(); ++i)
                lines << l->item(i)->text();
        return lines;
    }

    QStringList messages() const { return ui->messageTexts(); }

    // The report text after a block of these lines has been appended to an empty report:
    // an empty line, the heading, the lines, the separator.
    static QString block(const QString& heading, const QStringList& lines)
    {
        QStringList all{QString(), heading};
        all << lines << kc::ReportSeparator;
        return QStringLiteral("\r\n") + all.join(QStringLiteral("\r\n"));
    }

    std::unique_ptr<kc::test::ScriptedUi> ui;
    std::unique_ptr<kc::shell::FrmMain> main;
    kc::framework::FormWindow* window = nullptr;
};

// The fixture of the window tests: a fresh main window and scripted answers for every test
// function, and no question left unanswered at its end.
class WindowTest : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<Driver> d;

private slots:
    void init()
    {
        d.reset();  // the scripted answers of a test must not outlive it
        d = std::make_unique<Driver>();
    }
    void cleanup()
    {
        const QStringList unexpected = d->ui->unexpected;
        d.reset();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    }
};

}  // namespace curves_windows
