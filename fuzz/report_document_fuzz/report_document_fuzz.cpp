// The report-document reader and writer: any bytes read without a crash; a valid text written
// and read back is the text, with a lone CR read as a line break (CR LF) as the reading rule
// has it.
#include "fuzz_input.h"

#include "platform/text_files.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kc::fuzz::Input in(data, size);
    const bool asText = in.byte() & 1;
    if (!asText) {
        const QString read = kc::platform::reportTextFromBytes(in.restAsBytes());
        (void)read;
        return 0;
    }
    const QString text = in.restAsText();
    const QString back = kc::platform::reportTextFromBytes(kc::platform::reportDocumentBytes(text));
    QString want;
    for (qsizetype i = 0; i < text.size(); ++i) {
        want += text[i];
        if (text[i] == QLatin1Char('\r') && (i + 1 == text.size() || text[i + 1] != QLatin1Char('\n')))
            want += QLatin1Char('\n');
    }
    if (back != want)
        std::abort();
    return 0;
}
