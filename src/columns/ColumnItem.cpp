// The steel column as a project item: caption, names, project-manager line, print options,
// section naming, the report window's hint and the display operations. The window itself lives
// behind ColumnWindowPort.

#include "columns/BaseColumn.h"

#include "core/Config.h"
#include "core/Evaluator.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/NumberText.h"
#include "core/PlainText.h"
#include "project/ProjectReader.h"
#include "project/SteelCatalogue.h"
#include "project/StlSection.h"
#include "project/StlSectionPicture.h"

#include <bit>
#include <cmath>

namespace vt
{

namespace
{
ColumnWindowPort g_noWindows;
ColumnWindowPort* g_windows = &g_noWindows;

const QString kNoSection = QStringLiteral("(no section)");
} // namespace

ColumnWindowPort& ColumnWindows()
{
    return *g_windows;
}

void SetColumnWindowPort(ColumnWindowPort* port)
{
    g_windows = port ? port : &g_noWindows;
}

QString TBaseStanchion::SectionText() const
{
    const QString name = GetStlSecName();
    return name.isEmpty() ? kNoSection : name;
}

QString TBaseStanchion::GetCaption() const
{
    QString c =
        QString::number(Id()) + QStringLiteral(": COLUMN ") +
        (Data->GetStlSort() != TStlOrder::soCheck ? QStringLiteral("DESIGN") : QStringLiteral("CHECK")) +
        QStringLiteral(" [") + SectionText() + (SectionNotDesigned() ? QString() : ShownGradeText()) +
        QLatin1Char(']');
    if (MemberFails())
        c.prepend(QStringLiteral("!!! "));
    else if (MemberFlagged())
        c.prepend(QStringLiteral("??? "));
    return c;
}

QString TBaseStanchion::PrjMgrLine() const
{
    QString line = FloatToStrPadded(3, 0, Id()) + QStringLiteral(": Column: ") + GetLocation() +
                   QStringLiteral(" [") + FloatToStrMin1Dec(GetLengthm()) + QStringLiteral(" m.] ") +
                   SectionText();
    if (std::isnan(SumStress) || SumStress > 1.0f || MemberFails())
        line.prepend(QStringLiteral("!!! "));
    else if (MemberFlagged())
        line.prepend(QStringLiteral("? "));
    return line;
}

QString TBaseStanchion::PrintDesc(int Op) const
{
    if (Op == 1)
        return QStringLiteral("Page heading only");
    if (Op == 64)
        return QStringLiteral("Steel column calculation");
    return QStringLiteral("N/A");
}

QStringList TBaseStanchion::GetPrintLines(int PrintWhat) const
{
    auto* self = const_cast<TBaseStanchion*>(this);
    if (Edited())
        self->AutoSelect();
    return PrintWhat == 64 ? PrintLines : QStringList();
}

void TBaseStanchion::SetStlSecName(const QString& name)
{
    const int idx = SectionIndexOf(name);
    if (idx < 0) {
        ShowTaskMessage(QStringLiteral("Item ") + QString::number(Id()),
                        QStringLiteral("Could not set steel section to ") + name);
        return;
    }
    if (idx != Data->GetStlSecIdx()) {
        Data->SetStlSecIdx(idx);
        SetEdited(true);
    }
}

bool TBaseStanchion::SetVal(int Key, const QString& Value)
{
    if (Key != 1002)
        return false;
    SetStlSecName(Value);
    return true;
}

bool TBaseStanchion::SetVal(int Key, bool Value)
{
    if (Key != 1001)
        return false;
    if (Value)
        Data->SetStlSort(TStlOrder::soCheck);
    return true;
}

bool TBaseStanchion::UsesId(int id) const
{
    const QString tag = QLatin1Char('#') + QString::number(id) + QLatin1Char('R');
    for (int i = 0; i < Loads->Count(); ++i)
        if (Loads->At(i)->LoadXP().contains(tag))
            return true;
    return false;
}

void TBaseStanchion::SetStressFlag()
{
    if (MemberFails() || Data->FlagIf <= 0)
        return;
    if (std::isnan(SumStress) || SumStress > float(Data->FlagIf) / 100.0f)
        AddFlagMode(fmCombined);
}

void TBaseStanchion::StlDisp(TDispOps TDO)
{
    if (TDO == doSummary)
        Data->ShowDetails = false;
    else if (TDO == doDetails)
        Data->ShowDetails = true;
    else if (TDO == doOpp)
        Data->ShowDetails = !Data->ShowDetails;
    Disp(true);
}

void TBaseStanchion::StlCheck()
{
    Data->SetStlSort(TStlOrder::soCheck);
    Calc(true);
    SetStressFlag();
    PostToMain(Msg::wmProjectChanged);
    Disp(true);
}

void TBaseStanchion::Edit()
{
    if (!Data)
        return;
    SetEdited(true);
    AutoSelect();
    IsNew = false;
    if (ColumnWindows().editColumn(*this)) {
        SetEdited(true);
        Disp(false);
    }
}

void TBaseStanchion::Refresh(int)
{
    if (IsNew)
        Edit();
    if (!refreshWouldRepeatRead())
        AutoSelect();
    else
        Data->MakeDefault(); // as a selection ends: a new column starts from the last one calculated
    ColumnWindows().updateReport(*this);
}

bool TBaseStanchion::SelectionInputState(SelectionInputs& in)
{
    // The additional moments' save lines give their evaluated values.
    if (!GetAddMxxXP().trimmed().isEmpty() || !GetAddMyyXP().trimmed().isEmpty())
        return false;
    const TColumnData& d = *Data;
    in.id = Id();
    in.uniqueId = UniqueId();
    in.location = GetLocation();
    in.refused = RefusedValues();
    in.useWhat = d.GetUseWhat();
    in.grade = d.GetStlGrade();
    in.loads.clear();
    in.loads.reserve(std::size_t(Loads->Count()));
    for (int i = 0; i < Loads->Count(); ++i) {
        const TBaseColLoad& ld = *Loads->At(i);
        in.loads.push_back({ld.slData(), ld.LoadAsRead, ld.OffsetAsRead, ld.PosRefused, ld.PosAsRead});
    }
    in.lengthm = std::bit_cast<std::uint32_t>(GetLengthm());
    in.lengthAbove = std::bit_cast<std::uint32_t>(GetLengthAbove());
    in.effLenMajor = GetEffLenXPMajor();
    in.effLenMinor = GetEffLenXPMinor();
    in.extendsAbove = GetExtendsAbove();
    in.lengthAboveRead = Loads->LenAboveRead;
    in.textsRefusedOnRead = fTextsRefusedOnRead;
    in.addMomDesc = Loads->AddMomDesc;
    in.addMomentMaj = std::bit_cast<std::uint64_t>(Loads->AddMomentMaj());
    in.addMomentMin = std::bit_cast<std::uint64_t>(Loads->AddMomentMin());
    in.showDetails = d.ShowDetails;
    in.sort = d.GetStlSort();
    // A designed column's walk starts from the first section whatever it holds (see below); a
    // checked column checks its own.
    in.checkedSecIdx = in.sort == TStlOrder::soCheck ? d.GetStlSecIdx() : -1;
    in.printOps = PrtPrjOps;
    in.base = d.GetBase();
    in.basefcu = d.Basefcu;
    in.baseT = d.GetBaseT();
    in.baseB = d.GetBaseB();
    in.baseD = d.GetBaseD();
    in.notes = d.Notes;
    in.flagIf = d.FlagIf;
    in.lastAdvName = LastAdvName;
#ifndef NDEBUG
    in.lines.clear();
    AddSaveLines(in.lines);
    if (in.sort == TStlOrder::soCheck)
        in.lines << QString::number(in.checkedSecIdx);
    in.lines << LastAdvName;
#endif
    return true;
}

bool TBaseStanchion::SameSelectionInputs(const SelectionInputs& a, const SelectionInputs& b)
{
    const bool same =
        a.id == b.id && a.uniqueId == b.uniqueId && a.location == b.location && a.refused == b.refused &&
        a.useWhat == b.useWhat && a.grade == b.grade && a.loads == b.loads && a.lengthm == b.lengthm &&
        a.lengthAbove == b.lengthAbove && a.effLenMajor == b.effLenMajor && a.effLenMinor == b.effLenMinor &&
        a.extendsAbove == b.extendsAbove && a.lengthAboveRead == b.lengthAboveRead &&
        a.textsRefusedOnRead == b.textsRefusedOnRead && a.addMomDesc == b.addMomDesc &&
        a.addMomentMaj == b.addMomentMaj && a.addMomentMin == b.addMomentMin &&
        a.showDetails == b.showDetails && a.sort == b.sort && a.checkedSecIdx == b.checkedSecIdx &&
        a.printOps == b.printOps && a.base == b.base && a.basefcu == b.basefcu && a.baseT == b.baseT &&
        a.baseB == b.baseB && a.baseD == b.baseD && a.notes == b.notes && a.flagIf == b.flagIf &&
        a.lastAdvName == b.lastAdvName;
#ifndef NDEBUG
    // Every input the lines are written from is among the fields: the same fields, the same lines.
    Q_ASSERT_X(!same || a.lines == b.lines, "TBaseStanchion::SameSelectionInputs",
               "the inputs compare the same but their save lines differ");
#endif
    return same;
}

namespace
{
// Passes the evaluator's corrections on to the corrector in use, counting them.
class ColumnCountingCorrector : public ExprCorrector
{
public:
    explicit ColumnCountingCorrector(ExprCorrector* inner) : fInner(inner) {}
    QString correct(int code, const QString& message, const QString& text, int maxLength) override
    {
        ++Calls;
        return fInner->correct(code, message, text, maxLength);
    }
    int Calls = 0;

private:
    ExprCorrector* fInner;
};

class ColumnCorrectorCount
{
public:
    ColumnCorrectorCount() : fInner(CurrentExprCorrector()), fCounting(fInner)
    {
        if (fInner)
            SetExprCorrector(&fCounting);
    }
    ~ColumnCorrectorCount()
    {
        if (fInner)
            SetExprCorrector(fInner);
    }
    ColumnCorrectorCount(const ColumnCorrectorCount&) = delete;
    ColumnCorrectorCount& operator=(const ColumnCorrectorCount&) = delete;
    int Calls() const { return fCounting.Calls; }

private:
    ExprCorrector* fInner;
    ColumnCountingCorrector fCounting;
};
} // namespace

void TBaseStanchion::recalcAsRead()
{
    // What a selection changes in the column's inputs it changes the same way every time, before
    // it uses them: each calculation drops the loads of no value and sorts the rest by where they
    // act, marks a brought-forward reaction that is not there with "?" (a "?" load is no
    // reaction), and clears a length above that carries no moment. A designed column's walk
    // starts from the first section of the catalogue; it keeps the section it holds only when its
    // inputs are missing or no section of the allowed types is usable, and then the walk that
    // follows keeps the one this walk ended on. So a selection repeated at once, with the same
    // brought-forward reactions, gives the same column, unless the engineer corrected an input
    // in a dialog during it, or the note of an Advance section passed over (given once per
    // section name) changed.
    fSettledByRead = false;
    fSettledInputs.reset();
    fSettledReactions.clear();
    const QString advBefore = LastAdvName;
    std::vector<ReactionAsked> asked;
    int corrections = 0;
    {
        ReactionRecorder recorder(asked);
        ColumnCorrectorCount count;
        AutoSelect();
        corrections = count.Calls();
    }
    SelectionInputs after;
    if (corrections > 0 || LastAdvName != advBefore || Edited() || !SelectionInputState(after))
        return;
    fSettledByRead = true;
    fSettledInputs = std::move(after);
    fSettledReactions = std::move(asked);
}

bool TBaseStanchion::refreshWouldRepeatRead()
{
    if (!fSettledByRead)
        return false;
    fSettledByRead = false; // once: only the refresh that follows the read
    SelectionInputs now;
    const bool repeat = ReadNoticesOpen() && !Edited() && fSettledInputs && SelectionInputState(now) &&
                        SameSelectionInputs(now, *fSettledInputs) && ReactionsAsAsked(fSettledReactions);
    fSettledInputs.reset();
    fSettledReactions.clear();
    return repeat;
}

void TBaseStanchion::Disp(bool BTF)
{
    const bool wasNew = IsNew;
    if (Edited())
        AutoSelect();
    ColumnWindows().showReport(*this, BTF, wasNew && CurrentConfigHooks().PrjMgrExpandLock());
    LastWinId = Id();
    if (wasNew)
        Edit();
}

QString TBaseStanchion::WindowHint()
{
    const TColumnData& d = *Data;
    TStlSection* s = ShownSection();
    QString hint = GetLocation() + QLatin1Char('\n') + QStringLiteral("Use ") +
                   (s ? MarkupToPlainText(s->ExtendedName(d.GetStlGrade())) : SectionText());
    if (d.GetBase())
        hint += QLatin1Char('\n') + QStringLiteral("on ") + MaxIntStr(d.GetBaseMinD(), d.GetBaseD()) +
                QStringLiteral(" x ") + MaxIntStr(d.GetBaseMinB(), d.GetBaseB()) + QStringLiteral(" x ") +
                MaxIntStr(int(std::ceil(d.GetBaseMinT())), d.GetBaseT()) + QStringLiteral("mm base plate");
    const auto addLine = [&](const QString& line) {
        if (!hint.isEmpty())
            hint += QLatin1Char('\n');
        hint += line;
    };
    if (MemberFails())
        addLine(FailMsg(0));
    else if (d.FlagIf > 0 && (std::isnan(SumStress) || SumStress > float(d.FlagIf) / 100.0f)) {
        AddFlagMode(fmCombined);
        addLine(QStringLiteral("N.B: Sum of stresses > ") + FloatToStrDP(2, false, float(d.FlagIf) / 100.0f));
    }
    return hint + QLatin1Char('|') + PrjMgrLine();
}

void PrintColumnSection(QPainter& painter, const QRect& rect, int itemNo)
{
    const auto* column =
        dynamic_cast<const TBaseStanchion*>(ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, itemNo, 0)));
    if (const TStlSection* sec = column ? column->ShownSection() : nullptr)
        DrawStanchSection(*sec, painter, rect);
}

std::unique_ptr<TJPEG> TBaseStanchion::JPEG(int, TBMPRect Sz)
{
    const TStlSection* sec = ShownSection();
    return sec ? StanchSectionJPEG(*sec, Sz) : std::make_unique<TJPEG>();
}

TColumnData* GetColumnDataById(int id)
{
    auto* item = reinterpret_cast<TBaseItem*>(SendToMain(Msg::wmGetItem, id));
    auto* column = dynamic_cast<TBaseStanchion*>(item);
    if (!column) {
        ShowTaskMessage(QStringLiteral("Error"),
                        QStringLiteral("Could not find column beam data for item ") + QString::number(id));
        return nullptr;
    }
    return column->Data.get();
}

} // namespace vt
