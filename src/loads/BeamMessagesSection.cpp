// The section sizes asked by the steel beam messages, in a unit of their own: the steel
// section headers and the project model's kind header name the Advance-section switch alike.

#include "project/StlSection.h"

namespace vt
{

float BeamSectionDimension(const TBaseStlSection* section, bool depth)
{
    if (!section)
        return 0.0f;
    return depth ? section->Depth : section->Width;
}

} // namespace vt
