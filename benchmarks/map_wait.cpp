// map-wait: starts a program and reports how long the X server took to map its top-level window, then its
// resident and proportional set sizes a while later. It listens for MapNotify on the root window before the
// program is started, so nothing is polled and no map can be missed; a window counts as the program's when
// its _NET_WM_PID, or else the process the X-Resource extension names as the window's client, is the started
// process. One run per call, one line out: "MILLISECONDS RSS_KIB PSS_KIB"; the program is then ended with
// its process group. With --smaps FILE it also copies /proc/PID/smaps, read at the same moment, to FILE, so
// that the memory can be split mapping by mapping.

#include <xcb/res.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view usage =
    "usage: map-wait [--settle MS] [--timeout MS] [--log FILE] [--smaps FILE] -- PROGRAM [ARGUMENT ...]\n"
    "Prints the milliseconds from exec to the map of PROGRAM's top-level window, and its RSS and PSS in KiB\n"
    "MS milliseconds after the map (default 1000); --smaps copies its /proc/PID/smaps then to FILE. Exits 1\n"
    "when no window is mapped within the timeout.\n";

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "map-wait: %s\n", what);
    std::exit(1);
}

xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr);
    if (reply == nullptr) fail("cannot intern an atom");
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// The first 32-bit value of a window's property, when the window has it in that form.
std::optional<std::uint32_t> cardinalProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                              xcb_atom_t type)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1), nullptr);
    std::optional<std::uint32_t> value;
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        value = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    }
    std::free(reply);
    return value;
}

// The process of the X client that created `window`, as the server knows it from the client's socket.
std::optional<std::uint32_t> clientPid(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_res_client_id_spec_t spec{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    xcb_res_query_client_ids_reply_t* reply =
        xcb_res_query_client_ids_reply(connection, xcb_res_query_client_ids(connection, 1, &spec), nullptr);
    std::optional<std::uint32_t> pid;
    if (reply != nullptr) {
        for (auto ids = xcb_res_query_client_ids_ids_iterator(reply); ids.rem > 0; xcb_res_client_id_value_next(&ids)) {
            if ((ids.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) != 0
                && xcb_res_client_id_value_value_length(ids.data) >= 1) {
                pid = *xcb_res_client_id_value_value(ids.data);
            }
        }
    }
    std::free(reply);
    return pid;
}

// Qt and GTK put _NET_WM_PID on their top-level windows; the X Toolkit's do not, and then the server's own
// record of the window's client decides.
bool belongsTo(xcb_connection_t* connection, xcb_atom_t pidAtom, xcb_window_t window, pid_t pid)
{
    std::optional<std::uint32_t> owner = cardinalProperty(connection, window, pidAtom, XCB_ATOM_CARDINAL);
    if (!owner) owner = clientPid(connection, window);
    return owner && static_cast<pid_t>(*owner) == pid;
}

// The Rss and Pss lines of /proc/PID/smaps_rollup, in KiB.
std::pair<long, long> residentSizes(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/smaps_rollup";
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) fail("cannot read the program's smaps_rollup (did it exit?)");
    long rss = -1;
    long pss = -1;
    char line[256];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        std::sscanf(line, "Rss: %ld kB", &rss);
        std::sscanf(line, "Pss: %ld kB", &pss);
    }
    std::fclose(file);
    return {rss, pss};
}

// Copies /proc/PID/smaps to `target`: every mapping with its resident, shared and private sizes.
void copySmaps(pid_t pid, const char* target)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/smaps";
    std::FILE* in = std::fopen(path.c_str(), "r");
    if (in == nullptr) fail("cannot read the program's smaps (did it exit?)");
    std::FILE* out = std::fopen(target, "w");
    if (out == nullptr) fail("cannot write the smaps copy");
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) std::fwrite(buffer, 1, got, out);
    std::fclose(in);
    if (std::fclose(out) != 0) fail("cannot write the smaps copy");
}

void endProgram(pid_t pid, int pidFd)
{
    // The program leads its own process group, so helpers it started end with it.
    kill(-pid, SIGTERM);
    pollfd exited{pidFd, POLLIN, 0};
    if (poll(&exited, 1, 3000) == 0) kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    long settleMs = 1000;
    long timeoutMs = 30000;
    const char* logPath = "/dev/null";
    const char* smapsPath = nullptr;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string_view arg = argv[first];
        if (arg == "--") {
            ++first;
            break;
        }
        if (first + 1 >= argc) break;
        if (arg == "--settle") {
            settleMs = std::atol(argv[++first]);
        } else if (arg == "--timeout") {
            timeoutMs = std::atol(argv[++first]);
        } else if (arg == "--log") {
            logPath = argv[++first];
        } else if (arg == "--smaps") {
            smapsPath = argv[++first];
        } else {
            break;
        }
    }
    if (first >= argc) {
        std::fputs(usage.data(), stderr);
        return 2;
    }

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) fail("cannot connect to the X server (is DISPLAY set?)");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t pidAtom = internAtom(connection, "_NET_WM_PID");
    // Subscribed and confirmed by a round trip before the program starts: its map cannot come first.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* error =
        xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask));
    if (error != nullptr) fail("cannot listen to the root window");

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, logPath, O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawnp(&pid, argv[first], &files, &attributes, argv + first, environ) != 0)
        fail("cannot start the program");
    // A pidfd tells of the program's end in the same poll() as the X events.
    const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (pidFd < 0) fail("pidfd_open failed");

    std::optional<Clock::time_point> mapped;
    while (!mapped) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const Clock::time_point now = Clock::now();
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                if (map->override_redirect == 0 && belongsTo(connection, pidAtom, map->window, pid)) mapped = now;
            }
            std::free(event);
            if (mapped) break;
        }
        if (mapped) break;
        if (xcb_connection_has_error(connection) != 0) fail("lost the X server");
        const long left =
            timeoutMs - std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        pollfd sources[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {pidFd, POLLIN, 0}};
        const int ready = poll(sources, 2, static_cast<int>(std::max(left, 0L)));
        if (ready < 0 && errno != EINTR) fail("poll failed");
        if (ready == 0) {
            endProgram(pid, pidFd);
            fail("no window was mapped before the timeout");
        }
        if ((sources[1].revents & POLLIN) != 0) {
            waitpid(pid, nullptr, 0);
            fail("the program exited without mapping a window");
        }
    }

    const double milliseconds = std::chrono::duration<double, std::milli>(*mapped - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const auto [rss, pss] = residentSizes(pid);
    if (smapsPath != nullptr) copySmaps(pid, smapsPath);
    endProgram(pid, pidFd);
    xcb_disconnect(connection);
    std::printf("%.2f %ld %ld\n", milliseconds, rss, pss);
    return 0;
}
