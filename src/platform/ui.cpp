#include "ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <map>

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
        // Qt filters by the pattern in the last parentheses; the dialogs hide that part
        // (HideNameFilterDetails), so the description shows as it is, a pattern it
        // names itself shown once.
        filters << desc + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

// A save dialog that adds its suffix to an accepted name that does not end with it (in any
// case), also to a name with another suffix ("sheet.v2" is written as "sheet.v2.pdf"). The
// suffix is added before the dialog's own check for an existing file, so that its replace
// question names the file that will be written, however the name was confirmed: Enter in the
// name box, the Save button or a double click all end in accept(). The dialog is Qt's own
// (never the desktop's), so that this check is the one that runs.
class SuffixedSaveDialog : public QFileDialog {
public:
    SuffixedSaveDialog(QWidget* parent, const QString& start, const QString& filter, const QString& suffix)
        : QFileDialog(parent, QString(), start, filter), suffix_(QLatin1Char('.') + suffix)
    {
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setOption(QFileDialog::DontUseNativeDialog);
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.size() == 1 && !files[0].isEmpty() && !QFileInfo(files[0]).isDir()
            && !files[0].endsWith(suffix_, Qt::CaseInsensitive)) {
            // The dialog reads the name box when it accepts; selectFile leaves a focused
            // name box as typed (Enter in it), so the box itself is given the full name.
            const QFileInfo chosen(files[0] + suffix_);
            if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(chosen.absolutePath() == directory().absolutePath()
                                  ? chosen.fileName()
                                  : QDir::toNativeSeparators(chosen.absoluteFilePath()));
            else
                selectFile(files[0] + suffix_);
        }
        QFileDialog::accept();
    }

private:
    QString suffix_;
};

// The font chooser set into the font dialog as one of its parts is still a dialog of its
// own: Esc would close the chooser alone (leaving 颜色, 确定 and 取消 in an empty dialog), and
// Enter would be taken by it or its lists and do nothing. Both keys, in whichever of its parts
// has the focus, are the whole dialog's: Esc is 取消, Enter is 确定. A list of the chooser
// without a current item (the list of sizes, for a size it does not hold) that the focus
// reaches by Tab would make its first item current and choose it (a typed 27 points would
// become 6): it takes the focus choosing nothing.
class ChooserKeys : public QObject {
public:
    explicit ChooserKeys(QDialog* dialog) : QObject(dialog), dialog_(dialog) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && !focusing_) {
            auto* list = qobject_cast<QAbstractItemView*>(watched);
            if (list && !list->currentIndex().isValid()) {
                const QSignalBlocker quiet(list);
                focusing_ = true;
                QCoreApplication::sendEvent(list, event);
                focusing_ = false;
                return true;
            }
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                if (key->key() == Qt::Key_Escape) {
                    dialog_->reject();
                    return true;
                }
                if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                    dialog_->accept();
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog* dialog_;
    bool focusing_ = false;
};

}  // namespace

static std::optional<QString> fileDialog(QWidget* parent, FileRequest::Kind kind,
                                         const QString& initialDirectory, const QString& filter,
                                         const QString& proposedName, const QString& defaultSuffix = QString(),
                                         bool appends = false)
{
    if (uiHooks().fileDialog)
        return uiHooks().fileDialog(FileRequest{kind, initialDirectory, filter, proposedName, appends});
    const QString qtFilter = qtNameFilters(filter);
    // The dialogs start in the folder with the proposed name in their name box.
    QString start = initialDirectory;
    if (!proposedName.isEmpty())
        start = QDir(initialDirectory).filePath(proposedName);
    QFileDialog::Options options = QFileDialog::HideNameFilterDetails;
    if (appends)
        options |= QFileDialog::DontConfirmOverwrite;
    if (kind == FileRequest::Save && !defaultSuffix.isEmpty()) {
        // The suffix is added before the dialog accepts the name, so that its question
        // about replacing an existing file names the file that will be written.
        SuffixedSaveDialog dialog(parent, start, qtFilter, defaultSuffix);
        dialog.setOptions(dialog.options() | options);  // keeps its own dialog (not the desktop's)
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString chosen = dialog.selectedFiles().constFirst();
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    }
    const QString path = kind == FileRequest::Open
                             ? QFileDialog::getOpenFileName(parent, QString(), start, qtFilter, nullptr, options)
                             : QFileDialog::getSaveFileName(parent, QString(), start, qtFilter, nullptr, options);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> openFileName(QWidget* parent, const QString& initialDirectory,
                                    const QString& filter, const QString& proposedName)
{
    return fileDialog(parent, FileRequest::Open, initialDirectory, filter, proposedName);
}

std::optional<QString> saveFileName(QWidget* parent, const QString& initialDirectory,
                                    const QString& filter, const QString& proposedName,
                                    const QString& defaultSuffix)
{
    return fileDialog(parent, FileRequest::Save, initialDirectory, filter, proposedName, defaultSuffix);
}

std::optional<QString> appendFileName(QWidget* parent, const QString& initialDirectory,
                                      const QString& filter, const QString& proposedName)
{
    return fileDialog(parent, FileRequest::Save, initialDirectory, filter, proposedName, QString(), true);
}

bool installQtTranslations()
{
    // Owned by the application object; forgotten with it.
    static QPointer<QTranslator> translator;
    if (translator)
        return true;
    auto* loaded = new QTranslator(qApp);
    const QString name = QStringLiteral("qtbase_zh_CN");
    if (!loaded->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && !loaded->load(name, QStringLiteral("/usr/share/qt6/translations"))) {
        delete loaded;
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    translator = loaded;
    return true;
}

std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial)
{
    if (uiHooks().fontDialog)
        return uiHooks().fontDialog(initial);
    // The font dialog with its effects: face, style, size, underline, strike-out and one of
    // the sixteen standard colours.
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("字体"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* fonts = new QFontDialog(initial.font, &dialog);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons);
    auto* chooserKeys = new ChooserKeys(&dialog);
    fonts->installEventFilter(chooserKeys);
    for (QWidget* part : fonts->findChildren<QWidget*>())
        part->installEventFilter(chooserKeys);
    layout->addWidget(fonts);
    auto* colourRow = new QHBoxLayout;
    auto* colourLabel = new QLabel(QStringLiteral("颜色(&C)："), &dialog);
    auto* colours = new QComboBox(&dialog);
    colourLabel->setBuddy(colours);
    static const struct { const char16_t* name; QRgb rgb; } standard[] = {
        {u"黑色", 0x000000}, {u"褐红色", 0x800000}, {u"绿色", 0x008000}, {u"橄榄色", 0x808000},
        {u"深蓝色", 0x000080}, {u"紫色", 0x800080}, {u"深青色", 0x008080}, {u"灰色", 0x808080},
        {u"银色", 0xC0C0C0}, {u"红色", 0xFF0000}, {u"酸橙色", 0x00FF00}, {u"黄色", 0xFFFF00},
        {u"蓝色", 0x0000FF}, {u"紫红色", 0xFF00FF}, {u"水绿色", 0x00FFFF}, {u"白色", 0xFFFFFF},
    };
    for (const auto& c : standard) {
        QPixmap swatch(16, 12);
        swatch.fill(QColor(c.rgb));
        colours->addItem(QIcon(swatch), QString::fromUtf16(c.name), QColor(c.rgb));
    }
    const int current = colours->findData(initial.color);
    colours->setCurrentIndex(current >= 0 ? current : 0);
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(colours);
    colourRow->addStretch();
    layout->addLayout(colourRow);
    auto* buttons = new QDialogButtonBox(&dialog);
    // 确定 is the default button: Enter in the colour list confirms the dialog (the chooser's
    // own hidden default button would otherwise keep the place).
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FontChoice{fonts->currentFont(), colours->currentData().value<QColor>()};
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

QIcon standardIcon(QStyle::StandardPixmap which)
{
    // Kept to the end of the process (never destroyed, so no icon outlives the application
    // object's teardown in a bad order).
    static auto* icons = new std::map<int, QIcon>;
    auto it = icons->find(int(which));
    if (it == icons->end())
        it = icons->emplace(int(which), QApplication::style()->standardIcon(which)).first;
    return it->second;
}

}  // namespace kc::platform
