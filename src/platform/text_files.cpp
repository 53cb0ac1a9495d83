#include "text_files.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

// The whole content of an open file, read from its start; nothing on a read error.
std::optional<QByteArray> readAllAt(int fd)
{
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::pread(fd, chunk, sizeof chunk, off_t(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return bytes;
        bytes.append(chunk, n);
    }
}

// The file a path leads to: each symbolic link is followed to the name it holds (a relative
// one taken from the link's folder), at most 40 deep as the system does; a name that is not
// a link, or does not exist, is the file itself. Writing goes to the file the link names, so
// the link stays a link.
QByteArray linkTarget(const QByteArray& path)
{
    QByteArray current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(current.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        QByteArray target(PATH_MAX + 1, '\0');
        const ssize_t n = ::readlink(current.constData(), target.data(), size_t(target.size()));
        if (n <= 0 || n >= target.size())
            return current;
        target.truncate(n);
        if (!target.startsWith('/')) {
            const qsizetype slash = current.lastIndexOf('/');
            if (slash >= 0)
                target = current.left(slash + 1) + target;
        }
        current = target;
    }
    return current;
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// A new file of a short, unused name in a folder, open for writing: ".~kc" and six random
// letters or digits, whatever the length of the name it will replace (a name of 255 bytes,
// the system's limit, is replaced as any other). -1 when the folder takes no new file.
int createTemporaryFile(const QByteArray& folder, QByteArray* name)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate = folder + QByteArrayLiteral("/.~kc");
        for (int i = 0; i < 6; ++i)
            candidate += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        // 0666 less the process's umask: the mode a new file of the name would have had.
        const int fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            *name = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

enum class Replacement { Done, Failed, NotPossible };

// Writes the bytes to a temporary file beside the target, which then replaces it: the
// target's old content stays whole until every byte, the sync and the close have succeeded.
// The new file gets the old one's mode, owner and group. NotPossible, with nothing changed,
// where an existing target cannot be replaced so: it has more than one name (a hard link),
// its folder takes no new file, its owner or group cannot be given to the new file (another
// user's file), or the folder refuses the renaming (a sticky folder).
Replacement replaceWithNewFile(const QByteArray& target, const struct stat* old, const QByteArray& bytes)
{
    const Replacement cannot = old ? Replacement::NotPossible : Replacement::Failed;
    if (old && old->st_nlink > 1)
        return Replacement::NotPossible;
    const QByteArray folder = folderOf(target);
    QByteArray temporary;
    Descriptor file(createTemporaryFile(folder, &temporary));
    if (!file.valid())
        return cannot;
    const auto giveUp = [&](Replacement outcome) {
        file.close();
        ::unlink(temporary.constData());
        return outcome;
    };
    if (old) {
        struct stat made {};
        if (::fstat(file.get(), &made) != 0)
            return giveUp(Replacement::Failed);
        if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid)
            && ::fchown(file.get(), old->st_uid, old->st_gid) != 0)
            return giveUp(Replacement::NotPossible);
        // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
        if (::fchmod(file.get(), old->st_mode & 07777) != 0)
            return giveUp(Replacement::NotPossible);
    }
    if (writeAt(file.get(), bytes.constData(), bytes.size(), 0) != bytes.size() || !syncHandle(file.get())
        || !file.close())
        return giveUp(Replacement::Failed);
    if (::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return cannot;
    }
    // The new name itself on the disk.
    Descriptor directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.valid())
        syncHandle(directory.get());
    return Replacement::Done;
}

// The file itself written over, where it cannot be replaced by a new one: its old bytes are
// held until the new ones are whole on the disk, and put back when anything fails. Nothing is
// cut off first: the new bytes are written over the old ones, and the file is shortened to
// their length only once they are all written, so putting the old bytes back needs no more
// room than they took (a full disk or the process's file-size limit cannot stop it) and only
// the part written over is written back.
bool writeInPlace(const QByteArray& target, const QByteArray& bytes)
{
    Descriptor file(::open(target.constData(), O_RDWR | O_CLOEXEC));
    if (!file.valid())
        return false;
    const std::optional<QByteArray> old = readAllAt(file.get());
    if (!old)
        return false;
    const qsizetype written = writeAt(file.get(), bytes.constData(), bytes.size(), 0);
    bool whole = written == bytes.size() && syncHandle(file.get());
    bool shortened = false;
    if (whole && bytes.size() < old->size()) {
        shortened = ::ftruncate(file.get(), off_t(bytes.size())) == 0;
        whole = shortened && syncHandle(file.get());
    }
    if (whole && file.close())
        return true;
    // A close that failed after the writes leaves the file to be opened again for the repair.
    Descriptor reopened(file.valid() ? -1 : ::open(target.constData(), O_RDWR | O_CLOEXEC));
    const int fd = file.valid() ? file.get() : reopened.get();
    const qsizetype overwritten = shortened ? old->size() : std::min(written, old->size());
    writeAt(fd, old->constData(), overwritten, 0);
    if (::ftruncate(fd, off_t(old->size())) == 0)
        syncHandle(fd);
    return false;
}

}  // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    const QByteArray target = linkTarget(QFile::encodeName(path));
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return false;
    if (exists) {
        // Only a plain file is replaced. A read-only file (no write permission for anyone)
        // is refused even where the process could override its mode, as is a file this
        // process may not write.
        if (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0
            || ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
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

namespace {

// The DOS end-of-file mark: the Ctrl-Z that programs of that time wrote after a text's last byte.
constexpr char EndOfFileMark = '\x1A';

}  // namespace

std::optional<QByteArray> readFileBytes(const QString& path, qint64 maxSize)
{
    if (path.isEmpty())
        return std::nullopt;
    const QByteArray name = QFile::encodeName(path);
    // Only a plain file is opened: opening a named pipe for reading waits for a writer, and a
    // device may never end. The size is known before a byte is read. The file is opened
    // without waiting, so that a pipe put in its place meanwhile is opened at once, and is
    // checked again once open.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxSize)
        return std::nullopt;
    Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > maxSize)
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
