#include "program_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

#include "text_files.h"

#ifndef KC_VERSION_MAJOR
#define KC_VERSION_MAJOR 1
#define KC_VERSION_MINOR 0
#define KC_VERSION_REVISION 0
#endif

namespace kc::platform {

QString programDirectory()
{
    return QCoreApplication::applicationDirPath();
}

ProgramVersion programVersion()
{
    return ProgramVersion{KC_VERSION_MAJOR, KC_VERSION_MINOR, KC_VERSION_REVISION};
}

static QString dataHome()
{
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    return home;
}

// A string value of a desktop entry: a backslash, a line break, a tab and a carriage return
// are written as escapes, and so is a blank that begins the value.
static QString entryString(const QString& value)
{
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': escaped += QStringLiteral("\\\\"); break;
        case '\n': escaped += QStringLiteral("\\n"); break;
        case '\t': escaped += QStringLiteral("\\t"); break;
        case '\r': escaped += QStringLiteral("\\r"); break;
        case ' ':
            escaped += escaped.isEmpty() ? QStringLiteral("\\s") : QStringLiteral(" ");
            break;
        default: escaped += c;
        }
    }
    return escaped;
}

// A desktop entry's command line of these words, before it is written as a string value:
// each word in double quotes, the characters that keep a meaning there (double quote,
// backtick, dollar sign, backslash) escaped by a backslash, and each "%" doubled, so that
// no word is read as a field code.
static QString execArguments(const QStringList& words)
{
    QStringList quoted;
    for (const QString& word : words) {
        QString q = QStringLiteral("\"");
        for (const QChar c : word) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                q += QLatin1Char('\\');
            q += c == QLatin1Char('%') ? QStringLiteral("%%") : QString(c);
        }
        quoted << q + QLatin1Char('"');
    }
    return quoted.join(QLatin1Char(' '));
}

void registerDocumentType(const DocumentType& type)
{
    const QString home = dataHome();
    const QString mime = QStringLiteral("application/x-") + type.program + QStringLiteral("-document");
    const QString mimeDir = home + QStringLiteral("/mime/packages");
    const QString appDir = home + QStringLiteral("/applications");
    if (!QDir().mkpath(mimeDir) || !QDir().mkpath(appDir))
        return;
    const QString ext = type.extension.startsWith(QLatin1Char('.')) ? type.extension.mid(1) : type.extension;
    const QString mimeXml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <mime-type type=\"%1\">\n"
                       "    <comment>%2</comment>\n"
                       "    <glob pattern=\"*.%3\"/>\n"
                       "  </mime-type>\n"
                       "</mime-info>\n")
            .arg(mime, type.description, ext);
    writeFileAtomically(mimeDir + QLatin1Char('/') + type.program + QStringLiteral(".xml"), mimeXml.toUtf8());
    // A folder the system cannot name as it is (a name that is not UTF-8: a desktop entry is a
    // UTF-8 file) gets no entry, which would name another program or none.
    const QString dir = programDirectory();
    if (!QFileInfo(dir).isAbsolute() || !QFileInfo(dir).isDir())
        return;
    // The program of the document type in the directory of the running program, whatever
    // name the running file has. GLib looks up the first word of the command line before it
    // turns "%%" back into "%", so a program in a folder named with "%" would never be found
    // were its path the first word: the path is handed to the shell, which starts it.
    const QString exe = dir + QLatin1Char('/') + type.program;
    const QString command = execArguments({QStringLiteral("sh"), QStringLiteral("-c"),
                                           QStringLiteral("exec \"$0\" \"$@\""), exe})
                            + QStringLiteral(" %f");
    const QString desktop = QStringLiteral("[Desktop Entry]\n"
                                           "Type=Application\n"
                                           "Name=%1\n"
                                           "Comment=%2\n"
                                           "Exec=%3\n"
                                           "MimeType=%4;\n"
                                           "Terminal=false\n"
                                           "NoDisplay=true\n")
                                .arg(entryString(type.program), entryString(type.description),
                                     entryString(command), mime);
    writeFileAtomically(appDir + QLatin1Char('/') + type.program + QStringLiteral(".desktop"), desktop.toUtf8());
    // Let the desktop's caches know; where the tools are missing the files still serve
    // desktops that read them directly. Without a display there is no desktop to tell.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    const QString mimeTool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!mimeTool.isEmpty())
        QProcess::startDetached(mimeTool, {home + QStringLiteral("/mime")});
    const QString desktopTool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!desktopTool.isEmpty())
        QProcess::startDetached(desktopTool, {appDir});
}

QString writableExportDirectory()
{
    const QString dir = programDirectory();
    const QFileInfo info(dir);
    if (info.isDir() && info.isWritable())
        return dir;
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        data = dataHome() + QLatin1Char('/') + QCoreApplication::applicationName();
    QDir().mkpath(data);
    return data;
}

}  // namespace kc::platform
