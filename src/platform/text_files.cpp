#include "text_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <unistd.h>

namespace kc::platform {

// GB18030 writes every character of code page 936 with the same bytes but one: the euro
// sign, which code page 936 writes as the single byte 0x80. That byte is mapped here both
// ways, so documents keep the bytes of the system code page.
namespace {
const QChar Euro(0x20AC);
}

QByteArray encodeLocal(const QString& text)
{
    QStringEncoder enc("GB18030");
    if (!enc.isValid())
        return text.toUtf8();
    if (!text.contains(Euro))
        return enc.encode(text);
    QByteArray out;
    const QStringList parts = text.split(Euro);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i)
            out += '\x80';
        out += QByteArray(enc.encode(parts[i]));
    }
    return out;
}

QString decodeLocal(const QByteArray& bytes, bool* allText)
{
    // Stateless: a character cut off by the end of the bytes is dropped as before, and
    // counts as bytes that are not text.
    QStringDecoder dec("GB18030", QStringDecoder::Flag::Stateless);
    if (!dec.isValid()) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (allText)
            *allText = !utf8.hasError();
        return text;
    }
    const auto finish = [&dec, allText](QString text) {
        if (allText)
            *allText = !dec.hasError();
        return text;
    };
    // Walk the characters: a lead byte 0x81–0xFE starts a two-byte (or, for GB18030, a
    // four-byte) character, so a 0x80 seen here stands alone and is the euro sign. It is
    // replaced by GB18030's own two bytes for the euro (A2 E3), and the whole text goes
    // through one decoder in one call: reading stays linear however many euro signs there are.
    QByteArray gb;
    const qsizetype n = bytes.size();
    qsizetype copied = 0;
    for (qsizetype i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0x80) {
            if (gb.isEmpty())
                gb.reserve(n + n / 8);
            gb.append(bytes.constData() + copied, i - copied);
            gb.append("\xA2\xE3", 2);
            copied = ++i;
        } else if (b >= 0x81 && b <= 0xFE && i + 1 < n) {
            const auto b2 = static_cast<unsigned char>(bytes[i + 1]);
            i += (b2 >= 0x30 && b2 <= 0x39 && i + 3 < n) ? 4 : 2;
        } else {
            ++i;
        }
    }
    if (copied == 0)
        return finish(dec.decode(bytes));
    gb.append(bytes.constData() + copied, n - copied);
    return finish(dec.decode(gb));
}

QByteArray reportDocumentBytes(const QString& text)
{
    return encodeLocal(text) + QByteArrayLiteral("\r\n");
}

namespace {

// Asks the system to put an open file's data on the disk (some file systems report a lack
// of space only then); a file that cannot be synced at all (a device, a pipe) passes.
bool syncHandle(int handle)
{
    return handle < 0 || ::fsync(handle) == 0 || errno == EINVAL || errno == ENOTSUP;
}

}  // namespace

bool writeWhole(QFileDevice& file, const QByteArray& bytes)
{
    // Qt keeps what is written in its own buffer of a few kilobytes; a full disk or a
    // refusing device shows only when that buffer is flushed, so the flush is checked as
    // well as every write, and then the sync to disk.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return false;
    return syncHandle(file.handle());
}

bool syncToDisk(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && syncHandle(file.handle());
}

namespace {

// The old file written over in place, where its folder lets no new file be made beside it:
// on any failure its old bytes are written back.
bool writeInPlace(const QString& path, const QByteArray& bytes)
{
    const std::optional<QByteArray> old = readFileBytes(path);
    if (!old)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (writeWhole(file, bytes)) {
        file.close();
        return file.error() == QFileDevice::NoError;
    }
    file.close();
    QFile again(path);
    if (again.open(QIODevice::WriteOnly | QIODevice::Truncate))
        writeWhole(again, *old);
    return false;
}

}  // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    const QFileInfo target(path);
    if (target.isDir())
        return false;
    // Where the folder does not let a new file be made beside the old one, the old file
    // itself is written over (and put back on failure).
    if (target.exists() && target.isWritable() && !QFileInfo(target.absolutePath()).isWritable())
        return writeInPlace(path, bytes);
    // A temporary file beside the target takes the bytes and replaces the target only once
    // every byte is known to be written; on failure it is removed (when the QSaveFile is
    // destroyed without a commit) and the target is untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!writeWhole(file, bytes)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeReportDocument(const QString& path, const QString& text)
{
    return writeFileAtomically(path, reportDocumentBytes(text));
}

QString reportTextFromBytes(const QByteArray& bytes, bool* allText)
{
    // Split on the bytes CR LF and lone CR; both are single-byte in GB18030 and never
    // occur inside a multi-byte character, so splitting before decoding is safe.
    QList<QByteArray> lines;
    QByteArray current;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            lines << current;
            current.clear();
            if (i + 1 < n && bytes[i + 1] == '\n')
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        lines << current;
    QByteArray joined;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (k)
            joined += "\r\n";
        joined += lines[k];
    }
    return decodeLocal(joined, allText);
}

std::optional<QByteArray> readFileBytes(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QString> readReportDocument(const QString& path, bool* allText)
{
    const std::optional<QByteArray> bytes = readFileBytes(path);
    if (!bytes)
        return std::nullopt;
    return reportTextFromBytes(*bytes, allText);
}

}  // namespace kc::platform
