#pragma once
// Text files in the programs' own form: GB18030 (the same bytes as code page 936 for every
// character that code page has, and nothing lost for those it lacks), CR LF line ends.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QFileDevice;

namespace kc::platform {

QByteArray encodeLocal(const QString& text);
// The text of bytes in the local encoding. When allText is given it says whether every
// byte was read as text: a byte that is not (a broken or cut-off multi-byte character)
// reads as the replacement character U+FFFD, or is dropped when it ends the bytes, so
// writing the text back does not give the same bytes.
QString decodeLocal(const QByteArray& bytes, bool* allText = nullptr);

// The report document's bytes: the text in the local encoding followed by one CR LF.
QByteArray reportDocumentBytes(const QString& text);

// Writes a report document in one piece, atomically: on any failure the old file stays
// whole and false is returned.
bool writeReportDocument(const QString& path, const QString& text);

// Reads a report document line by line: a line ends at CR LF or at a lone CR, the break
// itself dropped; a lone LF stays in its line; a last line without a break is read too.
// The lines are joined by CR LF. The file is read by readFileBytes (the DOS end-of-file
// mark that ends it dropped); nothing when it refuses the file or there is not the memory
// for the text. allText, when given, says whether every byte was text (as for decodeLocal).
std::optional<QString> readReportDocument(const QString& path, bool* allText = nullptr);
// The same reading rule on bytes already read (which keep any end-of-file mark).
QString reportTextFromBytes(const QByteArray& bytes, bool* allText = nullptr);

// The largest document (and setting-out sheet file) the programs read: 256 MiB. A report of
// that size holds some four million lines, far beyond any report appended to by hand and by
// the calculators, and the report box needs several times the bytes it shows; a larger file
// is refused as one that cannot be opened, before a byte of it is read.
inline constexpr qint64 MaxDocumentFileSize = qint64(256) << 20;

// The content of a text file the programs read (a document, a levelling book, a sheet file):
// the bytes as the file stood when it was opened, without the DOS end-of-file mark (one
// Ctrl-Z, 0x1A) that may end it; a 0x1A anywhere else stays. A symbolic link is followed.
// Nothing when the path is not a plain file (a folder, a named pipe, a device: refused
// before it is opened, so a pipe with no writer never holds the window), when the file is
// larger than maxSize, when it cannot be opened or read, or when there is not the memory to
// hold it. A file that grows while it is read is read as long as it was when opened.
std::optional<QByteArray> readFileBytes(const QString& path, qint64 maxSize = MaxDocumentFileSize);

// Whether the process can have `bytes` more memory at once now (within its address-space
// limit and what the system commits to). A window whose widgets end the program when memory
// runs out asks before it fills them with what a file held.
bool memoryAvailable(qint64 bytes);

// Writes bytes to a file safely: they go to a temporary file of a short name beside it,
// which takes the old file's mode, owner and group (only what it lacks is set: on a medium
// that keeps no owners, exFAT or FAT, it has them already) and replaces it, under the name the
// old file has in its folder (a medium that ignores case keeps "REPORT.KVD" when it is saved as
// "report.kvd"), only when every write, the sync to disk and the close succeeded. A path that
// is a symbolic link is written at the file the link names; the link stays. A link on the way
// (at the name or at a folder before it) is followed only where it is the process's user's own,
// or root's outside a sticky folder everyone may write that root does not own (the rule of the
// system's protected links); a link another user made is never followed: the write fails, and
// the link and what it names stay as they were. The new file, and the copy of the old bytes
// below, are made allowing no one more than the old file does, from their first moment.
// Where the old file cannot be replaced so (it has other names through hard links, its folder
// takes no new file, its owner or group cannot be kept, the folder refuses the renaming), the
// file itself is written over: first a whole copy of its old bytes is written and synced to a
// file of its own, "<name>.kc-backup" beside it (else in the user's data folder), which is
// removed once the new bytes are written, the file cut to length and synced; a save cut off by
// a kill or a power cut leaves the old document there. When anything fails, the old bytes are
// put back from the copy; where no copy can be written anywhere, the file is not written. A
// read-only file (no write permission for anyone), a file the process may not write and
// anything but a plain file are refused. false on any failure; the old file then stays byte for byte as it
// was and no temporary file remains (but the copy, where the old bytes could not be put back).
// Every file the programs write goes through here, but for appends (appendToFile).
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// For the tests: called while a file is written in place, after each piece of its new bytes
// (a mebibyte), with the path of the copy of its old bytes and how many new bytes are written.
struct WriteHooks {
    std::function<void(const QString& copy, qint64 written)> inPlaceWritten;
};
WriteHooks& writeHooks();

// Appends bytes to the end of a file, creating it when it is missing, while holding an
// exclusive lock on it (flock), so that programs appending to one file at once write one
// after the other, each whole (a medium that keeps no locks is appended to without one). The
// lock is waited for at most waitMs milliseconds; nothing is written when it cannot be had.
// Whole or nothing: when a write or the sync fails, the file is cut back to its old length (a
// file the append created is removed) and false is returned. A read-only file and anything
// but a plain file (a named pipe or a device, refused before it is opened) are refused.
// A DOS end-of-file mark (Ctrl-Z) that ends the file is the end of its text: the bytes replace it.
// Links are followed as by writeFileAtomically: one another user made is refused.
bool appendToFile(const QString& path, const QByteArray& bytes, int waitMs = 5000);

// Writes bytes to an open file and checks that they reached it: the write, the flush of the
// file's buffer (where a full disk shows for a small file) and the sync to disk. false on
// any failure.
bool writeWhole(QFileDevice& file, const QByteArray& bytes);

// Puts the data of a file another writer wrote on the disk; false when the file cannot be
// opened or the system reports it could not.
bool syncToDisk(const QString& path);

// Makes a write past the process's file-size limit (ulimit -f) fail as a full disk does,
// instead of ending the program with the signal the system sends then. Both programs call it
// at start-up.
void treatFileSizeLimitAsWriteFailure();

// How many writes have met the file-size limit since treatFileSizeLimitAsWriteFailure() was
// called. A writer whose library does not check its own writes (the workbook library's
// temporary files, which would leave a cut-off part inside a whole-looking workbook) is
// judged by whether this changed while it wrote.
unsigned fileSizeLimitWrites();

}  // namespace kc::platform
