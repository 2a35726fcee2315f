#include "columns/BaseColumn.h"

#include "columns/ColumnFormats.h"
#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/TextUtils.h"
#include "project/ProjectReader.h"
#include "project/SteelCatalogue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vt
{

// ---------------------------------------------------------------------------------------------
// TBaseColumn

TBaseColumn::TBaseColumn(TItemTypes kind, int id, int winNo, TWinOps wco)
    : TCalcItem(kind, id, winNo, wco), Loads(std::make_unique<TColLoadList>())
{
    Loads->OwnerId = id;
    IsNew = true;
}

TBaseColumn::~TBaseColumn() = default;

void TBaseColumn::SetEdited(bool value)
{
    TCalcItem::SetEdited(value);
    if (value)
        Loads->MarkAllChanged();
}

bool TBaseColumn::Renumber(int oldId, int newId)
{
    if (oldId == newId)
        return false;
    const bool a = TCalcItem::Renumber(oldId, newId);
    const bool b = Loads->Renumber(oldId, newId);
    return a || b;
}

void TBaseColumn::AddLocationLines()
{
    AddLine(QString());
    AddLine(QStringLiteral("<e>Location: ") + ReportQuoted(GetLocation()));
    AddLine(QString());
    Fig.set(ColumnQ::Length, GetLengthm());
    AddLine(QStringLiteral("<e>Length: ") +
            Fig.mark(ColumnQ::Length, 3, false, ColumnFigures::Style::TrimmedKeepOne) +
            QStringLiteral(" m."));
}

void TBaseColumn::AddMomentShareLines()
{
    AddLine(QString());
    AddLine(QStringLiteral("Length above = ") + colfmt::Fixed(GetLengthAbove(), 2) + QStringLiteral("m. ") +
            QStringLiteral(" <I>(member assumed to be effectively continuous above and below reactions)"));
    const float prop = Loads->MomProp();
    Fig.set(ColumnQ::Share, prop);
    // The share is printed in its own line unless the lengths lie within 1.5:1 (a share of 0.5).
    const QString shareLine =
        prop == 0.5f
            ? Loads->MomPropLine()
            : MomentShareLine(colfmt::Fixed(GetLengthAbove(), 2), Fig.mark(ColumnQ::Length, 2, false),
                              Fig.mark(ColumnQ::Share, 3, false, ColumnFigures::Style::Trimmed));
    PrintLines << QString() << shareLine << QString();
    // The share to two decimals; the design and net moments with the decimals of the mean design
    // moment (format R).
    const double dmx = DesTotMomentMaj(), dmy = DesTotMomentMin();
    const int dp = colfmt::ShareMomentDecimals(dmx, dmy);
    Fig.set(ColumnQ::DesMx, dmx);
    Fig.set(ColumnQ::DesMy, dmy);
    Fig.set(ColumnQ::Mx, NetMomentMaj());
    Fig.set(ColumnQ::My, NetMomentMin());
    const auto line = [&](const QString& name, ColumnQ design, ColumnQ net) {
        Fig.same(net, design);
        return QStringLiteral("Net moment, M<\\>") + name + QStringLiteral("</> = ") +
               Fig.mark(ColumnQ::Share, 2, false) + QStringLiteral(" x ") + Fig.mark(design, dp, false) +
               QStringLiteral(" = ") + Fig.mark(net, dp, false) + QStringLiteral(" kNm");
    };
    PrintLines << line(QStringLiteral("x"), ColumnQ::DesMx, ColumnQ::Mx)
               << line(QStringLiteral("y"), ColumnQ::DesMy, ColumnQ::My);
}

// ---------------------------------------------------------------------------------------------
// TBaseStanchion

TBaseStanchion::TBaseStanchion(TItemTypes kind, int id, int winNo, TWinOps wco)
    : TBaseColumn(kind, id, winNo, wco), Data(std::make_unique<TColumnData>())
{
    Data->CopyDefault();
    Data->Id = id;
    Loads->OwnerId = id;
    Loads->AddMomDesc.clear();
    Loads->SetAddMxxXP(QString());
    Loads->SetAddMyyXP(QString());
    Loads->Notify = [this](const QString& title, const QString& text, const QString& footer) {
        Notice(title, text, footer);
    };
    IsNew = true;
    DispLines << QString::number(id) + QStringLiteral(" - COLUMN CALCULATION")
              << QStringLiteral("Press [Alt-E] to enter loads");
    if (Data->GetStlSort() != TStlOrder::soCheck)
        Data->SetStlSecIdx(SteelCatalogue().DefColumnSecIdx());
}

TBaseStanchion::~TBaseStanchion() = default;

bool TBaseStanchion::Renumber(int oldId, int newId)
{
    const bool changed = TBaseColumn::Renumber(oldId, newId);
    if (oldId != newId)
        Data->Id = newId;
    return changed;
}

TBaseColLoad* TBaseStanchion::GetLoad(int index)
{
    return Loads->GetLoad(index);
}

TBaseColLoad* TBaseStanchion::LastLoad()
{
    return Loads->Count() > 0 ? Loads->At(Loads->Count() - 1) : Loads->AddLoad();
}

TBaseColLoad* TBaseStanchion::AddLoad()
{
    TBaseColLoad* l = Loads->AddLoad();
    l->SetActsAt(QLatin1Char('A'));
    l->SetDur(PRJInfo().DeadLive() ? duDead : duLive);
    return l;
}

TStlSection* TBaseStanchion::GetSection() const
{
    return SectionAt(Data->GetStlSecIdx());
}

void TBaseStanchion::AddSheetHeadLines()
{
    PrintLines << QStringLiteral("<I>Column calculation to BS5950-1:2000") +
                      (ShownGradeText().isEmpty()
                           ? QString()
                           : QStringLiteral(" using") + ShownGradeText() + QStringLiteral(" steel"))
               << QString();
    AddLocationLines();
}

bool TBaseStanchion::SectionNotDesigned() const
{
    return RefusedValueOf(QStringLiteral("an")) || fInputMissing || !fNoTypeToTry.isEmpty();
}

TStlSection* TBaseStanchion::ShownSection() const
{
    return SectionNotDesigned() ? nullptr : GetSection();
}

QString TBaseStanchion::GetStlSecName() const
{
    // A section named in the file that the tables do not hold, one not checked because input is
    // missing (a new column's length of 0), or none to try of the column's types in its grade: none
    // is named in its place. The project manager, the caption and the editor all name the section
    // by this.
    if (SectionNotDesigned())
        return NotDesignedSectionName();
    TStlSection* s = GetSection();
    return s ? s->LongName() : QString();
}

void TBaseStanchion::Notice(const QString& title, const QString& text, const QString& footer)
{
    const auto same = [&](const TaskMessageArgs& a) {
        return a.title == title && a.text == text && a.footer == footer;
    };
    if (std::none_of(fNotices.begin(), fNotices.end(), same)) {
        TaskMessageArgs a;
        a.title = title;
        a.text = text;
        a.footer = footer;
        fNotices.push_back(a);
    }
}

void TBaseStanchion::ShowNotices()
{
    const std::vector<TaskMessageArgs> pending = std::move(fNotices);
    fNotices.clear();
    // While a project is read, the notices wait to be shown once after the read. Each is told
    // once per read, Apply or recalculation however many times the column is worked out in it.
    for (const TaskMessageArgs& a : pending) {
        if (!FirstNoticeOfRead(Id(), a.title + QLatin1Char('|') + a.text))
            continue;
        if (ProjectLoading())
            NoteReadNotice(a);
        else
            Prompts().taskMessage(a);
    }
}

QString MaxIntStr(int a, int b)
{
    return QString::number(std::max(a, b));
}

// ---------------------------------------------------------------------------------------------
// Baseplate

float BaseplateProjection(const TStlSection& s, float A)
{
    const double B = s.Width, D = s.Depth, t = s.WebT, T = s.FlangeT;
    const auto solid = [&]() {
        const double p = 2 * B + 2 * D;
        const double q = std::sqrt(p * p - 16 * (B * D - A));
        return p >= q ? 0.0 : std::max(0.0, (q - p) / 8);
    };
    if (s.IsHollow()) {
        const double P = s.IsCHS() ? std::numbers::pi * (B - t) : 2 * B + 2 * D - 4 * t;
        const double c = (A - t * P) / (2 * P);
        if (c <= B - 2 * t)
            return float(std::max(0.0, c));
        if (s.IsCHS())
            return float(std::max(0.0, std::sqrt(A / std::numbers::pi) - B / 2));
        return float(solid());
    }
    const double p = 2 * D + 4 * B - 2 * t;
    const double q = std::sqrt(p * p - 16 * (2 * B * T + D * t - 2 * T * t - A));
    const double c = p >= q ? 0.0 : (q - p) / 8;
    if (2 * c <= D - 2 * T)
        return float(std::max(0.0, c));
    return float(solid());
}

void TBaseStanchion::DesignBaseplate()
{
    TStlSection* s = GetSection();
    if (!s)
        return;
    TColumnData& d = *Data;
    d.SetBaseMinB(int(std::ceil(s->Width)));
    d.SetBaseMinD(int(std::ceil(s->Depth)));
    PrintLines << QStringLiteral("<½>")
               << QStringLiteral("<e>Baseplate calculation <n> (considering axial load only)") << QString();
    const double F = TotLoadFact();
    const int fcu = ConcGradeFcu(d.Basefcu);
    // BS 5950-1 4.13.2.2: bearing strength of the concrete 0.6 fcu.
    const double areaMm2 = F * 1000.0 / (0.6 * double(fcu));
    const int loadDec = colfmt::BaseLoadDecimals(F);
    // A reaction brought forward at its item's own factored value, or a load that acts up (taken at
    // its lesser factor where that raises the compression): the factored loads of the load table,
    // added. Otherwise 1.4 x dead + 1.6 x imposed.
    bool ownFactors = false;
    for (int i = 0; i < Loads->Count(); ++i) {
        TBaseColLoad* l = Loads->At(i);
        ownFactors =
            ownFactors ||
            (l->IsActive() && (!std::isnan(l->BroughtForwardGiven()) || l->GetLoadkN(eqNoFactor) < 0.0));
    }
    if (ownFactors) {
        Fig.set(ColumnQ::DeadFact, Loads->GetTotDead(eqFactored));
        Fig.set(ColumnQ::LiveFact, Loads->GetTotLive(eqFactored));
        PrintLines << QStringLiteral("Factored load on base = ") +
                          Fig.mark(ColumnQ::DeadFact, loadDec, false) + QStringLiteral(" + ") +
                          Fig.mark(ColumnQ::LiveFact, loadDec, false) + QStringLiteral(" = ") +
                          Fig.mark(ColumnQ::Fc, loadDec, false) +
                          QStringLiteral(" kN  (factored dead + live, as the load table)");
    } else {
        Fig.set(ColumnQ::DeadUnf, TotDeadUnf());
        Fig.set(ColumnQ::LiveUnf, TotLiveUnf());
        PrintLines << QStringLiteral("Factored load on base = 1.4 x ") +
                          Fig.mark(ColumnQ::DeadUnf, loadDec, false) + QStringLiteral(" + 1.6 x ") +
                          Fig.mark(ColumnQ::LiveUnf, loadDec, false) + QStringLiteral(" = ") +
                          Fig.mark(ColumnQ::Fc, loadDec, false) + QStringLiteral(" kN");
    }
    const QString grade = ConcGradeText(d.Basefcu);
    fQABaseConc = grade;
    const float A = float(areaMm2);
    const float K = BaseplateProjection(*s, A);
    kBase = K;
    fQABaseK = K;
    if (K > 0.0f) {
        d.SetBaseMinB(int(std::ceil(2.0f * K + s->Width)));
        d.SetBaseMinD(int(std::ceil(2.0f * K + s->Depth)));
    }
    PrintLines << QString()
               << QStringLiteral("Concrete strength, f<\\>cu</> = ") + colfmt::Fixed(fcu, 0) +
                      QStringLiteral(" N/mm<2>  (") + grade + QLatin1Char(')')
               << QString()
               << QStringLiteral("Minimum area required = F<\\>c</>/0.6f<\\>cu</> = ") +
                      Fig.mark(ColumnQ::Fc, 2, false, ColumnFigures::Style::Trimmed) +
                      QStringLiteral(" x 1000/(0.6 x ") + colfmt::Fixed(fcu, 0) + QStringLiteral(") = ") +
                      colfmt::M(areaMm2) + QStringLiteral("mm<2>")
               << QString()
               << QStringLiteral("K (min reqd proj) = ") + colfmt::M(K) +
                      QStringLiteral("mm    Minimum base plate size = ") + QString::number(d.GetBaseMinD()) +
                      QStringLiteral(" x ") + QString::number(d.GetBaseMinB()) + QStringLiteral("mm");
    // Plate thickness tp = c sqrt(3 w / pyp) with w = 0.6 fcu; pyp of an S275 plate by its
    // thickness (Table 9).
    const float w3 = 1.8f * float(fcu);
    float tmin = K * std::sqrt(w3 / 275.0f);
    const int pyp = SteelFy(TStlGrade::S275, tmin);
    tmin = K * std::sqrt(w3 / float(pyp));
    d.SetBaseMinT(tmin);
    fQABaseT = tmin;
    PrintLines << QString()
               << QString(QChar(31)) + QChar(3) +
                      QStringLiteral("Minimum thickness = K <`>(3 x 0.6.f<\\>cu</>/p<\\>yp</>) = ") +
                      colfmt::M(tmin) + QStringLiteral("mm    (p<\\>yp</> = ") + colfmt::Fixed(pyp, 0) +
                      QStringLiteral("N/mm<2>)");
    d.SetBaseMinT(std::ceil(tmin));
    if (d.GetBaseB() < d.GetBaseMinB())
        d.SetBaseB(RoundUpTo25(d.GetBaseMinB()));
    if (d.GetBaseD() < d.GetBaseMinD())
        d.SetBaseD(RoundUpTo25(d.GetBaseMinD()));
    if (float(d.GetBaseT()) < d.GetBaseMinT() || d.GetBaseT() <= 0)
        d.SetBaseT(RoundUpPlateThickness(d.GetBaseMinT()));
    const QString use = QStringLiteral("Use ") + MaxIntStr(d.GetBaseMinD(), d.GetBaseD()) +
                        QStringLiteral(" x ") + MaxIntStr(d.GetBaseMinB(), d.GetBaseB()) +
                        QStringLiteral(" x ") + MaxIntStr(int(std::ceil(d.GetBaseMinT())), d.GetBaseT()) +
                        QStringLiteral("mm base plate");
    PrintLines << QString() << use;
    DispLines << QString() << use;
}

} // namespace vt
