// Starts a program and prints the microseconds until the X server maps its first window.
// Usage: firstshow PROGRAM [ARGUMENTS...]; the program is ended afterwards.
#include <X11/Xlib.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect)
            break;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    printf("%lld\n",
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()));
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return 0;
}
