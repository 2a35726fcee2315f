#include "columns/VTStanchion.h"
#include "project/NotDesigned.h"

#include "columns/ColumnFigures.h"
#include "columns/ColumnFormats.h"
#include "core/NumberText.h"
#include "core/TextUtils.h"
#include "loads/ReactionSource.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"

#include <algorithm>
#include <cmath>

namespace vt
{

namespace
{
constexpr float kStanchionNaN = std::numeric_limits<float>::quiet_NaN();
// BS 5950-1 4.7.3.2: maximum slenderness of a member resisting loads other than wind.
constexpr float kMaxSlenderness = 180.0f;
} // namespace

bool TVTStanchion::validSection() const
{
    return StlSec && StlSec->CSA > 0.0f && StlSec->RadMajor > 0.0f && StlSec->RadMinor > 0.0f &&
           StlSec->Zy() > 0.0f;
}

bool TVTStanchion::Calc(bool CheckAll)
{
    fQuiet = fTrialPass && !CheckAll;
    ClearFailModes();
    if (!fQuiet)
        Fig.clear();
    if (!(fQuiet && fInputsReady)) {
        Loads->ResetAll();
        Loads->ClearInputError();
    }
    MomCapX = 0;
    Mbs = 0;
    MomCapY = 0;
    PcCompResist = 0;
    SumStress = kStanchionNaN;
    SumStressWorked = std::numeric_limits<double>::quiet_NaN();
    StressRatio = {0, 0, 0};
    fInputMissing = false;
    // An index that names no loaded section is reported as INVALID SECTION by the heading.
    StlSec = GetSection();

    const bool inputsOk = EvalData();
    const auto finish = [&](bool ok) {
        if (!fQuiet)
            Fig.write(PrintLines, &DispLines);
        if (CheckAll && !fTrialPass)
            ShowNotices();
        return ok;
    };
    // Inputs that cannot be read (refused in the file, refused by the evaluator, brought forward
    // from an item that is gone) are named and nothing is checked; every section fails alike, so
    // a selection keeps its section.
    const auto stopAtUnreadInput = [&] {
        fInputMissing = true;
        if (!fQuiet) {
            const QStringList unread = UnreadInputLines();
            for (qsizetype i = 0; i < unread.size(); ++i)
                i == 0 ? AddSpacedLine(unread.at(i)) : AddLine(unread.at(i));
            AddSpacedLine(QStringLiteral("<e><@>") + FailMsg(0));
        }
        return finish(false);
    };
    if (!AddHeadingLines()) {
        // A length refused in the project file is named as such, not taken for one not yet entered.
        if (HasUnreadInput())
            return stopAtUnreadInput();
        AddFailMode(fmCannotHandle);
        return finish(false);
    }
    // A line missing from the file is named first, in the words of the read's warning, with
    // whatever else cannot be read.
    if (!inputsOk && HasMissingLines())
        return stopAtUnreadInput();
    if (!inputsOk) {
        if (!fQuiet)
            AddSpacedLine(fMissingLine);
        if (HasUnreadInput()) {
            // An input the evaluator refused: the design stops here, failing with the reason; the
            // sheet says the column is not designed, as for any input that cannot be read.
            if (!fQuiet) {
                AddSpacedLine(UnreadInputLines().constLast());
                AddSpacedLine(QStringLiteral("<e><@>") + FailMsg(0));
            }
        } else {
            AddFailMode(fmCannotHandle);
        }
        return finish(false);
    }
    if (!fQuiet) {
        setLoadFigures();
        // The printed and the shown sheets carry the same load table: written once.
        const qsizetype from = PrintLines.size();
        Loads->AddLoadLines(PrintLines, &Fig);
        DispLines.append(PrintLines.mid(from));
    }
    // A reaction brought forward from an item that is gone or fails to calculate is no load: no
    // capacity is checked against the column's loads without it.
    for (int i = 0; i < Loads->Count(); ++i) {
        TBaseColLoad* l = Loads->At(i);
        // The load's name is written only for a load that is named (not for every load of every
        // section a selection tries).
        const auto name = [&] {
            return QStringLiteral("Load %1").arg(i + 1) +
                   (l->LdName().trimmed().isEmpty() ? QString() : QStringLiteral(" (%1)").arg(l->LdName()));
        };
        if (l->IsUnresolvedRef()) {
            const QString refProblem = MarkedReactionRefProblem(l->LoadXP());
            NoteUnreadInput(name() + QStringLiteral(" \"%1\"").arg(l->LoadXP().mid(1).trimmed()),
                            refProblem.isEmpty() ? QStringLiteral("brought-forward reaction not available")
                                                 : refProblem);
        } else if (l->IsActive() && !l->Unavailable.isEmpty()) {
            NoteUnreadInput(name(), l->Unavailable);
        } else if (l->OffsetAsRead && !l->OffsetAsRead->trimmed().isEmpty()) {
            // An offset refused in the project file (kept as read): the column is not designed
            // until it is corrected, whether or not the load's position uses it.
            NoteUnreadInput(name() + QStringLiteral(" offset \"%1\"").arg(*l->OffsetAsRead),
                            QStringLiteral("refused in the project file"));
        }
    }
    if (HasUnreadInput())
        return stopAtUnreadInput();
    if (!fQuiet) {
        if (GetExtendsAbove())
            AddMomentShareLines();
        AddSectLines();
    }
    // A section outside the program's limits in this grade (a cold-formed hollow section in S275,
    // to which the section tables give r1 = r2 = 1 and a slender load of 0.00001 kN so that it is
    // never accepted) is refused: nothing is worked from those figures.
    if (StlSec && StlSec->NotMadeIn(Grade())) {
        if (!fQuiet) {
            AddSpacedLine(QStringLiteral(
                "<e>Cold-formed hollow sections are made in S355 only: change the grade to S355"));
            AddLine(QStringLiteral("Outside program limits: the section is not checked in this grade"));
        }
        AddFailMode(fmCannotHandle);
        if (!fQuiet)
            AddSpacedLine(QStringLiteral("<e><@>") + FailMsg(0));
        return finish(false);
    }

    // A negative F/Pc would hide a moment failure: a column in tension is not checked. Nor is its
    // section classified: with the web in tension (r1 = -1) the Table 11 limit 80e/(1 + r1) has
    // no finite value.
    if (TotLoadFact() < 0.0f) {
        if (!fQuiet)
            AddSpacedLine(QStringLiteral("<e>Net tension in column: not checked<->"));
        AddFailMode(fmCannotHandle);
        return finish(false);
    }
    // Loads that can pull the column into tension (uplift brought forward): the load table names
    // the least axial load; the item is flagged, as it is designed in compression only.
    if (Loads->GetLeastLoad() < 0.0f)
        AddFlagMode(fmUplift);
    if (StlSec->IsCHS())
        ClassifyCHS();
    else if (StlSec->IsCFRHS())
        ClassifyCFRHS();
    else if (StlSec->IsHFRHS())
        ClassifyHFRHS();
    else if (StlSec->IsChannel())
        ClassifyChannel();
    else
        ClassifyISection();

    if (HasNetMoments() && BendClass == TSectClass::seSlender) {
        AddFailMode(fmCannotHandle);
        if (!fQuiet)
            AddSpacedPrintLine(QStringLiteral("<e>Checking of slender section column sections subject to "
                                              "bending is not handled by Vantrose"));
        return finish(false);
    }
    if (!fQuiet)
        AddSlenderLines();
    if (SR > kMaxSlenderness) {
        if (!fQuiet) {
            // The slenderness and the limit with the digits that tell them apart (180.4 > 180.0).
            const colfmt::Compared c =
                colfmt::Compare(SR, colfmt::MDecimals(SR), true, kMaxSlenderness, 0, false);
            AddLine(QStringLiteral("<e>Slenderness ") + c.demand +
                    (c.tie ? QStringLiteral(",") : QStringLiteral(" >")) + QLatin1Char(' ') + c.capacity +
                    c.tieWords + QStringLiteral("<-> <r>[§4.7.3.2]"));
        }
        AddFailMode(fmSlenderness);
    }
    CheckCompression(CheckAll);
    CheckMajorBending();
    CheckMinorBending();
    CheckCombined();

    fQAAxialLoad = TotLoadFact();
    fQAMomentMaj = NetMomentMaj();
    fQAMomCapX = float(MomCapX);
    fQAMomentMin = NetMomentMin();
    fQAMomCapY = float(MomCapY);

    if (CheckAll) {
        if (Data->GetBase())
            DesignBaseplate();
        AddNoteLines(&GetNotes());
    }
    if (fNoSectionFound) {
        AddFailMode(fmNoSection);
        if (!fQuiet) {
            // The types tried, each with why it gives no section, and the section shown: the last
            // of them tried.
            AddSpacedLine(
                QStringLiteral("No suitable section found: no section of the types allowed passes every "
                               "check:"));
            for (const QString& why : std::as_const(fNoSectionWhy))
                AddLine(QStringLiteral("  ") + why + QLatin1Char(';'));
            AddLine(StlSec->LongName() +
                    QStringLiteral(", the last tried, is shown with its checks <e>FAIL<->"));
        }
    }
    if (MemberFails() && !fQuiet)
        AddSpacedLine(QStringLiteral("<e><@>") + FailMsg(0));
    IsNew = false;
    return finish(MemberOK() && SumStress <= 1.0f);
}

bool TVTStanchion::EvalData()
{
    fMissingLine.clear();
    // A selection's later trial passes reuse the loads and lengths evaluated by its first.
    const bool reuse = fQuiet && fInputsReady;
    if (!reuse)
        Loads->SortLoads();
    const bool effLenEntered =
        !GetEffLenXPMajor().trimmed().isEmpty() && !GetEffLenXPMinor().trimmed().isEmpty();
    if (effLenEntered) {
        Lex = Loads->EffLenMajorm();
        Ley = Loads->EffLenMinorm();
    } else {
        Lex = Ley = 0;
    }
    if (!reuse)
        SortLoads();
    Loads->Reacts = Loads->ReactLoads();
    if (Loads->Reacts && StlSec) {
        Loads->OffDim12 = StlSec->GetOffsetAdj(1);
        Loads->OffDim3 = StlSec->GetOffsetAdj(3);
        Loads->OffDim4 = StlSec->GetOffsetAdj(4);
    }
    if (reuse) {
        Loads->MarkSectionChanged();
    } else {
        for (int i = 0; i < Loads->Count(); ++i)
            Loads->At(i)->Redo();
        // A load of 0 kN is no load (the other half of the dead/live pair the reader makes of
        // each saved load, or a load typed as 0). A load whose text was refused is kept for the
        // engineer to correct, and so is a reaction brought forward that is 0 kN for now: it
        // counts again when the item it names carries load, and the project keeps the reference.
        for (int i = Loads->Count() - 1; i >= 0; --i) {
            TBaseColLoad* ld = Loads->At(i);
            if (ld->GetLoadkN(eqNoFactor) == 0.0 && !ld->InputRefused && !ld->KeptAtZero &&
                !ld->LoadXP().trimmed().startsWith(QLatin1Char('#')))
                Loads->Delete(i);
        }
    }
    Loads->AddMomentMaj();
    Loads->AddMomentMin();
    if (DesTotMomentMaj() == 0.0f && DesTotMomentMin() == 0.0f) {
        Loads->LenAbove = 0;
        Loads->ExtendsAbove = false;
    }
    if (!Loads->Reacts)
        Loads->ExtendsAbove = false;
    if (!Loads->ExtendsAbove)
        Loads->LenAbove = 0;

    if (validSection()) {
        SRx = Lex * 100.0f / StlSec->RadMajor;
        SRy = Ley * 100.0f / StlSec->RadMinor;
        SR = std::max(SRx, SRy);
        pyDes = float(StlSec->GetPy(Grade()));
        if (!(pyDes > 0.0f))
            pyDes = 0.0001f;
        eps = std::sqrt(275.0f / pyDes);
        Pz = double(StlSec->CSA) * 100.0 * double(pyDes) / 1000.0;
        Llt = GetLengthm() * 100.0f / 2.0f / StlSec->RadMinor;
        r1v = StlSec->r1(Grade(), TotLoadFact());
        r2v = StlSec->r2(Grade(), TotLoadFact());
        Table15SRLimit = StlSec->BoxLimit(Grade());
        Table15LenLimit = Table15SRLimit * StlSec->RadMinor * 10.0f / 1000.0f;
        BuckChkReqd = !(Table15SRLimit >= std::max(SRx, SRy));
    }
    StressRatio = {0, 0, 0};
    fQARatio1 = fQARatio2 = fQARatio3 = QStringLiteral("0.000");

    if (!effLenEntered) {
        fMissingLine = QStringLiteral("Effective length not yet entered");
    } else if (!Loads->InputError.field.isEmpty()) {
        const TColInputError& e = Loads->InputError;
        fMissingLine = QStringLiteral("Input error in ") + e.field + QStringLiteral(" '") + e.text +
                       QStringLiteral("': ") + e.message;
        NoteUnreadInput(e.field + QStringLiteral(" \"") + e.text + QLatin1Char('"'), e.message);
    } else if (GetLengthm() > 0.0f && (!(Lex > 0.0f) || !(Ley > 0.0f))) {
        // An effective length of 0 or less would pass as a strut that never buckles (a column of
        // no length is named by its heading instead).
        const bool major = !(Lex > 0.0f);
        fMissingLine = QStringLiteral("Input error in ") +
                       (major ? QStringLiteral("major axis effective length '") + GetEffLenXPMajor()
                              : QStringLiteral("minor axis effective length '") + GetEffLenXPMinor()) +
                       QStringLiteral("': ") +
                       ((major ? Lex : Ley) < 0.0f ? QStringLiteral("the length is negative")
                                                   : ZeroEffectiveLengthReason());
    }
    fInputMissing = fInputMissing || !fMissingLine.isEmpty();
    return fMissingLine.isEmpty();
}

bool TVTStanchion::AddHeadingLines()
{
    DispLines.clear();
    PrintLines.clear();
    if (fQuiet) {
        if (!validSection())
            return false;
        if (!(GetLengthm() > 0.0f)) {
            fInputMissing = true;
            return false;
        }
        return true;
    }
    AddSheetHeadLines();
    if (!validSection()) {
        AddLine(QStringLiteral("INVALID SECTION"));
        return false;
    }
    if (!(GetLengthm() > 0.0f)) {
        fInputMissing = true;
        AddSpacedLine(QStringLiteral("Column length not yet entered"));
        return false;
    }
    return true;
}

void TVTStanchion::setLoadFigures()
{
    Fig.set(ColumnQ::Fc, TotLoadFact());
    Fig.set(ColumnQ::LoadUnf, TotLoadUnf());
    Fig.set(ColumnQ::DeadUnf, TotDeadUnf());
    Fig.set(ColumnQ::LiveUnf, TotLiveUnf());
    Fig.set(ColumnQ::DeadFact, TotDeadFact());
    Fig.set(ColumnQ::LiveFact, TotLiveFact());
    Fig.set(ColumnQ::MxLoads, Loads->NetLoadMoment(true));
    Fig.set(ColumnQ::MyLoads, Loads->NetLoadMoment(false));
    Fig.set(ColumnQ::DesMx, DesTotMomentMaj());
    Fig.set(ColumnQ::DesMy, DesTotMomentMin());
    Fig.set(ColumnQ::Mx, NetMomentMaj());
    Fig.set(ColumnQ::My, NetMomentMin());
    // One value, one quantity: the loads' moment that is the design moment (no user moments),
    // the design moment that is the net moment (no share).
    Fig.same(ColumnQ::MxLoads, ColumnQ::DesMx);
    Fig.same(ColumnQ::MyLoads, ColumnQ::DesMy);
    Fig.same(ColumnQ::DesMx, ColumnQ::Mx);
    Fig.same(ColumnQ::DesMy, ColumnQ::My);
    // The project summary's block prints the loads and the net moments in format M.
    Fig.printedElsewhere(ColumnQ::LoadUnf, colfmt::MDecimals(TotLoadUnf()));
    Fig.printedElsewhere(ColumnQ::Fc, colfmt::MDecimals(TotLoadFact()));
    if (HasNetMoments()) {
        Fig.printedElsewhere(ColumnQ::Mx, colfmt::MDecimals(NetMomentMaj()));
        Fig.printedElsewhere(ColumnQ::My, colfmt::MDecimals(NetMomentMin()));
    }
}

void TVTStanchion::AddSectLines()
{
    if (!StlSec)
        return;
    TStlSection& s = *StlSec;
    using colfmt::M;
    Fig.set(ColumnQ::Ag, s.CSA);
    Fig.set(ColumnQ::Py, pyDes);
    PrintLines << QStringLiteral("<½>");
    AddLine(QStringLiteral("Use <s>") + s.ExtendedName(Grade()));
    PrintLines << QStringLiteral("<½>") << QStringLiteral("!20");
    const QString area = QStringLiteral("Section properties: <!>Gross area, A<\\>g</> = ") +
                         Fig.mark(ColumnQ::Ag, 1, false, ColumnFigures::Style::Trimmed) +
                         QStringLiteral("cm<2>");
    const QString moduli = QStringLiteral("  S<\\>x</> = ") + M(s.SMajor) + QStringLiteral(" cm<3>") +
                           QStringLiteral("  Z<\\>y</> = ") + M(s.Zy()) + QStringLiteral(" cm<3>");
    if (s.IsHollow()) {
        QString line = area + QStringLiteral("  r<\\>y</> = ") + M(s.RadMinor) + QStringLiteral(" cm");
        if (HasNetMoments())
            line += moduli;
        PrintLines << line;
    } else {
        PrintLines << area + QStringLiteral("  T = ") + colfmt::Fixed(s.FlangeT, 1) +
                          QStringLiteral("mm  r<\\>y</> = ") + M(s.RadMinor) + QStringLiteral(" cm");
        if (HasNetMoments()) {
            QString line = QStringLiteral("<!>D = ") + colfmt::Fixed(s.Depth, 1) + QStringLiteral(" mm") +
                           QStringLiteral("  t = ") + M(s.WebT) + QStringLiteral(" mm") + moduli;
            if (s.IsChannel())
                line += QStringLiteral("  C<\\>y</> = ") + M(s.CentroidFmWeb) + QStringLiteral("cm");
            PrintLines << line;
        }
    }
    // A section outside the program's limits in this grade has no design strength in it.
    if (s.NotMadeIn(Grade()))
        return;
    PrintLines << QString()
               << QStringLiteral("Design strength, p<\\>y</> = ") +
                      Fig.mark(ColumnQ::Py, colfmt::MDecimals(pyDes), true) +
                      QStringLiteral("N/mm<2>    <*>e<-> = ") + M(eps)
               << QStringLiteral("!15") << QString();
}

void TVTStanchion::AddSlenderLines()
{
    Fig.set(ColumnQ::Lex, Lex);
    Fig.set(ColumnQ::Ley, Ley);
    // The minor axis's effective length is the major axis's where it is the same length.
    Fig.same(ColumnQ::Ley, ColumnQ::Lex);
    const auto line = [&](bool major) {
        const QString xp = major ? GetEffLenXPMajor() : GetEffLenXPMinor();
        const ColumnQ le = major ? ColumnQ::Lex : ColumnQ::Ley;
        const double length = major ? Lex : Ley;
        const double r = major ? StlSec->RadMajor : StlSec->RadMinor;
        const double sr = major ? SRx : SRy;
        QString t =
            major ? QStringLiteral("Major axis: L<\\>Ex</> = ") : QStringLiteral("Minor axis: L<\\>Ey</> = ");
        if (xp.contains(QLatin1Char('L')))
            t += xp + QStringLiteral(" = ");
        t += Fig.mark(le, 2, false) + QStringLiteral(" m.  Slenderness, <*>l<-><\\>") +
             (major ? QStringLiteral("x") : QStringLiteral("y")) + QStringLiteral("</> = ") +
             Fig.mark(le, colfmt::MDecimals(length), true) + QStringLiteral(" x 100/") + colfmt::M(r) +
             QStringLiteral(" = ") + colfmt::M(sr);
        const bool governs = major ? !(SRy > SRx) : SRx < SRy;
        if (governs)
            t += QStringLiteral("<*> ¬");
        return t;
    };
    AddSpacedLine(line(true));
    AddLine(line(false));
}

QString TVTStanchion::judgedResistance(ColumnQ q, int decimals, bool grouped, bool ok)
{
    const ColumnFigures::ComparisonMarks c = Fig.compare(ColumnQ::Fc, -1, false, q, decimals, grouped,
                                                         ok ? QStringLiteral(" >=") : QStringLiteral(" <"));
    return c.capacity + QStringLiteral(" kN") + c.relation + QStringLiteral(" F<\\>c</> = ") + c.demand +
           QStringLiteral(" kN") + c.tieWords + (ok ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->"));
}

void TVTStanchion::AddSummaryLines(QStringList& ts)
{
    const qsizetype first = ts.size();
    ts << FloatToStrPadded(3, 0, Id()) + QStringLiteral(":<!>Column: ") + ReportQuoted(GetLocation());
    // A column holding an input that cannot be read (a value refused in its file, a load brought
    // forward from an item not designed), or with no section of its types to try in its grade, is
    // not designed: no load, section or ratio is summed up.
    if (HasUnreadInput() || !fNoTypeToTry.isEmpty()) {
        ts << NotDesignedSummaryLine(HasUnreadInput()
                                         ? UnreadInputText()
                                         : fNoTypeToTry.first().chopped(1) + QStringLiteral(": ") +
                                               fNoTypeToTry.mid(1).join(QStringLiteral("; ")));
        if (PRJInfo().SummaryNotes && !Data->Notes.isEmpty()) {
            ts << QString();
            MergeNotes(&Data->Notes, &ts, 1, false);
        }
        ts[first] = QString(QChar(31)) + QChar(int(ts.size() - first)) + ts[first];
        return;
    }
    // Format M, or the more decimals the calculation's sheet prints the same figure with.
    const auto figure = [this](ColumnQ q, double v) {
        const int sheet = Fig.isSet(q) && Fig.value(q) == v ? Fig.decimals(q) : -1;
        return FloatToStrDP(std::max(colfmt::MDecimals(v), sheet), true, v);
    };
    ts << QStringLiteral("<!>Unfactored/factored load = ") + figure(ColumnQ::LoadUnf, TotLoadUnf()) +
              QLatin1Char('/') + figure(ColumnQ::Fc, TotLoadFact()) + QStringLiteral(" kN");
    // Every column with a net moment says so (loads on opposite faces at the factors that harm the
    // net moment may give one where the table's factored moments cancel).
    if (HasNetMoments())
        ts << QStringLiteral("<!>Net moments:  M<\\>x</> = ") + figure(ColumnQ::Mx, NetMomentMaj()) +
                  QStringLiteral(" kNm   M<\\>y</> = ") + figure(ColumnQ::My, NetMomentMin()) +
                  QStringLiteral(" kNm");
    TStlSection* s = GetSection();
    QString sect = QStringLiteral("<!>Section: ") + (s ? s->Name() : QString()) + QStringLiteral(" Grade ") +
                   GradeName();
    if (Data->GetBase())
        sect += QStringLiteral(" on ") + MaxIntStr(Data->GetBaseMinD(), Data->GetBaseD()) +
                QStringLiteral(" x ") + MaxIntStr(Data->GetBaseMinB(), Data->GetBaseB()) +
                QStringLiteral(" x ") + MaxIntStr(int(std::ceil(Data->GetBaseMinT())), Data->GetBaseT()) +
                QStringLiteral("mm base plate");
    ts << sect;
    // The sum as the check works and prints it (double precision, with the digits that tell it
    // from 1 where three would not).
    ts << QStringLiteral("<!>Sum of stress ratios = ") +
              (std::isfinite(SumStressWorked) ? colfmt::SumAgainstOne(SumStressWorked, 3)
                                              : colfmt::Fixed(SumStress, 3)) +
              (SumStress <= 1.0f ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->"));
    if (PRJInfo().SummaryNotes && !Data->Notes.isEmpty()) {
        ts << QString();
        MergeNotes(&Data->Notes, &ts, 1, false);
    }
    const qsizetype n = ts.size() - first;
    if (n > 0)
        ts[first] = QString(QChar(31)) + QChar(int(n)) + ts[first];
}

std::unique_ptr<TBaseItem> TVTStanchion::CreateCopy() const
{
    std::unique_ptr<TVTStanchion> copy;
    try {
        copy = std::make_unique<TVTStanchion>(What(), 0, 0, woStanch);
        copy->Data->CopyDefault();
        copy->Data->Assign(Data.get());
        copy->Loads->Assign(*Loads);
    } catch (const std::exception& e) {
        TaskMessageArgs a;
        a.title = QStringLiteral("Column paste error");
        a.text = QStringLiteral("Error making copy of column data");
        a.footer = QString::fromUtf8(e.what());
        Prompts().taskMessage(a);
    }
    return copy;
}

} // namespace vt
