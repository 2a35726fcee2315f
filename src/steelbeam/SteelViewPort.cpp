#include "steelbeam/SteelViewPort.h"

namespace vt
{

namespace
{
SteelViewPort* g_port = nullptr;
}

SteelViewPort& SteelViews()
{
    static SteelViewPort none;
    return g_port ? *g_port : none;
}

void SetSteelViewPort(SteelViewPort* port)
{
    g_port = port;
}

} // namespace vt
