// Web openings stay as typed, in the beam and in the project file, whatever section a beam is
// checked or designed with, and are checked as typed: a section that cannot take one fails with the
// opening's size or position and the limit. Faults pinned, on the shipped sample's beam 11 (7.0 m
// span, 12 kN/m dead and 10 kN/m imposed, centred openings 400 x 180 at 2.5 m and 500 x 250 at
// 5.6 m):
// - designed by weight, a lighter trial section cut opening 2 to 245 mm deep for good, and the
//   section chosen was checked, and saved, with the smaller hole;
// - made twin (not designed), the placeholder section cut both openings to 254 x 88 mm, which
//   stayed after going back to one member; the twin showed "2No 127x76x13 UB" as if chosen;
// - a fixed section too shallow or too short for an opening checked a reduced or centred copy of it
//   ("checked as 906 x 317mm") and could pass;
// - designed by depth, 356x368x153 UC was chosen for the 500 x 250 opening (the check held d, the
//   editor d - 50), and the editor then refused the opening's own depth.
//
// Section figures (data/UKSections.dta): 406x140x46 UB D 403.2, d 360.4; 457x152x52 UB D 449.8,
// d 407.6; 356x127x33 UB D 349.0, T 8.5, d 311.6; 457x191x67 UB D 453.4, T 12.7, d 407.6;
// 356x368x153 UC D 362.0, d 290.2.

#include "SampleEditFixture.h"

#include "core/MainLink.h"
#include "core/PlainText.h"
#include "project/SteelCatalogue.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/StlBeam.h"
#include "steelbeam/WebOpeningLimits.h"

#include <QRegularExpression>

#include <algorithm>

namespace vt
{
namespace
{

using Shown = test::RecordingPrompts::Shown;

class OpeningsAsTyped : public test::SampleEditProject
{
protected:
    TStlBeam* steel(int id) { return dynamic_cast<TStlBeam*>(beam(id)->StlBeam()); }
    // The lines of item `id`'s block in a saved project file.
    static QStringList itemLines(const QByteArray& file, int id)
    {
        const QStringList all = QString::fromLatin1(file).split(QStringLiteral("\r\n"));
        QStringList out;
        bool in = false;
        for (const QString& l : all) {
            if (l.startsWith(QStringLiteral("Item ")))
                in = l.startsWith(QStringLiteral("Item %1=").arg(id));
            else if (l.startsWith(QStringLiteral("{=====")))
                in = false;
            if (in)
                out << l;
        }
        return out;
    }
    // The opening lines ("o..") of item `id` in a saved project file.
    static QStringList openingLines(const QByteArray& file, int id)
    {
        QStringList out;
        for (const QString& l : itemLines(file, id))
            if (l.startsWith(QLatin1Char('o')))
                out << l;
        return out;
    }
    // Applies the steel page as the engineer does: `edit` changes its fields.
    void applySteel(BeamEditModel& model, const std::function<void(SteelPageFields&)>& edit)
    {
        ASSERT_TRUE(model.ChangePage(bpSteel));
        edit(model.Steel());
        model.SetChanged(bpSteel, true);
        ASSERT_TRUE(model.Apply());
    }
    std::vector<QString> warnings() const
    {
        std::vector<QString> w;
        for (const Shown& s : prompts.shown)
            if (s.text.contains(QStringLiteral("has been reduced")) ||
                s.text.contains(QStringLiteral("centralised")))
                w.push_back(s.text);
        return w;
    }
    // Each opening as typed: length and depth.
    std::vector<std::pair<int, int>> typedSizes(int id)
    {
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < beam(id)->HoleCount(); ++i) {
            const THolePosData* p = ResultAsObject<THolePosData>(SendToMain(Msg::wmGetOpeningPosData, id, i));
            out.emplace_back(p ? p->Len : -1, p ? p->Ht : -1);
        }
        return out;
    }
    // True when the lines hold the place of the openings drawing (character 24 and the item).
    static bool drawn(const QStringList& lines)
    {
        return std::any_of(lines.begin(), lines.end(),
                           [](const QString& l) { return l.startsWith(QChar(24)); });
    }
    static bool anyLine(const QStringList& lines, const QString& text)
    {
        for (const QString& l : lines)
            if (MarkupToPlainText(l).contains(text))
                return true;
        return false;
    }
};

const std::vector<std::pair<int, int>> kTyped{{400, 180}, {500, 250}};

TEST_F(OpeningsAsTyped, SampleBeamByWeightTwinAndSingleKeepsTheTypedOpenings)
{
    const QStringList asShipped = openingLines(savedProjectBytes(), 11);
    ASSERT_TRUE(asShipped.contains(QStringLiteral("od [depth]=250"))) << asShipped.join(u'\n').toStdString();
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(11));

    // By weight: the section chosen takes both openings as typed and is checked with them.
    applySteel(model, [](SteelPageFields& f) { f.Consider = TStlOrder::soWeight; });
    TStlBeam* s = steel(11);
    ASSERT_TRUE(s->MemberOK()) << s->FailMsg(0).toStdString();
    TStlSection* chosen = s->ThisStl();
    ASSERT_NE(chosen, nullptr);
    // By hand: a stiffened opening is at most the smaller of d - 50 and 0.7D deep and 2D long (and
    // centring holds for a centred opening). 457x152x52 UB: 0.7 x 449.8 = 314.9 and d - 50 = 357.6
    // take 250; 2 x 449.8 = 899.6 takes 500. The lighter 406x140x46 UB takes 250 too (0.7 x 403.2 =
    // 282.2, d - 50 = 310.4) but fails with it (below).
    EXPECT_EQ(chosen->Name(), QStringLiteral("457x152x52 UB"));
    for (const auto& [len, ht] : kTyped) {
        EXPECT_LE(ht, 0.7 * chosen->Depth);
        EXPECT_LE(ht, chosen->DBF - 50);
        EXPECT_LE(len, 2 * chosen->Depth);
    }
    EXPECT_EQ(typedSizes(11), kTyped);
    const QStringList sheet = beam(11)->GetPrintLines(16);
    EXPECT_TRUE(drawn(sheet));
    EXPECT_TRUE(anyLine(sheet, QStringLiteral("Web opening 2: 500mm x 250mm deep")))
        << sheet.join(u'\n').toStdString();
    EXPECT_TRUE(anyLine(sheet, QStringLiteral("Vierendeel moment = 68.9 x 500/1000")));
    EXPECT_FALSE(anyLine(sheet, QStringLiteral("reduced")));
    EXPECT_TRUE(warnings().empty()) << "a trial section's reduction is never told";
    const QByteArray byWeight = savedProjectBytes();
    EXPECT_EQ(openingLines(byWeight, 11), asShipped);

    // Twin: not designed; nothing of the openings changes and no section shows as chosen.
    applySteel(model, [](SteelPageFields& f) { f.Members = 2; });
    ASSERT_TRUE(s->DesignRefused());
    EXPECT_EQ(typedSizes(11), kTyped);
    const QString placeholder = SectionAt(SteelCatalogue().DefBeamSecIdx())->Name();
    const QString caption = s->GetCaption(); // the steel view's title
    const QString listLine = beam(11)->PrjMgrLine();
    EXPECT_TRUE(caption.contains(QStringLiteral("[NOT DESIGNED]"))) << caption.toStdString();
    EXPECT_TRUE(listLine.contains(QStringLiteral("Not designed"))) << listLine.toStdString();
    const QStringList report = beam(11)->GetPrintLines(4);
    EXPECT_TRUE(anyLine(report, QStringLiteral("SECTION SIZE : NOT DESIGNED")))
        << report.join(u'\n').toStdString();
    const QStringList twinSheet = beam(11)->GetPrintLines(16);
    EXPECT_TRUE(anyLine(twinSheet, QStringLiteral("SECTION SIZE : NOT DESIGNED")));
    EXPECT_FALSE(anyLine(twinSheet, QStringLiteral("Dimensions (mm)")));
    EXPECT_FALSE(drawn(twinSheet)) << "no drawing in a section not chosen";
    EXPECT_TRUE(anyLine(twinSheet, QStringLiteral("Web opening 2: 500mm x 250mm deep")));
    // Neither "127x76x13 UB" nor "127 x 76 x 13 UB" anywhere.
    for (const QString& text : {caption, listLine, report.join(u'\n'), twinSheet.join(u'\n')})
        EXPECT_FALSE(MarkupToPlainText(text).remove(u' ').contains(QString(placeholder).remove(u' ')))
            << text.toStdString();
    EXPECT_EQ(openingLines(savedProjectBytes(), 11), asShipped);
    // The editor's openings page gives no limits from the placeholder and draws nothing in it.
    ASSERT_TRUE(model.ChangePage(bpOpenings));
    const OpeningPageFields& page = model.Openings();
    EXPECT_TRUE(page.NotDesigned);
    EXPECT_FALSE(page.HasLimits);
    EXPECT_EQ(page.SecName, QStringLiteral("Section: Not designed"));
    EXPECT_TRUE(page.SecDims.isEmpty() && page.UnstiffText.isEmpty()) << page.SecDims.toStdString();

    // One member again: designed as before, and the item's lines are those saved by weight.
    applySteel(model, [](SteelPageFields& f) { f.Members = 1; });
    EXPECT_FALSE(s->DesignRefused());
    EXPECT_EQ(s->ThisStl(), chosen);
    EXPECT_EQ(typedSizes(11), kTyped);
    EXPECT_EQ(itemLines(savedProjectBytes(), 11), itemLines(byWeight, 11));
    EXPECT_TRUE(warnings().empty());
}

// Openings that overlap or touch are one hole for the section search too (issue 129): beam 11
// designed by weight takes 457x152x52 UB with its openings apart; with opening 2 (500 x 250) moved to
// 2.9 m it touches opening 1 (400 x 180 from 2.5 m) and the web is open from 2.5 to 3.4 m: one 900 x
// 250 hole, longer than 457x152x52 UB takes (2D = 2 x 449.8 = 899.6), so the search takes 457x152x60
// UB (D 454.6: 2D = 909.2; 0.7D = 318.2 and d - 50 = 357.6 take 250 deep), as it does for the one
// opening typed so. Moved to 2.95 m, a 50 mm web post is left, narrower than half the longer opening
// (250 mm): not checked beyond its shear in any section, and the search names it.
TEST_F(OpeningsAsTyped, TouchingOpeningsAreOneHoleForTheSectionSearch)
{
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(11));
    applySteel(model, [](SteelPageFields& f) { f.Consider = TStlOrder::soWeight; });
    TStlBeam* s = steel(11);
    ASSERT_EQ(s->ThisStl()->Name(), QStringLiteral("457x152x52 UB"));
    THolePosData* p1 = ResultAsObject<THolePosData>(SendToMain(Msg::wmGetOpeningPosData, 11, 0));
    THolePosData* p2 = ResultAsObject<THolePosData>(SendToMain(Msg::wmGetOpeningPosData, 11, 1));
    ASSERT_TRUE(p1 && p2);
    p2->x1 = 2.9f;
    SendToMain(Msg::wmItemChanged, 11);
    ASSERT_TRUE(s->MemberOK()) << s->FailMsg(0).toStdString();
    EXPECT_EQ(s->ThisStl()->Name(), QStringLiteral("457x152x60 UB"));
    const QStringList sheet = beam(11)->GetPrintLines(16);
    EXPECT_TRUE(
        anyLine(sheet, QStringLiteral("Openings 1 and 2 together: 900mm x 250mm deep at 2.50m from R1")))
        << sheet.join(u'\n').toStdString();
    EXPECT_TRUE(
        anyLine(sheet, QStringLiteral("Opening 2: 500 x 250mm at 2.900m. from R1 (touches opening 1)")));
    EXPECT_EQ(typedSizes(11), kTyped);

    // The web post 50 mm wide: no section passes, and the reason names the post.
    p2->x1 = 2.95f;
    SendToMain(Msg::wmItemChanged, 11);
    EXPECT_FALSE(s->MemberOK());
    const QStringList report = beam(11)->GetPrintLines(4);
    EXPECT_TRUE(anyLine(report, QStringLiteral("Web post between openings 1 and 2 (50mm wide, in ")))
        << report.join(u'\n').toStdString();
    ASSERT_TRUE(model.ChangePage(bpOpenings));
    model.HoleSelect(1);
    EXPECT_TRUE(model.Openings().FailMsg.contains(
        QStringLiteral("Web post between openings 1 and 2: Member fails: Outside program limits")))
        << model.Openings().FailMsg.toStdString();

    // The one 900 x 250 opening typed so chooses the same section as the two that make it.
    p2->x1 = 2.9f;
    p1->Len = 900;
    p1->Ht = 250;
    SendToMain(Msg::wmDeleteBeamOpening, 11, 1);
    SendToMain(Msg::wmItemChanged, 11);
    ASSERT_TRUE(s->MemberOK()) << s->FailMsg(0).toStdString();
    EXPECT_EQ(s->ThisStl()->Name(), QStringLiteral("457x152x60 UB"));
}

// The lighter section the search passed over fails with the opening as typed: it is not a section
// that only fails because of a reduction.
TEST_F(OpeningsAsTyped, ThePassedOverSectionFailsWithTheTypedOpening)
{
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(11));
    applySteel(model, [](SteelPageFields& f) {
        f.Consider = TStlOrder::soCheck;
        f.SectionName = QStringLiteral("406x140x46 UB");
    });
    TStlBeam* s = steel(11);
    ASSERT_EQ(s->ThisStl()->Name(), QStringLiteral("406x140x46 UB"));
    EXPECT_TRUE(s->FailModes.contains(fmVierendeel)) << s->FailMsg(0).toStdString();
    const QStringList sheet = beam(11)->GetPrintLines(16);
    EXPECT_FALSE(anyLine(sheet, QStringLiteral("reduced")));
    EXPECT_TRUE(anyLine(sheet, QStringLiteral("Vierendeel moment = 68.9 x 500/1000")));
}

// Openings a fixed section cannot take as typed (opening 2 of the sample beam given each size and
// position): the beam fails naming the opening, its size and the limit, on the openings sheet and in
// the member's report; nothing is checked as a reduced or centred copy and nothing is told in a
// dialog; the editor and the saved file keep the opening as typed. Limits by hand (whole mm below):
// 457x191x67 UB: 1.5D = 680.1, 0.6D = 272.0 (d 407.6); 2D = 906.8, 0.7D = 317.4 (d - 50 = 357.6).
// 356x368x153 UC: 1.5D = 543, 0.6D = 217.2 (d 290.2); 2D = 724, d - 50 = 240.2 (0.7D = 253.4).
// 356x127x33 UB: 1.5D = 523.5, 0.6D = 209.4 (d 311.6); 2D = 698, 0.7D = 244.3 (d - 50 = 261.6).
// 356x406x634 UC: 1.5D = 711.9, 0.6D = 284.76 (d 290.2); T + r = 77 + 15.2 = 92.2 mm.
struct FixedCase {
    const char* source;
    const char* section;
    int len, ht;
    const char* vpos;
    const char* reason;
};
const FixedCase kFixed[] = {
    {"1000 x 380 centred: longer than 2D and deeper than 0.7D", "457x191x67 UB", 1000, 380, "=",
     "1000 x 380mm is larger than 457x191x67 UB takes: at most 680 x 272mm unstiffened (1.5D x the smaller "
     "of d and 0.6D) or 906 x 317mm stiffened (2D x the smaller of d - 50 and 0.7D)"},
    {"600 x 250, top 50 mm down: web 50 - 12.7 = 37.3 above, 453.4 - 25.4 - 37.3 - 250 = 140.7 below",
     "457x191x67 UB", 600, 250, "50",
     "its top 50mm below the top of the beam leaves web depths of 37.3mm above and 140.7mm below it, which "
     "may differ by a factor of two at most"},
    {"500 x 250: deeper than d - 50 of the section designing by depth chose", "356x368x153 UC", 500, 250, "=",
     "500 x 250mm is larger than 356x368x153 UC takes: at most 543 x 217mm unstiffened (1.5D x the smaller "
     "of d and 0.6D) or 724 x 240mm stiffened (2D x the smaller of d - 50 and 0.7D)"},
    {"500 x 250: deeper than 0.7D", "356x127x33 UB", 500, 250, "=",
     "500 x 250mm is larger than 356x127x33 UB takes: at most 523 x 209mm unstiffened (1.5D x the smaller "
     "of d and 0.6D) or 698 x 244mm stiffened (2D x the smaller of d - 50 and 0.7D)"},
    {"500 x 284, top 91.2 mm down: web 14.2 above (r = 15.2) and 474.6 - 154 - 14.2 - 284 = 22.4 below, "
     "within a factor of two, 1.0 mm into the root radius above it",
     "356x406x634 UC", 500, 284, "91.2",
     "its top 91.2mm below the top of the beam puts the 284mm deep opening 1.0mm into the root radius above "
     "it: it must lie within the web between the root radii, its top at least T + r = 92.2mm below the top "
     "of the beam and its bottom at least T + r = 92.2mm above the bottom"},
};

TEST_F(OpeningsAsTyped, FixedSectionThatCannotTakeTheTypedOpeningFailsWithTheLimit)
{
    for (const FixedCase& c : kFixed) {
        SCOPED_TRACE(c.source);
        BeamEditModel model;
        ASSERT_TRUE(model.SetItemId(11));
        applySteel(model, [&c](SteelPageFields& f) {
            f.Consider = TStlOrder::soCheck;
            f.SectionName = QString::fromLatin1(c.section);
        });
        // The opening as a project file gives it (the editor refuses for a fixed section what it can
        // never take).
        THolePosData* p = ResultAsObject<THolePosData>(SendToMain(Msg::wmGetOpeningPosData, 11, 1));
        ASSERT_NE(p, nullptr);
        p->Len = c.len;
        p->Ht = c.ht;
        p->VPosXP = QString::fromLatin1(c.vpos);
        prompts.shown.clear();
        SendToMain(Msg::wmItemChanged, 11);
        TStlBeam* s = steel(11);
        ASSERT_EQ(s->ThisStl()->Name(), QString::fromLatin1(c.section));
        EXPECT_TRUE(s->FailModes.contains(fmOpeningLimits)) << s->FailMsg(0).toStdString();
        EXPECT_TRUE(s->FailMsg(0).contains(QStringLiteral("opening outside the section's limits"),
                                           Qt::CaseInsensitive))
            << s->FailMsg(0).toStdString();
        const QString reason = QString::fromLatin1(c.reason);
        const QStringList report = beam(11)->GetPrintLines(4);
        EXPECT_TRUE(
            anyLine(report, QStringLiteral("Web opening 2 (%1 x %2mm at 5.600m. from R1): outside the "
                                           "section's limits: ")
                                    .arg(c.len)
                                    .arg(c.ht) +
                                reason + QStringLiteral(" FAIL")))
            << report.join(u'\n').toStdString();
        const QStringList sheet = beam(11)->GetPrintLines(16);
        EXPECT_TRUE(anyLine(sheet, QStringLiteral("Web opening 2: %1mm x %2mm deep").arg(c.len).arg(c.ht)));
        EXPECT_TRUE(anyLine(sheet, QStringLiteral("Opening outside the section's limits: ") + reason +
                                       QStringLiteral(" FAIL")))
            << sheet.join(u'\n').toStdString();
        // Not checked as another opening: no working of its own, no copy's size anywhere.
        EXPECT_FALSE(anyLine(sheet, QStringLiteral("x %1/1000 = ").arg(c.len)));
        for (const QString& text :
             {QStringLiteral("checked as"), QStringLiteral("mm reduced"), QStringLiteral("centralised")}) {
            EXPECT_FALSE(anyLine(sheet, text)) << text.toStdString();
            EXPECT_FALSE(anyLine(report, text)) << text.toStdString();
        }
        EXPECT_TRUE(warnings().empty());
        // The file and the editor keep it as typed.
        const QStringList saved = openingLines(savedProjectBytes(), 11);
        EXPECT_TRUE(saved.contains(QStringLiteral("ol [length]=%1").arg(c.len)))
            << saved.join(u'\n').toStdString();
        EXPECT_TRUE(saved.contains(QStringLiteral("od [depth]=%1").arg(c.ht)));
        EXPECT_TRUE(saved.contains(QStringLiteral("oy [ypos]=") + QString::fromLatin1(c.vpos)));
        ASSERT_TRUE(model.ChangePage(bpOpenings));
        model.HoleSelect(1);
        EXPECT_EQ(model.Openings().Len, c.len);
        EXPECT_EQ(model.Openings().Ht, c.ht);
        EXPECT_EQ(model.Openings().VPos, QString::fromLatin1(c.vpos));
        // Put back for the next case.
        p->Len = 500;
        p->Ht = 250;
        p->VPosXP = QStringLiteral("=");
    }
}

// Designed by depth: the sections the opening cannot be cut in as typed are passed over by the
// limits the check and the editor hold to (356x368x153 UC, above, among them); the section chosen
// takes 500 x 250 and the file keeps it.
TEST_F(OpeningsAsTyped, DesignedByDepthPassesOverSectionsThatCannotTakeTheTypedOpening)
{
    const QStringList asShipped = openingLines(savedProjectBytes(), 11);
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(11));
    applySteel(model, [](SteelPageFields& f) { f.Consider = TStlOrder::soDepth; });
    TStlBeam* s = steel(11);
    ASSERT_TRUE(s->MemberOK()) << s->FailMsg(0).toStdString();
    TStlSection* chosen = s->ThisStl();
    ASSERT_NE(chosen, nullptr);
    EXPECT_NE(chosen->Name(), QStringLiteral("356x368x153 UC"));
    EXPECT_GE(chosen->Depth, 362.0f) << "no shallower section than the UC passed over takes it";
    // By hand from the chosen section's D and d: a stiffened opening up to the smaller of d - 50
    // and 0.7D deep and 2D long.
    EXPECT_LE(250, std::min(chosen->DBF - 50.0, 0.7 * chosen->Depth)) << chosen->Name().toStdString();
    EXPECT_LE(500, 2.0 * chosen->Depth);
    EXPECT_EQ(typedSizes(11), kTyped);
    EXPECT_EQ(openingLines(savedProjectBytes(), 11), asShipped);
    const QStringList sheet = beam(11)->GetPrintLines(16);
    EXPECT_TRUE(anyLine(sheet, QStringLiteral("x 500/1000 = "))) << sheet.join(u'\n').toStdString();
    EXPECT_FALSE(anyLine(sheet, QStringLiteral("outside the section's limits")));
}

// A beam choosing its section that finds none because of an opening names the opening, not the
// selection criteria ("You might want to consider changing the selection criteria"): in the notice,
// and above the member's verdict. Opening 1 of beam 11 (7.0 m span) given 8000 mm from 0 m runs past
// R2 whatever the section; given 400 x 450 mm at 2.5 m, deeper than any I-section no wider than 180
// mm takes (stiffened at most the smaller of d - 50 and 0.7D, checked below from each one's D and
// d), stops every section that carries the loads. Given 400 mm from 6.8 m, as a file may hold it,
// its position lies beyond the span less its width: the beam is not designed, naming it.
TEST_F(OpeningsAsTyped, ChoosingBeamWithAnImpossibleOpeningNamesIt)
{
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(11));
    applySteel(model, [](SteelPageFields& f) {
        f.Consider = TStlOrder::soWeight;
        f.MaxW = 180;
    });
    THolePosData* p = ResultAsObject<THolePosData>(SendToMain(Msg::wmGetOpeningPosData, 11, 0));
    ASSERT_NE(p, nullptr);
    p->x1 = 6.8f;
    prompts.shown.clear();
    SendToMain(Msg::wmItemChanged, 11);
    EXPECT_TRUE(
        anyLine(beam(11)->GetPrintLines(4),
                QStringLiteral("Input cannot be read: the opening 1 position (m from R1) \"6.800\": is "
                               "outside 0 to 6.6 m, the span less the opening's width")))
        << beam(11)->GetPrintLines(4).join(u'\n').toStdString();
    p->x1 = 0.0f;
    p->Len = 8000;
    prompts.shown.clear();
    SendToMain(Msg::wmItemChanged, 11);
    const auto box = [this]() -> const Shown* {
        for (const Shown& sh : prompts.shown)
            if (sh.title == QStringLiteral("No suitable section found"))
                return &sh;
        return nullptr;
    };
    ASSERT_NE(box(), nullptr);
    EXPECT_FALSE(box()->text.contains(QStringLiteral("selection criteria"))) << qPrintable(box()->text);
    // Named by its size and place.
    const QString past =
        QStringLiteral("Web opening 8000 x 180mm at 0.000m. from R1: it runs past R2: 8000mm "
                       "from 0.00m ends 8.000m from R1, on a span of 7.00m");
    EXPECT_TRUE(box()->text.contains(past)) << qPrintable(box()->text);
    const QStringList report = beam(11)->GetPrintLines(4);
    EXPECT_TRUE(anyLine(report, QStringLiteral("mm wide takes the web openings as typed:")))
        << report.join(u'\n').toStdString();
    EXPECT_TRUE(anyLine(report, past)) << report.join(u'\n').toStdString();

    // Within the span, but deeper than any section allowed takes.
    p->x1 = 2.5f;
    p->Len = 400;
    for (int i = 0; i < SectionCount(); ++i) {
        TStlSection* sec = SectionAt(i);
        if (sec && sec->IsIBeam() && sec->Width <= 180.0f) {
            ASSERT_FALSE(OpeningSizeLimitsOf(sec->Depth, sec->DBF).Takes(400, 450))
                << sec->Name().toStdString();
        }
    }
    p->Ht = 450;
    prompts.shown.clear();
    SendToMain(Msg::wmItemChanged, 11);
    ASSERT_NE(box(), nullptr);
    EXPECT_FALSE(box()->text.contains(QStringLiteral("selection criteria"))) << qPrintable(box()->text);
    EXPECT_TRUE(box()->text.contains(QStringLiteral(
        "No section that carries the loads takes this web opening as typed: \nWeb opening 400 x 450mm "
        "at 2.500m. from R1 (in ")))
        << qPrintable(box()->text);
    EXPECT_TRUE(box()->text.contains(
        QStringLiteral("opening outside the section's limits (400 x 450mm is larger than")))
        << qPrintable(box()->text);
    // The other opening, which deeper sections take, is not named.
    EXPECT_FALSE(box()->text.contains(QStringLiteral("500 x 250mm"))) << qPrintable(box()->text);
}

// A twin beam checked with a chosen section names its members on the openings sheet, as the beam's
// own heading does.
TEST_F(OpeningsAsTyped, TwinOpeningsSheetNamesItsMembers)
{
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(11));
    applySteel(model, [](SteelPageFields& f) { f.Members = 2; }); // 406x178x60 UB as shipped
    ASSERT_TRUE(steel(11)->DesignRefused());
    const QStringList sheet = beam(11)->GetPrintLines(16);
    const QStringList report = beam(11)->GetPrintLines(4);
    EXPECT_TRUE(anyLine(report, QStringLiteral("SECTION SIZE : 2No 406 x 178 x 60 UB  S275")))
        << report.join(u'\n').toStdString();
    EXPECT_TRUE(anyLine(sheet, QStringLiteral("SECTION SIZE : 2No 406 x 178 x 60 UB  S275")))
        << sheet.join(u'\n').toStdString();
    EXPECT_TRUE(anyLine(sheet, QStringLiteral("Vantrose does not handle openings in multi-section beams")));
    EXPECT_FALSE(drawn(sheet)) << "the openings are not placed in a twin's web";
    EXPECT_EQ(typedSizes(11), kTyped);
}

} // namespace
} // namespace vt
