// Runs a shell command line for the end-to-end tests of the programs and collects what it writes to standard
// output and how it ended. It only runs and reads; what to expect is each test's business.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace velmora::testing {

struct CommandResult {
    std::string out;
    int status = -1;  // the exit status, or -1 when the command could not run or was ended by a signal
};

inline CommandResult runCommand(const std::string& command)
{
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    std::size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, got);
    int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

}  // namespace velmora::testing
