/*
 * Keeps one program-wide steel check callback in a function-local static, empty until set,
 * replaced whole by each installation.
 */
#include "project/ui/SteelCheckRunner.h"

#include <utility>

namespace vt
{

namespace
{
SteelCheckRunner& steelCheckRunner()
{
    static SteelCheckRunner runner;
    return runner;
}
} // namespace

void SetSteelCheckRunner(SteelCheckRunner runner)
{
    steelCheckRunner() = std::move(runner);
}

const SteelCheckRunner& InstalledSteelCheckRunner()
{
    return steelCheckRunner();
}

} // namespace vt
