/*
 * Makes sure that DISPLAY names a display: one that is already set is left alone, otherwise a
 * forked Xvfb reports its number through a pipe and is stopped in the destructor.
 */
#include "Bench/VirtualDisplay.hpp"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace quenzy {

VirtualDisplay::VirtualDisplay() {
    if (const char* const display = std::getenv("DISPLAY"); display != nullptr && *display != '\0') {
        return;
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("cannot start a virtual display");
    }
    server_ = fork();
    if (server_ == 0) {
        // The server names the free display that it took on the pipe.
        close(pipeEnds[0]);
        const std::string descriptor = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must drop its copy of the write end. If Xvfb is missing, the child exits, the
    // read then meets the end of the pipe instead of blocking, and number stays empty.
    close(pipeEnds[1]);
    std::string number;
    char c = 0;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(pipeEnds[0]);
    if (server_ < 0 || number.empty()) {
        throw std::runtime_error("there is no display, and Xvfb could not start one");
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
        unsetenv("DISPLAY");
    }
}

}  // namespace quenzy
