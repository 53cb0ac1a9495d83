#pragma once
// The real save dialog (Qt's own, offscreen) answered as a user answers it: a name typed into
// its name box and confirmed, and the dialog's own question about replacing a file recorded
// and answered No.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace kc::test {

struct ChosenName {
    std::optional<QString> result;  // what `show` returned
    QString question;               // the replace question, "" when none came
    bool focused = true;            // the name box had the focus when Enter was pressed
    bool shown = false;             // a save dialog came
};

// Runs `show`, which opens a save dialog, and types `typed` into the dialog's name box (in
// `folder` where one is given), confirmed by Enter in the box or by the Save button. A question
// about replacing a file is answered No (keep the old file), and the dialog, still open, is
// then cancelled.
inline ChosenName chooseInSaveDialog(const QString& typed, bool enter, const std::function<std::optional<QString>()>& show,
                                     const QString& folder = QString())
{
    ChosenName chosen;
    QObject alive;  // no look is left waiting once the dialog has ended
    std::function<void()> answer;
    answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(20, &alive, answer);
            return;
        }
        chosen.question = box->text();
        box->button(QMessageBox::No)->click();
    };
    std::function<void()> type;
    type = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(20, &alive, type);
            return;
        }
        chosen.shown = true;
        if (!folder.isEmpty())
            dialog->setDirectory(folder);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QTimer::singleShot(0, &alive, answer);
        if (enter) {
            dialog->activateWindow();
            (void)QTest::qWaitForWindowActive(dialog);
            name->setFocus();
            name->setText(typed);  // as typed, without the completer's list in the way
            chosen.focused = name->hasFocus();
            QTest::keyClick(name, Qt::Key_Return);
        } else {
            name->setText(typed);
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);  // as the Save button does
        }
        if (dialog->isVisible())  // the replace question was answered No
            dialog->reject();
    };
    QTimer::singleShot(0, &alive, type);
    chosen.result = show();
    return chosen;
}

}  // namespace kc::test
