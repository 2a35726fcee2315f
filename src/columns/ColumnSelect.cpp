// Section design of a column: checks the chosen section, or walks the catalogue in the chosen
// order through the allowed section types and takes the first that passes the quick check; the
// full calculation always ends it.

#include "columns/BaseColumn.h"

#include "core/Clock.h"
#include "core/Evaluator.h"
#include "project/ProjectReader.h"
#include "project/SectionTypeStanding.h"
#include "project/SteelCatalogue.h"

namespace vt
{

namespace
{
// The S275 hollow-section query is shown at most once in this time per item.
constexpr std::int64_t kS275QueryIntervalMs = 20000;

bool usableSection(TStlSection* s)
{
    return s && s->CSA > 0.0f && s->RadMajor > 0.0f && s->RadMinor > 0.0f && s->Zy() > 0.0f;
}
} // namespace

void TBaseStanchion::noTypeToTryReport()
{
    ClearFailModes();
    SumStress = std::numeric_limits<float>::quiet_NaN();
    SumStressWorked = std::numeric_limits<double>::quiet_NaN();
    StressRatio = {0, 0, 0};
    fQARatio1 = fQARatio2 = fQARatio3 = QStringLiteral("0.000");
    PrintLines.clear();
    DispLines.clear();
    AddSheetHeadLines();
    AddSpacedLine(QStringLiteral("<e>") + fNoTypeToTry.first() + QStringLiteral("<->"));
    for (qsizetype i = 1; i < fNoTypeToTry.size(); ++i)
        AddLine(QStringLiteral("  ") + fNoTypeToTry.at(i));
    AddLine(
        QStringLiteral("Not designed: no section is tried until the grade or the section types allow one."));
    AddFailMode(fmNoSection);
    AddSpacedLine(QStringLiteral("<e><@>") + FailMsg(0));
}

void TBaseStanchion::AutoSelect()
{
    NoteItemWorked(*this);
    TColumnData& d = *Data;
    fNoSectionFound = false;
    fNoSectionWhy.clear();
    fNoTypeToTry.clear();
    QString note;
    const TStlOrder order = d.GetStlSort();
    if (order != TStlOrder::soCheck) {
        if (d.GetUseWhat().isEmpty())
            d.SetUseWhat(QStringLiteral("C"));
        const QString useWhat = d.GetUseWhat();
        const TUseAdvSteel adv = PRJInfo().UseAdvSteel;
        // What each allowed type gives in the grade, asked before any section is tried.
        const std::vector<SectionTypeStanding> types =
            SectionTypeStandings(useWhat, d.GetStlGrade(), order, adv, [](const TStlSection& s) {
                return usableSection(const_cast<TStlSection*>(&s));
            });
        // (A value refused in the file stops the design first: the full check names it.)
        if (!AnySectionsToTry(types) && !HasRefusedValues()) {
            // None is tried, and none is shown: the catalogue's default column section holds the
            // index as a placeholder named nowhere (a designed column's lines name no section).
            fNoTypeToTry = QStringList{NoSectionTypeToTryLine(types, d.GetStlGrade())} +
                           SectionTypeReasonLines(types, d.GetStlGrade(), order,
                                                  QStringLiteral("none of its sections has the properties a "
                                                                 "column is checked with"));
            if (const int def = SteelCatalogue().DefColumnSecIdx(); usableSection(SectionAt(def)))
                d.SetStlSecIdx(def);
            noTypeToTryReport();
            d.MakeDefault();
            return;
        }
        const int keep = d.GetStlSecIdx();
        int idx = SteelCatalogue().FirstSecIdx(order);
        int lastCandidate = -1;
        bool passed = false, inputMissing = false;
        {
            EvalNoDialogScope noDialog;
            fTrialPass = true;
            while (idx >= 0) {
                TStlSection* s = SectionAt(idx);
                if (!s)
                    break;
                const bool candidate = useWhat.contains(s->SecCode()) &&
                                       !(s->IsAdvance() && adv == uAdvIgnore) && usableSection(s) &&
                                       !s->NotMadeIn(d.GetStlGrade());
                if (candidate) {
                    lastCandidate = idx;
                    d.SetStlSecIdx(idx);
                    try {
                        passed = Calc(false);
                    } catch (...) {
                        fTrialPass = fInputsReady = false;
                        throw;
                    }
                    if (fInputMissing) {
                        // Missing input fails every section alike: keep the section.
                        inputMissing = true;
                        break;
                    }
                    fInputsReady = true;
                    if (passed && s->IsAdvance() && adv == uAdvFlag) {
                        const QString name = s->LongName();
                        if (note.isEmpty() && name != LastAdvName)
                            note = QStringLiteral("<n>Non BS4 Advance section ") + name +
                                   QStringLiteral(" would also be suitable");
                        // Told once per read however many passes skip it.
                        if (FirstNoticeOfRead(Id(), QStringLiteral("Advance skipped|") + name))
                            Prompts().flashMessage(
                                QStringLiteral("Column ") + QString::number(Id()),
                                QStringLiteral("Advance section ") + name + QStringLiteral(" skipped"), 1000);
                        LastAdvName = name;
                        passed = false;
                    }
                    if (passed)
                        break;
                }
                TBaseStlSection* next = s->Next[std::size_t(order)];
                idx = next ? next->IdxNo() : -1;
            }
            fTrialPass = fInputsReady = false;
        }
        if (inputMissing) {
            // Nothing is designed: the catalogue's default column section, as the same column read
            // from its saved file shows (a designed column's lines name no section), never the
            // section an earlier design chose.
            if (const int def = SteelCatalogue().DefColumnSecIdx(); usableSection(SectionAt(def)))
                d.SetStlSecIdx(def);
        } else if (!passed) {
            // (A type that gives sections gives a candidate: the last tried is of the column's types.)
            fNoSectionFound = true;
            fNoSectionWhy = SectionTypeReasonLines(types, d.GetStlGrade(), order);
            d.SetStlSecIdx(lastCandidate >= 0 ? lastCandidate : keep);
        }
    }
    Calc(true);
    fNoSectionFound = false;
    SetStressFlag();

    if (!note.isEmpty()) {
        for (QStringList* lines : {&PrintLines, &DispLines}) {
            for (qsizetype i = 0; i < lines->size(); ++i)
                if (lines->at(i).contains(QStringLiteral("<s>"))) {
                    lines->insert(i + 1, note);
                    lines->insert(i + 1, QString());
                    break;
                }
        }
    }

    TStlSection* s = GetSection();
    if (d.GetStlGrade() == TStlGrade::S275 && s && s->IsHollow()) {
        const std::int64_t now = CurrentClock().monotonicMs();
        if (!S275HollowWarnTime || now - *S275HollowWarnTime > kS275QueryIntervalMs) {
            TaskMessageArgs a;
            a.title = QStringLiteral("Item ") + QString::number(Id()) + QStringLiteral(" steel grade query");
            a.text =
                QStringLiteral("You have selected a S275 hollow section: hollow sections are generally only "
                               "available in S355 steel. Changing the steel grade to S355 is advised");
            if (ProjectLoading())
                NoteReadNotice(a);
            else
                Prompts().taskMessage(a);
            S275HollowWarnTime = now;
        }
    }
    d.MakeDefault();
}

} // namespace vt
