#pragma once
// Follows the answers a server sends on one HTTP/1.1 connection, read in pieces as they
// arrive, far enough to tell where each answer ends: the status line and header lines up to
// the blank line, then the body by its Content-Length, by chunked transfer coding, or up to
// the connection's close. An interim answer (100 Continue) is not the end of one. What it
// cannot follow (an upgrade, a malformed line) leaves it lost for the rest of the connection.
// An answer larger than any a print server gives (its status and header lines, interim
// answers included, over LongestHead; its body over LongestBody) leaves it overrun: such an
// answer is never taken as one that will end.
#include <cstddef>
#include <cstdint>
#include <string>

namespace kc::platform {

class HttpAnswerReader {
public:
    // The next answer is to a HEAD request: it has no body whatever its headers say.
    void expectHeadAnswer() { headNext_ = true; }
    // Reads what the server sent next.
    void read(const char* data, size_t size);
    // The server closed the connection: an answer whose body runs to the close is complete.
    void closed();

    // Answers read to their end so far.
    int complete() const { return complete_; }
    // Whether part of an answer has been read and not its end.
    bool midAnswer() const { return state_ != State::Between && state_ != State::Lost && state_ != State::Overrun; }
    // Whether the reader could not follow the server.
    bool lost() const { return state_ == State::Lost; }
    // Whether the answer under way is larger than any a print server gives.
    bool overrun() const { return state_ == State::Overrun; }

    static constexpr std::uint64_t LongestHead = 64 * 1024;
    static constexpr std::uint64_t LongestBody = 64 * 1024 * 1024;

private:
    enum class State {
        Between,      // before an answer's first byte
        StatusLine,
        Headers,
        Body,         // bodyLeft_ bytes to come
        ChunkSize,
        ChunkData,    // bodyLeft_ bytes to come, then the chunk's line end
        ChunkEnd,
        Trailers,
        UntilClose,
        Lost,
        Overrun,
    };
    // Counts a part of the answer under way; false (and overrun) once it is too large.
    bool counted(std::uint64_t& sum, std::uint64_t bytes, std::uint64_t limit);
    bool line(const std::string& text);
    bool headersEnded();
    void finish();

    State state_ = State::Between;
    std::string line_;
    int status_ = 0;
    bool headNext_ = false;
    bool head_ = false;
    bool chunked_ = false;
    bool encoded_ = false;  // a transfer coding other than chunked: the body runs to the close
    bool haveLength_ = false;
    std::uint64_t length_ = 0;
    std::uint64_t bodyLeft_ = 0;
    int complete_ = 0;
    std::uint64_t headBytes_ = 0;  // of the answer under way
    std::uint64_t bodyBytes_ = 0;
};

}  // namespace kc::platform
