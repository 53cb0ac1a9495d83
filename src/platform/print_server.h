#pragma once
// The system's print server (CUPS): the printers it offers and the jobs handed to it. Every
// exchange with the server runs on a thread of its own, through a relay that gives the server
// AnswerMilliseconds for each request: a server that answers each request within them is
// waited for however many requests an exchange takes; one silent that long on a request, or
// whose answer has not ended by then, ends the exchange. The caller waits on the window's
// thread with the window's events going on (it repaints; the user's input waits, and after a
// moment a small dialog says that the print waits on the server and offers to give up). An
// exchange leaves no connection and no thread behind. What the print library asks on the
// window's thread for Qt's print dialog is bounded so too (ThreadServerLimit). The server is
// the one the system's print configuration names (CUPS_SERVER, the client configuration,
// else the local one).
#include <QByteArray>
#include <QList>
#include <QPageSize>
#include <QString>
#include <memory>
#include <utility>

namespace kc::platform::printserver {

// How long the server may take over one request: from the request (or from the last of its
// bytes the server took) until its answer has ended.
inline constexpr int AnswerMilliseconds = 10000;

enum class Reach {
    Answered,  // the server answered
    NoServer,  // the system has no print server: none is configured and none runs locally
    Stopped,   // a print server is configured (or its local socket is there) but does not run
    NoAnswer,  // the server took the connection but did not answer in time, or answered wrongly
};

struct Printer {
    QString name;
    bool isDefault = false;
    // The paper the printer prints on when not told otherwise: the user's own default for it,
    // else the printer's. Only looked up when asked for; invalid when unknown.
    QPageSize paper;
};

struct PrinterList {
    Reach reach = Reach::NoServer;
    QList<Printer> printers;
};

// The printers the server offers. withPaper: the paper of one of them is looked up too, of
// the printer named (else of the server's default printer, else of its first).
PrinterList printers(bool withPaper = false, const QString& paperOf = QString());

using JobOptions = QList<std::pair<QByteArray, QByteArray>>;

enum class Submission {
    Queued,     // the server took the whole document
    Refused,    // the server refused the job or the document; no job of it is left
    NoPrinter,  // the printer is not on the server
    NoServer,
    NoAnswer,   // the server did not answer in time (or the user gave up); nothing of it prints
    Unknown,    // the server may hold the job: the document went over and the server
                // answered neither for it nor when asked to cancel it
};

// The print server's name of a paper size ("iso_a4_210x297mm"), for the job option "media".
QByteArray mediaName(const QPageSize& paper);

// Hands a whole PDF document to the printer as one job with the given job options
// ("copies", "collate", "outputorder", "page-set", …). A job begun and not known taken whole
// is cancelled, and the server asked whether it is gone: one that printed meanwhile is
// Queued where its whole document reached the server (a failure where it may not have), one
// gone is a failure, and one the server says nothing of is Unknown.
Submission submitPdf(const QString& printer, const QString& title, const QByteArray& pdf, const JobOptions& options);

// While it lives, what the print server library asks on the thread that made it (Qt's print
// dialog asks on the window's thread, with the library's own waits of a minute a request)
// goes through a relay that gives the server AnswerMilliseconds for each request (from the
// request until the server's answer to it is complete, a stop in the middle of an answer
// included): once one request has taken them, every request made there fails at once.
class ThreadServerLimit {
public:
    ThreadServerLimit();
    ~ThreadServerLimit();
    ThreadServerLimit(const ThreadServerLimit&) = delete;
    ThreadServerLimit& operator=(const ThreadServerLimit&) = delete;

    // Whether the server's time is spent: an answer it was waited for did not end in time.
    bool spent() const;

private:
    struct Relay;
    std::unique_ptr<Relay> relay_;
};

}  // namespace kc::platform::printserver
