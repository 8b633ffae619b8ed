// The windows of the other viewers running on the same X display. A viewer
// started while another is open (a second «Графика» of Vortanel) opens its
// form apart from theirs: placed by Vortanel's windows alone, it would stand
// exactly on top of the first viewer's form, and closing one would seem to do
// nothing.
#pragma once

#include <QRect>

#include <vector>

// The shown windows of other viewer processes (their class "Quillmer", another
// process id), frames included, in this program's screen coordinates. Empty
// off an X display.
std::vector<QRect> other_viewer_windows();
