#include "text_files.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace kc::platform {

QByteArray encodeLocal(const QString& text)
{
    QStringEncoder enc("GB18030");
    if (!enc.isValid())
        return text.toUtf8();
    return enc.encode(text);
}

QString decodeLocal(const QByteArray& bytes)
{
    QStringDecoder dec("GB18030");
    if (!dec.isValid())
        return QString::fromUtf8(bytes);
    return dec.decode(bytes);
}

QByteArray reportDocumentBytes(const QString& text)
{
    return encodeLocal(text) + QByteArrayLiteral("\r\n");
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeReportDocument(const QString& path, const QString& text)
{
    return writeFileAtomically(path, reportDocumentBytes(text));
}

QString reportTextFromBytes(const QByteArray& bytes)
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
    return decodeLocal(joined);
}

std::optional<QString> readReportDocument(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return reportTextFromBytes(bytes);
}

}  // namespace kc::platform
