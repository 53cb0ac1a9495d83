#pragma once
// Steps shared by the distribution window tests: the failing run
// that writes nothing, and the help window.
#include "calculator_driver.h"

#include "framework/form_window.h"

#include <QPushButton>
#include <QTest>

namespace kc::test {

using BoxTexts = QList<QPair<QString, QString>>;  // box name, text typed

// The compute button showed exactly one message of the title, appended nothing to an empty
// report and left the window shown.
inline void expectFailureWroteNothing(CalculatorDriver& d, const QString& message, const QString& title)
{
    QCOMPARE(d.messages(), QStringList{message});
    QCOMPARE(d.messageTitles(), QStringList{title});
    QCOMPARE(d.report(), QString());
    QVERIFY(d.window()->isVisible());
}

// The help button shows the help window modal; its button unloads it.
inline void expectHelpWindow(CalculatorDriver& d, const QString& button, const QString& helpWindow)
{
    d.click(button);
    auto* help = d.window()->findChild<framework::FormWindow*>(helpWindow);
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowModality(), Qt::ApplicationModal);
    help->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QVERIFY(!help->isLoaded());
}

}  // namespace kc::test
