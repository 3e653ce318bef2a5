#pragma once

class QWindow;

namespace vg {

// Keeps the native window out of the task bar (and in the list of windows to switch to). Call it
// before the window is shown (from showEvent, say): the window manager, or Windows, reads the
// request when the window is mapped.
void HideFromTaskBar(QWindow &window);

} // namespace vg
