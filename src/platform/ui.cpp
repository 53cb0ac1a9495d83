#include "ui.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kc::platform {

UiHooks& uiHooks()
{
    static UiHooks hooks;
    return hooks;
}

Answer message(QWidget* parent, const QString& text, const QString& title, Icon icon,
               Buttons buttons)
{
    if (uiHooks().message)
        return uiHooks().message(MessageRequest{text, title, icon, buttons});

    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    switch (buttons) {
    case Buttons::Ok:
        ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        box.setEscapeButton(ok);
        break;
    case Buttons::OkCancel:
        ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
        break;
    case Buttons::YesNo:
        yes = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
        box.setEscapeButton(no);
        break;
    case Buttons::YesNoCancel:
        yes = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
        cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
        break;
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked && clicked == yes)
        return Answer::Yes;
    if (clicked && clicked == no)
        return Answer::No;
    if (clicked && clicked == ok)
        return Answer::Ok;
    if (clicked && clicked == cancel)
        return Answer::Cancel;
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    default: return Answer::Cancel;
    }
}

void notice(QWidget* parent, const QString& text, const QString& title, Icon icon)
{
    message(parent, text, title, icon, Buttons::Ok);
}

QString qtNameFilters(const QString& pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString desc = parts[i];
        const QString pattern = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // The description is shown as it is; the pattern is what Qt filters by.
        filters << desc + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

static std::optional<QString> fileDialog(QWidget* parent, FileRequest::Kind kind,
                                         const QString& initialDirectory, const QString& filter)
{
    if (uiHooks().fileDialog)
        return uiHooks().fileDialog(FileRequest{kind, initialDirectory, filter});
    const QString qtFilter = qtNameFilters(filter);
    const QString path = kind == FileRequest::Open
                             ? QFileDialog::getOpenFileName(parent, QString(), initialDirectory, qtFilter)
                             : QFileDialog::getSaveFileName(parent, QString(), initialDirectory, qtFilter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> openFileName(QWidget* parent, const QString& initialDirectory,
                                    const QString& filter)
{
    return fileDialog(parent, FileRequest::Open, initialDirectory, filter);
}

std::optional<QString> saveFileName(QWidget* parent, const QString& initialDirectory,
                                    const QString& filter)
{
    return fileDialog(parent, FileRequest::Save, initialDirectory, filter);
}

std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial)
{
    if (uiHooks().fontDialog)
        return uiHooks().fontDialog(initial);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial.font, parent);
    if (!ok)
        return std::nullopt;
    return FontChoice{f, initial.color};
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void clearClipboard()
{
    QGuiApplication::clipboard()->clear();
}

bool openWithDefaultProgram(const QUrl& url)
{
    if (uiHooks().openUrl)
        return uiHooks().openUrl(url);
    return QDesktopServices::openUrl(url);
}

}  // namespace kc::platform
