#include "steelbeam/StlBeam.h"

#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/TextUtils.h"
#include "loads/BeamLoadList.h"
#include "project/SteelCatalogue.h"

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

float absF(double v)
{
    return static_cast<float>(std::fabs(v));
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

void TStlBeam::checkBrittleFracture(const TStlSection& sec)
{
    if (sec.FlangeT > BrittleFlangeLimit(Data->StlGrade))
        AddFailMode(fmBrittle);
}

bool TStlBeam::recalcSteps(bool CheckAll)
{
    ClearFailModes();
    TStlSection* sec = ThisStl();
    if (!sec)
        throw std::runtime_error("no section to check");
    const int n = NoOfSecs();
    const TStlGrade grade = Data->StlGrade;
    CBV.ShrArea = static_cast<float>(n) * sec->ShearArea();
    CBV.Z = static_cast<float>(n) * sec->ZMajor;
    CBV.EI = static_cast<float>(n) * sec->IMajor * 205000.0f / 100000.0f;
    fPv = 0;

    checkBrittleFracture(*sec);

    if (CheckAll) {
        PrintLines.clear();
        DispLines.clear();
        DispLines << QString() << QStringLiteral("<e>Use <s>") + ExtSectName();
        PrintLines << halfLine() << sec->InfoLine();
        sec->AddBeamClassLines(PrintLines, grade);
    }

    // Every step after the shear check runs in the report pass, or while nothing has failed.
    const auto go = [&] { return CheckAll || MemberOK(); };
    TBeamLoadList& L = *Loads;
    const float span = static_cast<float>(L.Span());
    if (L.IsBeam() && !L.IsLHCantBeam() && !L.IsRHCantBeam()) {
        CheckShear(absF(L.SpanMaxSF(loMax).LdValue));
        if (go())
            CheckSpanLTB();
        if (go())
            WebBearingBuckling();
        if (go())
            CheckDeflection(Data->SpanMaxDefXP, 0, span, static_cast<float>(L.SpanDefTotal()),
                            static_cast<float>(L.SpanDefLive()));
    } else if (L.IsCantOnly()) {
        CheckShear(absF(L.RHCantMaxSF().LdValue));
        if (go())
            CheckCantLTB(2);
        if (go())
            WebBearingBuckling();
        if (go())
            CheckDeflection(Data->CantR2MaxDefXP, 3, static_cast<float>(L.RHCantLen()),
                            static_cast<float>(L.RHCantDefTotal()), static_cast<float>(L.RHCantDefLive()));
    } else if (L.IsBeam() && L.IsCantBeam()) {
        const float fv = std::max(
            {absF(L.LHCantMaxSF().LdValue), absF(L.RHCantMaxSF().LdValue), absF(L.SpanMaxSF(loMax).LdValue)});
        CheckShear(fv);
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
            CheckDeflection(Data->SpanMaxDefXP, 1, span, static_cast<float>(L.SpanDefTotal()),
                            static_cast<float>(L.SpanDefLive()));
        if (L.IsLHCantBeam() || L.IsRHCantBeam()) {
            DispLines << QString();
            PrintLines << sectionPrefix();
        }
        if (L.IsLHCantBeam()) {
            if (go())
                CheckCantLTB(1);
            if (go())
                CheckDeflection(Data->CantR1MaxDefXP, 2, static_cast<float>(L.LHCantLen()),
                                static_cast<float>(L.LHCantDefTotal()),
                                static_cast<float>(L.LHCantDefLive()));
        }
        if (L.IsRHCantBeam()) {
            if (go())
                CheckCantLTB(2);
            if (go())
                CheckDeflection(Data->CantR2MaxDefXP, 3, static_cast<float>(L.RHCantLen()),
                                static_cast<float>(L.RHCantDefTotal()),
                                static_cast<float>(L.RHCantDefLive()));
        }
    }

    if (CheckAll) {
        writeHeading(*sec);
        RedoBearings();
        multiMemberNote();
        if (!Data->Notes.isEmpty())
            PrintLines << QString();
        AddNoteLines(&Data->Notes);
        if (MemberFails()) {
            AddLine(halfLine());
            AddLine(QStringLiteral("<e>") + FailMsg(0));
        }
    }
    IsNew = false;
    SetEdited(false);
    if (CheckAll)
        showNotices();
    return MemberOK();
}

void TStlBeam::NoteNotice(const QString& title, const QString& text)
{
    for (const auto& [t, x] : fNotices)
        if (t == title && x == text)
            return;
    fNotices.emplace_back(title, text);
}

void TStlBeam::showNotices()
{
    const auto notices = std::move(fNotices);
    fNotices.clear();
    for (const auto& [title, text] : notices)
        ShowTaskMessage(title, text);
}

void TStlBeam::writeHeading(TStlSection& sec)
{
    QStringList head;
    head << halfLine()
         << QStringLiteral("<I>Beam calculation to BS5950-1:2000 using ") + GradeName() +
                QStringLiteral(" steel")
         << halfLine()
         << QStringLiteral("<e>SECTION SIZE<-> : <s>") + ExtSectName() + QStringLiteral(" (") + SectionStr +
                QStringLiteral(")");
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

// ---- AutoSelect (check of the chosen section) ------------------------------------------------------

void TStlBeam::AutoSelect()
{
    SetEdited(false);
    IsNew = false;
    if (auto* list = ResultAsObject<TBeamLoadList>(SendToMain(Msg::wmGetBeamLoadList, OwnerId, 0)))
        Loads = list;
    if (!Loads)
        throw TItemAssertion(QStringLiteral("TStlBeam.AutoSelect No loads!"), "VTSteelBeam", __LINE__);
    Chk = Data->SSort == TStlOrder::soCheck && Data->StlSecIdx() >= 0;
    EvalParams();
    // The section is checked as chosen (the search of the catalogue in weight or depth order comes
    // with the section selection); its own weight first.
    TStlSection* sec = ThisStl();
    if (!sec) {
        // Nothing to check: the report says so and the member fails.
        ClearFailModes();
        DispLines.clear();
        PrintLines.clear();
        AddSpacedLine(QStringLiteral("<h>STEEL BEAM CALCULATION"));
        AddSpacedLine(QStringLiteral("<e>No section assigned"));
        AddFailMode(fmNoSection);
        AddLine(halfLine());
        AddLine(QStringLiteral("<e>") + FailMsg(0));
        return;
    }
    if (Loads->AutoOW() && Loads->SetOWkgm(static_cast<double>(NoOfSecs()) * sec->Wt))
        Loads->RedoAll();
    EvalSegmentMoments();
    Recalc(true);
    if (Splice && GetIfSpliced())
        Splice->Recalc(true);
}

} // namespace vt
