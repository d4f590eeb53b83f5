// The system's answers to the questions that choosePlatform (shell/platform_choice.h) asks before the
// toolkit starts: whether a Wayland compositor listens on its socket (one connect()), whether an X server
// takes a connection (one xcb connection, opened and closed again), and whether a platform plugin is on the
// toolkit's plugin path (QT_QPA_PLATFORM_PLUGIN_PATH, each folder of QT_PLUGIN_PATH, and Qt's own plugin
// folder). Only velmora itself asks them; nothing here starts the toolkit.
#pragma once

#include "shell/platform_choice.h"

namespace velmora::shell {

DisplayChecks systemDisplayChecks();

}  // namespace velmora::shell
