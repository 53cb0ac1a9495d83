#pragma once
// Test support: a second user of the machine, for tests where another user plants links and
// reads files beside the user's. The user "kccolleague" is made with useradd where the machine
// lacks it (a system user without a home or a login shell); making it and becoming it needs
// root. Its steps run in a forked child that becomes it (no privilege, no other groups).
#include <QString>

#include <cstdlib>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kc::test {

class SecondUser {
public:
    SecondUser()
    {
        if (::geteuid() != 0) {
            reason_ = QStringLiteral("making and becoming a second user needs root");
            return;
        }
        if (!find()) {
            // Tests that run side by side may both make it: the second useradd then fails, and
            // the user is there all the same.
            [[maybe_unused]] const int made = std::system(
                "useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin kccolleague "
                ">/dev/null 2>&1");
            if (!find())
                reason_ = QStringLiteral("the machine cannot make a second user (useradd failed)");
        }
    }

    bool available() const { return reason_.isEmpty(); }
    QString reason() const { return reason_; }
    uid_t uid() const { return uid_; }
    gid_t gid() const { return gid_; }

    // Starts `step` in a child process that becomes the second user. The child exits 1 when
    // step returned true, 0 when false, 3 when it could not become the user.
    pid_t start(const std::function<bool()>& step) const
    {
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setresgid(gid_, gid_, gid_) != 0
                || ::setresuid(uid_, uid_, uid_) != 0)
                ::_exit(3);
            ::_exit(step() ? 1 : 0);
        }
        return child;
    }

    // How a child ended: its exit code, or 128 + the signal that ended it.
    static int endOf(pid_t child)
    {
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child)
            return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // Runs `step` as the second user and waits for it: 1 when it returned true.
    int run(const std::function<bool()>& step) const { return endOf(start(step)); }

private:
    bool find()
    {
        const passwd* entry = ::getpwnam("kccolleague");
        if (!entry)
            return false;
        uid_ = entry->pw_uid;
        gid_ = entry->pw_gid;
        return true;
    }

    QString reason_;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};

}  // namespace kc::test
