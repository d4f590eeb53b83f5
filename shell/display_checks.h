// The system's answers to the questions that choosePlatform (shell/platform_choice.h) asks before the
// toolkit starts: whether a Wayland compositor listens on its socket (one connect()), whether an X server
// takes a connection (one xcb connection, opened and closed again), and whether a platform plugin is on the
// toolkit's plugin path (QT_QPA_PLATFORM_PLUGIN_PATH, each folder of QT_PLUGIN_PATH, and Qt's own plugin
// folder). Only velmora itself asks them; nothing here starts the toolkit.
#pragma once

#include "shell/platform_choice.h"

struct xcb_connection_t;

namespace velmora::shell {

// The X connection that answered stays open until release(): an X server started without -noreset (as by
// xvfb-run) starts afresh when its last client leaves, and the toolkit's own connection, made just after,
// would meet it doing so.
class SystemDisplayChecks {
public:
    SystemDisplayChecks() = default;
    ~SystemDisplayChecks() { release(); }
    SystemDisplayChecks(const SystemDisplayChecks&) = delete;
    SystemDisplayChecks& operator=(const SystemDisplayChecks&) = delete;

    // The checks, asking this system; they live as long as this object.
    DisplayChecks checks();
    // The toolkit has its own connection now: the one the check made closes.
    void release();

private:
    xcb_connection_t* connection_ = nullptr;
};

}  // namespace velmora::shell
