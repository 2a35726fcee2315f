#include "steelbeam/StlBeam.h"
#include "steelbeam/WebOpeningView.h"

#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/NumberText.h"
#include "core/TextUtils.h"
#include "loads/BeamLoadList.h"
#include "loads/LoadReport.h"
#include "project/ProjectReader.h"
#include "project/SteelCatalogue.h"
#include "project/SteelUtils.h"
#include "steelbeam/SteelBeamText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vt
{

namespace
{

const QString kMultiSecNote = QStringLiteral(
    "Sections to be bolted together with tube spacers or suitable alternative connection at max 1.5m c/s");

QString halfLine()
{
    return QStringLiteral("<\u00BD>");
}

// The prefix of a heading line that the report window removes (character codes 31 and 5).
QString sectionPrefix()
{
    return QString(QChar(31)) + QChar(5);
}

} // namespace

float BrittleFlangeLimit(TStlGrade grade)
{
    // BS 5950-1 2.4.4: the thickest flange the program accepts without further brittle fracture
    // assessment, 50 mm in S275 and 32 mm in S355.
    return grade == TStlGrade::S355 ? 32.0f : 50.0f;
}

TStlBeam::TStlBeam(TItemTypes Wht, int xId, int wn, TWinOps wco) : TBaseStlBeam(Wht, xId, wn, wco) {}

TStlBeam::~TStlBeam() = default;

void TStlBeam::SpliceDisp()
{
    if (Splice && GetIfSpliced())
        Splice->Disp(true);
}

// ---- Recalc ------------------------------------------------------------------------------------------

bool TStlBeam::Recalc(bool CheckAll)
{
    if (!Loads)
        throw TItemAssertion(QStringLiteral("TStlBeam.Recalc No loads!"), "VTSteelBeam", __LINE__);
    fCheckAll = CheckAll;
    if (Loads->Edited())
        Loads->RedoAll();
    // A selection's trial passes run only after AutoSelect found every input read.
    if (CheckAll && stopOnUnreadInputs()) {
        showNotices();
        return false;
    }
    if (Loads->Span() + Loads->RHCantLen() == 0.0) {
        EditMessage();
        return true;
    }
    try {
        return recalcSteps(CheckAll);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("Steel beam calc error: ") + e.what());
    }
}

BeamPages TStlBeam::figurePages()
{
    if (Loads && Loads->Pages().steel)
        return Loads->Pages();
    return OwnPages();
}

void TStlBeam::checkBrittleFracture(const TStlSection& sec)
{
    const float limit = BrittleFlangeLimit(Data->StlGrade);
    if (!(sec.FlangeT > limit))
        return;
    AddFailMode(fmBrittle);
    if (!fCheckAll)
        return;
    // BS 5950-1 2.4.4: t <= K.t1, with t1 from Table 4 for the sub-grade and the least service
    // temperature; the program takes one limit per grade, so a thicker flange needs that check.
    const QString part = sec.IsHollow() ? QStringLiteral("Wall t = ") : QStringLiteral("Flange T = ");
    AddSpacedLine(part + FloatToStrTrim(1, false, sec.FlangeT) + QStringLiteral(" mm > ") +
                  FloatToStrTrim(1, false, limit) + QStringLiteral(" mm: ") +
                  QString::fromLatin1(StlGradeText(Data->StlGrade)) +
                  QStringLiteral(" limit for brittle fracture (BS 5950-1 2.4.4): specify a tougher sub-grade "
                                 "or check Table 4") +
                  PassMark(false));
}

bool TStlBeam::recalcSteps(bool CheckAll)
{
    ClearFailModes();
    if (fNoneSuitable)
        AddFailMode(fmNoSection);
    TStlSection* sec = ThisStl();
    if (!sec)
        throw std::runtime_error("no section to check");
    const int n = NoOfSecs();
    const TStlGrade grade = Data->StlGrade;
    CBV.ShrArea = static_cast<float>(n) * sec->ShearArea();
    CBV.Z = static_cast<float>(n) * sec->ZMajor;
    // EI = n x Ix x E (kNm2, Ix in cm4, E = 205000 N/mm2), in double precision.
    CBV.EI = n * static_cast<double>(sec->IMajor) * 205000.0 / 100000.0;
    fPv = 0;
    fMaxShear = 0;
    fPlainMc = 0;
    fBendUtil = 0;
    fReducedChecks.clear();

    if (CheckAll) {
        PrintLines.clear();
        DispLines.clear();
        DispLines << QString() << QStringLiteral("<e>Use <s>") + ExtSectName();
        if (fNoneSuitable)
            DispLines << QStringLiteral("<e>No suitable section found");
        PrintLines << halfLine() << sec->InfoLine();
        // A section outside the program's limits is not classified either (GradeRefused below).
        if (!GradeRefused())
            sec->AddBeamClassLines(PrintLines, grade);
    }
    checkBrittleFracture(*sec);
    // A section outside the program's limits (a cold-formed hollow section in a grade it is not
    // made in) is refused, not failed: no check is worked from the strengths the tables give it
    // there (a web strength of 0, a slender load of 0.00001 kN).
    const bool refused = GradeRefused();
    if (refused) {
        SectionStr = QStringLiteral("outside program limits");
        AddFailMode(fmCannotHandle);
        if (CheckAll) {
            AddSpacedLine(QStringLiteral(
                "Cold-formed hollow sections are made in S355 only: change the grade to S355"));
            AddLine(QStringLiteral("<e>") + kGradeRefusedText);
        }
    }

    // Every step after the shear check runs in the report pass, or while nothing has failed.
    const auto go = [&] { return CheckAll || MemberOK(); };
    TBeamLoadList& L = *Loads;
    const float span = static_cast<float>(L.Span());
    if (refused) {
        // Nothing of the member is checked.
    } else if (L.IsBeam() && !L.IsLHCantBeam() && !L.IsRHCantBeam()) {
        fShearAt = 0;
        CheckShear(std::fabs(L.SpanMaxSF(loMax).LdValue), BeamFiguresOf(L, figurePages()).spanShear);
        if (go())
            CheckSpanLTB();
        if (go())
            CheckMomentWithShear();
        if (go())
            WebBearingBuckling();
        if (go())
            CheckDeflection(Data->SpanMaxDefXP, 0, span, L.SpanDefTotal(), L.SpanDefLive(), &L.SpanDefs());
    } else if (L.IsCantOnly()) {
        fShearAt = 2;
        CheckShear(std::fabs(L.RHCantMaxSF().LdValue), BeamFiguresOf(L, figurePages()).rootShear[1]);
        if (go())
            CheckCantLTB(2);
        if (go())
            CheckMomentWithShear();
        if (go())
            WebBearingBuckling();
        if (go())
            CheckDeflection(Data->CantR2MaxDefXP, 3, static_cast<float>(L.RHCantLen()), L.RHCantDefTotal(),
                            L.RHCantDefLive(), &L.RHCantDefs());
    } else if (L.IsBeam() && L.IsCantBeam()) {
        // The greatest of the span's shear and each cantilever's, as one figure of the beam's pages.
        const BeamFigureDecimals fig = BeamFiguresOf(L, figurePages());
        fShearAt = static_cast<int>(fig.shearChecked);
        const double fv = fig.shearChecked == BeamPlace::Span     ? std::fabs(L.SpanMaxSF(loMax).LdValue)
                          : fig.shearChecked == BeamPlace::LHRoot ? std::fabs(L.LHCantMaxSF().LdValue)
                                                                  : std::fabs(L.RHCantMaxSF().LdValue);
        CheckShear(fv, fig.shearChecked == BeamPlace::Span     ? fig.spanShear
                       : fig.shearChecked == BeamPlace::LHRoot ? fig.rootShear[0]
                                                               : fig.rootShear[1]);
        if (CheckAll) {
            DispLines << QString();
            PrintLines << halfLine();
            AddSpacedLine(sectionPrefix() + QStringLiteral("<h><c>- Span -"));
        }
        if (go())
            CheckSpanLTB();
        if (go())
            WebBearingBuckling();
        if (go())
            CheckDeflection(Data->SpanMaxDefXP, 1, span, L.SpanDefTotal(), L.SpanDefLive(), &L.SpanDefs());
        if (L.IsLHCantBeam() || L.IsRHCantBeam()) {
            DispLines << QString();
            PrintLines << sectionPrefix();
        }
        if (L.IsLHCantBeam()) {
            if (go())
                CheckCantLTB(1);
            if (go())
                CheckDeflection(Data->CantR1MaxDefXP, 2, static_cast<float>(L.LHCantLen()),
                                L.LHCantDefTotal(), L.LHCantDefLive(), &L.LHCantDefs());
        }
        if (L.IsRHCantBeam()) {
            if (go())
                CheckCantLTB(2);
            if (go())
                CheckDeflection(Data->CantR2MaxDefXP, 3, static_cast<float>(L.RHCantLen()),
                                L.RHCantDefTotal(), L.RHCantDefLive(), &L.RHCantDefs());
        }
        // The moment with its shear at every place of the span and the cantilevers, once each has
        // been checked at its greatest moment.
        if (go())
            CheckMomentWithShear();
    }

    // The web openings: an opening that fails, or cannot be checked, fails the member; so does one
    // this section cannot take as typed (a selection passes such a section over).
    CheckOpenings();
    // An open openings window shows the openings after this recalculation.
    if (CheckAll && Holes(false))
        RefreshOpeningsView(*Holes(false));

    if (CheckAll) {
        writeHeading(*sec);
        RedoBearings();
        multiMemberNote();
        if (!Data->Notes.isEmpty())
            PrintLines << QString();
        AddNoteLines(&Data->Notes);
        fClosingLines.clear(); // the lines were written afresh
        CloseWithFailLine();
    }
    IsNew = false;
    SetEdited(false);
    if (CheckAll)
        showNotices();
    return MemberOK();
}

void TStlBeam::CloseWithFailLine()
{
    // The block written before, found from the end (a line may have been added after it).
    const auto takeOff = [this](QStringList& lines) {
        const qsizetype n = fClosingLines.size();
        if (n == 0)
            return;
        for (qsizetype at = lines.size() - n; at >= 0; --at)
            if (lines.mid(at, n) == fClosingLines) {
                lines.remove(at, n);
                return;
            }
    };
    takeOff(PrintLines);
    takeOff(DispLines);
    fClosingLines.clear();
    if (!MemberFails())
        return;
    fClosingLines << halfLine();
    if (fNoneSuitable && FailModes.contains(fmNoSection))
        if (TStlSection* sec = ThisStl()) {
            // The web openings, where they stopped the search, are named rather than the criteria.
            if (!fNoneSuitableWhy.isEmpty())
                fClosingLines << QStringLiteral("No suitable section found: no ") + ConsiderSecs() +
                                     QStringLiteral(" section ") + QString::number(Data->MinW) +
                                     QStringLiteral("-") + QString::number(Data->MaxW) +
                                     QStringLiteral("mm wide takes the web openings as typed:")
                              << fNoneSuitableWhy;
            else {
                // The types tried, each with why it gives no section.
                fClosingLines << QStringLiteral(
                    "No suitable section found: no section of the types allowed passes every check:");
                for (const QString& why : std::as_const(fNoneSuitableTypes))
                    fClosingLines << QStringLiteral("  ") + why + QLatin1Char(';');
            }
            fClosingLines << QStringLiteral("the heaviest allowed, ") + sec->LongName() +
                                 QStringLiteral(", is shown with its checks") + PassMark(false);
        }
    // The openings' checks are a sheet of their own: what fails there is told here too, with its
    // figures, above the member's verdict.
    if (const TVTHoleList* holes = Holes(false))
        fClosingLines << holes->FailReasonLines();
    if (Splice && GetIfSpliced())
        fClosingLines << Splice->FailReasonLines();
    fClosingLines << QStringLiteral("<e>") + FailMsg(0);
    PrintLines << fClosingLines;
    DispLines << fClosingLines;
}

void TStlBeam::NoteNotice(const QString& title, const QString& text)
{
    TaskMessageArgs a;
    a.title = title;
    a.text = text;
    NoteNotice(a);
}

void TStlBeam::NoteNotice(const TaskMessageArgs& args)
{
    for (const TNotice& n : fNotices)
        if (!n.flash && n.args.title == args.title && n.args.text == args.text)
            return;
    fNotices.push_back(TNotice{false, args, 0});
}

void TStlBeam::NoteFlash(const QString& line1, const QString& line2, int durationMs)
{
    TNotice n;
    n.flash = true;
    n.args.title = line1;
    n.args.text = line2;
    n.durationMs = durationMs;
    fNotices.push_back(std::move(n));
}

void TStlBeam::showNotices()
{
    const auto notices = std::move(fNotices);
    fNotices.clear();
    for (const TNotice& n : notices) {
        // While a project is read and recalculated, each problem of this beam is told once
        // however many passes meet it (the "lv" line and the refresh after the read).
        const QString problem = n.flash ? n.args.title + QLatin1Char('|') + n.args.text : n.args.title;
        if (!FirstNoticeOfRead(Id(), problem))
            continue;
        if (n.flash)
            ShowFlashMessage(n.args.title, n.args.text, n.durationMs);
        else if (ProjectLoading())
            NoteReadNotice(n.args); // shown with the read's other notices when it ends
        else
            ShowTaskMessage(n.args.title, n.args.text, n.args.footer, n.args.buttons, n.args.helpContext,
                            n.args.expandedText, n.args.timeToLiveSec);
    }
}

void TStlBeam::writeHeading(TStlSection& sec)
{
    QStringList head;
    head << halfLine() << QStringLiteral("<I>Beam calculation to BS5950-1:2000") + UsingGradeText()
         << halfLine()
         << QStringLiteral("<e>SECTION SIZE<-> : <s>") + ExtSectName() + QStringLiteral(" (") + SectionStr +
                QStringLiteral(")");
    if (fNoneSuitable)
        head << QStringLiteral("<e>No suitable section found");
    if (sec.IsHFRHSyy())
        head << QStringLiteral("<I>    </>*<\\> RHS section loaded about minor axis");
    PrintLines = head + PrintLines;
}

void TStlBeam::multiMemberNote()
{
    QStringList& notes = Data->Notes;
    if (Data->AutoAddMultiSecNote && NoOfSecs() > 1 && notes.isEmpty()) {
        notes << kMultiSecNote;
        Data->AutoAddMultiSecNote = false;
    } else if (NoOfSecs() == 1 && AlphaNumOnly(notes.join(QString())) == AlphaNumOnly(kMultiSecNote)) {
        notes.clear();
        Data->AutoAddMultiSecNote = true;
    }
}

} // namespace vt
