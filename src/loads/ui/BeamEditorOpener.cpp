#include "loads/ui/BeamEditorOpener.h"

#include <utility>

namespace vt
{

namespace
{
std::function<void(TBeam&)>& beamEditorOpener()
{
    static std::function<void(TBeam&)> opener;
    return opener;
}
} // namespace

void SetBeamEditorOpener(std::function<void(TBeam&)> opener)
{
    beamEditorOpener() = std::move(opener);
}

const std::function<void(TBeam&)>& InstalledBeamEditorOpener()
{
    return beamEditorOpener();
}

} // namespace vt
