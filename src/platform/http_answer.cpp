/*
 * Splits a byte stream into answers with a state machine that keeps no body bytes, only counts
 * them. read() takes body data by length and gathers everything else into lines, which line()
 * interprets to choose the next state. At the blank line after the headers, headersEnded() decides
 * how the body is delimited, and finish() counts the answer and makes way for the next. State and
 * any partial line persist between calls, so the pieces may be cut anywhere but must come in
 * order. Lost and Overrun are final: later bytes are dropped.
 */
#include "http_answer.h"

#include <algorithm>
#include <cstring>

namespace kc::platform {

namespace {

// Longer lines than this are not followed.
constexpr size_t LongestLine = 16 * 1024;

std::string trimmed(const std::string& s)
{
    const size_t from = s.find_first_not_of(" \t");
    if (from == std::string::npos)
        return {};
    return s.substr(from, s.find_last_not_of(" \t") - from + 1);
}

// Changes ASCII letters only, so the result does not depend on the locale.
std::string lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

void HttpAnswerReader::read(const char* data, size_t size)
{
    while (size > 0 && state_ != State::Lost && state_ != State::Overrun) {
        switch (state_) {
        case State::Between:
            // Takes no byte, only resets for a new answer; the loop then reads the same byte as
            // part of the status line. The HEAD mark moves from headNext_ to head_, so it holds
            // for one answer and must be set before that answer's first byte.
            head_ = headNext_;
            headNext_ = false;
            headBytes_ = bodyBytes_ = 0;
            state_ = State::StatusLine;
            break;
        case State::Body:
        case State::ChunkData: {
            // The minimum is taken in 64 bits, so a large bodyLeft_ is not cut down where size_t
            // is narrower. With 10 bytes left and 25 at hand, 10 are taken and the other 15 go on
            // to the next state.
            const size_t n = size_t(std::min<std::uint64_t>(bodyLeft_, size));
            if (!counted(bodyBytes_, n, LongestBody))
                break;
            data += n;
            size -= n;
            bodyLeft_ -= n;
            if (bodyLeft_ == 0) {
                if (state_ == State::Body)
                    finish();
                else
                    state_ = State::ChunkEnd;
            }
            break;
        }
        case State::UntilClose:
            if (counted(bodyBytes_, size, LongestBody))
                size = 0;
            break;
        default: {
            const char* end = static_cast<const char*>(std::memchr(data, '\n', size));
            const size_t n = end ? size_t(end - data) : size;
            // Chunk sizes and trailers are the body's; the rest is the answer's head.
            const bool inBody = state_ == State::ChunkSize || state_ == State::ChunkEnd || state_ == State::Trailers;
            if (!counted(inBody ? bodyBytes_ : headBytes_, n + (end ? 1 : 0), inBody ? LongestBody : LongestHead))
                break;
            // A line may arrive over several reads; line_ holds its start until the newline comes.
            line_.append(data, n);
            if (line_.size() > LongestLine) {
                state_ = State::Lost;
                break;
            }
            data += n;
            size -= n;
            if (!end)
                break;
            ++data;
            --size;
            if (!line_.empty() && line_.back() == '\r')
                line_.pop_back();
            const std::string text = std::move(line_);
            // A moved-from string has an unspecified value, so it is emptied before the next line
            // is gathered.
            line_.clear();
            if (!line(text))
                state_ = State::Lost;
            break;
        }
        }
    }
}

// The limit itself is still allowed; one byte more sets Overrun, which ends the loop in read().
bool HttpAnswerReader::counted(std::uint64_t& sum, std::uint64_t bytes, std::uint64_t limit)
{
    sum += bytes;
    if (sum <= limit)
        return true;
    state_ = State::Overrun;
    return false;
}

void HttpAnswerReader::closed()
{
    // In other states the close completes nothing: a body cut short of its Content-Length is not
    // counted.
    if (state_ == State::UntilClose)
        finish();
}

bool HttpAnswerReader::line(const std::string& text)
{
    switch (state_) {
    case State::StatusLine: {
        // "HTTP/1.1 200 OK"
        if (text.size() < 12 || text.compare(0, 7, "HTTP/1.") != 0 || text[8] != ' ')
            return false;
        status_ = 0;
        for (size_t i = 9; i < 12; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            status_ = status_ * 10 + (text[i] - '0');
        }
        if (text.size() > 12 && text[12] != ' ')
            return false;
        // Reset for each status line, so headers of an interim answer do not carry over to the
        // real one.
        chunked_ = encoded_ = haveLength_ = false;
        length_ = 0;
        state_ = State::Headers;
        return true;
    }
    case State::Headers: {
        if (text.empty())
            return headersEnded();
        if (text[0] == ' ' || text[0] == '\t')
            return false;  // a folded line
        const size_t colon = text.find(':');
        if (colon == std::string::npos)
            return false;
        const std::string name = lower(text.substr(0, colon));
        const std::string value = trimmed(text.substr(colon + 1));
        if (name == "content-length") {
            // Eighteen digits fit in 64 bits, so stoull() cannot throw. A repeated header is
            // accepted only with the same value.
            if (value.empty() || value.size() > 18 || value.find_first_not_of("0123456789") != std::string::npos)
                return false;
            const std::uint64_t length = std::stoull(value);
            if (haveLength_ && length != length_)
                return false;
            haveLength_ = true;
            length_ = length;
        } else if (name == "transfer-encoding") {
            const size_t comma = value.rfind(',');
            const std::string last = lower(trimmed(comma == std::string::npos ? value : value.substr(comma + 1)));
            // The last coding decides: "gzip, chunked" ends by its chunks, while "gzip" alone sets
            // encoded_ and runs to the close.
            chunked_ = last == "chunked";
            encoded_ = encoded_ || !chunked_;
        }
        return true;
    }
    case State::ChunkSize: {
        // "1a2b;name=value"
        const std::string size = trimmed(text.substr(0, text.find(';')));
        // Fifteen hex digits fill 60 bits, so n cannot overflow; "1a2b" gives 6699.
        if (size.empty() || size.size() > 15)
            return false;
        std::uint64_t n = 0;
        for (const char c : size) {
            const int d = hexDigit(c);
            if (d < 0)
                return false;
            n = n * 16 + std::uint64_t(d);
        }
        bodyLeft_ = n;
        state_ = n == 0 ? State::Trailers : State::ChunkData;
        return true;
    }
    case State::ChunkEnd:
        if (!text.empty())
            return false;
        state_ = State::ChunkSize;
        return true;
    case State::Trailers:
        if (text.empty())
            finish();
        return true;
    default:
        return false;
    }
}

bool HttpAnswerReader::headersEnded()
{
    if (status_ == 101)
        return false;  // the connection speaks something else from here
    if (status_ >= 100 && status_ < 200) {
        state_ = State::StatusLine;  // an interim answer: the real one follows
        return true;
    }
    // The order matters: answers without a body come first whatever their headers say, and a
    // transfer coding outranks Content-Length.
    if (head_ || status_ == 204 || status_ == 304) {
        finish();
    } else if (encoded_ && !chunked_) {
        state_ = State::UntilClose;
    } else if (chunked_) {
        state_ = State::ChunkSize;
    } else if (haveLength_) {
        bodyLeft_ = length_;
        // Finished at once, since Body would only notice its end when more bytes arrive.
        if (length_ == 0)
            finish();
        else
            state_ = State::Body;
    } else {
        state_ = State::UntilClose;
    }
    return true;
}

void HttpAnswerReader::finish()
{
    ++complete_;
    head_ = false;
    state_ = State::Between;
}

}  // namespace kc::platform
