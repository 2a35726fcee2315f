// Every number box of the beam editor's Steel, Bearings, Openings and Splices pages, and the span,
// typed as an engineer may type it on the shipped sample, offscreen: empty, letters, a negative, a
// value past the field's limit and one with more digits than the limit has. Apply refuses each with
// a message naming the field and quoting the text (the range allowed for a value outside it, the
// section's figure where the limit is the section's), the focus goes to the box, the text stays as
// typed, and neither the item nor the saved project changes.

#include "../SampleEditFixture.h"

#include "core/NumberForm.h"
#include "project/FieldDomain.h"
#include "project/ItemList.h"
#include "splices/SpliceFields.h"
#include "steelbeam/BeamFields.h"
#include "steelbeam/BearingData.h"
#include "steelbeam/WebOpening.h"
#include "steelbeam/ui/BeamEditDlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <vector>

namespace vt
{
namespace
{

using Shown = test::RecordingPrompts::Shown;

struct BoxCase {
    int item;
    int page;
    const char* box;  // the box's object name
    const char* name; // the field as the message names it
    double limit;     // the largest value the field takes on that beam
    bool whole;
    const char* limitText; // what the message says of a value past the limit
    // The field's declared domain (BeamFields.h), whose reason the message gives, in the words of
    // the project file's reader, for a value outside it; nothing for a field declared elsewhere.
    const FieldDomain* domain = nullptr;
};

// Beam 4: steel beam, 7 m; beam 11: 406x178x60 UB, 7 m, with openings (2 D = 812 mm, heights to 284 mm);
// beam 16: 406x178x60 UB, 8 m, with an end-plate splice.
const BoxCase kBoxes[] = {
    {4, bpSteel, "enStlMinW", "Minimum section width", 10000, true, "(allowed: 0 to 10000 mm)",
     &kBeamMinWidth},
    {4, bpSteel, "enStlMaxW", "Maximum section width", 10000, true, "(allowed: 0 to 10000 mm)",
     &kBeamMaxWidth},
    {4, bpSteel, "enStlFlag", "Flag percentage", 100, true, "(allowed: 0 to 100 %)", &kBeamFlagPercent},
    {4, bpBearings, "enMasonry1", "R1 masonry strength", 20, false, "(allowed: 0.01 to 20 N/mm2)",
     &kBeamMasonryStrength},
    {4, bpBearings, "enBearWid1", "R1 bearing width", 5000, true, "(allowed: 0 to 5000 mm)",
     &kBeamBearingWidth},
    {4, bpBearings, "enBearLen1", "R1 bearing length", 5000, true, "(allowed: 0 to 5000 mm)",
     &kBeamBearingLength},
    {4, bpBearings, "enBearPlate1", "R1 padstone height", 5000, true, "(allowed: 0 to 5000 mm)",
     &kBeamBearingHeight},
    {4, bpBearings, "enMasonry2", "R2 masonry strength", 20, false, "(allowed: 0.01 to 20 N/mm2)",
     &kBeamMasonryStrength},
    {4, bpBearings, "enBearWid2", "R2 bearing width", 5000, true, "(allowed: 0 to 5000 mm)",
     &kBeamBearingWidth},
    {4, bpBearings, "enBearLen2", "R2 bearing length", 5000, true, "(allowed: 0 to 5000 mm)",
     &kBeamBearingLength},
    {4, bpBearings, "enBearPlate2", "R2 padstone height", 5000, true, "(allowed: 0 to 5000 mm)",
     &kBeamBearingHeight},
    // (Opening 1 is 400 mm wide on the 7 m span.)
    {11, bpOpenings, "enHoleX1", "Opening position", 6.6, false,
     "(allowed: 0 to 6.6 m, the span less the opening's width)", &kBeamOpeningPosition},
    // An opening of 0 mm is no opening: sizes from 1 mm.
    {11, bpOpenings, "enHoleWidth", "Opening width", 812, true, "(allowed: 1 to 812 mm, 2 D of 406x178x60 UB",
     &kBeamOpeningLength},
    {11, bpOpenings, "enHoleHeight", "Opening height", 284, true,
     "(allowed: 1 to 284 mm, the smaller of d - 50 and 0.7 D of 406x178x60 UB", &kBeamOpeningDepth},
    {16, bpSplices, "aseSpl1xpos", "Splice position 1", 8, false, "(allowed: 0 to 8 m, the span)",
     &kSplicePos1},
    {16, bpSplices, "aseSpl2xpos", "Splice position 2", 8, false, "(allowed: 0 to 8 m, the span)",
     &kSplicePos2},
    {16, bpSplices, "aseSplEPPlateHt", "End plate height", 9999, true, "(allowed: 0 to 9999 mm)",
     &kSpliceEPPlateHt},
    {16, bpSplices, "aseSplEPPlateWid", "End plate width", 9999, true, "(allowed: 0 to 9999 mm)",
     &kSpliceEPPlateWid},
    {16, bpSplices, "aseSplEPPlateThk", "End plate thickness", 100, true, "(allowed: 0 to 100 mm)",
     &kSpliceEPPlateThk},
    {16, bpSplices, "aseSplEPBolt1Down", "Top of plate to first bolt pair", 9999, true,
     "(allowed: 0 to 9999 mm)", &kSpliceEPBolt1Down},
    {16, bpSplices, "aseSplEPBolt2Down", "Top of plate to second bolt pair", 9999, true,
     "(allowed: 0 to 9999 mm)", &kSpliceEPBolt2Down},
    {16, bpSplices, "aseSplEPBoltPairs", "End plate bolt pairs", 99, true, "(allowed: 0 to 99)",
     &kSpliceEPBoltPairs},
    {16, bpSplices, "aseSplEPBoltHPitch", "End plate horizontal bolt pitch", 9999, true,
     "(allowed: 0 to 9999 mm)", &kSpliceEPBoltHPitch},
    {16, bpSplices, "aseSplEPBoltVPitch", "End plate vertical bolt pitch", 9999, true,
     "(allowed: 0 to 9999 mm)", &kSpliceEPBoltVPitch},
};

class BeamEditTyped : public test::SampleEditProject
{
protected:
    void TearDown() override
    {
        if (QPointer<TVTBeamEditDlg> dlg = CurrentBeamEditor()) {
            for (int p = 0; p < kBeamEditPageCount; ++p)
                dlg->Model().SetChanged(p, false);
            dlg->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        test::SampleEditProject::TearDown();
    }
    TVTBeamEditDlg* open(int id, int page)
    {
        TVTBeamEditDlg* dlg = EditBeam(id, 0);
        if (!dlg)
            return nullptr;
        dlg->Model().SetConfirm([](const QString&, const QString& m, int h) {
            return Prompts().messageDlgCentred(m, MsgDlgType::Confirmation, pbYes | pbNo | pbCancel, h);
        });
        test::SettleEvents();
        dlg->ClickTab(page);
        test::SettleEvents();
        dlg->activateWindow();
        return dlg;
    }
    QStringList itemLines(int id)
    {
        QStringList ts;
        items.ItemId(id)->AddSaveLines(ts);
        return ts;
    }
};

TEST_F(BeamEditTyped, EveryNumberBoxRefusesWhatItCannotTake)
{
    const QByteArray before = savedProjectBytes();
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.box);
        TVTBeamEditDlg* dlg = open(c.item, c.page);
        ASSERT_NE(dlg, nullptr);
        ASSERT_EQ(dlg->Model().Page(), c.page);
        if (c.page == bpBearings) {
            // Both ends padstones, so that every size is used, each holding a size it takes.
            for (int end : {1, 2}) {
                const TVTBeamEditDlg::BearEndControls& e = dlg->BearEnd(end);
                e.Type->button(kBearPadstone)->click();
                e.Masonry->setText(QStringLiteral("2.5"));
                e.Wid->setText(QStringLiteral("215"));
                e.Len->setText(QStringLiteral("450"));
                e.Plate->setText(QStringLiteral("300"));
            }
        }
        auto* box = dlg->findChild<NumberBox*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isEnabled());
        const QStringList itemBefore = itemLines(c.item);
        const QByteArray projectBefore = savedProjectBytes();
        const QString limit = c.whole ? QString::number(qint64(c.limit)) : QString::number(c.limit);
        const QString past = c.whole ? QString::number(qint64(c.limit) + 1) : QString::number(c.limit + 0.5);
        const QString longer(limit.size() + 2, QLatin1Char('9'));
        const struct {
            QString text;
            QString reason;
            bool form = false; // a form that is no number, named on every path
        } bad[] = {{QString(), QStringLiteral("a value is needed")},
                   {QStringLiteral("abc"), QStringLiteral("not a number")},
                   {QStringLiteral("-1"), QStringLiteral("less than")},
                   {past, QStringLiteral("more than ") + limit},
                   {longer, QStringLiteral("more than ") + limit},
                   // A form that is no number is named, as every path of the value names it.
                   {QStringLiteral("2,5"), DecimalCommaReason(), true},
                   {QStringLiteral("1e1"), ExponentFormReason(), true},
                   {QStringLiteral("12 mm"), QStringLiteral("\"mm\" is not read"), true},
                   {QString::fromUtf8("\u0661\u0662"), QStringLiteral("digits are written 0 to 9"), true}};
        for (const auto& b : bad) {
            SCOPED_TRACE(qPrintable(b.text));
            box->setText(b.text);
            ASSERT_TRUE(dlg->ApplyButton()->isEnabled());
            prompts.shown.clear();
            dlg->ApplyButton()->click();
            test::SettleEvents();
            const Shown* m = lastDialog();
            ASSERT_NE(m, nullptr);
            EXPECT_TRUE(m->text.contains(QString::fromLatin1(c.name) + QStringLiteral(" \"") + b.text + u'"'))
                << qPrintable(m->text);
            // A declared field outside its domain (on the span, for a position): the declaration's
            // reason, as the reader gives it.
            if (const QString declared =
                    c.domain ? FieldTypedProblem(ItemBounded(*c.domain, c.limit), b.text) : QString();
                !declared.isEmpty()) {
                EXPECT_TRUE(m->text.endsWith(QStringLiteral("\": ") + declared)) << qPrintable(m->text);
                if (b.form) {
                    EXPECT_TRUE(m->text.contains(b.reason)) << qPrintable(m->text);
                }
            } else {
                EXPECT_TRUE(m->text.contains(b.reason)) << qPrintable(m->text);
                if (b.reason.startsWith(QLatin1String("more than"))) {
                    EXPECT_TRUE(m->text.contains(QString::fromLatin1(c.limitText))) << qPrintable(m->text);
                }
            }
            EXPECT_EQ(box->text(), b.text) << "the text typed stays";
            EXPECT_TRUE(dlg->focusWidget() == box || box->isAncestorOf(dlg->focusWidget()));
            EXPECT_TRUE(dlg->Model().Changed(c.page));
            EXPECT_EQ(itemLines(c.item), itemBefore);
        }
        EXPECT_EQ(savedProjectBytes(), projectBefore) << "nothing of the page reached the project";
        dlg->UndoButton()->click();
        dlg->close();
        test::SettleEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    (void)before;
}

// The position boxes of the Openings and Splices pages reach their limit on the item and stop there,
// as Apply and the project file's reader take a position: a splice's the span as applied, an
// opening's the span less the opening's width (the width as typed), followed when the Loads page
// changes the span while the editor is open and when the width box changes (beam 11: 7 m with a
// 400 mm opening; beam 16: 8 m with a splice). Arrows past the limit or short of it would offer a
// value Apply refuses, or keep one from the engineer. Fault pinned: the opening's arrows ran to the
// span where Apply took up to the span less the opening's width.
TEST_F(BeamEditTyped, PositionArrowsStopWhereApplyAndTheReaderStop)
{
    const struct {
        int item;
        int page;
        double span;  // m, as the sample gives it
        double width; // m: the opening's, which the limit takes off the span
        const FieldDomain* domain;
        std::vector<NumberBox*> (*boxes)(const TVTBeamEditDlg*);
    } cases[] = {
        {11, bpOpenings, 7.0, 0.4, &kBeamOpeningPosition,
         [](const TVTBeamEditDlg* d) { return std::vector<NumberBox*>{d->HoleX1Box()}; }},
        {16, bpSplices, 8.0, 0.0, &kSplicePos1,
         [](const TVTBeamEditDlg* d) {
             return std::vector<NumberBox*>{d->SplicePosBox(0), d->SplicePosBox(1)};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        TVTBeamEditDlg* dlg = open(c.item, c.page);
        ASSERT_NE(dlg, nullptr);
        ASSERT_EQ(dlg->Model().Page(), c.page);
        for (NumberBox* box : c.boxes(dlg)) {
            EXPECT_DOUBLE_EQ(box->maximum(), c.span - c.width);
            EXPECT_EQ(box->minimum(), 0.0);
        }
        // A span given to the millimetre (past the boxes' two decimals) and a longer one: the arrows
        // stop on each limit, shown as it is, a value Apply and the reader take.
        for (const double span : {6.125, 9.5}) {
            SCOPED_TRACE(span);
            dlg->ClickTab(bpLoads);
            test::SettleEvents();
            const QString text = QString::number(span);
            dlg->SpanEdit()->setText(text);
            emit dlg->SpanEdit()->textEdited(text);
            dlg->ApplyButton()->click();
            test::SettleEvents();
            ASSERT_DOUBLE_EQ(beam(c.item)->Loads().Span(), span);
            dlg->ClickTab(c.page);
            test::SettleEvents();
            ASSERT_EQ(dlg->Model().Page(), c.page);
            const double limit = std::round((span - c.width) * 1000.0) / 1000.0;
            for (NumberBox* box : c.boxes(dlg)) {
                EXPECT_DOUBLE_EQ(box->maximum(), limit);
                box->setValue(limit - 0.1);
                box->stepBy(5);
                EXPECT_DOUBLE_EQ(box->value(), limit) << box->text().toStdString();
                EXPECT_EQ(FieldTypedProblem(ItemBounded(*c.domain, limit), box->text()).toStdString(), "");
                double v = 0;
                EXPECT_EQ(FieldFileProblem(ItemBounded(*c.domain, limit), box->text(), v).toStdString(), "");
                EXPECT_NE(FieldFileProblem(ItemBounded(*c.domain, limit), QString::number(limit + 0.001), v)
                              .toStdString(),
                          "");
                box->setValue(0.05);
                box->stepBy(-1);
                EXPECT_EQ(box->value(), 0.0);
            }
        }
        // The opening's limit follows the width typed.
        if (c.page == bpOpenings) {
            dlg->HoleWidthBox()->setText(QStringLiteral("700"));
            test::SettleEvents();
            EXPECT_DOUBLE_EQ(dlg->HoleX1Box()->maximum(), 9.5 - 0.7);
        }
        for (int p = 0; p < kBeamEditPageCount; ++p)
            dlg->Model().SetChanged(p, false);
        dlg->close();
        test::SettleEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The cases: an opening 9000 wide and 400 high, a flag of 150 %: kept as typed, refused
// naming the limit (the section's for the opening), never cut to 90, 40 or 15.
TEST_F(BeamEditTyped, DigitsAreNeverCut)
{
    TVTBeamEditDlg* dlg = open(11, bpOpenings);
    ASSERT_NE(dlg, nullptr);
    const THolePosData* d = nullptr;
    const MsgResult r = SendToMain(Msg::wmGetOpeningPosData, 11, 0);
    ASSERT_NE(r, 0);
    d = ResultAsObject<THolePosData>(r);
    const int lenBefore = d->Len;
    dlg->HoleWidthBox()->setText(QStringLiteral("9000"));
    EXPECT_EQ(dlg->HoleWidthBox()->text(), QStringLiteral("9000"));
    dlg->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_EQ(d->Len, lenBefore);
    ASSERT_NE(lastDialog(), nullptr);
    EXPECT_EQ(lastDialog()->text,
              QStringLiteral(
                  "Invalid value entered. Opening width \"9000\": more than 812 mm (allowed: 1 to 812 mm, "
                  "2 D of 406x178x60 UB, stiffened)"));
    // The box refused holds the focus with its text selected: typing replaces it.
    EXPECT_TRUE(dlg->focusWidget() == dlg->HoleWidthBox() ||
                dlg->HoleWidthBox()->isAncestorOf(dlg->focusWidget()));
    ASSERT_NE(dlg->HoleWidthBox()->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(dlg->HoleWidthBox()->findChild<QLineEdit*>()->selectedText(), QStringLiteral("9000"));
    dlg->HoleWidthBox()->setText(QStringLiteral("600"));
    dlg->HoleHeightBox()->setText(QStringLiteral("400"));
    dlg->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_EQ(dlg->HoleHeightBox()->text(), QStringLiteral("400"));
    EXPECT_TRUE(lastDialog()->text.contains(QStringLiteral("Opening height \"400\": more than 284 mm")));
    dlg->HoleHeightBox()->setText(QStringLiteral("250"));
    dlg->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_FALSE(dlg->Model().Changed(bpOpenings));
    EXPECT_EQ(d->Len, 600);
    EXPECT_EQ(d->Ht, 250);

    dlg->ClickTab(bpSteel);
    test::SettleEvents();
    auto* flag = dlg->findChild<NumberBox*>(QStringLiteral("enStlFlag"));
    ASSERT_NE(flag, nullptr);
    flag->setText(QStringLiteral("150"));
    dlg->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_EQ(flag->text(), QStringLiteral("150"));
    EXPECT_EQ(lastDialog()->text,
              QStringLiteral("Invalid value entered. Flag percentage \"150\": is outside 0 to 100 %"));
    EXPECT_NE(beam(11)->SteelSide()->SteelData()->FlagIf, 15);
}

// Beam 4 with R1 an unreinforced padstone on 0.7 N/mm2 masonry, 300 mm long and of height 0 typed:
// Apply takes it at 1550 x 100 x 750 mm (the length the masonry needs, about 1529 mm for 107 kN, in
// 50 mm steps; the projection (1550 - 50.22)/2 = 749.89 mm beyond the stiff bearing of the 457x191x67
// UB). The boxes keep what was typed and the page says beside them what was used, with both; applied
// again with a note, the page still holds what was typed, and so does the file. A height past 5000 mm
// typed in its place is refused naming the range.
TEST_F(BeamEditTyped, RaisedPadstoneIsAppliedAgain)
{
    TVTBeamEditDlg* dlg = open(4, bpBearings);
    ASSERT_NE(dlg, nullptr);
    const TVTBeamEditDlg::BearEndControls& r1 = dlg->BearEnd(1);
    r1.Type->button(kBearPadstone)->click();
    r1.Masonry->setText(QStringLiteral("0.7"));
    r1.Wid->setText(QStringLiteral("100"));
    r1.Len->setText(QStringLiteral("300"));
    r1.Unreinf->setChecked(true);
    prompts.shown.clear();
    dlg->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_EQ(lastDialog(), nullptr) << qPrintable(lastDialog()->text);
    const QString taken =
        QStringLiteral("Length: typed 300 mm, 1550 mm used: the least the masonry takes\nPadstone height: "
                       "typed 0 mm, 750 mm "
                       "used: the least that spreads the load at 45 degrees over the projection (750 mm)");
    EXPECT_EQ(r1.Len->text(), QStringLiteral("300"));
    EXPECT_EQ(r1.Plate->text(), QStringLiteral("0"));
    EXPECT_EQ(r1.TakenNote->text(), taken);
    EXPECT_FALSE(r1.TakenNote->isHidden());
    dlg->grab().save(QStringLiteral(VANTROSE_BINARY_DIR "/beam-edit-raised-padstone.png"));
    r1.Details->setPlainText(QStringLiteral("Padstone cast in situ"));
    ASSERT_TRUE(dlg->ApplyButton()->isEnabled());
    dlg->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_EQ(lastDialog(), nullptr) << qPrintable(lastDialog()->text);
    EXPECT_FALSE(dlg->Model().Changed(bpBearings));
    EXPECT_EQ(r1.Len->text(), QStringLiteral("300"));
    EXPECT_EQ(r1.TakenNote->text(), taken);
    EXPECT_TRUE(itemLines(4).contains(QStringLiteral("bb1l [length]=300")));
    EXPECT_TRUE(itemLines(4).contains(QStringLiteral("bb1p [pad ht]=0")));
    EXPECT_TRUE(itemLines(4).contains(QStringLiteral("bb1/=Padstone cast in situ")));
    // The sheet says the same.
    const QStringList report = beam(4)->GetPrintLines(4);
    EXPECT_TRUE(
        report.contains(QStringLiteral("Length: typed 300 mm, 1550 mm used: the least the masonry takes")));

    // Typed as the calculation took it: nothing is said.
    r1.Plate->setText(QStringLiteral("750"));
    r1.Len->setText(QStringLiteral("1550"));
    dlg->ApplyButton()->click();
    test::SettleEvents();
    EXPECT_TRUE(r1.TakenNote->text().isEmpty());
    EXPECT_TRUE(r1.TakenNote->isHidden());
    EXPECT_TRUE(itemLines(4).contains(QStringLiteral("bb1p [pad ht]=750")));

    const QStringList before = itemLines(4);
    r1.Plate->setText(QStringLiteral("5001"));
    dlg->ApplyButton()->click();
    test::SettleEvents();
    ASSERT_NE(lastDialog(), nullptr);
    EXPECT_EQ(lastDialog()->text,
              QStringLiteral("Invalid value entered. R1 padstone height \"5001\": is outside 0 to 5000 mm"));
    EXPECT_EQ(r1.Plate->text(), QStringLiteral("5001"));
    EXPECT_EQ(itemLines(4), before);
}

// An empty span is refused as "-3" is, naming it; the beam keeps its span and loads. A span typed
// 0 is the cantilever.
TEST_F(BeamEditTyped, EmptySpanRefused)
{
    TVTBeamEditDlg* dlg = open(1, bpLoads);
    ASSERT_NE(dlg, nullptr);
    const QStringList before = itemLines(1);
    for (const char* text : {"", "-3"}) {
        SCOPED_TRACE(text);
        dlg->SpanEdit()->setText(QString::fromLatin1(text));
        emit dlg->SpanEdit()->textEdited(QString::fromLatin1(text));
        ASSERT_TRUE(dlg->ApplyButton()->isEnabled());
        prompts.shown.clear();
        dlg->ApplyButton()->click();
        test::SettleEvents();
        ASSERT_NE(lastDialog(), nullptr);
        EXPECT_TRUE(lastDialog()->text.startsWith(QStringLiteral("Invalid span entered")))
            << qPrintable(lastDialog()->text);
        EXPECT_EQ(dlg->SpanEdit()->text(), QString::fromLatin1(text));
        EXPECT_EQ(itemLines(1), before);
        EXPECT_DOUBLE_EQ(beam(1)->Loads().Span(), 6.0);
    }
}

} // namespace
} // namespace vt
