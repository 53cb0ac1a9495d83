#include "text_files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <csignal>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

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

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Hands the descriptor over; this one then holds none.
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd)
    {
        close();
        fd_ = fd;
    }
    // Closes now; false when the system reports that the data could not be written.
    bool close()
    {
        if (fd_ < 0)
            return true;
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0 || errno == EINTR;
    }

private:
    int fd_;
};

// Writes size bytes at an offset; returns how many were written, which falls short of size
// when a write failed (a full disk, the process's file-size limit, an I/O error).
qsizetype writeAt(int fd, const char* data, qsizetype size, off_t offset)
{
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size_t(size - done), offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

// Whether a symbolic link met on the way to a file written may be followed: a link of the
// process's own user, or one of root's (root may write every file already, so its link reaches
// nowhere new), but in a sticky folder everyone may write (as /tmp) only one of the process's
// user or of the folder's owner, as the system's own guard (protected symlinks) has it. A link
// another user made is never followed: it could lead the write into that user's folder, or
// onto a file of the process's user that the link's owner may not write himself.
bool mayFollow(const struct stat& link, const struct stat& folder)
{
    if (link.st_uid == ::geteuid())
        return true;
    if (link.st_uid != 0)
        return false;
    const bool sharedSticky = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !sharedSticky || folder.st_uid == 0;
}

// Where a path leads for writing: its folder, held open (O_PATH), and the file's name in it.
// Every file operation after is made relative to the held folder and never follows a link at
// the name (O_NOFOLLOW, AT_SYMLINK_NOFOLLOW), so nothing swapped in after the walk is used.
struct Place {
    Descriptor folder{-1};
    QByteArray name;
};

// Walks a path a name at a time, following each symbolic link on the way (a relative one
// taken from the link's folder, at most 40 as the system does) only where mayFollow allows.
// The name at the end is a file, or nothing yet: writing goes to the file a link names, so
// the link stays a link. false where a link may not be followed, a folder on the way is
// missing or not a folder, or the path names a folder.
bool resolveForWriting(const QByteArray& path, Place* place)
{
    if (path.isEmpty())
        return false;
    const auto names = [](const QByteArray& p) {
        std::deque<QByteArray> list;
        for (const QByteArray& name : p.split('/'))
            if (!name.isEmpty() && name != ".")
                list.push_back(name);
        return list;
    };
    Descriptor folder(::open(path.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    std::deque<QByteArray> rest = names(path);
    int links = 0;
    while (folder.valid() && !rest.empty()) {
        const QByteArray name = rest.front();
        rest.pop_front();
        // Opened as itself when it is a link: its owner and its text are those of one link.
        Descriptor entry(::openat(folder.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!entry.valid()) {
            if (errno != ENOENT || !rest.empty() || name == "..")
                return false;
            place->folder.reset(folder.release());
            place->name = name;
            return true;
        }
        struct stat found {};
        if (::fstat(entry.get(), &found) != 0)
            return false;
        if (S_ISLNK(found.st_mode)) {
            struct stat here {};
            if (++links > 40 || ::fstat(folder.get(), &here) != 0 || !mayFollow(found, here))
                return false;
            QByteArray target(PATH_MAX + 1, '\0');
            const ssize_t n = ::readlinkat(entry.get(), "", target.data(), size_t(target.size()));
            if (n <= 0 || n >= target.size())
                return false;
            target.truncate(n);
            if (target.startsWith('/'))
                folder.reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            const std::deque<QByteArray> more = names(target);
            rest.insert(rest.begin(), more.begin(), more.end());
            if (rest.empty())
                return false;  // a link to a folder ends the path
            continue;
        }
        if (rest.empty()) {
            if (S_ISDIR(found.st_mode))
                return false;
            place->folder.reset(folder.release());
            place->name = name;
            return true;
        }
        if (!S_ISDIR(found.st_mode))
            return false;
        folder.reset(entry.release());
    }
    return false;
}

// Puts a folder's entries (a name just given or removed) on the disk; false when the folder
// cannot be opened or synced.
bool syncFolder(int folder)
{
    Descriptor directory(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return directory.valid() && syncHandle(directory.get());
}

// The path of a held file or folder, as the system names it.
QByteArray pathOf(int fd)
{
    QByteArray path(PATH_MAX + 1, '\0');
    const ssize_t n = ::readlink(("/proc/self/fd/" + QByteArray::number(fd)).constData(), path.data(), size_t(path.size()));
    return n > 0 && n < path.size() ? path.left(n) : QByteArray();
}

// A new file of a short, unused name in a folder, open for writing (and reading): ".~kc" and
// six random letters or digits, whatever the length of the name it will replace (a name of 255
// bytes, the system's limit, is replaced as any other). Made with the mode given less the
// process's umask. -1 when the folder takes no new file.
int createTemporaryFile(int folder, QByteArray* name, mode_t mode)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate = QByteArrayLiteral(".~kc");
        for (int i = 0; i < 6; ++i)
            candidate += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        const int fd = ::openat(folder, candidate.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            *name = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// The mode a file that stands for an old one (its replacement, or the copy of its old bytes)
// is made with: the old file's own where the new file has its owner and group from the start,
// else only the owner's part, so that it never lets anyone read or write more than the old file
// does, not even before it is given the old file's owner and group (giveOwnerAndMode). The new
// file's group is the folder's where the folder passes its group on (set-group-ID).
mode_t startingMode(const struct stat& old, int folder)
{
    struct stat dir {};
    if (::fstat(folder, &dir) != 0)
        return old.st_mode & 0700;
    const gid_t group = (dir.st_mode & S_ISGID) ? dir.st_gid : ::getegid();
    return old.st_mode & (old.st_uid == ::geteuid() && old.st_gid == group ? 0777 : 0700);
}

// Gives a new file the owner, group and mode of an old one, setting only what it does not
// have already: on a medium that keeps no owners (exFAT, FAT), where every file shows one
// owner and one mode and only that owner may set a mode, setting what is already there would
// fail for nothing. true when the new file has them all.
bool giveOwnerAndMode(int fd, const struct stat& old)
{
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return false;
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
    if (::fstat(fd, &made) != 0)
        return false;
    return (made.st_mode & 07777) == (old.st_mode & 07777) || ::fchmod(fd, old.st_mode & 07777) == 0;
}

// The name under which an existing file stands in its folder. A medium that ignores case
// (exFAT, FAT) finds "REPORT.KVD" under the name "report.kvd"; a new file renamed onto the
// name typed would take that spelling, so it is renamed onto the name the folder holds. Where
// the name typed is itself in the folder, or no other entry can be told to be the file, the
// name typed.
QByteArray nameInFolder(int folder, const QByteArray& name, const struct stat& file)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return name;
    }
    const QString typed = QFile::decodeName(name);
    QByteArray sameFile;
    QByteArrayList sameLetters;
    bool present = false;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray entryName(entry->d_name);
        if (entryName == name) {
            present = true;
            break;
        }
        struct stat st {};
        if (QString::compare(QFile::decodeName(entryName), typed, Qt::CaseInsensitive) != 0
            || ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_dev != file.st_dev
            || !S_ISREG(st.st_mode))
            continue;
        // Some media (FUSE) number the file anew under each spelling: the entry that differs
        // only in case is then the file when it is the only one.
        if (st.st_ino == file.st_ino)
            sameFile = entryName;
        else
            sameLetters << entryName;
    }
    ::closedir(dir);
    if (present)
        return name;
    if (!sameFile.isEmpty())
        return sameFile;
    return sameLetters.size() == 1 ? sameLetters.front() : name;
}

enum class Replacement { Done, Failed, NotPossible };

// Writes the bytes to a temporary file beside the target, which then replaces it: the
// target's old content stays whole until every byte, the sync and the close have succeeded.
// The new file gets the old one's mode, owner and group. NotPossible, with nothing changed,
// where an existing target cannot be replaced so: it has more than one name (a hard link),
// its folder takes no new file, its owner or group cannot be given to the new file (another
// user's file), or the folder refuses the renaming (a sticky folder).
Replacement replaceWithNewFile(const Place& target, const struct stat* old, const QByteArray& bytes)
{
    const Replacement cannot = old ? Replacement::NotPossible : Replacement::Failed;
    if (old && old->st_nlink > 1)
        return Replacement::NotPossible;
    const int folder = target.folder.get();
    QByteArray temporary;
    // A new document is made as any new file of the user (0666 less the umask).
    Descriptor file(createTemporaryFile(folder, &temporary, old ? startingMode(*old, folder) : 0666));
    if (!file.valid())
        return cannot;
    const auto giveUp = [&](Replacement outcome) {
        file.close();
        ::unlinkat(folder, temporary.constData(), 0);
        return outcome;
    };
    if (old && !giveOwnerAndMode(file.get(), *old))
        return giveUp(Replacement::NotPossible);
    if (writeAt(file.get(), bytes.constData(), bytes.size(), 0) != bytes.size() || !syncHandle(file.get())
        || !file.close())
        return giveUp(Replacement::Failed);
    // A rename replaces the entry itself: a link put at the name meanwhile is replaced, never followed.
    const QByteArray name = old ? nameInFolder(folder, target.name, *old) : target.name;
    if (::renameat(folder, temporary.constData(), folder, name.constData()) != 0) {
        ::unlinkat(folder, temporary.constData(), 0);
        return cannot;
    }
    // The new name itself on the disk.
    syncFolder(folder);
    return Replacement::Done;
}

// The copy of a document's old bytes kept while it is written in place: "<name>.kc-backup"
// (".kc-backup.2" and on where that name is taken, for instance by the copy a save cut off
// before left), the name shortened where the system's limit of 255 bytes asks for it. The copy
// is written and synced under a temporary name and only then given this one, never over a file
// that has it: whatever has the name holds a whole document. false when no name could be given.
bool nameBackupCopy(int folder, const QByteArray& temporary, const QByteArray& fileName, QByteArray* name)
{
    for (int n = 1; n <= 100; ++n) {
        const QByteArray suffix = QByteArrayLiteral(".kc-backup") + (n > 1 ? "." + QByteArray::number(n) : QByteArray());
        qsizetype keep = std::min(fileName.size(), qsizetype(NAME_MAX) - suffix.size());
        while (keep > 0 && keep < fileName.size() && (static_cast<unsigned char>(fileName[keep]) & 0xC0) == 0x80)
            --keep;  // not inside a UTF-8 character
        const QByteArray candidate = fileName.left(keep) + suffix;
        bool named = ::renameat2(folder, temporary.constData(), folder, candidate.constData(), RENAME_NOREPLACE) == 0;
        if (!named && errno != EEXIST) {
            // A file system that cannot rename without replacing: a second name for the file,
            // else (a medium without hard links, FAT or exFAT) a rename onto a name not there.
            if (::linkat(folder, temporary.constData(), folder, candidate.constData(), 0) == 0) {
                ::unlinkat(folder, temporary.constData(), 0);
                named = true;
            } else if (errno != EEXIST) {
                struct stat st {};
                if (::fstatat(folder, candidate.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                    continue;
                if (errno != ENOENT || ::renameat(folder, temporary.constData(), folder, candidate.constData()) != 0)
                    return false;
                named = true;
            }
        }
        if (named) {
            *name = candidate;
            return true;
        }
    }
    return false;
}

// Copies the first `size` bytes of one open file to another, a piece at a time (the old
// document may be larger than memory holds); size < 0 copies to the end. The number of
// bytes copied, or -1 when a read or a write failed.
qint64 copyBytes(int from, int to, qint64 size)
{
    std::vector<char> piece(size_t(1) << 16);
    qint64 done = 0;
    while (size < 0 || done < size) {
        const size_t want = size < 0 ? piece.size() : size_t(std::min<qint64>(qint64(piece.size()), size - done));
        const ssize_t n = ::pread(from, piece.data(), want, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        if (writeAt(to, piece.data(), n, off_t(done)) != n)
            return -1;
        done += n;
    }
    return done;
}

// The copy of a document's old bytes, open, and where it stands.
struct KeptCopy {
    Descriptor file{-1};
    Descriptor ownFolder{-1};  // the user's data folder, when the copy is there
    int folder = -1;
    QByteArray name;
    qint64 size = 0;
};

// Writes a whole copy of an open document's old bytes to a file of its own and puts it on the
// disk, name and all: beside the document where its folder takes a new file, else in the
// user's data folder. The copy is made 0600 and then has the document's owner, group and mode
// where this process may give them; where it may give the group but not the owner (a
// colleague's copy in a group's shared folder) it has the group and the mode, so those who
// could read the document can read the copy; else it stays 0600. The copy's handle stays open
// for putting the bytes back; false when no copy could be made.
bool keepCopy(int document, const Place& target, const struct stat& old, KeptCopy* copy)
{
    for (int place = 0; place < 2; ++place) {
        int folder = target.folder.get();
        if (place == 1) {
            const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
            if (data.isEmpty() || !QDir().mkpath(data))
                break;
            copy->ownFolder.reset(::open(QFile::encodeName(data).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!copy->ownFolder.valid())
                break;
            folder = copy->ownFolder.get();
        }
        QByteArray temporary;
        Descriptor file(createTemporaryFile(folder, &temporary, 0600));
        if (!file.valid())
            continue;
        if (!giveOwnerAndMode(file.get(), old)) {
            struct stat made {};
            if (::fstat(file.get(), &made) == 0 && made.st_gid != old.st_gid)
                ::fchown(file.get(), uid_t(-1), old.st_gid);
            if (::fstat(file.get(), &made) != 0 || made.st_gid != old.st_gid || ::fchmod(file.get(), old.st_mode & 0777) != 0)
                ::fchmod(file.get(), 0600);
        }
        const qint64 copied = copyBytes(document, file.get(), -1);
        QByteArray name;
        if (copied < 0 || !syncHandle(file.get()) || !nameBackupCopy(folder, temporary, target.name, &name)) {
            file.close();
            ::unlinkat(folder, temporary.constData(), 0);
            continue;
        }
        if (!syncFolder(folder)) {
            file.close();
            ::unlinkat(folder, name.constData(), 0);
            continue;
        }
        copy->file.reset(file.release());
        copy->folder = folder;
        copy->name = name;
        copy->size = copied;
        return true;
    }
    return false;
}

// The file itself written over, where it cannot be replaced by a new one. First a whole copy
// of its old bytes is put on the disk (keepCopy), so that a save cut off by a kill or a power
// cut leaves the old document there; the copy is removed once the new bytes are written, the
// file cut to their length and synced. Nothing is cut off first: the new bytes are written
// over the old ones and the file is shortened only once they are all written, so putting the
// old bytes back when anything fails needs no more room than they took (a full disk or the
// process's file-size limit cannot stop it), and only the part written over is put back.
bool writeInPlace(const Place& target, const QByteArray& bytes)
{
    const auto open = [&target] {
        return ::openat(target.folder.get(), target.name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    };
    Descriptor file(open());
    struct stat old {};
    if (!file.valid() || ::fstat(file.get(), &old) != 0 || !S_ISREG(old.st_mode))
        return false;
    KeptCopy copy;
    if (!keepCopy(file.get(), target, old, &copy))
        return false;
    const qint64 oldSize = copy.size;
    // Written a piece at a time, so a test can stop the save part way.
    constexpr qsizetype Piece = qsizetype(1) << 20;
    qsizetype written = 0;
    bool whole = true;
    while (whole && written < bytes.size()) {
        const qsizetype piece = std::min(Piece, bytes.size() - written);
        const qsizetype n = writeAt(file.get(), bytes.constData() + written, piece, off_t(written));
        written += n;
        whole = n == piece;
        if (whole && writeHooks().inPlaceWritten)
            writeHooks().inPlaceWritten(QFile::decodeName(pathOf(copy.folder) + '/' + copy.name), written);
    }
    whole = whole && syncHandle(file.get());
    bool shortened = false;
    if (whole && bytes.size() < oldSize) {
        shortened = ::ftruncate(file.get(), off_t(bytes.size())) == 0;
        whole = shortened && syncHandle(file.get());
    }
    if (whole && file.close()) {
        copy.file.close();
        ::unlinkat(copy.folder, copy.name.constData(), 0);
        return true;
    }
    // A close that failed after the writes leaves the file to be opened again for the repair.
    Descriptor reopened(file.valid() ? -1 : open());
    const int fd = file.valid() ? file.get() : reopened.get();
    const qint64 overwritten = shortened ? oldSize : std::min(qint64(written), oldSize);
    const bool restored = fd >= 0 && copyBytes(copy.file.get(), fd, overwritten) == overwritten
                          && ::ftruncate(fd, off_t(oldSize)) == 0 && syncHandle(fd);
    // Where the old bytes could not be put back, their copy stays.
    copy.file.close();
    if (restored)
        ::unlinkat(copy.folder, copy.name.constData(), 0);
    return false;
}

}  // namespace

WriteHooks& writeHooks()
{
    static WriteHooks hooks;
    return hooks;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    Place target;
    if (!resolveForWriting(QFile::encodeName(path), &target))
        return false;
    struct stat old {};
    const bool exists = ::fstatat(target.folder.get(), target.name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return false;
    if (exists) {
        // Only a plain file is replaced (a link put at the name since the walk is not). A
        // read-only file (no write permission for anyone) is refused even where the process
        // could override its mode, as is a file this process may not write.
        if (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0
            || ::faccessat(target.folder.get(), target.name.constData(), W_OK, AT_EACCESS) != 0)
            return false;
    }
    switch (replaceWithNewFile(target, exists ? &old : nullptr, bytes)) {
    case Replacement::Done:
        return true;
    case Replacement::Failed:
        return false;
    case Replacement::NotPossible:
        break;
    }
    return writeInPlace(target, bytes);
}

namespace {

// The DOS end-of-file mark: the Ctrl-Z that programs of that time wrote after a text's last byte.
constexpr char EndOfFileMark = '\x1A';

}  // namespace

bool appendToFile(const QString& path, const QByteArray& bytes, int waitMs)
{
    // A symbolic link is followed to the file it names (where it may be), which is created
    // when missing.
    Place target;
    if (!resolveForWriting(QFile::encodeName(path), &target))
        return false;
    const int folder = target.folder.get();
    const char* name = target.name.constData();
    const QDeadlineTimer deadline(waitMs);
    // Another append that created the file and failed removes it; one that waited for its
    // lock then finds the name gone or another file under it, and starts again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Anything but a plain file is refused before it is opened: opening a pipe frees a
        // program waiting on its other end, and opening a device can act on it. A link put
        // at the name since the walk is refused too.
        struct stat found {};
        if (::fstatat(folder, name, &found, AT_SYMLINK_NOFOLLOW) == 0 ? !S_ISREG(found.st_mode) : errno != ENOENT)
            return false;
        // Not blocking: a named pipe put in the file's place meanwhile is refused at once
        // instead of hanging.
        bool created = false;
        // Read too where allowed, for the end-of-file mark; a file that may only be written is
        // appended to as it is.
        int fd = ::openat(folder, name, O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == EACCES)
            fd = ::openat(folder, name, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::openat(folder, name, O_RDWR | O_CREAT | O_EXCL | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd < 0 && errno == EEXIST)
                continue;
            created = fd >= 0;
        }
        Descriptor file(fd);
        struct stat opened {};
        if (!file.valid() || ::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode)
            || (opened.st_mode & 0222) == 0)
            return false;
        // A medium that keeps no locks (ENOLCK, EOPNOTSUPP) is appended to without one, as before.
        while (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EINTR)) {
            if (deadline.hasExpired())
                return false;
            ::usleep(10000);
        }
        struct stat named {};
        if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_dev != opened.st_dev
            || named.st_ino != opened.st_ino)
            continue;
        struct stat locked {};
        if (::fstat(file.get(), &locked) != 0)
            return false;
        // Cut back while the lock is still held, so no other append can have begun.
        const off_t oldSize = locked.st_size;
        // A DOS end-of-file mark that ends the file ends its text: the new bytes go in its place.
        char last = 0;
        const bool marked = oldSize > 0 && ::pread(file.get(), &last, 1, oldSize - 1) == 1 && last == EndOfFileMark;
        const off_t at = marked ? oldSize - 1 : oldSize;
        const bool written = writeAt(file.get(), bytes.constData(), bytes.size(), at) == bytes.size()
                             && syncHandle(file.get());
        if (!written) {
            if (created && oldSize == 0)
                ::unlinkat(folder, name, 0);
            else if (::ftruncate(file.get(), oldSize) == 0
                     && (!marked || writeAt(file.get(), &EndOfFileMark, 1, at) == 1))
                syncHandle(file.get());
        }
        return file.close() && written;
    }
    return false;
}

namespace {

std::atomic<unsigned> fileSizeLimitSignals{0};
static_assert(std::atomic<unsigned>::is_always_lock_free, "counted in a signal handler");

extern "C" void countFileSizeLimitSignal(int)
{
    fileSizeLimitSignals.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

void treatFileSizeLimitAsWriteFailure()
{
    // Caught rather than ignored: the write still fails (EFBIG), the signal is counted, and
    // the programs this one starts get the system's default again.
    struct sigaction action {};
    action.sa_handler = countFileSizeLimitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &action, nullptr);
}

unsigned fileSizeLimitWrites()
{
    return fileSizeLimitSignals.load(std::memory_order_relaxed);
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

std::optional<QByteArray> readFileBytes(const QString& path, qint64 maxSize)
{
    if (path.isEmpty())
        return std::nullopt;
    const QByteArray name = QFile::encodeName(path);
    // Only a plain file is opened: opening a named pipe for reading waits for a writer, and a
    // device may never end. The size is known before a byte is read. The file is opened
    // without waiting, so that a pipe put in its place meanwhile is opened at once, and is
    // checked again once open.
    const auto readable = [maxSize](const struct stat& found) {
        return S_ISREG(found.st_mode) && found.st_size <= maxSize;
    };
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !readable(st))
        return std::nullopt;
    Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid() || ::fstat(file.get(), &st) != 0 || !readable(st))
        return std::nullopt;
    try {
        // At most the bytes the file had when it was opened; fewer when it was cut meanwhile.
        QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pread(file.get(), bytes.data() + done, size_t(bytes.size() - done), off_t(done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return std::nullopt;
            if (n == 0)
                break;
            done += n;
        }
        bytes.truncate(done);
        if (bytes.endsWith(EndOfFileMark))
            bytes.chop(1);
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

bool memoryAvailable(qint64 bytes)
{
    if (bytes <= 0)
        return true;
    if (quint64(bytes) > quint64(SIZE_MAX))
        return false;
    // Mapped without being touched: the address space and the commitment are taken, no page
    // of memory is used.
    void* probe = ::mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (probe == MAP_FAILED)
        return false;
    ::munmap(probe, size_t(bytes));
    return true;
}

std::optional<QString> readReportDocument(const QString& path, bool* allText)
{
    const std::optional<QByteArray> bytes = readFileBytes(path);
    if (!bytes)
        return std::nullopt;
    try {
        return reportTextFromBytes(*bytes, allText);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace kc::platform
