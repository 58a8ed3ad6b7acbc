// A child process that file permissions hold back as they hold back any
// user: the tests run as root on CI, whom a read-only folder does not stop.
#include "Unprivileged.h"

#include <cstdio>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

int run_unprivileged(const std::function<void()>& f)
{
    // Nothing buffered is written twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct caps[2]{};
        if (syscall(SYS_capget, &head, caps) != 0) _exit(126);
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            caps[cap / 32].effective &= ~(1u << (cap % 32));
        if (syscall(SYS_capset, &head, caps) != 0) _exit(126);
        f();
        _exit(0);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
