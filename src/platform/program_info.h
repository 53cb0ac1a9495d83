#pragma once
// The running program: its directory, version and the document-type association with
// the desktop (a desktop entry and a MIME type under $XDG_DATA_HOME).
#include <QString>

namespace kc::platform {

// The directory of the running program file.
QString programDirectory();

struct ProgramVersion {
    int major = 1, minor = 0, revision = 0;
};
ProgramVersion programVersion();

struct DocumentType {
    QString program;      // "vanto"
    QString extension;    // ".kvd"
    QString description;  // "vanto document"
};
// Registers the document type with the desktop: a MIME type for the extension and a
// desktop entry that opens it with this program. Failures are ignored, as a refused
// registration must not stop the program.
void registerDocumentType(const DocumentType& type);

// A directory where the program may write export files: the program directory when it
// is writable, else the user's data directory (created if needed).
QString writableExportDirectory();

}  // namespace kc::platform
