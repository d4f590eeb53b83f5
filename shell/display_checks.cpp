/*
 * Provides the three system checks as two plain functions and a lambda over this object: a Unix
 * socket connect, an xcb connection kept in connection_ until release(), and a search for a
 * readable plugin file through the plugin folders in turn.
 */
#include "shell/display_checks.h"

#include <QLibraryInfo>
#include <QString>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace velmora::shell {
namespace {

bool unixSocketAnswers(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its terminating zero in sun_path; a longer one cannot be connected
    // to and counts as no answer.
    if (path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socketFile = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFile < 0) return false;
    const bool answered = ::connect(socketFile, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socketFile);
    return answered;
}

bool readable(const std::string& folder, std::string_view file)
{
    // An empty QT_QPA_PLATFORM_PLUGIN_PATH thus finds nothing instead of looking from the root.
    if (folder.empty()) return false;
    const std::string path = folder + '/' + std::string(file);
    return ::access(path.c_str(), R_OK) == 0;
}

bool platformPluginInstalled(std::string_view file)
{
    if (const char* platforms = std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH"); platforms != nullptr) {
        if (readable(platforms, file)) return true;
    }
    if (const char* pluginPath = std::getenv("QT_PLUGIN_PATH"); pluginPath != nullptr) {
        std::string_view folders = pluginPath;
        for (;;) {
            // Folders split at each colon: "a:b" checks a/platforms, then b/platforms; the last
            // has no colon, so find gives npos and substr takes the rest.
            const std::size_t end = folders.find(':');
            if (readable(std::string(folders.substr(0, end)) + "/platforms", file)) return true;
            if (end == std::string_view::npos) break;
            folders.remove_prefix(end + 1);
        }
    }
    // Qt's own folder, which the toolkit answers before its application object exists.
    return readable(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms", file);
}

}  // namespace

DisplayChecks SystemDisplayChecks::checks()
{
    // The toolkit's xcb platform makes the same connection first; where it fails, the toolkit aborts.
    const auto x11ServerAnswers = [this](std::string_view display) {
        // Each call first closes the previous check's connection, so at most one is held.
        release();
        const std::string name(display);
        // An empty name passes nullptr, which leaves xcb to use the DISPLAY variable.
        connection_ = xcb_connect(name.empty() ? nullptr : name.c_str(), nullptr);
        return xcb_connection_has_error(connection_) == 0;
    };
    return {unixSocketAnswers, x11ServerAnswers, platformPluginInstalled};
}

void SystemDisplayChecks::release()
{
    // A connection that failed is freed the same way.
    if (connection_ != nullptr) xcb_disconnect(connection_);
    // Cleared so that the destructor, after an explicit release(), does not disconnect twice.
    connection_ = nullptr;
}

}  // namespace velmora::shell
