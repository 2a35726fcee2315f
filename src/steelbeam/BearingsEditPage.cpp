#include "steelbeam/BearingsEditPage.h"

#include "core/NumberText.h"
#include "core/PlainText.h"
#include "steelbeam/BearingData.h"
#include "steelbeam/Masonry.h"
#include "steelbeam/SteelBeamText.h"

#include <algorithm>
#include <cmath>

namespace vt
{
namespace
{

const QString kNbsp = QString(QChar(0x00A0));

void setGreen(BearingEndFields& e, const QString& code)
{
    e.MasonryGreen = true;
    e.MasRef = code;
    e.MasonryHint = MarkupToPlainText(MasonryDescription(code));
}

void clearGreen(BearingEndFields& e)
{
    e.MasonryGreen = false;
    e.MasRef.clear();
    e.MasonryHint.clear();
}

void applyTypeRules(BearingEndFields& e)
{
    if (e.Type == kBearPlate) {
        e.PlateLabel = QStringLiteral("Plate thickness:");
        if (e.Plate > 50)
            e.Plate = 0;
        e.PlateStep = 1;
        e.PlatePage = 5;
        e.MinThkHint = QStringLiteral("Minimum plate thk required");
    } else if (e.Type == kBearPadstone) {
        e.PlateLabel = QStringLiteral("Padstone height:");
        e.PlateStep = 10;
        e.PlatePage = 25;
        e.MinThkHint = QStringLiteral("Min padstone height if unreinforced");
    }
}

// A code's strength as the masonry box shows it, to its three decimals: the box shows a value
// worked out from the code as the engineer would type it, not to the float's last digit (the
// design takes the code's own value while the code holds).
double shownCodeStrength(const QString& code)
{
    return std::round(static_cast<double>(LocalDesignStrength(code)) * 1000.0) / 1000.0;
}

} // namespace

QString BearingKey(int end, const char* what)
{
    return QStringLiteral("R%1.").arg(end == 2 ? 2 : 1) + QString::fromLatin1(what);
}

QString LengthResetHint(int minLen)
{
    return QStringLiteral("Double click to reset to section width (") + QString::number(minLen) +
           QStringLiteral("mm)");
}

void BearGatherFields(const TBearingData& d, BearingPageFields& f)
{
    f.Reactions = QStringLiteral("Factored reactions:") + kNbsp + kNbsp + QStringLiteral("R1: ") +
                  FloatToStrDP(2, false, d.FactReact[0]) + QStringLiteral(" kN") + kNbsp + kNbsp + kNbsp +
                  QStringLiteral("R2: ") + FloatToStrDP(2, false, d.FactReact[1]) + QStringLiteral(" kN");
    for (std::size_t i = 0; i < 2; ++i) {
        BearingEndFields& e = f.End[i];
        e.Type = d.BTyp[i] <= 3 ? d.BTyp[i] : 0;
        e.LenMin = d.MinLen;
        // The length as typed: 0 leaves it to the program, and one below the beam's width is taken
        // at that width; the calculation says so (Taken), the box is not changed for it.
        e.Len = d.BearLen[i];
        e.LenHint = e.Len != e.LenMin ? LengthResetHint(e.LenMin) : QString();
        // Shown as held, whatever its range: Apply names a value it cannot take. A strength its
        // code gives (the design stores the code's value to the float's last digit) is shown as the
        // calculator's choice shows it.
        e.Masonry = static_cast<double>(d.MasonryStress[i]);
        const QString& code = d.MasRef[i];
        if (e.Masonry > 0.1 && MasonryCodeValid(code) &&
            std::fabs(LocalDesignStrength(code) - d.MasonryStress[i]) <= 0.01f) {
            setGreen(e, code);
            e.Masonry = shownCodeStrength(code);
        } else {
            clearGreen(e);
            // A code that is not valid (as the file held it) stays with the page, so that Apply
            // names it rather than the strength shown beside it, which was never typed.
            if (!MasonryCodeProblem(code).isEmpty())
                e.MasRef = code;
        }
        e.OldMasonry = e.Masonry;
        e.Wid = d.BearWid[i];
        e.Plate = d.BearHt[i];
        e.Unreinf = d.UnreinfPS[i] && e.Type == kBearPadstone;
        e.Details = d.DetailLinesOrEmpty(static_cast<int>(i) + 1);
        const bool designed = e.Type == kBearPadstone || e.Type == kBearPlate;
        e.MinLenText =
            designed ? QStringLiteral("(") + QString::number(d.ReqdLen[i]) + QStringLiteral(")") : QString();
        e.MinThkText = d.ReqdThk[i] > 0.0f
                           ? QStringLiteral("(") + FloatToStrMag(d.ReqdThk[i]) + QStringLiteral(")")
                           : QString();
        e.Taken.clear();
        if (designed)
            for (const QString& note : d.SizeNotes[i])
                e.Taken << MarkupToPlainText(note);
        e.IncAddLoad = d.IncAddLoad[i];
        e.AddDesc = d.AddLoadDesc[i];
        e.AddDead = d.AddLoadDeadXP[i];
        e.AddLive = d.AddLoadLiveXP[i];
        // The plate box keeps its value as read; the type's label and step follow.
        const int plate = e.Plate;
        applyTypeRules(e);
        e.Plate = plate;
    }
}

void BearScatterFields(const BearingPageFields& f, TBearingData& d)
{
    for (std::size_t i = 0; i < 2; ++i) {
        const BearingEndFields& e = f.End[i];
        d.BTyp[i] = static_cast<std::uint8_t>(e.Type >= 0 && e.Type <= 3 ? e.Type : 0);
        d.MasonryStress[i] = static_cast<float>(e.Masonry);
        d.BearLen[i] = e.Len;
        d.BearWid[i] = e.Wid;
        d.BearHt[i] = e.Plate;
        d.UnreinfPS[i] = e.Unreinf;
        d.DetailLines(static_cast<int>(i) + 1) = e.Details;
        // A code is kept only with the strength it gives (a typed value forgets it).
        const bool codeHolds = MasonryCodeValid(e.MasRef) &&
                               std::fabs(LocalDesignStrength(e.MasRef) - d.MasonryStress[i]) <= 0.01f;
        d.MasRef[i] = codeHolds ? e.MasRef : QString();
        d.IncAddLoad[i] = e.IncAddLoad;
        d.AddLoadDesc[i] = e.AddDesc;
        d.AddLoadDeadXP[i] = e.AddDead;
        d.AddLoadLiveXP[i] = e.AddLive;
    }
}

void ChooseBearType(BearingPageFields& f, int end, int type)
{
    BearingEndFields& e = f.at(end);
    e.Type = type >= 0 && type <= 3 ? type : 0;
    const int plate = e.Plate;
    applyTypeRules(e);
    if (e.Plate != plate)
        f.Typed.remove(BearingKey(end, "Plate"));
    if (e.Type != kBearPadstone)
        e.Unreinf = false;
}

void MasonryLeft(BearingPageFields& f, int end, double value)
{
    BearingEndFields& e = f.at(end);
    e.Masonry = value;
    if (std::fabs(value - e.OldMasonry) > 0.005)
        clearGreen(e);
    e.OldMasonry = value;
}

void MasonryCodeChosen(BearingPageFields& f, int end, const QString& code)
{
    BearingEndFields& e = f.at(end);
    if (!MasonryCodeValid(code))
        return;
    e.Masonry = shownCodeStrength(code);
    f.Typed.remove(BearingKey(end, "Masonry"));
    e.OldMasonry = e.Masonry;
    setGreen(e, code);
}

void CopyBearingToR2(BearingPageFields& f)
{
    const BearingEndFields& r1 = f.End[0];
    BearingEndFields& r2 = f.End[1];
    r2.Masonry = r1.Masonry;
    r2.OldMasonry = r1.Masonry;
    r2.Wid = r1.Wid;
    r2.MasRef = r1.MasRef;
    r2.MasonryGreen = r1.MasonryGreen;
    r2.MasonryHint = r1.MasonryHint;
    if (r2.Type == kBearPadstone)
        r2.Unreinf = r1.Unreinf;
    // R2 takes what R1's boxes hold, as typed.
    for (const char* what : {"Masonry", "Wid"}) {
        const auto typed = f.Typed.constFind(BearingKey(1, what));
        if (typed != f.Typed.constEnd())
            f.Typed.insert(BearingKey(2, what), *typed);
        else
            f.Typed.remove(BearingKey(2, what));
    }
    ResetBearingEnd(f, 2);
}

void ResetBearingEnd(BearingPageFields& f, int end)
{
    BearingEndFields& e = f.at(end);
    e.Len = 0;
    e.Plate = 0;
    f.Typed.remove(BearingKey(end, "Len"));
    f.Typed.remove(BearingKey(end, "Plate"));
}

void DetailsChanged(BearingPageFields& f, int end)
{
    BearingEndFields& e = f.at(end);
    bool any = false;
    for (const QString& l : e.Details)
        any = any || !l.trimmed().isEmpty();
    if (e.Type == kBearNone && any)
        ChooseBearType(f, end, kBearUser);
}

QString BroughtForwardRef(int itemId, int reaction, bool live)
{
    return QStringLiteral("#") + QString::number(itemId) + QStringLiteral("R") + QString::number(reaction) +
           (live ? QStringLiteral("L") : QStringLiteral("D"));
}

} // namespace vt
