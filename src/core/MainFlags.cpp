#include "core/MainFlags.h"

namespace vt
{

MainFlags& Flags()
{
    static MainFlags flags;
    return flags;
}

} // namespace vt
