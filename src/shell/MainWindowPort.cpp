#include "shell/MainWindowPort.h"

namespace vt
{

MainWindowPort& NullMainWindowPort()
{
    static MainWindowPort port;
    return port;
}

} // namespace vt
