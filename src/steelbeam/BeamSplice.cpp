#include "steelbeam/BeamSplice.h"

namespace vt
{

namespace
{
BeamSpliceFactory& factory()
{
    static BeamSpliceFactory f;
    return f;
}
} // namespace

void SetBeamSpliceFactory(BeamSpliceFactory f)
{
    factory() = std::move(f);
}

std::unique_ptr<TSpliceCalcItem> MakeBeamSplice(TSpliceType type, int winNo, int id)
{
    if (!factory())
        return nullptr;
    return factory()(type, winNo, id);
}

} // namespace vt
