#include "print_server.h"

#include "http_answer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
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
constexpr Clock::duration Bound = std::chrono::milliseconds(AnswerMilliseconds);

// Whether a socket call that failed only could not go on at once (nothing to read yet, no
// room to write yet, or interrupted): the socket itself is still good.
bool onlyNotNow()
{
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

}  // namespace

// The relay: a socket in a private folder, and a thread passing bytes both ways between the
// library's connections to it and the server. A request has AnswerMilliseconds from its start,
// or from the last of its bytes the server took, until the server's answer to it is complete
// (read as HTTP far enough to tell where it ends); reaching the server for a connection counts
// as part of its first request, and time a connection sits idle between answers does not
// count. Where the server's answers cannot be followed, a request's waiting ends with the
// server's first bytes back; an answer larger than any a print server gives is not waited for.
// Once a request has taken its time (or the owner gives up), the relay lets its callers go: it
// tells each connection that nothing more comes (the library then fails the request at
// once), reads and drops what they still send, and does so with every later connection.
// Ending the relay closes every connection it holds.
class ServerRelay {
public:
    ServerRelay(QByteArray server, int port, const std::atomic<bool>* giveUp = nullptr)
        : server_(std::move(server)), port_(port), giveUp_(giveUp)
    {
        if (!listen()) {
            if (listener_ >= 0)
                ::close(listener_);
            listener_ = -1;
            return;
        }
        thread_ = std::thread([this] { run(); });
    }
    ~ServerRelay()
    {
        end();
        if (listener_ >= 0)
            ::close(listener_);
    }
    // Ends the relay: every connection it holds is closed, what callers had sent and it had
    // not yet read counted as not passed on.
    void end()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    ServerRelay(const ServerRelay&) = delete;
    ServerRelay& operator=(const ServerRelay&) = delete;

    bool started() const { return thread_.joinable(); }
    const QByteArray& socketPath() const { return socketPath_; }
    // Whether a request took its time, or the owner gave up: every request fails at once.
    bool spent() const { return spent_; }
    // Whether the server could not be reached at once (it does not run, or is not there).
    bool unreachable() const { return unreachable_; }
    // Whether the server may have taken less than a whole request: some of what callers sent
    // was not passed on (the callers were let go, or the server's connection failed), or the
    // server's connection ended while a request was under way. Known for certain once the
    // relay has ended.
    bool cut() const { return cut_; }

private:
    bool listen()
    {
        if (!dir_.isValid())
            return false;
        socketPath_ = QFile::encodeName(dir_.filePath(QStringLiteral("s")));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(socketPath_.size()) >= sizeof address.sun_path)
            return false;
        memcpy(address.sun_path, socketPath_.constData(), size_t(socketPath_.size()));
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return listener_ >= 0 && ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
               && ::listen(listener_, 16) == 0;
    }
    bool quitting() const { return stop_ || (giveUp_ && *giveUp_); }
    // Sends all of a buffer to a socket whose reader may be slow, within the time of the
    // request begun at `since`; `progress`: each byte taken starts the request's time anew.
    bool sendAll(int fd, const char* data, size_t size, Clock::time_point& since, bool progress)
    {
        while (size > 0) {
            const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                data += n;
                size -= size_t(n);
                if (progress)
                    since = Clock::now();
                continue;
            }
            if (n < 0 && !onlyNotNow())
                return false;
            if (quitting() || Clock::now() - since >= Bound) {
                overdue_ = true;
                return false;
            }
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 50);
        }
        return true;
    }
    void run();

    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/kc-print-XXXXXX")};  // the owner's only
    QByteArray socketPath_;
    QByteArray server_;  // the server's name, or its socket's path
    int port_ = 0;
    const std::atomic<bool>* giveUp_ = nullptr;
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<bool> spent_{false};
    std::atomic<bool> unreachable_{false};
    std::atomic<bool> cut_{false};
    bool overdue_ = false;  // the relay's thread only
    std::thread thread_;
};

void ServerRelay::run()
{
    struct Link {
        int client;
        int server;
        bool awaiting;             // the client sent a request and the server's answer is not complete
        bool fresh;                // no request yet: the first one's time began with reaching the server
        Clock::time_point since;   // when the request's time began
        HttpAnswerReader answer;
    };
    std::vector<Link> links;
    std::vector<int> leaving;  // connections told that nothing more comes
    http_addrlist_t* addresses = nullptr;
    bool resolved = false;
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
        spent_ = true;
    };
    // A request that has taken its time, or the owner giving up, lets every caller go.
    const auto checkTime = [&] {
        if (spent_)
            return;
        bool over = overdue_ || (giveUp_ && *giveUp_);  // the relay ending is neither
        const Clock::time_point now = Clock::now();
        for (const Link& l : links)
            over = over || (l.awaiting && now - l.since >= Bound);
        if (over)
            spend();
    };
    while (!stop_) {
        checkTime();
        std::vector<pollfd> fds{{listener_, POLLIN, 0}};
        for (const Link& l : links) {
            fds.push_back({l.client, POLLIN, 0});
            fds.push_back({l.server, POLLIN, 0});
        }
        for (const int c : leaving)
            fds.push_back({c, POLLIN, 0});
        const int ready = ::poll(fds.data(), nfds_t(fds.size()), 50);
        checkTime();
        if (ready <= 0 || fds.size() != 1 + 2 * links.size() + leaving.size())
            continue;
        std::vector<int> stillLeaving;
        for (size_t i = 0; i < leaving.size(); ++i) {
            if (fds[1 + 2 * links.size() + i].revents) {
                const ssize_t n = ::recv(leaving[i], buffer.data(), buffer.size(), MSG_DONTWAIT);
                if (n > 0)
                    cut_ = true;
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
                    if (!l.awaiting) {
                        // A request begins: an answer to a HEAD request has no body (what
                        // could be the start of one is taken as one: its answer then ends
                        // sooner).
                        if (std::string_view(buffer.data(), size_t(n)).substr(0, 5)
                            == std::string_view("HEAD ").substr(0, std::min<size_t>(5, size_t(n))))
                            l.answer.expectHeadAnswer();
                        if (!l.fresh)
                            l.since = Clock::now();
                        l.fresh = false;
                        l.awaiting = true;
                    }
                    open = sendAll(l.server, buffer.data(), size_t(n), l.since, true);
                    if (!open)
                        cut_ = true;
                } else if (n == 0 || !onlyNotNow()) {
                    open = false;
                }
            }
            if (open && fds[2 + 2 * i].revents) {
                const ssize_t n = ::recv(l.server, buffer.data(), buffer.size(), MSG_DONTWAIT);
                if (l.awaiting && (n == 0 || (n < 0 && !onlyNotNow()))) {
                    // The server ended the connection with a request under way, unless its
                    // close was the end of an answer that runs to it.
                    const int complete = l.answer.complete();
                    if (n == 0)
                        l.answer.closed();
                    if (l.answer.complete() == complete)
                        cut_ = true;
                }
                if (n > 0) {
                    const int complete = l.answer.complete();
                    l.answer.read(buffer.data(), size_t(n));
                    if (l.answer.overrun())
                        overdue_ = true;  // an answer that will not end
                    if (l.answer.lost() || (l.answer.complete() > complete && !l.answer.midAnswer()))
                        l.awaiting = false;
                    // A client that does not take its answer holds the relay as a server that
                    // does not answer does.
                    open = !overdue_ && sendAll(l.client, buffer.data(), size_t(n), l.since, false);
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
        checkTime();
        if (!(fds[0].revents & POLLIN))
            continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        if (spent_) {
            letGo(client);
            continue;
        }
        // Reaching the server counts as part of the connection's first request.
        const Clock::time_point connecting = Clock::now();
        if (!resolved) {
            addresses = httpAddrGetList(server_.constData(), AF_UNSPEC, QByteArray::number(port_).constData());
            resolved = true;
        }
        int upstream = -1;
        if (addresses && !httpAddrConnect2(addresses, &upstream, AnswerMilliseconds, nullptr))
            upstream = -1;
        if (upstream < 0) {
            letGo(client);
            if (Clock::now() - connecting < Bound)
                unreachable_ = true;  // refused (or no such server) at once
            else
                spend();
            continue;
        }
        ::fcntl(upstream, F_SETFD, FD_CLOEXEC);
        links.push_back({client, upstream, false, true, connecting, {}});
    }
    // What callers sent and the relay has not read is not passed on.
    const auto unread = [&](int client) {
        ssize_t n = 0;
        while ((n = ::recv(client, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0)
            cut_ = true;
    };
    for (const Link& l : links) {
        unread(l.client);
        ::close(l.server);
        ::close(l.client);
    }
    for (const int c : leaving) {
        unread(c);
        ::close(c);
    }
    httpAddrFreeList(addresses);
}

namespace {

// What the waiting caller and the thread talking to the server share: the server the
// caller's configuration names (the thread reaches it through relays of its own) and
// whether the caller gave up.
struct Exchange {
    QByteArray server;
    int port = 0;
    bool configured = false;  // a print server is configured (serverConfigured)
    std::atomic<bool> giveUp{false};
    std::atomic<bool> done{false};
};

// Asked by the library whenever the server has been silent for a while: go on waiting only
// while the caller still waits (the relay bounds every request besides).
int stillWanted(http_t*, void* data)
{
    return static_cast<Exchange*>(data)->giveUp ? 0 : 1;
}

// A connection to the server through a relay of the exchange's own; nothing when the relay
// could not be set up or the connection not made.
http_t* openConnection(Exchange& e, const ServerRelay& relay)
{
    if (!relay.started())
        return nullptr;
    // The thread's own requests (the library's default connection) go to the relay too.
    cupsSetServer(relay.socketPath().constData());
    http_t* http = httpConnect2(relay.socketPath().constData(), e.port, nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                AnswerMilliseconds, nullptr);
    if (http)
        httpSetTimeout(http, 0.5, stillWanted, &e);
    return http;
}

// The small dialog that says a print waits on the print server and offers to give up: its
// button, Esc and closing it give up.
class WaitingDialog : public QDialog {
public:
    WaitingDialog(QWidget* parent, std::atomic<bool>& giveUp) : QDialog(parent), giveUp_(giveUp)
    {
        setObjectName(QStringLiteral("printWaiting"));
        setWindowTitle(QStringLiteral("打印"));
        setWindowModality(Qt::ApplicationModal);
        auto* layout = new QVBoxLayout(this);
        label_ = new QLabel(QStringLiteral("正在等待打印服务器回答……"), this);
        layout->addWidget(label_);
        button_ = new QPushButton(QStringLiteral("放弃"), this);
        button_->setObjectName(QStringLiteral("giveUp"));
        layout->addWidget(button_, 0, Qt::AlignRight);
        connect(button_, &QPushButton::clicked, this, [this] { reject(); });
    }
    void reject() override
    {
        giveUp_ = true;
        button_->setEnabled(false);
        label_->setText(QStringLiteral("正在放弃……"));
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        reject();
    }

private:
    std::atomic<bool>& giveUp_;
    QLabel* label_ = nullptr;
    QPushButton* button_ = nullptr;
};

// While alive, no window but the waiting dialog closes: the command waiting runs inside one.
class HoldWindows : public QObject {
public:
    HoldWindows() { qApp->installEventFilter(this); }
    ~HoldWindows() override { qApp->removeEventFilter(this); }
    QWidget* allowed = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && watched != allowed && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            event->ignore();
            return true;
        }
        return false;
    }
};

// Whether a print server is configured: named in the environment or the client
// configuration, or the local server's socket is there. (The library's fallback, the local
// network port, is only a guess: nothing there is a system without a print server.)
bool serverConfigured()
{
    return !qEnvironmentVariableIsEmpty("CUPS_SERVER") || strcmp(cupsServer(), "localhost") != 0;
}

// Waits for an exchange to end. On the window's thread the window's events go on meanwhile:
// it repaints, its timers run, and the user's input waits; after a moment the waiting dialog
// shows (modal: the user can only give up). No window closes while the exchange runs.
void await(Exchange& e)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread()) {
        while (!e.done)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return;
    }
    HoldWindows hold;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (e.done)
            loop.quit();
    });
    check.start(10);
    QTimer moment;
    moment.setSingleShot(true);
    QObject::connect(&moment, &QTimer::timeout, &loop, &QEventLoop::quit);
    moment.start(400);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (e.done)
        return;
    WaitingDialog dialog(QApplication::activeWindow(), e.giveUp);
    hold.allowed = &dialog;
    dialog.show();
    while (!e.done)
        loop.exec();
}

// Runs an exchange with the server on a thread of its own, each request of it bounded by a
// relay, and waits for it (await); the thread and its relays have ended when this returns.
template <typename Result>
Result runBounded(const std::function<Result(Exchange&)>& work)
{
    Exchange e;
    e.server = cupsServer();
    e.port = ippPort();
    e.configured = serverConfigured();
    Result result{};
    std::thread worker([&e, &work, &result] {
        // A server that asks for a password is not answered: the library would ask for one
        // on the terminal the program was started from.
        cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
                           nullptr);
        result = work(e);
        cupsSetServer(nullptr);  // closes the thread's default connection, if it made one
        e.done = true;
    });
    await(e);
    worker.join();
    return result;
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

// A request about a job of the printer, on behalf of the user who began it.
ipp_t* jobRequest(ipp_op_t operation, const QByteArray& printer, int job)
{
    ipp_t* request = printerRequest(operation, printer.constData());
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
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

PrinterList lookUp(Exchange& e, bool withPaper, const QString& paperOf)
{
    PrinterList list;
    const ServerRelay relay(e.server, e.port, &e.giveUp);
    http_t* http = openConnection(e, relay);
    if (!http) {
        list.reach = Reach::NoAnswer;
        return list;
    }
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http, &dests);
    const ipp_status_t status = cupsLastError();
    if (count == 0 && status != IPP_STATUS_OK && status != IPP_STATUS_ERROR_NOT_FOUND) {
        cupsFreeDests(count, dests);
        httpClose(http);
        // A server that could not be reached at all does not run (or there is none).
        if (relay.unreachable() && !relay.spent())
            list.reach = e.configured ? Reach::Stopped : Reach::NoServer;
        else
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
    httpClose(http);
    return list;
}

// What became of a job begun when it was cancelled.
enum class Fate {
    Gone,     // cancelled (or aborted) by the server: nothing of it prints
    Printed,  // the server had finished it: it printed
    Unknown,  // the server did not say
};

// Cancels a job begun and asks the server, through a relay of its own, until it says the job
// has ended (a job being stopped takes a moment). This is done also when the user gave up
// waiting: each of its requests has the server's usual time.
Fate cancelled(Exchange& e, const QByteArray& printer, int job)
{
    const ServerRelay relay(e.server, e.port);
    http_t* http = openConnection(e, relay);
    if (!http)
        return Fate::Unknown;
    httpSetTimeout(http, 0.5, [](http_t*, void*) { return 1; }, nullptr);
    ippDelete(cupsDoRequest(http, jobRequest(IPP_OP_CANCEL_JOB, printer, job), "/jobs/"));
    Fate fate = Fate::Unknown;
    const Clock::time_point until = Clock::now() + Bound;
    while (!relay.spent() && Clock::now() < until) {
        ipp_t* ask = printerRequest(IPP_OP_GET_JOB_ATTRIBUTES, printer.constData());
        ippAddInteger(ask, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
        ippAddString(ask, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
        ipp_t* answer = cupsDoRequest(http, ask, "/");
        ipp_attribute_t* state = answer ? ippFindAttribute(answer, "job-state", IPP_TAG_ENUM) : nullptr;
        const int value = state ? ippGetInteger(state, 0) : 0;
        const bool gone = cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;  // and forgotten
        ippDelete(answer);
        if (value == IPP_JSTATE_COMPLETED)
            fate = Fate::Printed;
        else if (value == IPP_JSTATE_CANCELED || value == IPP_JSTATE_ABORTED || gone)
            fate = Fate::Gone;
        if (fate != Fate::Unknown || !state)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    httpClose(http);
    return fate;
}

Submission submitted(Exchange& e, const QByteArray& printer, const QByteArray& title, const QByteArray& pdf,
                     const JobOptions& options)
{
    std::optional<ServerRelay> relay(std::in_place, e.server, e.port, &e.giveUp);
    http_t* http = openConnection(e, *relay);
    if (!http)
        return Submission::NoAnswer;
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
        httpClose(http);
        if (status == IPP_STATUS_ERROR_NOT_FOUND)
            return Submission::NoPrinter;
        if (!gotAnswer && relay->unreachable() && !relay->spent())
            return Submission::NoServer;
        return gotAnswer ? Submission::Refused : Submission::NoAnswer;
    }
    // The document goes with its length, not in chunks: the server then knows where it ends,
    // and does not take a connection cut half way for its end (as a server reading a chunked
    // document may, and print the part that came).
    ipp_t* document = jobRequest(IPP_OP_SEND_DOCUMENT, printer, job);
    ippAddString(document, IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr, title.constData());
    ippAddString(document, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_PDF);
    ippAddBoolean(document, IPP_TAG_OPERATION, "last-document", 1);
    bool whole = cupsSendRequest(http, document, resource.constData(), ippLength(document) + size_t(pdf.size()))
                 == HTTP_STATUS_CONTINUE;
    ippDelete(document);
    constexpr qsizetype Chunk = 64 * 1024;
    for (qsizetype at = 0; whole && at < pdf.size(); at += Chunk) {
        whole = cupsWriteRequestData(http, pdf.constData() + at, size_t(std::min(Chunk, pdf.size() - at)))
                == HTTP_STATUS_CONTINUE;
    }
    ipp_status_t finished = IPP_STATUS_ERROR_INTERNAL;
    if (whole) {
        // The answer's own status: the library's last error is not always set when the
        // connection fails before an answer.
        ipp_t* answer = cupsGetResponse(http, resource.constData());
        if (answer)
            finished = ippGetStatusCode(answer);
        ippDelete(answer);
    }
    httpClose(http);
    relay->end();
    const bool spent = relay->spent();
    // The whole document reached the server only where the library sent all of it and the
    // relay passed all of it on: a connection cut half way may have left the server with the
    // part that came, which it may take for the whole.
    const bool sent = whole && !relay->cut();
    relay.reset();
    if (sent && finished <= IPP_STATUS_OK_EVENTS_COMPLETE && !spent)
        return Submission::Queued;
    // A job the server may hold but was not known to take whole is not left to print, nor left
    // waiting for its document: it is cancelled, and the server asked what became of it. One
    // that printed meanwhile after the whole document went over (the server's answer came too
    // late) is no failure; one that printed with less than the whole document (a server that
    // took a connection cut off half way for the end of the document) is.
    switch (cancelled(e, printer, job)) {
    case Fate::Printed:
        if (!sent)
            return spent ? Submission::NoAnswer : Submission::Refused;
        return Submission::Queued;
    case Fate::Gone:
        return spent ? Submission::NoAnswer : Submission::Refused;
    case Fate::Unknown:
        break;
    }
    return Submission::Unknown;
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
    return runBounded<PrinterList>([withPaper, paperOf](Exchange& e) { return lookUp(e, withPaper, paperOf); });
}

Submission submitPdf(const QString& printer, const QString& title, const QByteArray& pdf, const JobOptions& options)
{
    const QByteArray name = printer.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    return runBounded<Submission>(
        [&name, &jobTitle, &pdf, &options](Exchange& e) { return submitted(e, name, jobTitle, pdf, options); });
}

// What Qt's print dialog asks on the window's thread goes to a relay of its own while this
// lives.
struct ThreadServerLimit::Relay : ServerRelay {
    using ServerRelay::ServerRelay;
};

ThreadServerLimit::ThreadServerLimit() : relay_(std::make_unique<Relay>(cupsServer(), ippPort()))
{
    if (!relay_->started()) {
        relay_.reset();
        return;
    }
    // The thread's later requests (its default connection included, which this closes) go
    // to the relay.
    cupsSetServer(relay_->socketPath().constData());
}

ThreadServerLimit::~ThreadServerLimit()
{
    if (!relay_)
        return;
    // Back to the server the system's configuration names (this also closes the thread's
    // connection to the relay).
    cupsSetServer(nullptr);
}

bool ThreadServerLimit::spent() const
{
    return relay_ && relay_->spent();
}

}  // namespace kc::platform::printserver
