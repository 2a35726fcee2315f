// Kept apart: the catalogue's header cannot yet be included beside the item and settings headers.
#include "project/SteelCatalogue.h"

namespace vt
{

TSteelCatalogue* ProgramSteelCatalogue()
{
    return &SteelCatalogue();
}

} // namespace vt
