// Section design of a column: checks the chosen section, or walks the catalogue in the chosen
// order through the allowed section types and takes the first that passes the quick check; the
// full calculation always ends it.

#include "columns/BaseColumn.h"

#include "core/Clock.h"
#include "core/Evaluator.h"
#include "project/ProjectReader.h"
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

void TBaseStanchion::AutoSelect()
{
    NoteItemWorked(*this);
    TColumnData& d = *Data;
    fNoSectionFound = false;
    QString note;
    const TStlOrder order = d.GetStlSort();
    if (order != TStlOrder::soCheck) {
        if (d.GetUseWhat().isEmpty())
            d.SetUseWhat(QStringLiteral("C"));
        const QString useWhat = d.GetUseWhat();
        const TUseAdvSteel adv = PRJInfo().UseAdvSteel;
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
            fNoSectionFound = true;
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
