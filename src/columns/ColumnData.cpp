#include "columns/ColumnData.h"

#include "core/Config.h"
#include "project/SteelCatalogue.h"

#include <array>
#include <memory>

namespace vt
{

namespace
{
std::unique_ptr<TColumnData>& defaultRecord()
{
    static std::unique_ptr<TColumnData> rec;
    return rec;
}

void resetDefaults(TColumnData& d)
{
    d.SetUseWhat(QStringLiteral("BC"));
    d.SetStlGrade(ProgramDefaultStlGrade());
    d.SetStlSort(TStlOrder::soWeight);
    d.ShowDetails = true;
}
} // namespace

void TBaseColData::Assign(const TBaseColData* source)
{
    if (!source)
        return;
    FlagIf = source->FlagIf;
    ShowDetails = source->ShowDetails;
    Notes = source->Notes;
}

TColumnData::TColumnData()
{
    ShowDetails = true;
    fStlSecIdx = SteelCatalogue().DefColumnSecIdx();
}

void TColumnData::Assign(const TBaseColData* source)
{
    TBaseColData::Assign(source);
    const auto* src = dynamic_cast<const TColumnData*>(source);
    if (!src)
        return;
    SetUseWhat(src->GetUseWhat());
    SetStlGrade(src->GetStlGrade());
    SetStlSort(src->GetStlSort());
    SetBase(src->GetBase());
    BaseFactor = src->BaseFactor;
    Basefcu = src->Basefcu;
    SetBaseB(src->GetBaseB());
    SetBaseD(src->GetBaseD());
    SetBaseT(src->GetBaseT());
    SetBaseMinB(src->GetBaseMinB());
    SetBaseMinD(src->GetBaseMinD());
    SetBaseMinT(src->GetBaseMinT());
    SetStlSecIdx(src->GetStlSecIdx());
    Notes = src->Notes;
}

void TColumnData::CopyDefault()
{
    Assign(&DefaultColumnData());
}

void TColumnData::MakeDefault()
{
    TColumnData& d = DefaultColumnData();
    if (&d == this)
        return;
    d.Assign(this);
    d.Notes.clear();
}

int ConcGradeFcu(TConcGrade grade)
{
    static constexpr std::array<int, 8> fcu{20, 25, 30, 35, 37, 40, 45, 50};
    const auto i = static_cast<std::size_t>(grade);
    return i < fcu.size() ? fcu[i] : fcu[0];
}

TColumnData& DefaultColumnData()
{
    auto& rec = defaultRecord();
    if (!rec) {
        rec = std::make_unique<TColumnData>();
        resetDefaults(*rec);
    }
    return *rec;
}

void SetDefaultColumnData()
{
    resetDefaults(DefaultColumnData());
}

void ResetDefaultColumnData()
{
    TColumnData fresh;
    resetDefaults(fresh);
    DefaultColumnData().Assign(&fresh);
}

void FreeDefaultColumnData()
{
    defaultRecord().reset();
}

TStlGrade ProgramDefaultStlGrade()
{
    return CurrentConfigHooks().DefaultGradeS355() ? TStlGrade::S355 : TStlGrade::S275;
}

} // namespace vt
