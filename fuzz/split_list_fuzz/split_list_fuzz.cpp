// splitPieces: the pieces and the separators between them give back the text. A piece ends
// at "," or "，"; the text's last character always belongs to the last piece.
#include "fuzz_input.h"

#include "common/angles_and_lists.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kc::fuzz::Input in(data, size);
    const QString text = in.restAsText();
    const QStringList pieces = kc::splitPieces(text);
    if (text.isEmpty()) {
        if (!pieces.isEmpty())
            std::abort();
        return 0;
    }
    QString joined;
    qsizetype at = 0;
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        const QString& piece = pieces[k];
        const bool last = k == pieces.size() - 1;
        // No separator inside a piece, except the text's own last character.
        for (qsizetype i = 0; i < piece.size(); ++i) {
            const QChar c = piece[i];
            const bool sep = c == QLatin1Char(',') || c == QChar(0xFF0C);
            if (sep && !(last && i == piece.size() - 1))
                std::abort();
        }
        joined += piece;
        at += piece.size();
        if (!last) {
            if (at >= text.size())
                std::abort();
            joined += text[at++];
        }
    }
    if (joined != text)
        std::abort();
    return 0;
}
