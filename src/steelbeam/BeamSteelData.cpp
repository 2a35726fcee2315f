#include "steelbeam/BeamSteelData.h"

#include "core/Config.h"
#include "project/BaseItem.h"
#include "project/SteelCatalogue.h"

#include <memory>

namespace vt
{

namespace
{
std::unique_ptr<TBeamSteelData>& defaultRecord()
{
    static std::unique_ptr<TBeamSteelData> record;
    return record;
}

// True while the default record itself is being made (it copies nothing).
bool g_makingDefault = false;
} // namespace

TStlGrade DefaultStlGrade()
{
    return CurrentConfigHooks().DefaultGradeS355() ? TStlGrade::S355 : TStlGrade::S275;
}

TBeamSteelData::TBeamSteelData()
{
    CopyDefaults();
    for (std::size_t i = 1; i <= 2; ++i)
        if (RSup[i] == 0)
            RSup[i] = 5;
    ShowDetails = true;
    // A new beam that checks a given section checks the one last chosen in this project (the
    // defaults' section); the catalogue's default beam section only stands in while the section is
    // chosen by weight or depth, and is never checked as if someone had chosen it.
    const int chosen = StlSecIdx();
    const bool checksChosen = !g_makingDefault && SSort == TStlOrder::soCheck && chosen >= 0 &&
                              SteelCatalogue().SectionAt(chosen) != nullptr;
    if (!checksChosen) {
        SetStlSecIdx(SteelCatalogue().DefBeamSecIdx());
        if (SSort == TStlOrder::soCheck)
            SSort = TStlOrder::soWeight;
    }
}

TBeamSteelData::~TBeamSteelData() = default;

void TBeamSteelData::SetNoOfSecs(int n)
{
    if (n >= 1 && n <= 3)
        Multi = n - 1;
}

void TBeamSteelData::Assign(const TBeamSteelData& sbd)
{
    if (&sbd == this)
        return;
    SetStlSecIdx(sbd.StlSecIdx());
    AutoAddMultiSecNote = sbd.AutoAddMultiSecNote;
    C1Source = sbd.C1Source;
    C1Value = sbd.C1Value;
    CantR1EffLXP = sbd.CantR1EffLXP;
    CantR1MaxDefXP = sbd.CantR1MaxDefXP;
    CantR2EffLXP = sbd.CantR2EffLXP;
    CantR2MaxDefXP = sbd.CantR2MaxDefXP;
    Destab = sbd.Destab;
    FlagIf = sbd.FlagIf;
    MaxW = sbd.MaxW;
    MinW = sbd.MinW;
    Multi = sbd.Multi;
    Notes = sbd.Notes;
    PrintFullPbCalc = sbd.PrintFullPbCalc;
    RestCond = sbd.RestCond;
    RestXP = sbd.RestXP;
    RSup = sbd.RSup;
    SBL = sbd.SBL;
    ShowDetails = sbd.ShowDetails;
    SpanEffLXP = sbd.SpanEffLXP;
    SpanMaxDefXP = sbd.SpanMaxDefXP;
    SSort = sbd.SSort;
    StlGrade = sbd.StlGrade;
    Table = sbd.Table;
    UserEffLXP = sbd.UserEffLXP;
    UseWhat = sbd.UseWhat;
    WebCheckR1 = sbd.WebCheckR1;
    WebCheckR2 = sbd.WebCheckR2;
}

void TBeamSteelData::MakeDefault() const
{
    if (!g_makingDefault)
        DefaultBeamSteelData().Assign(*this);
}

void TBeamSteelData::CopyDefaults()
{
    if (!g_makingDefault)
        Assign(DefaultBeamSteelData());
}

void TBeamSteelData::SetStartValues()
{
    AutoAddMultiSecNote = true;
    CantR1EffLXP = CantR2EffLXP = QStringLiteral("2.5L");
    CantR1MaxDefXP = CantR2MaxDefXP = QStringLiteral("L/180");
    FlagIf = 99;
    StlGrade = DefaultStlGrade();
    MaxW = 500;
    MinW = 0;
    RestCond = srcNone;
    RSup[1] = RSup[2] = 5;
    ShowDetails = true;
    SpanEffLXP = QStringLiteral("1.0L");
    SpanMaxDefXP = QStringLiteral("L/360");
    SSort = TStlOrder::soWeight;
    UseWhat = QStringLiteral("BC");
}

TBeamSteelData& DefaultBeamSteelData()
{
    auto& rec = defaultRecord();
    if (!rec) {
        // Made on first use (the program's start); it copies nothing and takes the start values.
        g_makingDefault = true;
        auto made = std::make_unique<TBeamSteelData>();
        g_makingDefault = false;
        made->SetStartValues();
        rec = std::move(made);
    }
    return *rec;
}

bool DefaultBeamSteelDataExists()
{
    return defaultRecord() != nullptr;
}

void FreeDefaultBeamSteelData()
{
    defaultRecord().reset();
}

void ResetDefaultBeamSteelData()
{
    g_makingDefault = true;
    TBeamSteelData fresh;
    g_makingDefault = false;
    fresh.SetStartValues();
    DefaultBeamSteelData().Assign(fresh);
}

void SetDefaultBeamSteelData()
{
    TBeamSteelData& d = DefaultBeamSteelData();
    d.StlGrade = DefaultStlGrade();
    d.UseWhat = QStringLiteral("BC");
    d.SSort = TStlOrder::soWeight;
    d.RSup[1] = d.RSup[2] = 5;
    d.ShowDetails = true;
    d.FlagIf = 99;
}

} // namespace vt
