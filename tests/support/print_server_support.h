#pragma once
// Print servers of a test's own (never the system's):
//  - PrivateCupsd: cupsd started by the test on a socket in a temporary folder, with its own
//    configuration, spool and logs there, and queues whose backend writes every job into a
//    folder (the document and the copies and options the backend was given). Queues print
//    PDF, through the server's PDF filter (which applies copies, collation, order and page
//    set) unless made raw.
//  - StuckServer: a socket that takes connections and never answers, for a given time.
//  - SlowReadingServer: a real server behind a socket that takes what callers send slowly.
//  - EndlessServer: a socket whose answers never end.
// Point the process at any of them with use(): CUPS_SERVER, and the print library's server of
// the calling thread (the window's) forgotten, so that it reads CUPS_SERVER again.
#include "platform/cups_library.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QByteArray>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kc::test {

// Makes a socket the process's print server.
inline void useServer(const QString& socket)
{
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    cupsSetServer(nullptr);
}

inline QString systemTool(const QString& name)
{
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                                 QStringLiteral("/sbin"), QStringLiteral("/bin")});
}

class PrivateCupsd {
public:
    PrivateCupsd()
    {
        const QString cupsd = systemTool(QStringLiteral("cupsd"));
        if (cupsd.isEmpty() || systemTool(QStringLiteral("lpadmin")).isEmpty()) {
            whyNot_ = QStringLiteral("cupsd or lpadmin is not installed");
            return;
        }
        if (!dir_.isValid()) {
            whyNot_ = QStringLiteral("no temporary folder");
            return;
        }
        // Run as root, the server runs its filters as its own user, which must reach the
        // spool; the backend (mode 0700) runs as root.
        ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
        const QDir d(dir_.path());
        for (const char* sub : {"etc", "bin/backend", "cache", "state", "spool", "tmp", "log", "out"})
            d.mkpath(QString::fromLatin1(sub));
        ::chmod(QFile::encodeName(d.filePath(QStringLiteral("out"))).constData(), 0777);
        QFile::link(QStringLiteral("/usr/lib/cups/filter"), d.filePath(QStringLiteral("bin/filter")));
        QFile::link(QStringLiteral("/usr/lib/cups/daemon"), d.filePath(QStringLiteral("bin/daemon")));
        const QString p = dir_.path();
        write(QStringLiteral("etc/cups-files.conf"),
              QStringLiteral("ServerRoot %1/etc\nServerBin %1/bin\nDataDir /usr/share/cups\nCacheDir %1/cache\n"
                             "StateDir %1/state\nRequestRoot %1/spool\nTempDir %1/tmp\nAccessLog %1/log/access_log\n"
                             "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\nPrintcap %1/printcap\n"
                             "ServerKeychain %1/ssl\n")
                  .arg(p));
        write(QStringLiteral("etc/cupsd.conf"),
              QStringLiteral("Listen %1/cups.sock\nLogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                             "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                             "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
                  .arg(p));
        const QString backend = d.filePath(QStringLiteral("bin/backend/kctest"));
        write(QStringLiteral("bin/backend/kctest"),
              QStringLiteral("#!/bin/sh\n"
                             "[ $# -eq 0 ] && { echo 'direct kctest \"Unknown\" \"test\"'; exit 0; }\n"
                             "out=\"${DEVICE_URI#kctest:}\"\n"
                             "printf '%s\\n%s\\n' \"$4\" \"$5\" > \"$out/job$1.args.part\"\n"
                             "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"$out/job$1.pdf.part\"\n"
                             "mv \"$out/job$1.args.part\" \"$out/job$1.args\"\n"
                             "mv \"$out/job$1.pdf.part\" \"$out/job$1.pdf\"\n"));
        ::chmod(QFile::encodeName(backend).constData(), 0700);
        write(QStringLiteral("pdf.ppd"), pdfPpd());
        server_.setProgram(cupsd);
        server_.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), d.filePath(QStringLiteral("etc/cupsd.conf")),
                              QStringLiteral("-s"), d.filePath(QStringLiteral("etc/cups-files.conf"))});
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start();
        if (!server_.waitForStarted(10000)) {
            whyNot_ = QStringLiteral("cupsd did not start");
            return;
        }
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(socket()) && t.elapsed() < 20000 && server_.state() == QProcess::Running)
            QThread::msleep(50);
        if (!QFile::exists(socket()))
            whyNot_ = QStringLiteral("cupsd did not listen: ") + QString::fromLocal8Bit(server_.readAll());
    }
    ~PrivateCupsd() { stop(); }
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    bool isRunning() const { return whyNot_.isEmpty(); }
    QString whyNot() const { return whyNot_; }
    QString socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }
    QString outFolder() const { return dir_.filePath(QStringLiteral("out")); }
    void use() const { useServer(socket()); }

    void stop()
    {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            if (!server_.waitForFinished(10000)) {
                server_.kill();
                server_.waitForFinished(10000);
            }
        }
    }

    // A queue printing through the PDF filter (raw: the document as sent).
    bool addQueue(const QString& name, bool raw = false)
    {
        QStringList args = {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                            QStringLiteral("kctest:") + outFolder()};
        if (!raw)
            args << QStringLiteral("-P") << dir_.filePath(QStringLiteral("pdf.ppd"));
        return admin(QStringLiteral("lpadmin"), args);
    }
    // Runs an administration tool (lpadmin, cupsreject, …) on this server.
    bool admin(const QString& tool, QStringList args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(systemTool(tool), QStringList{QStringLiteral("-h"), socket()} + args);
        if (!p.waitForFinished(30000))
            return false;
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // The jobs the server holds and has not finished (pending, held or printing).
    QString unfinishedJobs()
    {
        QProcess p;
        p.start(systemTool(QStringLiteral("lpstat")), {QStringLiteral("-h"), socket(), QStringLiteral("-W"),
                                                        QStringLiteral("not-completed"), QStringLiteral("-o")});
        if (!p.waitForFinished(30000))
            return QStringLiteral("(lpstat did not end)");
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }

    // Whether no job at all reached the server (its list of jobs, done ones too, while it
    // runs) or its backend.
    bool receivedNoJob()
    {
        if (server_.state() == QProcess::Running) {
            QProcess p;
            p.start(systemTool(QStringLiteral("lpstat")),
                    {QStringLiteral("-h"), socket(), QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")});
            if (!p.waitForFinished(30000) || !p.readAllStandardOutput().trimmed().isEmpty())
                return false;
        }
        return QDir(outFolder()).entryList({QStringLiteral("job*")}, QDir::Files).isEmpty();
    }

    // The documents the backend received (whole files only), first job first, waiting up to
    // `milliseconds` for `count` of them.
    QStringList jobs(int count = 0, int milliseconds = 0) const
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            QStringList files = QDir(outFolder()).entryList({QStringLiteral("job*.pdf")}, QDir::Files);
            // In the order the server numbered them.
            std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
                return a.mid(3).chopped(4).toInt() < b.mid(3).chopped(4).toInt();
            });
            if (files.size() >= count || t.elapsed() >= milliseconds) {
                for (QString& f : files)
                    f = QDir(outFolder()).filePath(f);
                return files;
            }
            QThread::msleep(100);
        }
    }
    // The copies and options the backend was given with a document.
    static QStringList jobArgs(const QString& pdf)
    {
        QFile f(pdf.chopped(3) + QStringLiteral("args"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    }

private:
    void write(const QString& name, const QString& text)
    {
        QFile f(dir_.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
    }
    static QString pdfPpd()
    {
        return QStringLiteral(
            "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
            "*LanguageEncoding: ISOLatin1\n*PCFileName: \"KCTEST.PPD\"\n*Manufacturer: \"Test\"\n*Product: \"(Test)\"\n"
            "*ModelName: \"Test PDF\"\n*ShortNickName: \"Test PDF\"\n*NickName: \"Test PDF\"\n"
            "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n*DefaultColorSpace: RGB\n"
            "*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
            "*cupsVersion: 2.4\n*cupsManualCopies: True\n"
            "*cupsFilter2: \"application/vnd.cups-pdf application/pdf 0 -\"\n"
            "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: A4\n"
            "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
            "*PageSize Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n*CloseUI: *PageSize\n"
            "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: A4\n"
            "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
            "*PageRegion Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
            "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"0 0 595 842\"\n"
            "*ImageableArea Letter/US Letter: \"0 0 612 792\"\n*DefaultPaperDimension: A4\n"
            "*PaperDimension A4/A4: \"595 842\"\n*PaperDimension Letter/US Letter: \"612 792\"\n");
    }

    QTemporaryDir dir_;
    QProcess server_;
    QString whyNot_;
};

// A socket listening at `path` (a Unix socket); -1 where it cannot be made.
inline int listenOn(const QByteArray& path)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (s < 0 || size_t(path.size()) >= sizeof address.sun_path) {
        if (s >= 0)
            ::close(s);
        return -1;
    }
    memcpy(address.sun_path, path.constData(), size_t(path.size()));
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(s, 16) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

// A socket that takes every connection and never answers, until `seconds` have passed (then
// it closes them all), or it is destroyed. Its socket file stays: with 0 seconds it is a
// print server that does not run.
class StuckServer {
public:
    explicit StuckServer(int seconds)
    {
        ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
        listener_ = listenOn(QFile::encodeName(socket()));
        if (listener_ < 0)
            return;
        listening_ = true;
        if (seconds <= 0) {
            ::close(listener_);
            listener_ = -1;
            return;
        }
        thread_ = std::thread([this, seconds] {
            std::vector<int> held;
            QElapsedTimer t;
            t.start();
            while (!stop_ && t.elapsed() < seconds * 1000) {
                pollfd p{listener_, POLLIN, 0};
                if (::poll(&p, 1, 100) > 0)
                    if (const int c = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); c >= 0)
                        held.push_back(c);
            }
            for (int c : held)
                ::close(c);
            ::close(listener_);
            listener_ = -1;
        });
    }
    ~StuckServer()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        else if (listener_ >= 0)
            ::close(listener_);
    }
    StuckServer(const StuckServer&) = delete;
    StuckServer& operator=(const StuckServer&) = delete;

    bool isListening() const { return listening_; }
    QString socket() const { return dir_.filePath(QStringLiteral("stuck.sock")); }
    void use() const { useServer(socket()); }

private:
    QTemporaryDir dir_;
    int listener_ = -1;
    bool listening_ = false;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Follows what a caller sends on a connection, a request at a time (each ends with its body,
// by its length or its last chunk), far enough to tell a document's request (Send-Document or
// Print-Job, by its operation).
class RequestWatch {
public:
    RequestWatch() = default;
    // Reads what the caller sent next.
    void feed(const char* data, size_t size)
    {
        for (const char c : std::string_view(data, size)) {
            if (phase_ == Phase::Done)
                *this = RequestWatch{requests_ + 1};
            switch (phase_) {
            case Phase::Head:
                head_ += c;
                if (head_.size() >= 4 && head_.compare(head_.size() - 4, 4, "\r\n\r\n") == 0) {
                    const QByteArray head = QByteArray::fromStdString(head_).toLower();
                    const qsizetype length = head.indexOf("content-length:");
                    left_ = length < 0 ? 0 : std::atoll(head.constData() + length + 15);
                    phase_ = head.contains("transfer-encoding: chunked") ? Phase::SizeLine
                             : left_ > 0                                  ? Phase::Body
                                                                          : Phase::Done;
                }
                break;
            case Phase::SizeLine:
                if (c != '\n') {
                    line_ += c;
                    break;
                }
                left_ = std::strtoll(line_.c_str(), nullptr, 16);
                line_.clear();
                phase_ = left_ > 0 ? Phase::ChunkData : Phase::Trailer;
                break;
            case Phase::ChunkData:
            case Phase::Body:
                take(c);
                if (--left_ == 0)
                    phase_ = phase_ == Phase::Body ? Phase::Done : Phase::ChunkEnd;
                break;
            case Phase::ChunkEnd:
                if (c == '\n')
                    phase_ = Phase::SizeLine;
                break;
            case Phase::Trailer:
                if (c == '\n' && line_.empty())
                    phase_ = Phase::Done;
                else if (c == '\n')
                    line_.clear();
                else if (c != '\r')
                    line_ += c;
                break;
            case Phase::Done:
                break;
            }
        }
    }
    bool isDocument() const { return operation_ == 0x0002 || operation_ == 0x0006; }
    // The requests begun before the one under way.
    int requests() const { return requests_; }

private:
    enum class Phase { Head, SizeLine, ChunkData, ChunkEnd, Trailer, Body, Done };
    explicit RequestWatch(int requests) : requests_(requests) {}
    // A byte of the body: its third and fourth are the request's operation.
    void take(char c)
    {
        if (body_ == 2 || body_ == 3)
            operation_ = (operation_ << 8) | (static_cast<unsigned char>(c));
        ++body_;
    }
    int requests_ = 0;
    Phase phase_ = Phase::Head;
    std::string head_;
    std::string line_;
    long long left_ = 0;
    long long body_ = 0;
    int operation_ = 0;
};

// A print server that takes documents slowly: it passes everything between its callers and
// a real server (upstream, a socket), but once a caller has sent 64 KB on a connection it
// reads from it only 32 KB a second. Given answerDelayMs, it also holds each request that
// long before passing it on (a server that answers every request slowly). After
// answerOnly(n), it passes n more connections on and then stops answering: later
// connections are taken and never answered for `silentSeconds`, after which the server ends
// (closes them all and every later one at once). After stallNextAnswer(), the next answer
// the real server gives is passed on only in part (its status line, its headers and part of
// its body), and then nothing more on that connection for `seconds`, after which it is
// closed. After holdDocumentAnswers(ms), the answer to a document's request is held that long
// before it is passed on (the request itself goes through at once); with thenSilent, the
// connections made after such a request are not answered.
class SlowReadingServer {
public:
    explicit SlowReadingServer(const QString& upstream, int answerDelayMs = 0)
        : upstream_(QFile::encodeName(upstream)), answerDelayMs_(answerDelayMs)
    {
        ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
        listener_ = listenOn(QFile::encodeName(socket()));
        if (listener_ < 0)
            return;
        thread_ = std::thread([this] {
            std::vector<int> held;
            QElapsedTimer silent;
            while (!stop_) {
                if (silent.isValid() && silent.elapsed() > silentSeconds_ * 1000) {
                    for (int c : held)
                        ::close(c);
                    held.clear();
                }
                pollfd p{listener_, POLLIN, 0};
                if (::poll(&p, 1, 100) <= 0)
                    continue;
                const int c = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                if (c < 0)
                    continue;
                if (answered_ == 0) {
                    if (!silent.isValid())
                        silent.start();
                    if (silent.elapsed() > silentSeconds_ * 1000)
                        ::close(c);
                    else
                        held.push_back(c);
                    continue;
                }
                if (answered_ > 0)
                    --answered_;
                connections_.emplace_back([this, c] { pass(c); });
            }
            for (std::thread& t : connections_)
                t.join();
            for (int c : held)
                ::close(c);
            ::close(listener_);
        });
    }
    void answerOnly(int connections, int silentSeconds = 20)
    {
        silentSeconds_ = silentSeconds;
        answered_ = connections;
    }
    void holdDocumentAnswers(int milliseconds, bool thenSilent = false)
    {
        holdDocumentMs_ = milliseconds;
        silentAfterDocument_ = thenSilent;
    }
    // After the first 64 KB of a request, what is read of it in each second (32 KB unless set).
    void readPerSecond(int bytes) { slowChunk_ = bytes; }
    // Cuts the connection a document comes on once `bytes` of it have been passed on (the
    // server then has the part that came), and holds later connections two seconds, time
    // for the server to print what it took.
    void cutDocumentAfter(int bytes) { cutAfter_ = bytes; }
    void stallNextAnswer(int seconds = 15)
    {
        stallSeconds_ = seconds;
        stallArmed_ = true;
    }
    ~SlowReadingServer()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    SlowReadingServer(const SlowReadingServer&) = delete;
    SlowReadingServer& operator=(const SlowReadingServer&) = delete;

    bool isListening() const { return listener_ >= 0; }
    QString socket() const { return dir_.filePath(QStringLiteral("slow.sock")); }
    void use() const { useServer(socket()); }

private:
    static bool sendAll(int fd, const char* data, ssize_t size)
    {
        while (size > 0) {
            const ssize_t n = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            data += n;
            size -= n;
        }
        return true;
    }
    void pass(int client)
    {
        while (cut_ && !stop_ && cutClock_.elapsed() < 2000)
            QThread::msleep(50);
        const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        memcpy(address.sun_path, upstream_.constData(), std::min(size_t(upstream_.size()), sizeof address.sun_path - 1));
        if (server >= 0 && ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            std::vector<char> buffer(64 * 1024);
            qint64 taken = 0;
            bool open = true;
            bool newRequest = true;  // what the client sends next begins a request
            bool stalling = false;   // this answer is passed on only in part
            bool holding = false;    // this answer is to a document: held a while
            qint64 document = -1;    // bytes of a document's request passed on; -1: no document
            RequestWatch watch;      // the request the caller sends
            std::string answer;      // what the server answered so far, when stalling
            while (open && !stop_) {
                pollfd p[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
                if (::poll(p, 2, 100) <= 0)
                    continue;
                if (p[0].revents) {
                    const ssize_t n = ::recv(client, buffer.data(), taken < 64 * 1024 ? buffer.size() : size_t(slowChunk_.load()), 0);
                    const int requests = watch.requests();
                    if (n > 0)
                        watch.feed(buffer.data(), size_t(n));
                    if (watch.requests() != requests)
                        document = -1;
                    if (watch.isDocument() && document < 0) {
                        document = 0;
                        if (holdDocumentMs_ > 0) {
                            holding = true;
                            if (silentAfterDocument_)
                                answered_ = 0;
                        }
                    }
                    for (int waited = 0; n > 0 && newRequest && waited < answerDelayMs_ && !stop_; waited += 50)
                        QThread::msleep(50);
                    newRequest = false;
                    open = n > 0 && sendAll(server, buffer.data(), n);
                    taken += std::max<ssize_t>(n, 0);
                    if (document >= 0 && n > 0)
                        document += n;
                    if (open && cutAfter_ > 0 && document >= cutAfter_) {
                        cutClock_.start();
                        cut_ = true;
                        open = false;
                    }
                    for (int i = 0; open && taken > 64 * 1024 && i < 10 && !stop_; ++i)
                        QThread::msleep(100);
                }
                if (open && p[1].revents) {
                    const ssize_t n = ::recv(server, buffer.data(), buffer.size(), 0);
                    if (n > 0 && !newRequest && stallArmed_.exchange(false))
                        stalling = true;
                    // An interim answer ("100 Continue", which lets the document come) is not
                    // held; the answer after it is, also where both come in one read.
                    ssize_t from = 0;
                    if (n > 0 && holding) {
                        const QByteArray got(buffer.data(), int(n));
                        if (got.startsWith("HTTP/1.1 1")) {
                            const qsizetype end = got.indexOf("\r\n\r\n");
                            from = end < 0 ? n : ssize_t(end + 4);
                            open = sendAll(client, buffer.data(), from);
                        }
                        if (from < n) {
                            for (int waited = 0; open && waited < holdDocumentMs_ && !stop_; waited += 50)
                                QThread::msleep(50);
                            holding = false;
                        }
                    }
                    newRequest = true;
                    if (stalling && n > 0) {
                        answer.append(buffer.data(), size_t(n));
                        const size_t headers = answer.find("\r\n\r\n");
                        if (headers != std::string::npos && answer.size() > headers + 4) {
                            const size_t body = answer.size() - headers - 4;
                            sendAll(client, answer.data(), ssize_t(headers + 4 + std::max<size_t>(1, body / 2)));
                            QElapsedTimer held;
                            held.start();
                            while (!stop_ && held.elapsed() < stallSeconds_ * 1000)
                                QThread::msleep(50);
                            open = false;
                        }
                        continue;
                    }
                    open = open && n > 0 && sendAll(client, buffer.data() + from, n - from);
                }
            }
        }
        if (server >= 0)
            ::close(server);
        ::close(client);
    }

    QTemporaryDir dir_;
    QByteArray upstream_;
    int answerDelayMs_ = 0;
    std::atomic<int> slowChunk_{32 * 1024};
    std::atomic<int> answered_{-1};  // connections still passed on; -1: all
    std::atomic<int> silentSeconds_{20};
    std::atomic<bool> stallArmed_{false};
    std::atomic<int> stallSeconds_{15};
    std::atomic<int> holdDocumentMs_{0};
    std::atomic<bool> silentAfterDocument_{false};
    std::atomic<int> cutAfter_{0};
    std::atomic<bool> cut_{false};
    QElapsedTimer cutClock_;  // set before cut_, read after it
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<std::thread> connections_;
};

// A print server whose answers never end: to every request it answers with an endless
// chunked body, endless header lines, or "100 Continue" for ever, as fast as the caller
// reads, until the caller closes the connection (or the server is destroyed).
class EndlessServer {
public:
    enum Manner { ChunkedBody, HeaderLines, Continues };
    explicit EndlessServer(Manner manner) : manner_(manner)
    {
        ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
        listener_ = listenOn(QFile::encodeName(socket()));
        if (listener_ < 0)
            return;
        listening_ = true;
        thread_ = std::thread([this] {
            while (!stop_) {
                pollfd p{listener_, POLLIN, 0};
                if (::poll(&p, 1, 100) > 0)
                    if (const int c = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); c >= 0) {
                        ++open_;
                        connections_.emplace_back([this, c] { answer(c); });
                    }
            }
            for (std::thread& t : connections_)
                t.join();
        });
    }
    ~EndlessServer()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (listener_ >= 0)
            ::close(listener_);
    }
    EndlessServer(const EndlessServer&) = delete;
    EndlessServer& operator=(const EndlessServer&) = delete;

    bool isListening() const { return listening_; }
    QString socket() const { return dir_.filePath(QStringLiteral("endless.sock")); }
    void use() const { useServer(socket()); }
    // Connections the callers have not closed.
    int openConnections() const { return open_; }

private:
    void answer(int c)
    {
        // The request's head first (its body is left unread).
        std::string request;
        char byte;
        while (!stop_ && request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            if (::recv(c, &byte, 1, 0) != 1)
                break;
            request += byte;
        }
        std::string start = "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n";
        std::string again;
        switch (manner_) {
        case ChunkedBody:
            start += "Transfer-Encoding: chunked\r\n\r\n";
            again = "1000\r\n" + std::string(4096, '\x01') + "\r\n";
            break;
        case HeaderLines:
            again = "X-More: " + std::string(100, 'a') + "\r\n";
            break;
        case Continues:
            start = "HTTP/1.1 100 Continue\r\n\r\n";
            again = start;
            break;
        }
        std::string block;
        while (block.size() < 64 * 1024)
            block += again;
        bool open = request.find("\r\n\r\n") != std::string::npos && send(c, start);
        while (open && !stop_) {
            pollfd p{c, POLLOUT, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            open = (p.revents & (POLLERR | POLLHUP)) == 0 && send(c, block);
        }
        ::close(c);
        --open_;
    }
    bool send(int c, const std::string& data)
    {
        size_t at = 0;
        while (at < data.size() && !stop_) {
            const ssize_t n = ::send(c, data.data() + at, data.size() - at, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                at += size_t(n);
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return false;
            pollfd p{c, POLLOUT, 0};
            ::poll(&p, 1, 100);
        }
        return true;
    }

    QTemporaryDir dir_;
    Manner manner_;
    int listener_ = -1;
    bool listening_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> open_{0};
    std::thread thread_;
    std::vector<std::thread> connections_;
};

}  // namespace kc::test
