// Not a test: how fast report documents are read. A 50 MB plain document and a 2 MB document
// dense with euro signs (each a lone 0x80 byte); prints bytes per second of each, which should
// lie within a factor of two of each other.
#include "platform/text_files.h"

#include <QByteArray>
#include <chrono>
#include <cstdio>

namespace {

double bytesPerSecond(const QByteArray& bytes)
{
    const auto start = std::chrono::steady_clock::now();
    const QString text = kc::platform::reportTextFromBytes(bytes);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (text.isEmpty())
        std::printf("nothing read\n");
    return bytes.size() / secs;
}

}  // namespace

int main()
{
    QByteArray plain;
    const QByteArray line = QByteArrayLiteral("    R= 500  Ls= 60  \xd4\xb2\xc7\xfa\xcf\xdf\xd2\xaa\xcb\xd8\r\n");
    while (plain.size() < 50 * 1000 * 1000)
        plain += line;
    QByteArray euro;
    QByteArray euroLine;
    for (int k = 0; k < 49; ++k)
        euroLine += QByteArrayLiteral("\x80" "1");
    euroLine += QByteArrayLiteral("\r\n");
    while (euro.size() < 2 * 1000 * 1000)
        euro += euroLine;
    const double p = bytesPerSecond(plain);
    const double e = bytesPerSecond(euro);
    std::printf("plain 50 MB: %.1f MB/s\neuro-dense 2 MB: %.1f MB/s\nratio %.2f\n", p / 1e6, e / 1e6, p / e);
    return 0;
}
