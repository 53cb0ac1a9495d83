#include "print_server.h"

#include <QtGlobal>

#include <cups/cups.h>
#include <cups/pwg.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/socket.h>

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

// The printer's own default paper, asked of the server.
QPageSize printerDefaultPaper(http_t* http, const char* printer)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     printer);
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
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
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     printer.constData());
    ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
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

}  // namespace kc::platform::printserver
