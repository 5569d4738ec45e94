#pragma once
// The fonts every text of the window, the drawing and the report is set in.

namespace kretos {

// Registers the fonts shipped in the folder "Fonts" beside the executable (the Windows program
// carries Liberation Sans there; an installation on Linux uses the system's) and makes "Arial"
// resolve to Liberation Sans, its metric twin with the Polish letters, where Arial itself is
// missing, so texts have the same widths on every machine. Needs a Qt Gui application; safe to
// call again.
void useBundledFonts();

} // namespace kretos
