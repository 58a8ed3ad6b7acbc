// A child process that file permissions hold back as they hold back any
// user: the tests run as root on CI, whom a read-only folder does not stop.
#pragma once

#include <functional>

// Runs f in a child process without the capabilities that override file
// permissions, and returns the child's exit code (0 once f returns), or -1
// when it did not end normally.
int run_unprivileged(const std::function<void()>& f);
