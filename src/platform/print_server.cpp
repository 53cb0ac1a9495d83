#include "print_server.h"

#include "http_answer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cups/cups.h>
#include <cups/pwg.h>
#include "cups_library.h"  // the library is loaded when first called

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kc::platform::printserver {

namespace {

using Clock = std::chrono::steady_clock;

// What the waiting caller and the thread talking to the server share. The library's calls
// block until the server answers (and some of them retry for half a minute and more), so
// they run on a thread of their own; a caller that stops waiting shuts the socket down and
// leaves the thread to end by itself.
struct Exchange {
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    bool abandoned = false;
    http_t* http = nullptr;
    int cancel = 0;  // read by the library while it connects
    Clock::time_point cleanUpUntil;  // how long cleaning up after the caller may take
};

// Asked by the library whenever the server has been silent for a while: go on waiting only
// while the caller still waits.
int stillWanted(http_t*, void* data)
{
    auto* e = static_cast<Exchange*>(data);
    const std::lock_guard lock(e->mutex);
    return e->abandoned ? 0 : 1;
}

http_t* openConnection(Exchange& e)
{
    // The connection attempt itself is bounded too (the caller stops waiting first).
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                2 * AnswerMilliseconds, &e.cancel);
    if (!http)
        return nullptr;
    httpSetTimeout(http, 0.5, stillWanted, &e);
    const std::lock_guard lock(e.mutex);
    if (e.abandoned) {
        httpClose(http);
        return nullptr;
    }
    e.http = http;
    return http;
}

// A connection of its own for cleaning up after the caller stopped waiting (a job begun and
// not finished): a server that answers within AnswerMilliseconds is told; one that does
// not, is left.
http_t* openCleanUpConnection(Exchange& e)
{
    e.cleanUpUntil = Clock::now() + std::chrono::milliseconds(AnswerMilliseconds);
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                AnswerMilliseconds, nullptr);
    if (!http)
        return nullptr;
    httpSetTimeout(
        http, 0.5,
        [](http_t*, void* data) { return Clock::now() < static_cast<Exchange*>(data)->cleanUpUntil ? 1 : 0; }, &e);
    const std::lock_guard lock(e.mutex);
    e.http = http;
    return http;
}

void closeConnection(Exchange& e)
{
    const std::lock_guard lock(e.mutex);
    if (e.http) {
        httpClose(e.http);
        e.http = nullptr;
    }
}

// Runs an exchange with the server on a thread of its own and waits for it at most
// AnswerMilliseconds in all, however the server answers (a server that answers each request
// slowly, or takes a document slowly, holds the caller no longer); nothing when it did not
// end in time.
template <typename Result>
std::optional<Result> runBounded(std::function<Result(Exchange&)> work)
{
    struct Shared : Exchange {
        std::optional<Result> result;
    };
    auto shared = std::make_shared<Shared>();
    const Clock::time_point limit = Clock::now() + std::chrono::milliseconds(AnswerMilliseconds);
    std::thread worker([shared, work = std::move(work)] {
        // A server that asks for a password is not answered: the library would ask for one
        // on the terminal the program was started from.
        cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
                           nullptr);
        Result result = work(*shared);
        closeConnection(*shared);
        const std::lock_guard lock(shared->mutex);
        shared->result = std::move(result);
        shared->done = true;
        shared->changed.notify_all();
    });
    std::unique_lock lock(shared->mutex);
    shared->changed.wait_until(lock, limit, [&] { return shared->done; });
    if (shared->done) {
        lock.unlock();
        worker.join();
        return std::move(shared->result);
    }
    shared->abandoned = true;
    shared->cancel = 1;
    // The socket is shut down (not the connection: the thread may be using it), so that a
    // read or write waiting on it ends at once.
    if (shared->http)
        ::shutdown(httpGetFd(shared->http), SHUT_RDWR);
    lock.unlock();
    worker.detach();
    return std::nullopt;
}

QPageSize paperOfMedia(const char* media)
{
    if (!media || !*media)
        return QPageSize();
    pwg_media_t* size = pwgMediaForPWG(media);
    if (!size)
        size = pwgMediaForLegacy(media);
    if (!size)
        size = pwgMediaForPPD(media);
    if (!size || size->width <= 0 || size->length <= 0)
        return QPageSize();
    return QPageSize(QSizeF(size->width / 100.0, size->length / 100.0), QPageSize::Millimeter, QString(),
                     QPageSize::FuzzyMatch);
}

// A request about a printer of the server, naming it by its URI.
ipp_t* printerRequest(ipp_op_t operation, const char* printer)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     printer);
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    return request;
}

// The printer's own default paper, asked of the server.
QPageSize printerDefaultPaper(http_t* http, const char* printer)
{
    ipp_t* request = printerRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, printer);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "media-default");
    ipp_t* response = cupsDoRequest(http, request, "/");
    QPageSize paper;
    if (ipp_attribute_t* media = response ? ippFindAttribute(response, "media-default", IPP_TAG_ZERO) : nullptr)
        paper = paperOfMedia(ippGetString(media, 0, nullptr));
    ippDelete(response);
    return paper;
}

// Whether a print server is configured: named in the environment or the client
// configuration, or the local server's socket is there. (The library's fallback, the local
// network port, is only a guess: nothing there is a system without a print server.)
bool serverConfigured()
{
    return !qEnvironmentVariableIsEmpty("CUPS_SERVER") || strcmp(cupsServer(), "localhost") != 0;
}

PrinterList lookUp(Exchange& e, bool withPaper, const QString& paperOf)
{
    PrinterList list;
    http_t* http = openConnection(e);
    if (!http) {
        list.reach = serverConfigured() ? Reach::Stopped : Reach::NoServer;
        return list;
    }
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http, &dests);
    const ipp_status_t status = cupsLastError();
    if (count == 0 && status != IPP_STATUS_OK && status != IPP_STATUS_ERROR_NOT_FOUND) {
        cupsFreeDests(count, dests);
        list.reach = Reach::NoAnswer;
        return list;
    }
    list.reach = Reach::Answered;
    QList<const cups_dest_t*> offered;
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& dest = dests[i];
        if (dest.instance)
            continue;  // the user's instances of a printer are not printers of their own
        Printer printer;
        printer.name = QString::fromUtf8(dest.name);
        printer.isDefault = dest.is_default != 0;
        list.printers << printer;
        offered << &dest;
    }
    qsizetype paperFor = -1;
    for (qsizetype i = 0; withPaper && i < list.printers.size(); ++i)
        if (paperOf.isEmpty() ? list.printers[i].isDefault : list.printers[i].name == paperOf)
            paperFor = i;
    if (withPaper && paperFor < 0 && !list.printers.isEmpty())
        paperFor = 0;
    if (paperFor >= 0) {
        const cups_dest_t& dest = *offered[paperFor];
        // The user's own default paper for the printer, else the printer's.
        QPageSize paper = paperOfMedia(cupsGetOption("media", dest.num_options, dest.options));
        if (!paper.isValid())
            paper = printerDefaultPaper(http, dest.name);
        list.printers[paperFor].paper = paper;
    }
    cupsFreeDests(count, dests);
    return list;
}

Submission submitted(Exchange& e, const QByteArray& printer, const QByteArray& title, const QByteArray& pdf,
                     const JobOptions& options)
{
    http_t* http = openConnection(e);
    if (!http)
        return Submission::NoServer;
    // Create-Job asked directly (not through cupsCreateJob, which looks the printer up on its
    // own first and reports a missing printer as an error of its own), so that the server's
    // answer tells a missing printer from a refusal.
    ipp_t* request = printerRequest(IPP_OP_CREATE_JOB, printer.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    cups_option_t* jobOptions = nullptr;
    int count = 0;
    for (const auto& [name, value] : options)
        count = cupsAddOption(name.constData(), value.constData(), count, &jobOptions);
    cupsEncodeOptions2(request, count, jobOptions, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, count, jobOptions, IPP_TAG_JOB);
    cupsFreeOptions(count, jobOptions);
    const QByteArray resource = "/printers/" + printer;
    ipp_t* response = cupsDoRequest(http, request, resource.constData());
    const ipp_status_t status = cupsLastError();
    const bool gotAnswer = response != nullptr;
    ipp_attribute_t* id = response ? ippFindAttribute(response, "job-id", IPP_TAG_INTEGER) : nullptr;
    const int job = status <= IPP_STATUS_OK_EVENTS_COMPLETE && id ? ippGetInteger(id, 0) : 0;
    ippDelete(response);
    if (job <= 0) {
        if (status == IPP_STATUS_ERROR_NOT_FOUND)
            return Submission::NoPrinter;
        return gotAnswer ? Submission::Refused : Submission::NoAnswer;
    }
    bool whole = cupsStartDocument(http, printer.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1)
                 == HTTP_STATUS_CONTINUE;
    constexpr qsizetype Chunk = 64 * 1024;
    for (qsizetype at = 0; whole && at < pdf.size(); at += Chunk) {
        whole = cupsWriteRequestData(http, pdf.constData() + at, size_t(std::min(Chunk, pdf.size() - at)))
                == HTTP_STATUS_CONTINUE;
    }
    whole = whole && cupsFinishDocument(http, printer.constData()) == IPP_STATUS_OK;
    if (whole)
        return Submission::Queued;
    // A job the server holds only part of is not left to print, nor left waiting for its
    // document, even when the caller has stopped waiting for it.
    closeConnection(e);
    if (http_t* again = openCleanUpConnection(e))
        cupsCancelJob2(again, printer.constData(), job, 0);
    return Submission::Refused;
}

}  // namespace

QByteArray mediaName(const QPageSize& paper)
{
    const QSizeF size = paper.size(QPageSize::Millimeter);
    const pwg_media_t* media = pwgMediaForSize(int(std::lround(size.width() * 100)), int(std::lround(size.height() * 100)));
    return media && media->pwg ? QByteArray(media->pwg) : QByteArray();
}

PrinterList printers(bool withPaper, const QString& paperOf)
{
    const std::optional<PrinterList> list =
        runBounded<PrinterList>([withPaper, paperOf](Exchange& e) { return lookUp(e, withPaper, paperOf); });
    if (!list) {
        PrinterList none;
        none.reach = Reach::NoAnswer;
        return none;
    }
    return *list;
}

Submission submitPdf(const QString& printer, const QString& title, const QByteArray& pdf, const JobOptions& options)
{
    const QByteArray name = printer.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    const std::optional<Submission> outcome = runBounded<Submission>(
        [name, jobTitle, pdf, options](Exchange& e) { return submitted(e, name, jobTitle, pdf, options); });
    return outcome.value_or(Submission::NoAnswer);
}

// The relay: a socket in a private folder, and a thread passing bytes both ways between the
// library's connections to it and the server. The time a caller waits on the server (from
// its request until the server's answer to it is complete, read as HTTP far enough to tell
// where it ends) counts; while a connection sits idle between answers nothing does. Where the
// server's answers cannot be followed, a connection's waiting ends with the server's first
// bytes back. Once the waiting reaches
// AnswerMilliseconds in all, the relay lets its callers go: it tells each connection that
// nothing more comes (the library then fails the request at once), reads and drops what
// they still send, and does so with every later connection.
struct ThreadServerLimit::Relay {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/kc-print-XXXXXX")};  // the owner's only
    QByteArray socketPath;
    QByteArray server;  // the server's name, or its socket's path
    int port = 0;
    int listener = -1;
    std::atomic<bool> stop{false};
    std::atomic<bool> spent{false};
    std::thread thread;

    bool listen()
    {
        if (!dir.isValid())
            return false;
        socketPath = QFile::encodeName(dir.filePath(QStringLiteral("s")));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(socketPath.size()) >= sizeof address.sun_path)
            return false;
        memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return listener >= 0 && ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
               && ::listen(listener, 16) == 0;
    }

    void run();
};

namespace {

// Whether a socket call that failed only could not go on at once (nothing to read yet, no
// room to write yet, or interrupted): the socket itself is still good.
bool onlyNotNow()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

// Sends all of a buffer to a socket whose reader may be slow; while waiting, `waited` grows,
// and the sending gives up once it reaches `budget`, or the relay stops.
bool sendAll(int fd, const char* data, size_t size, const std::atomic<bool>& stop, Clock::duration& waited,
             Clock::duration budget)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            data += n;
            size -= size_t(n);
            continue;
        }
        if (n < 0 && !onlyNotNow())
            return false;
        if (stop || waited >= budget)
            return false;
        pollfd p{fd, POLLOUT, 0};
        const Clock::time_point before = Clock::now();
        ::poll(&p, 1, 50);
        waited += Clock::now() - before;
    }
    return true;
}

}  // namespace

void ThreadServerLimit::Relay::run()
{
    struct Link {
        int client;
        int server;
        bool awaiting;  // the client sent a request and the server's answer is not complete
        HttpAnswerReader answer;
    };
    std::vector<Link> links;
    std::vector<int> leaving;  // connections told that nothing more comes
    http_addrlist_t* addresses = nullptr;
    bool resolved = false;
    Clock::duration waited{};
    const Clock::duration budget = std::chrono::milliseconds(AnswerMilliseconds);
    const auto left = [&] {
        return int(std::max<qint64>(1, std::chrono::duration_cast<std::chrono::milliseconds>(budget - waited).count()));
    };
    std::vector<char> buffer(64 * 1024);
    const auto letGo = [&](int client) {
        ::shutdown(client, SHUT_WR);
        leaving.push_back(client);
    };
    const auto spend = [&] {
        for (const Link& l : links) {
            ::close(l.server);
            letGo(l.client);
        }
        links.clear();
        spent = true;
    };
    while (!stop) {
        std::vector<pollfd> fds{{listener, POLLIN, 0}};
        bool awaiting = false;
        for (const Link& l : links) {
            fds.push_back({l.client, POLLIN, 0});
            fds.push_back({l.server, POLLIN, 0});
            awaiting = awaiting || l.awaiting;
        }
        for (const int c : leaving)
            fds.push_back({c, POLLIN, 0});
        const Clock::time_point before = Clock::now();
        const int ready = ::poll(fds.data(), nfds_t(fds.size()), awaiting ? std::min(50, left()) : 50);
        if (awaiting)
            waited += Clock::now() - before;
        if (!spent && waited >= budget)
            spend();
        if (ready <= 0 || fds.size() != 1 + 2 * links.size() + leaving.size())
            continue;
        std::vector<int> stillLeaving;
        for (size_t i = 0; i < leaving.size(); ++i) {
            if (fds[1 + 2 * links.size() + i].revents) {
                const ssize_t n = ::recv(leaving[i], buffer.data(), buffer.size(), MSG_DONTWAIT);
                if (n == 0 || (n < 0 && !onlyNotNow())) {
                    ::close(leaving[i]);
                    continue;
                }
            }
            stillLeaving.push_back(leaving[i]);
        }
        leaving.swap(stillLeaving);
        std::vector<Link> kept;
        for (size_t i = 0; i < links.size(); ++i) {
            Link l = links[i];
            bool open = true;
            if (fds[1 + 2 * i].revents) {
                const ssize_t n = ::recv(l.client, buffer.data(), buffer.size(), MSG_DONTWAIT);
                if (n > 0) {
                    // A request begins: an answer to a HEAD request has no body (what could
                    // be the start of one is taken as one: its answer then ends sooner).
                    if (!l.awaiting
                        && std::string_view(buffer.data(), size_t(n)).substr(0, 5)
                               == std::string_view("HEAD ").substr(0, std::min<size_t>(5, size_t(n))))
                        l.answer.expectHeadAnswer();
                    l.awaiting = true;
                    open = sendAll(l.server, buffer.data(), size_t(n), stop, waited, budget);
                } else if (n == 0 || !onlyNotNow()) {
                    open = false;
                }
            }
            if (open && fds[2 + 2 * i].revents) {
                const ssize_t n = ::recv(l.server, buffer.data(), buffer.size(), MSG_DONTWAIT);
                if (n > 0) {
                    const int complete = l.answer.complete();
                    l.answer.read(buffer.data(), size_t(n));
                    if (l.answer.lost() || (l.answer.complete() > complete && !l.answer.midAnswer()))
                        l.awaiting = false;
                    // A client that does not take its answer holds the relay as a server that
                    // does not answer does.
                    open = sendAll(l.client, buffer.data(), size_t(n), stop, waited, budget);
                } else if (n == 0 || !onlyNotNow()) {
                    open = false;
                }
            }
            if (open) {
                kept.push_back(l);
            } else {
                ::close(l.server);
                letGo(l.client);
            }
        }
        links.swap(kept);
        if (!spent && waited >= budget)
            spend();
        if (!(fds[0].revents & POLLIN))
            continue;
        const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        if (spent) {
            letGo(client);
            continue;
        }
        // Reaching the server is waiting on it too.
        const Clock::time_point connecting = Clock::now();
        if (!resolved) {
            addresses = httpAddrGetList(server.constData(), AF_UNSPEC, QByteArray::number(port).constData());
            resolved = true;
        }
        int upstream = -1;
        if (addresses && !httpAddrConnect2(addresses, &upstream, left(), nullptr))
            upstream = -1;
        waited += Clock::now() - connecting;
        if (upstream < 0) {
            letGo(client);
            if (waited >= budget)
                spend();
            continue;
        }
        ::fcntl(upstream, F_SETFD, FD_CLOEXEC);
        links.push_back({client, upstream, false, {}});
    }
    for (const Link& l : links) {
        ::close(l.server);
        ::close(l.client);
    }
    for (const int c : leaving)
        ::close(c);
    httpAddrFreeList(addresses);
}

ThreadServerLimit::ThreadServerLimit() : relay_(std::make_unique<Relay>())
{
    if (!relay_->listen()) {
        if (relay_->listener >= 0)
            ::close(relay_->listener);
        relay_.reset();
        return;
    }
    relay_->server = cupsServer();
    relay_->port = ippPort();
    relay_->thread = std::thread([relay = relay_.get()] { relay->run(); });
    // The thread's later requests (its default connection included, which this closes) go
    // to the relay.
    cupsSetServer(relay_->socketPath.constData());
}

ThreadServerLimit::~ThreadServerLimit()
{
    if (!relay_)
        return;
    // Back to the server the system's configuration names (this also closes the thread's
    // connection to the relay).
    cupsSetServer(nullptr);
    relay_->stop = true;
    relay_->thread.join();
    ::close(relay_->listener);
}

bool ThreadServerLimit::spent() const
{
    return relay_ && relay_->spent;
}

}  // namespace kc::platform::printserver
