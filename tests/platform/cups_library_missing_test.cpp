// The print library's calls where the library cannot be loaded (this test's build names one
// that does not exist): each does nothing and answers as a library that reaches no server.
#include "platform/cups_library.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(CupsLibraryMissing, CallsAnswerNothingAndNeverCrash)
{
    EXPECT_EQ(kc::platform::cupslibrary::function("cupsServer"), nullptr);
    // Text answers are empty, never null: callers compare and copy them.
    ASSERT_NE(cupsServer(), nullptr);
    EXPECT_STREQ(cupsServer(), "");
    EXPECT_EQ(cupsGetOption("media", 0, nullptr), std::string_view());
    EXPECT_EQ(ippPort(), 0);
    int cancel = 0;
    EXPECT_EQ(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 100, &cancel), nullptr);
    cupsSetServer("/nowhere");  // nothing to set
    EXPECT_EQ(pwgMediaForPWG("iso_a4_210x297mm"), nullptr);
    EXPECT_EQ(ippNewRequest(IPP_OP_CREATE_JOB), nullptr);
    // A function of a variable number of arguments.
    char uri[HTTP_MAX_URI] = "untouched";
    EXPECT_EQ(httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 631, "/printers/%s",
                               "kcq"),
              http_uri_status_t{});
    EXPECT_STREQ(uri, "untouched");
}
