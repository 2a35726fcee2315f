#include "steelbeam/BearingData.h"

#include <cassert>

namespace vt
{

namespace
{

TBearingData startupDefaults()
{
    TBearingData d;
    d.BeamType = btSteel;
    d.MasonryStress = {0.7f, 0.7f};
    d.BearWid = {100, 100};
    return d;
}

} // namespace

std::size_t TBearingData::idx(int end)
{
    assert(validEnd(end) && "TBearingData end must be 1 or 2");
    return end == 2 ? 1 : 0;
}

QStringList& TBearingData::DetailLines(int end)
{
    auto& d = Details[idx(end)];
    if (!d)
        d.emplace();
    return *d;
}

QStringList TBearingData::DetailLinesOrEmpty(int end) const
{
    const auto& d = Details[idx(end)];
    return d ? *d : QStringList();
}

void TBearingData::CopyFrom(const TBearingData& s)
{
    for (std::size_t i = 0; i < 2; ++i) {
        AddLoadDead[i] = s.AddLoadDead[i];
        AddLoadDeadXP[i] = s.AddLoadDeadXP[i];
        AddLoadDesc[i] = s.AddLoadDesc[i];
        AddLoadLive[i] = s.AddLoadLive[i];
        AddLoadLiveXP[i] = s.AddLoadLiveXP[i];
        BearHt[i] = s.BearHt[i];
        BearLen[i] = s.BearLen[i];
        BearWid[i] = s.BearWid[i];
        BTyp[i] = s.BTyp[i];
        if (!Details[i])
            Details[i].emplace();
        if (s.Details[i])
            *Details[i] = *s.Details[i];
        FactReact[i] = s.FactReact[i];
        IncAddLoad[i] = s.IncAddLoad[i];
        MasonryStress[i] = s.MasonryStress[i];
        ReqdLen[i] = s.ReqdLen[i];
        ReqdThk[i] = s.ReqdThk[i];
        SummaryLine[i] = s.SummaryLine[i];
        TimStressAct[i] = s.TimStressAct[i];
        UFReact[i] = s.UFReact[i];
        UnreinfPS[i] = s.UnreinfPS[i];
        MasRef[i] = s.MasRef[i];
        UsedLen[i] = s.UsedLen[i];
        UsedWid[i] = s.UsedWid[i];
        UsedHt[i] = s.UsedHt[i];
        SizeNotes[i] = s.SizeNotes[i];
        NotDesigned[i] = s.NotDesigned[i];
        WebStiffBearing[i] = s.WebStiffBearing[i];
        WebBearingWidth[i] = s.WebBearingWidth[i];
    }
    Factor = s.Factor;
    MinLen = s.MinLen;
    BeamType = s.BeamType;
    Secs = s.Secs;
    SecWid = s.SecWid;
}

void TBearingData::MakeDefault() const
{
    if (!IsStlBeam())
        return;
    TBearingData& d = DefaultBearingData();
    if (&d == this)
        return;
    d.MasonryStress = MasonryStress;
    d.MasRef = MasRef;
    d.Factor = Factor;
}

TBearingData& DefaultBearingData()
{
    static TBearingData d = startupDefaults();
    return d;
}

void FreeBearingDefaults()
{
    TBearingData& d = DefaultBearingData();
    for (std::size_t i = 0; i < 2; ++i) {
        d.Details[i].reset();
        d.AddLoadDeadXP[i].clear();
        d.AddLoadDesc[i].clear();
        d.AddLoadLiveXP[i].clear();
        d.SummaryLine[i].clear();
        d.MasRef[i].clear();
    }
}

void ResetBearingDefaults()
{
    DefaultBearingData() = startupDefaults();
}

} // namespace vt
