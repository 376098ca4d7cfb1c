// Starts a program and prints the microseconds until its window has painted what it loaded: the
// end of the last drawing into the window once the sign of the load has come, with nothing more
// drawn for a while after it. The sign is the window growing taller than a height in pixels
// (--taller-than PIXELS) or a title holding a text (--title TEXT).
// With --click X,Y the window is clicked there (pixels from its top-left corner) once it has
// drawn and then stayed still for a moment, as a person presses a button on a window that has
// come up; the time printed is then the start until that drawing plus the click until the load
// is drawn: the moment waited is no time of the program's.
// Usage: loadedshow [--click X,Y] (--taller-than PIXELS | --title TEXT) PROGRAM [ARGUMENTS...]
// The window is closed afterwards, as its close box does: a program killed would leave behind what
// it holds, such as the lock of a pair, for the next run to find.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Drawing after the load that ends no sooner than this after the last is taken as done; a
// blinking caret (a narrow strip) does not count as drawing.
constexpr auto Quiet = std::chrono::milliseconds(700);
constexpr int CaretWidth = 16;
constexpr auto GiveUp = std::chrono::seconds(120);
constexpr auto CloseTime = std::chrono::seconds(10);
// A window manager settles a new window (frame, place, focus) in a few milliseconds; a click
// before then may land on the frame or be taken for the focus.
constexpr auto Settle = std::chrono::milliseconds(300);
constexpr auto ClickAgain = std::chrono::milliseconds(2000);

struct Options {
    int clickX = -1;
    int clickY = -1;
    int tallerThan = 0;
    std::string title;
    char** command = nullptr;
};

bool Parse(int argc, char** argv, Options& options)
{
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        if (!strcmp(argv[i], "--click") && i + 1 < argc) {
            if (sscanf(argv[++i], "%d,%d", &options.clickX, &options.clickY) != 2)
                return false;
        } else if (!strcmp(argv[i], "--taller-than") && i + 1 < argc) {
            options.tallerThan = atoi(argv[++i]);
        } else if (!strcmp(argv[i], "--title") && i + 1 < argc) {
            options.title = argv[++i];
        } else {
            return false;
        }
    }
    options.command = argv + i;
    return i < argc && (options.tallerThan > 0 || !options.title.empty());
}

// A property's items, as many as it holds up to `most`; empty when it has none of that type.
std::string Property(Display* display, Window window, const char* name, Atom type, long most)
{
    Atom actualType;
    int format;
    unsigned long count, left;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, most, False, type,
            &actualType, &format, &count, &left, &data)
            != Success
        || !data)
        return {};
    // Xlib hands items of 32 bits as longs.
    const size_t size = format == 32 ? sizeof(long) : format / 8;
    std::string items(reinterpret_cast<char*>(data), count * size);
    XFree(data);
    return items;
}

// The window the window manager lists for the process, or None yet.
Window ClientOf(Display* display, pid_t pid)
{
    const std::string list
        = Property(display, DefaultRootWindow(display), "_NET_CLIENT_LIST", XA_WINDOW, 4096);
    const auto* windows = reinterpret_cast<const Window*>(list.data());
    for (size_t i = 0; i < list.size() / sizeof(Window); ++i) {
        const std::string owner = Property(display, windows[i], "_NET_WM_PID", XA_CARDINAL, 1);
        if (owner.size() == sizeof(long)
            && static_cast<pid_t>(*reinterpret_cast<const long*>(owner.data())) == pid)
            return windows[i];
    }
    return None;
}

bool TitleHolds(Display* display, Window window, const std::string& text)
{
    return Property(
               display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False), 1024)
               .find(text)
        != std::string::npos;
}

// With the server held, the window cannot move between finding the point and the click.
void Click(Display* display, Window window, int x, int y)
{
    XGrabServer(display);
    int rootX, rootY;
    Window child;
    XTranslateCoordinates(
        display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XUngrabServer(display);
    XFlush(display);
}

void Close(Display* display, Window window)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Waits a while for the program to end by itself, then ends it.
void End(pid_t child)
{
    const auto until = Clock::now() + CloseTime;
    while (Clock::now() < until) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        usleep(10000);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

// Waits for the next event until `deadline`; false when none came.
bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline)
{
    while (!XPending(display)) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return false;
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        timeval timeout { static_cast<time_t>(micros / 1000000),
            static_cast<suseconds_t>(micros % 1000000) };
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(display), &fds);
        select(ConnectionNumber(display) + 1, &fds, nullptr, nullptr, &timeout);
    }
    XNextEvent(display, &event);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!Parse(argc, argv, options))
        return 2;
    Display* display = XOpenDisplay(nullptr);
    int damageEvent, damageError, xtest;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)
        || !XTestQueryExtension(display, &xtest, &xtest, &xtest, &xtest))
        return 2;
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(options.command[0], options.command);
        _exit(127);
    }
    const auto giveUp = start + GiveUp;
    Window window = None;
    std::optional<Clock::time_point> drawn;
    Clock::time_point stirred;
    std::optional<Clock::time_point> clicked;
    Clock::time_point drawnBeforeClick;
    bool loaded = false;
    const auto signOfLoad = [&] {
        loaded = true;
        drawn = Clock::now();
    };
    const auto click = [&] {
        Click(display, window, options.clickX, options.clickY);
        clicked = Clock::now();
    };
    const bool clicking = options.clickX >= 0;
    for (;;) {
        Clock::time_point deadline = giveUp;
        if (loaded)
            deadline = *drawn + Quiet;
        else if (clicked)
            deadline = std::min(*clicked + ClickAgain, giveUp);
        else if (clicking && drawn)
            deadline = stirred + Settle;
        XEvent event;
        if (!NextEvent(display, event, deadline)) {
            if (loaded || Clock::now() >= giveUp)
                break;
            if (clicked)
                fprintf(stderr,
                    "loadedshow: no sign of a load %lld ms after the click; clicking again\n",
                    static_cast<long long>(ClickAgain.count()));
            else
                drawnBeforeClick = *drawn;
            click();
            continue;
        }
        if (window == None) {
            if (event.type == PropertyNotify && (window = ClientOf(display, child)) != None) {
                XSelectInput(display, window, StructureNotifyMask | PropertyChangeMask);
                XDamageCreate(display, window, XDamageReportRawRectangles);
                if (!options.title.empty() && TitleHolds(display, window, options.title))
                    signOfLoad();
            }
            continue;
        }
        if (event.type == damageEvent + XDamageNotify) {
            if (reinterpret_cast<XDamageNotifyEvent*>(&event)->area.width <= CaretWidth)
                continue;
            drawn = Clock::now();
        } else if (event.type == ConfigureNotify && !loaded && options.tallerThan > 0
            && event.xconfigure.height > options.tallerThan) {
            signOfLoad();
        } else if (event.type == PropertyNotify && !loaded && !options.title.empty()
            && TitleHolds(display, window, options.title)) {
            signOfLoad();
        }
        stirred = Clock::now();
    }
    if (window != None)
        Close(display, window);
    End(child);
    if (!loaded)
        return 1;
    const auto shown = clicked ? (drawnBeforeClick - start) + (*drawn - *clicked) : *drawn - start;
    printf("%lld\n",
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::microseconds>(shown).count()));
    return 0;
}
