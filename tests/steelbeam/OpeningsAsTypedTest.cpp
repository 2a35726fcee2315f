// Web openings stay as typed, in the beam and in the project file, whatever section a beam is
// checked or designed with. Faults pinned, on the shipped sample's beam 11 (7.0 m span, 12 kN/m dead
// and 10 kN/m imposed, centred openings 400 x 180 at 2.5 m and 500 x 250 at 5.6 m):
// - designed by weight, a lighter trial section cut opening 2 to 245 mm deep for good, and the
//   section chosen was checked, and saved, with the smaller hole;
// - made twin (not designed), the placeholder section cut both openings to 254 x 88 mm, which
//   stayed after going back to one member; the twin showed "2No 127x76x13 UB" as if chosen;
// - a fixed section too shallow for an opening changed the opening itself.
//
// Section figures (data/UKSections.dta): 406x140x46 UB D 403.2, d 360.4; 457x152x52 UB D 449.8,
// d 407.6; 356x127x33 UB D 349.0, T 8.5, d 311.6.

#include "SampleEditFixture.h"

#include "core/MainLink.h"
#include "core/PlainText.h"
#include "project/SteelCatalogue.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/StlBeam.h"

#include <QRegularExpression>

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
        return std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith(QChar(24)); });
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
    // By hand: the limits are depth <= d and <= 0.7D, length <= 2D (and centring holds for a centred
    // opening). 457x152x52 UB: 0.7 x 449.8 = 314.9 and d 407.6 take 250; 2 x 449.8 = 899.6 takes 500.
    // The lighter 406x140x46 UB takes 250 too (0.7 x 403.2 = 282.2) but fails with it (below).
    EXPECT_EQ(chosen->Name(), QStringLiteral("457x152x52 UB"));
    for (const auto& [len, ht] : kTyped) {
        EXPECT_LE(ht, 0.7 * chosen->Depth);
        EXPECT_LE(ht, chosen->DBF);
        EXPECT_LE(len, 2 * chosen->Depth);
    }
    EXPECT_EQ(typedSizes(11), kTyped);
    const QStringList sheet = beam(11)->GetPrintLines(16);
    EXPECT_TRUE(drawn(sheet));
    EXPECT_TRUE(anyLine(sheet, QStringLiteral("Web opening 2: 500mm x 250mm deep")))
        << sheet.join(u'\n').toStdString();
    EXPECT_TRUE(anyLine(sheet, QStringLiteral("Vierendeel moment = 68.88 x 500/1000")));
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
    EXPECT_TRUE(anyLine(sheet, QStringLiteral("Vierendeel moment = 68.88 x 500/1000")));
}

// A fixed section too shallow for the typed depth: the check takes Int(0.7 x 349.0) = 244 mm (d =
// 311.6 is larger), the report prints both sizes, the warning is told once, and the opening and the
// file keep 250 mm. Web depths of the check: (349.0 - 2 x 8.5 - 244)/2 = 44.0 mm.
TEST_F(OpeningsAsTyped, FixedSectionTooShallowChecksAReducedCopy)
{
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(11));
    prompts.shown.clear();
    applySteel(model, [](SteelPageFields& f) {
        f.Consider = TStlOrder::soCheck;
        f.SectionName = QStringLiteral("356x127x33 UB");
    });
    EXPECT_EQ(warnings(), std::vector<QString>{QStringLiteral("Opening depth has been reduced to 244mm")});
    EXPECT_EQ(typedSizes(11), kTyped);
    const QStringList sheet = beam(11)->GetPrintLines(16);
    EXPECT_TRUE(anyLine(sheet, QStringLiteral("Web opening 2: 500mm x 250mm deep")));
    EXPECT_TRUE(anyLine(
        sheet, QStringLiteral("WARNING: Opening depth 250mm reduced to 244mm to suit the section (the "
                              "smaller of d and 0.7D)")))
        << sheet.join(u'\n').toStdString();
    EXPECT_TRUE(anyLine(sheet, QStringLiteral("Upper and lower web depths = 44.0/52.5 mm")));
    // The member's own report names the size it was checked at with the opening's failures.
    EXPECT_TRUE(
        anyLine(beam(11)->GetPrintLines(4),
                QStringLiteral("Web opening 2 (500 x 250mm at 5.600m. from R1, checked as 500 x 244mm)")));
    const QStringList saved = openingLines(savedProjectBytes(), 11);
    EXPECT_TRUE(saved.contains(QStringLiteral("od [depth]=250"))) << saved.join(u'\n').toStdString();
    // Recalculated again: the same reduction is not told again.
    beam(11)->SetEdited(true);
    items.NoteLoadChange(11);
    EXPECT_EQ(warnings().size(), 1u);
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
