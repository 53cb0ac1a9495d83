#pragma once
// A real exFAT medium for the tests of saving on a USB stick.
#include "full_disk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kc::test {

// An exFAT image of 16 MB, mounted through FUSE (exfat-fuse) as a plain `mount` by root does,
// without uid=: every file shows root as owner and mode 0777. Mounted in a mount namespace of
// the test's own; nothing when the machine lacks the tools, FUSE or a loop device. A process
// with threads (a Qt application) cannot take a mount namespace of its own: it calls
// privateMounts() before it starts any.
class ExfatMedium {
public:
    ExfatMedium()
    {
        const QStringList sbin{QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")};
        const auto tool = [&](const char* name) {
            QString found = QStandardPaths::findExecutable(QLatin1String(name));
            return found.isEmpty() ? QStandardPaths::findExecutable(QLatin1String(name), sbin) : found;
        };
        const QString mkfs = tool("mkfs.exfat"), fuse = tool("mount.exfat-fuse");
        losetup_ = tool("losetup");
        if (::geteuid() != 0)
            reason_ = "mounting an image needs root";
        else if (mkfs.isEmpty() || fuse.isEmpty() || losetup_.isEmpty())
            reason_ = "exfatprogs, exfat-fuse or losetup is not installed";
        else if (!QFileInfo::exists(QStringLiteral("/dev/fuse")))
            reason_ = "this machine has no /dev/fuse";
        else if (!kc::test::privateMounts())
            reason_ = "this machine does not let the test mount a file system";
        if (!reason_.empty())
            return;
        const QString image = dir_.filePath(QStringLiteral("stick.img"));
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(16 << 20) || run(mkfs, {image}).isNull()) {
            reason_ = "mkfs.exfat failed";
            return;
        }
        file.close();
        device_ = QString::fromLocal8Bit(run(losetup_, {QStringLiteral("-f"), QStringLiteral("--show"), image})).trimmed();
        if (device_.isEmpty()) {
            reason_ = "no loop device is free";
            return;
        }
        QDir().mkpath(mountPoint());
        if (run(fuse, {device_, mountPoint()}).isNull()) {
            reason_ = "mount.exfat-fuse failed";
            return;
        }
        mounted_ = true;
        ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
    }
    ~ExfatMedium()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(mountPoint()).constData(), 0);
        if (!device_.isEmpty())
            run(losetup_, {QStringLiteral("-d"), device_});
    }
    ExfatMedium(const ExfatMedium&) = delete;
    ExfatMedium& operator=(const ExfatMedium&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& reason() const { return reason_; }
    QString mountPoint() const { return dir_.filePath(QStringLiteral("stick")); }

private:
    // The program's output; a null array when it failed.
    static QByteArray run(const QString& program, const QStringList& arguments)
    {
        QProcess p;
        p.start(program, arguments);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QByteArray();
        const QByteArray out = p.readAllStandardOutput();
        return out.isNull() ? QByteArray("") : out;
    }

    QTemporaryDir dir_;
    QString losetup_;
    QString device_;
    std::string reason_;
    bool mounted_ = false;
};

}  // namespace kc::test
