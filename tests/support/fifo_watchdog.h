#pragma once
// Files that are not what they seem, for the tests of the readers: a named pipe in a private
// folder, and a watchdog that frees a reader waiting on it.
//
// Opening a named pipe for reading waits for a writer. A reader that opens one would hold the
// test for good; the watchdog opens the pipe for writing once the given time has passed (and
// again while it lives), so such a reader reads an empty file and the test fails instead of
// hanging. fired() says whether it ever found a reader waiting.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kc::test {

// Makes a named pipe at path; false when the system refused.
inline bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// A file of the given size holding no data blocks (all zeros), made without writing them.
inline bool makeSparseFile(const QString& path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && ::ftruncate(f.handle(), off_t(size)) == 0;
}

class FifoWatchdog {
public:
    FifoWatchdog(const QString& fifo, std::chrono::milliseconds after = std::chrono::seconds(3))
        : path_(QFile::encodeName(fifo)), thread_([this, after] { run(after); })
    {
    }
    ~FifoWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    bool fired() const { return fired_; }

private:
    void run(std::chrono::milliseconds after)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, after, [this] { return stop_; }))
            return;
        do {
            // Succeeds only while a reader has the pipe open (or waits to).
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                fired_ = true;
                ::close(fd);
            }
        } while (!wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stop_; }));
    }

    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::atomic<bool> fired_{false};
    std::thread thread_;
};

}  // namespace kc::test
