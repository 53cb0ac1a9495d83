#pragma once
// The platform layer's user-interface services: message boxes, file and font dialogs,
// the clipboard and the desktop's default programs. Nothing above this layer calls
// QMessageBox, QFileDialog or QFontDialog directly.
//
// Every service can be answered by a test: when a UiHooks function is installed it is
// asked instead of showing anything, so no modal loop can hang an offscreen test.
#include <QFont>
#include <QIcon>
#include <QStyle>
#include <QColor>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QWidget;

namespace kc::platform {

enum class Icon { None, Information, Exclamation, Question, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    QString title;
    Icon icon = Icon::Information;
    Buttons buttons = Buttons::Ok;
};

// A message box; returns the button pressed. Closing the box counts as Cancel
// (No for Yes/No, Ok for an OK box).
Answer message(QWidget* parent, const QString& text, const QString& title, Icon icon,
               Buttons buttons);

// The title every fixed failure message of the highway calculators carries.
inline const QString NoticeTitle = QStringLiteral("问题提示");

// An OK-only message box with the information icon and, unless given, the title "问题提示".
void notice(QWidget* parent, const QString& text, const QString& title = NoticeTitle,
            Icon icon = Icon::Information);

struct FileRequest {
    enum Kind { Open, Save } kind = Open;
    QString initialDirectory;
    QString filter;  // "desc|pattern|desc|pattern…", as the programs write it
    QString proposedName;  // the file name the dialog proposes ("" for none)
    bool appends = false;  // a save to a file the program appends to: no replace question
};

// The open and save file dialogs; nothing when cancelled. A proposed name is shown in the
// dialog's name box; no suffix is added to the name the user accepts, unless a save dialog
// is given a default suffix ("pdf"): a name without a suffix then gets it before the dialog
// asks whether an existing file is to be replaced.
std::optional<QString> openFileName(QWidget* parent, const QString& initialDirectory,
                                    const QString& filter, const QString& proposedName = QString());
std::optional<QString> saveFileName(QWidget* parent, const QString& initialDirectory,
                                    const QString& filter, const QString& proposedName = QString(),
                                    const QString& defaultSuffix = QString());
// The save dialog for a file the program appends to: an existing file is chosen without the
// question whether it is to be replaced, as nothing of it is.
std::optional<QString> appendFileName(QWidget* parent, const QString& initialDirectory,
                                      const QString& filter, const QString& proposedName = QString());

// "desc|pattern|…" as a Qt name filter list ("desc (pattern);;…"). The file dialogs show
// each description alone, as the program writes it, and filter by its pattern.
QString qtNameFilters(const QString& pipeFilter);

// Loads Qt's own Chinese translations, so that Qt's dialogs, standard buttons and context
// menus speak the programs' language whatever the system locale. Call once after the
// application object exists; returns whether the translations were found.
bool installQtTranslations();

struct FontChoice {
    QFont font;
    QColor color = Qt::black;
};
// The font dialog with effects (underline, strike-out, colour); nothing when cancelled.
std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial);

// Clipboard text.
QString clipboardText();
void setClipboardText(const QString& text);
void clearClipboard();

// Opens a file or URL (http, mailto, file) with the desktop's default program.
// Returns whether the desktop accepted the request.
bool openWithDefaultProgram(const QUrl& url);

// The style's standard icon, made once for the whole program and shared by every window
// showing it. (Each icon made afresh would keep the pixmaps drawn from it in Qt's pixmap
// cache under a key of its own: a window building its icons at every opening would hold
// more memory at every opening.)
QIcon standardIcon(QStyle::StandardPixmap which);

// Test answers. A hook that is set is used instead of the real dialog or desktop call.
struct UiHooks {
    std::function<Answer(const MessageRequest&)> message;
    std::function<std::optional<QString>(const FileRequest&)> fileDialog;
    std::function<std::optional<FontChoice>(const FontChoice&)> fontDialog;
    std::function<bool(const QUrl&)> openUrl;
};
UiHooks& uiHooks();

}  // namespace kc::platform
