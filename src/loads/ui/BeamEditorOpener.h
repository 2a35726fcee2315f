#pragma once

// What opens the beam editor on a beam: installed by the steel beam windows, used by the beam's
// report window (the edit entry of a beam's loads report).

#include <functional>

namespace vt
{

class TBeam;

// Installs the opener (an empty one removes it).
void SetBeamEditorOpener(std::function<void(TBeam&)> opener);
// The opener installed; empty without one.
const std::function<void(TBeam&)>& InstalledBeamEditorOpener();

} // namespace vt
