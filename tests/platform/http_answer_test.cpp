// Where the answers on an HTTP connection end, read in pieces as they arrive.
#include "platform/http_answer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace kc::platform {
namespace {

// One connection's worth of bytes. The strings are joined into a single stream, and the end of
// each string marks where complete() must go up by one, so a string has to stop exactly at the end
// of its final answer.
struct Case {
    const char* name;
    std::vector<std::string> answers;  // back to back on one connection, each whole
    bool head = false;                 // the first answer is to a HEAD request
};

// Thirty bytes, 10 + 2 + 1 + 4 + 13, to match the chunk size 1e (hex for 30) in the case below. A
// reader that searched for the closing "0" chunk instead of counting bytes would stop inside it.
const std::string Thirty = "abcdefghij\r\n0\r\n\r\nklmnopqrstuvw";  // line ends and a "0" inside data

// An interim 100 answer shares a string with the answer it precedes, as it does not count: 25
// bytes into continue_then_the_answer its head is over, yet complete() must still be 0 and
// midAnswer() true. The 304 and the answer to HEAD end at their blank line whatever their
// Content-Length says. The second answer of the head case has a body again, so the HEAD setting
// must hold for one answer only.
const std::vector<Case> Cases = {
    {"content_length", {"HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: 10\r\n\r\n0123456789"}},
    {"chunked_with_extensions_and_trailers",
     {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1e;name=value\r\n" + Thirty + "\r\n5 ; q=\"a;b\"\r\n"
      "abcde\r\n00A\r\n0123456789\r\n0;last\r\nX-Checksum: 1\r\nX-Other: 2\r\n\r\n"}},
    {"continue_then_the_answer",
     {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc"}},
    {"keep_alive_two_answers",
     {"HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: Keep-Alive\r\n\r\nwxyz",
      "HTTP/1.1 200 OK\r\ntransfer-encoding: CHUNKED\r\n\r\n3\r\nabc\r\n0\r\n\r\n"}},
    {"no_body_answers",
     {"HTTP/1.1 204 No Content\r\n\r\n", "HTTP/1.1 304 Not Modified\r\nContent-Length: 40\r\n\r\n",
      "HTTP/1.1 404 Not Found\r\ncontent-length: 0\r\n\r\n"}},
    {"bare_line_feeds", {"HTTP/1.1 200 OK\nContent-Length: 2\n\nok", "HTTP/1.1 200 OK\nTransfer-Encoding: chunked\n\n1\nz\n0\n\n"}},
    {"head", {"HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n!"}, true},
};

// Reads a connection's bytes in the pieces given and checks, after each, how many answers
// have ended and whether one is under way.
void readInPieces(const Case& c, const std::vector<size_t>& cuts)
{
    std::string all;
    std::vector<size_t> ends;
    for (const std::string& a : c.answers) {
        all += a;
        ends.push_back(all.size());
    }
    HttpAnswerReader reader;
    // This has to be said before any byte is read, as nothing in the bytes tells an answer to HEAD
    // from another.
    if (c.head)
        reader.expectHeadAnswer();
    size_t from = 0;
    std::vector<size_t> at = cuts;
    // The full size closes the list so that the last piece reaches the end of the stream; callers
    // need not give it.
    at.push_back(all.size());
    for (const size_t to : at) {
        // Going backwards would make to - from wrap round, as both are unsigned. Equal offsets
        // pass and give a read of no bytes, as a cut at 0 or at the full size does, and that must
        // change nothing.
        if (to < from)
            continue;
        reader.read(all.data() + from, to - from);
        from = to;
        // The expected state depends on the offset alone, not on the cuts. keep_alive_two_answers
        // has its ends at 66 and 126: at 65 none has ended and one is under way, at 66 one has
        // ended and none is under way, at 67 the second has begun. Offset 0 counts as an end,
        // since nothing has started.
        int ended = 0;
        bool atEnd = to == 0;
        for (const size_t e : ends) {
            ended += e <= to ? 1 : 0;
            atEnd = atEnd || e == to;
        }
        // A failed ASSERT leaves only this function, so the calling test goes on to its other
        // cuts.
        ASSERT_FALSE(reader.lost()) << c.name << " at " << to;
        ASSERT_EQ(reader.complete(), ended) << c.name << " at " << to;
        ASSERT_EQ(reader.midAnswer(), !atEnd) << c.name << " at " << to;
    }
}

TEST(HttpAnswerReader, AnswersEndWhereverTheReadsAreCut)
{
    for (const Case& c : Cases) {
        size_t size = 0;
        for (const std::string& a : c.answers)
            size += a.size();
        // In two pieces, cut at every byte.
        for (size_t cut = 0; cut <= size; ++cut)
            readInPieces(c, {cut});
        // A byte at a time.
        std::vector<size_t> cuts;
        for (size_t cut = 1; cut < size; ++cut)
            cuts.push_back(cut);
        readInPieces(c, cuts);
    }
}

TEST(HttpAnswerReader, AnswerWithoutLengthEndsWithTheConnection)
{
    // The second answer gives a length of 4 but has eight body bytes: a Transfer-Encoding other
    // than chunked overrules the length, so the reader must not stop after "abcd".
    for (const std::string answer : {"HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nsome text",
                                     "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\nContent-Length: 4\r\n\r\nabcdefgh"}) {
        HttpAnswerReader reader;
        reader.read(answer.data(), answer.size());
        EXPECT_TRUE(reader.midAnswer()) << answer;
        EXPECT_EQ(reader.complete(), 0) << answer;
        reader.closed();
        EXPECT_FALSE(reader.midAnswer()) << answer;
        EXPECT_EQ(reader.complete(), 1) << answer;
    }
}

TEST(HttpAnswerReader, WhatCannotBeFollowedLeavesItLost)
{
    // In turn: not HTTP, a switch to another protocol, a length that is no number, two lengths
    // that disagree, a chunk size that is not hex, a chunk of 2 with a third byte where its line
    // end belongs, and a header line without a colon.
    for (const std::string bytes : {
             "SSH-2.0-OpenSSH\r\n",
             "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n\r\n",
             "HTTP/1.1 200 OK\r\nContent-Length: 12x\r\n\r\n",
             "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\n",
             "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
             "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n",
             "HTTP/1.1 200 OK\r\nNo colon here\r\n\r\n",
         }) {
        HttpAnswerReader reader;
        reader.read(bytes.data(), bytes.size());
        EXPECT_TRUE(reader.lost()) << bytes;
        EXPECT_FALSE(reader.midAnswer()) << bytes;
    }
    HttpAnswerReader reader;
    const std::string endless(20000, 'x');
    // 20 is the length of the literal without its closing null. The header line then runs on for
    // 20000 bytes with no line end.
    reader.read("HTTP/1.1 200 OK\r\nX: ", 20);
    reader.read(endless.data(), endless.size());
    EXPECT_TRUE(reader.lost());
}

// Answers that never end (endless header lines, interim answers for ever, an endless body)
// are overrun once larger than any a print server gives; one just within the bounds is not.
TEST(HttpAnswerReader, AnswersLargerThanAnyServerGivesAreOverrun)
{
    // Adds whole pieces, so the result can pass atLeast by up to one byte less than a piece.
    const auto repeated = [](const std::string& piece, std::uint64_t atLeast) {
        std::string s;
        while (s.size() < atLeast)
            s += piece;
        return s;
    };
    const std::uint64_t head = HttpAnswerReader::LongestHead;
    const std::uint64_t body = HttpAnswerReader::LongestBody;
    const std::string start = "HTTP/1.1 200 OK\r\n";
    // 1000 is hex for the 4096 data bytes. With its size line and line end a piece takes 4104
    // bytes, and repeated() measures the body in these.
    const std::string chunk = "1000\r\n" + std::string(4096, 'z') + "\r\n";
    struct Endless {
        const char* name;
        std::string bytes;
    };
    // The first input never reaches the blank line of its head. The second is made of whole
    // interim heads, each short, so their sizes have to add up across answers to pass the bound.
    for (const Endless& e : {
             Endless{"header_lines", start + repeated("X-More: aaaaaaaaaaaaaaaa\r\n", head + 1)},
             Endless{"continues", repeated("HTTP/1.1 100 Continue\r\n\r\n", head + 1)},
             Endless{"chunked_body", start + "Transfer-Encoding: chunked\r\n\r\n" + repeated(chunk, body + 1)},
             Endless{"body_to_close", start + "\r\n" + std::string(body + 1, 'z')},
             Endless{"long_body", start + "Content-Length: " + std::to_string(body + 1) + "\r\n\r\n" + std::string(body + 1, 'z')},
         }) {
        HttpAnswerReader reader;
        for (size_t at = 0; at < e.bytes.size(); at += 100000)
            reader.read(e.bytes.data() + at, std::min<size_t>(100000, e.bytes.size() - at));
        EXPECT_TRUE(reader.overrun()) << e.name;
        EXPECT_FALSE(reader.midAnswer()) << e.name;
        EXPECT_EQ(reader.complete(), 0) << e.name;
    }
    // Within the bounds: a head of many lines after a few interim answers, and a body of
    // the largest size.
    HttpAnswerReader reader;
    const std::string interim = "HTTP/1.1 100 Continue\r\n\r\n";
    // The 100 bytes held back leave room for the Content-Length line, the blank line and the up to
    // 10 bytes by which repeated() overshoots with 11-byte lines. The interim answers are taken
    // off as well, since they count towards the same bound.
    const std::string heads = interim + interim + start + repeated("X-More: a\r\n", head - 2 * interim.size() - start.size() - 100)
                              + "Content-Length: " + std::to_string(body) + "\r\n\r\n";
    ASSERT_LT(heads.size(), head);
    const std::string all = heads + std::string(body, 'z');
    reader.read(all.data(), all.size());
    EXPECT_FALSE(reader.overrun());
    EXPECT_EQ(reader.complete(), 1);
}

}  // namespace
}  // namespace kc::platform
