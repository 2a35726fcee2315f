// Every number box of every item editor, on every item of the shipped sample, keeps to the declared
// domain of its field (FieldDomain), the one Apply and the project file's reader take: its least
// and greatest value, decimals and unit are the declaration's (a position's greatest value the
// span as applied; an opening's sizes those its section takes, which Apply asks after the domain),
// so that the arrows reach every value the field takes and none it refuses. A box given a range
// of its own (set to no declared field) is named.

#include "EditorPaths.h"

#include "columns/ColumnFields.h"
#include "connections/ConnFields.h"
#include "loads/Beam.h"
#include "project/FieldDomain.h"
#include "project/ui/DomainBox.h"
#include "splices/SpliceFields.h"
#include "steelbeam/BeamFields.h"
#include "steelbeam/WebOpeningLimits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace vt
{
namespace
{

class EditorBoxDomains : public test::EditorPathsState
{
protected:
    void TearDown() override { closeEditorWithoutChanges(); }
};

// The beam editor's page a box lies on, where its range follows the item (-1: another page).
int BeamPageOf(const QWidget* box)
{
    for (const QWidget* w = box; w; w = w->parentWidget()) {
        if (w->objectName() == QLatin1String("tsOpenings"))
            return bpOpenings;
        if (w->objectName() == QLatin1String("tsSplices"))
            return bpSplices;
    }
    return -1;
}

QString Name(const NumberBox* box, const FieldDomain* d)
{
    return box->objectName() + QStringLiteral(" (") + QString::fromLatin1(d ? d->field : "no field") +
           QLatin1Char(')');
}

TEST_F(EditorBoxDomains, EveryNumberBoxOfEveryEditorKeepsToItsDeclaredDomain)
{
    ASSERT_TRUE(ok);
    std::set<const FieldDomain*> seen;
    std::set<QString> editors;
    int boxes = 0;
    for (int id = 1; id <= GetItemList().ItemCount(); ++id) {
        SCOPED_TRACE("item " + std::to_string(id));
        QWidget* form = edit(id);
        if (!form)
            continue;
        editors.insert(QString::fromLatin1(form->metaObject()->className()));
        // Every page of the beam editor shown once, as a click on its tab shows it: each page fills
        // its boxes for the item (the position boxes with the span as applied).
        std::set<int> shown;
        auto* beamDlg = qobject_cast<TVTBeamEditDlg*>(form);
        if (beamDlg) {
            for (int p = 0; p < kBeamEditPageCount; ++p) {
                beamDlg->ClickTab(p);
                settle();
                if (beamDlg->Model().Page() == p)
                    shown.insert(p);
            }
        }
        auto* beam = dynamic_cast<TBeam*>(GetItemList().ItemId(id));
        const double span = beam ? beam->Loads().Span() : std::nan("");
        for (NumberBox* box : form->findChildren<NumberBox*>()) {
            ++boxes;
            const FieldDomain* declared = BoxDomain(box);
            SCOPED_TRACE(Name(box, declared).toStdString());
            ASSERT_NE(declared, nullptr)
                << "a range of its own: " << box->minimum() << " to " << box->maximum();
            seen.insert(declared);
            // The field on this item: a position on the span as applied (an opening's up to the span
            // less its width), once its page has shown it.
            const int page = beamDlg ? BeamPageOf(box) : -1;
            const bool filled = page >= 0 && shown.count(page) > 0;
            FieldDomain d = filled ? ItemBounded(*declared, span) : *declared;
            if (filled && beamDlg && box == beamDlg->HoleX1Box())
                d = OpeningPositionDomain(span, beamDlg->Model().Openings().Len);
            EXPECT_EQ(box->decimals(), DomainDecimals(*declared));
            EXPECT_EQ(box->unit(), QString::fromLatin1(declared->unit));
            // The declared decimals show both ends of the range as they are (a number field declares
            // its decimals).
            if (declared->form == FieldForm::Number) {
                EXPECT_GT(declared->decimals, 0);
            }
            const double scale = std::pow(10.0, box->decimals());
            EXPECT_EQ(std::round(declared->lo * scale), declared->lo * scale);
            EXPECT_EQ(std::round(declared->hi * scale), declared->hi * scale);
            // The least value: the declaration's, or a greater one the editor names for the item (a
            // notch no shallower than these members need).
            if (box->minimumSource().isEmpty()) {
                EXPECT_EQ(box->minimum(), d.lo);
            } else {
                EXPECT_GE(box->minimum(), d.lo) << box->minimumSource().toStdString();
            }
            // The greatest value: the declaration's (on the span), or the section's for an opening's
            // sizes where the page gives its limits (Apply refuses a larger one by name).
            double hi = d.hi;
            if (beamDlg && filled && (box == beamDlg->HoleWidthBox() || box == beamDlg->HoleHeightBox())) {
                const OpeningPageFields& f = beamDlg->Model().Openings();
                if (f.HasLimits && f.WidthMax > 0 && f.HeightMax > 0)
                    hi = std::min(d.hi, double(box == beamDlg->HoleWidthBox() ? f.WidthMax : f.HeightMax));
            }
            EXPECT_EQ(box->maximum(), hi);
            // The arrows stop at each end, on a value the field takes there; one step past the
            // declared end (typed) is refused.
            box->setValue(box->maximum());
            box->stepBy(1);
            EXPECT_EQ(box->value(), box->maximum());
            EXPECT_EQ(FieldTypedProblem(d, box->text()).toStdString(), "") << box->text().toStdString();
            box->setValue(box->minimum());
            box->stepBy(-1);
            EXPECT_EQ(box->value(), box->minimum());
            EXPECT_EQ(FieldTypedProblem(d, box->text()).toStdString(), "") << box->text().toStdString();
            const double step = 1.0 / scale;
            for (const double past : {d.lo - step, d.hi + step})
                EXPECT_NE(FieldValueProblem(d, past).toStdString(), "") << past;
        }
        closeEditorWithoutChanges();
    }
    // Every editor of the sample's kinds was swept, and every number field of each kind has a box
    // unless it is edited as a text (an expression box, the column's lengths and base plate) or a
    // list (bolt diameters, concrete grade), or belongs to no box the editors build (a cleat's leg
    // comes from its angle, its weld is not used).
    EXPECT_GT(boxes, 0);
    for (const char* kind : {"vt::TVTBeamEditDlg", "vt::TConnEditDlg", "vt::TVTEPSpliceEditDlg",
                             "vt::TVTFPSpliceEditDlg", "vt::TQXVTStanchEditDlg"})
        EXPECT_TRUE(editors.count(QString::fromLatin1(kind))) << kind;
    std::set<const FieldDomain*> declared;
    for (const auto& list : {std::span<const FieldDomain* const>(kBeamFieldDomains),
                             std::span<const FieldDomain* const>(kConnFieldDomains),
                             std::span<const FieldDomain* const>(kSpliceEPFieldDomains),
                             std::span<const FieldDomain* const>(kSpliceFPFieldDomains),
                             std::span<const FieldDomain* const>(kColumnFieldDomains)})
        for (const FieldDomain* f : list)
            if (f->form == FieldForm::WholeNumber || f->form == FieldForm::Number)
                declared.insert(f);
    declared.insert(&kSplicePos1);
    declared.insert(&kSplicePos2);
    const std::set<const FieldDomain*> notBoxes{
        &kBeamSpan,          &kConnCleatLeg,       &kConnCleatWeld, &kConnBoltDiam,      &kSpliceEPBoltDiam,
        &kSpliceFPBoltDiam,  &kSpliceFPWPBoltDiam, &kColumnLength,  &kColumnLengthAbove, &kColumnFlagPercent,
        &kColumnConcreteFcu, &kColumnBaseT,        &kColumnBaseB,   &kColumnBaseD};
    for (const FieldDomain* f : declared)
        EXPECT_NE(seen.count(f) > 0, notBoxes.count(f) > 0) << f->kind << " " << f->field;
}

} // namespace
} // namespace vt
