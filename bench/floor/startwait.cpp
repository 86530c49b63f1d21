// Starts a program and prints the milliseconds from its start until one of its windows is mapped
// with the count in its title, its process id, and the milliseconds its threads were on the CPU
// by then (less disturbed by other work on the machine than the time on the clock); then the
// milliseconds to the first frame drawn into that window (its first damage, by the X DAMAGE
// extension) and the CPU milliseconds by then. Then it waits for the program to end (end it with a
// signal to that process id). It waits on the X server's events instead of polling, so that it
// takes no time on the CPU from the program it times.
//
// Usage: startwait log-file program [arguments]
// The program's output goes to log-file. Exits 1 when the program ends first, 2 when the display
// cannot be opened.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double Seconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

std::string Title(Display *display, Window window)
{
    static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char *>(data), count);
        XFree(data);
    }
    if (title.empty()) {
        char *name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

// The time all threads of a process have been on the CPU, in milliseconds, as the scheduler
// accounts it.
double CpuMilliseconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR *dir = opendir(tasks.c_str())) {
        while (const dirent *entry = readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            if (FILE *file =
                    std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r")) {
                unsigned long long ns = 0;
                if (std::fscanf(file, "%llu", &ns) == 1)
                    total += double(ns) / 1e6;
                std::fclose(file);
            }
        }
        closedir(dir);
    }
    return total;
}

// The title shows the count: its clock "h:m:s" (in every language), as "3 Days 4:5:6" does.
bool Counting(Display *display, Window window)
{
    const std::string title = Title(display, window);
    for (std::size_t at = title.find(':'); at != std::string::npos; at = title.find(':', at + 1))
        if (at > 0 && std::isdigit(static_cast<unsigned char>(title[at - 1])) &&
            at + 1 < title.size() &&
            (std::isdigit(static_cast<unsigned char>(title[at + 1])) || title[at + 1] == '-'))
            return true;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startwait log-file program [arguments]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; }); // a window already gone
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError))
        return 2;
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = Seconds();
    const pid_t child = fork();
    if (child == 0) {
        const int log = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (log >= 0) {
            dup2(log, 1);
            dup2(log, 2);
        }
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    if (child < 0)
        return 2;

    // Every window made at the top (the program's, and a window manager's frames) is watched for
    // its mapping and its title; the program's window counts once it is viewable (its frame
    // mapped too) with the figures in its title.
    std::vector<Window> watched;
    std::map<Window, double> drawn; // the first frame drawn into a window, in seconds
    Window shownWindow = None;
    double shownAt = 0, shownCpu = 0;
    const auto shown = [&] {
        for (const Window window : watched) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display, window, &attributes) &&
                attributes.map_state == IsViewable && Counting(display, window))
                return window;
        }
        return Window(None);
    };
    const int fd = ConnectionNumber(display);
    for (;;) {
        bool changed = false;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                XSelectInput(display, event.xcreatewindow.window,
                             StructureNotifyMask | PropertyChangeMask);
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
                watched.push_back(event.xcreatewindow.window);
                changed = true;
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto *damage = reinterpret_cast<const XDamageNotifyEvent *>(&event);
                drawn.emplace(damage->drawable, Seconds());
                XDamageSubtract(display, damage->damage, None, None);
            } else if (event.type == MapNotify || event.type == PropertyNotify ||
                       event.type == ReparentNotify) {
                changed = true;
            }
        }
        if (changed && shownWindow == None) {
            shownWindow = shown();
            if (shownWindow != None) {
                shownAt = Seconds();
                shownCpu = CpuMilliseconds(child);
            }
        }
        if (shownWindow != None && drawn.count(shownWindow)) {
            const double frame = std::max(drawn[shownWindow], shownAt);
            std::printf("%.0f %d %.0f %.0f %.0f\n", (shownAt - start) * 1000, int(child), shownCpu,
                        (frame - start) * 1000, CpuMilliseconds(child));
            std::fclose(stdout);
            XCloseDisplay(display);
            int status = 0;
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return 0;
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return 1;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 50000};
        if (select(fd + 1, &readable, nullptr, nullptr, &wait) < 0 && errno != EINTR)
            return 2;
    }
}
