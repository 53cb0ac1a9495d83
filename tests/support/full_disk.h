#pragma once
// Disks that refuse to take more bytes, for the tests of what a failed write leaves behind.
//
//  - FileSizeLimit: while it lives, no file of the process can grow past the given size (the
//    process's file-size limit): a write past it fails as on a disk with that many bytes
//    free. It works for any user on any file system.
//  - SmallFilesystem: a small memory file system mounted for the test in a mount namespace of
//    the process's own (so it goes away with the process), which the test fills. Mounting
//    needs the privilege to do so; where it is missing, mounted() is false and the test is
//    skipped.
//  - FullSystemTemporaryFolder: /tmp full, likewise.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace kc::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Past the limit the system sends a signal that would end the process; ignored, the
        // write fails with an error instead.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isSet() const { return set_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool set_ = false;
};

// A mount namespace of this process's own, with nothing shared back to the system's.
inline bool privateMounts()
{
    static const bool done = [] {
        return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return done;
}

class SmallFilesystem {
public:
    explicit SmallFilesystem(int kilobytes)
    {
        if (!dir_.isValid() || !privateMounts())
            return;
        const QByteArray where = QFile::encodeName(dir_.path());
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        mounted_ = ::mount("kc-test", where.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallFilesystem()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool mounted() const { return mounted_; }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // Fills the file system with a filler file to the last block, then gives back `bytes`
    // (whole blocks of 4 KB) of it. false when the disk could not be filled.
    bool fillLeaving(qint64 bytes)
    {
        QFile filler(filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        const qint64 full = QFile(filler.fileName()).size();
        return full >= bytes && QFile::resize(filler.fileName(), full - bytes);
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// The system's temporary folder (/tmp) full for as long as this lives: a memory file system
// of one block, filled, mounted over it in the process's own mount namespace (what was in the
// folder is hidden meanwhile). A folder the test still needs (its own output folder, which
// lies under /tmp when the build does) is given as `keep`: it stays reachable at its path,
// bound back onto the full file system. Without the privilege to mount, full() is false.
class FullSystemTemporaryFolder {
public:
    explicit FullSystemTemporaryFolder(const QString& keep = QString())
    {
        if (!privateMounts())
            return;
        // The kept folder is held open: once /tmp is covered its path leads nowhere.
        const QByteArray kept = QFile::encodeName(QFileInfo(keep).canonicalFilePath());
        const bool underTmp = kept == "/tmp" || kept.startsWith("/tmp/");
        const int held = underTmp ? ::open(kept.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC) : -1;
        if ((underTmp && held < 0) || ::mount("kc-test", "/tmp", "tmpfs", 0, "size=4k") != 0) {
            if (held >= 0)
                ::close(held);
            return;
        }
        mounted_ = true;
        if (held >= 0) {
            // Folders take no blocks of the memory file system: the path is made before it
            // is filled, and the kept folder bound onto it.
            const QByteArray source = "/proc/self/fd/" + QByteArray::number(held);
            const bool bound = kept != "/tmp" && QDir().mkpath(QFile::decodeName(kept))
                               && ::mount(source.constData(), kept.constData(), nullptr, MS_BIND, nullptr) == 0;
            ::close(held);
            if (!bound) {
                ::umount2("/tmp", MNT_DETACH);
                mounted_ = false;
                return;
            }
        }
        QFile filler(QStringLiteral("/tmp/.filler"));
        if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const QByteArray block(512, 'f');
            while (filler.write(block) == block.size()) {
            }
        }
    }
    ~FullSystemTemporaryFolder()
    {
        if (mounted_)
            ::umount2("/tmp", MNT_DETACH);
    }
    FullSystemTemporaryFolder(const FullSystemTemporaryFolder&) = delete;
    FullSystemTemporaryFolder& operator=(const FullSystemTemporaryFolder&) = delete;

    bool full() const { return mounted_; }

private:
    bool mounted_ = false;
};

}  // namespace kc::test
