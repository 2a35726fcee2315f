// One domain per input for a steel beam: every number field declared in BeamFields.h is refused by
// the beam editor's pages (their Apply checks, through the editor's model) exactly where the
// project-file reader refuses it, with the same reason; a refused file value leaves the beam not
// designed and is saved back byte for byte as read; a value taken is used as read.

#include "FieldDomainHarness.h"

#include "core/TypedNumber.h"
#include "steelbeam/BeamEditChecks.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/BeamFields.h"
#include "steelbeam/BearingsEditPage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vt::test
{
namespace
{

enum class BeamPage { Steel, Bearings, Openings };

struct BeamFieldOnPage {
    BeamPage page;
    QString pageKey; // the field's key among the page's typed texts
    QString name;    // the field as the page names it
};

// The sample's steel beams: item 4 (457x191x67 UB, 7 m), item 6 (a twin beam with a padstone at
// R1 and a plate at R2, 5 m) and item 11 (406x178x60 UB with two web openings, 7 m).
const std::vector<std::pair<DeclaredField, BeamFieldOnPage>>& BeamFieldLines()
{
    const auto at = [](const FieldDomain& d, int item, const char* line, const char* fileKey, BeamPage page,
                       const char* pageKey, const char* name) {
        return std::pair{DeclaredField{&d, item, QString::fromUtf8(line), QString::fromUtf8(fileKey)},
                         BeamFieldOnPage{page, QString::fromLatin1(pageKey), QString::fromLatin1(name)}};
    };
    static const std::vector<std::pair<DeclaredField, BeamFieldOnPage>> lines{
        at(kBeamMinWidth, 4, "bò [min width]=0", "bò", BeamPage::Steel, "MinW", "Minimum section width"),
        at(kBeamMaxWidth, 4, "bó [max width]=500", "bó", BeamPage::Steel, "MaxW", "Maximum section width"),
        at(kBeamFlagPercent, 4, "b? [flag %]=99", "b?", BeamPage::Steel, "FlagIf", "Flag percentage"),
        at(kBeamBearingWidth, 6, "bb1w [width[=100", "bb1w", BeamPage::Bearings, "R1.Wid",
           "R1 bearing width"),
        at(kBeamBearingLength, 6, "bb1l [length]=900", "bb1l", BeamPage::Bearings, "R1.Len",
           "R1 bearing length"),
        at(kBeamBearingHeight, 6, "bb1p [pad ht]=450", "bb1p", BeamPage::Bearings, "R1.Plate",
           "R1 padstone height"),
        at(kBeamBearingWidth, 6, "bb2w [width[=215", "bb2w", BeamPage::Bearings, "R2.Wid",
           "R2 bearing width"),
        at(kBeamBearingLength, 6, "bb2l [length]=650", "bb2l", BeamPage::Bearings, "R2.Len",
           "R2 bearing length"),
        at(kBeamBearingHeight, 6, "bb2p [plate thk]=20", "bb2p", BeamPage::Bearings, "R2.Plate",
           "R2 plate thickness"),
        at(kBeamMasonryStrength, 6, "bb2s [masonry strength]=0.700", "bb2s", BeamPage::Bearings, "R2.Masonry",
           "R2 masonry strength"),
        at(kBeamOpeningPosition, 11, "ox [xpos]=2.500", "ox", BeamPage::Openings, "X1", "Opening position"),
        at(kBeamOpeningLength, 11, "ol [length]=400", "ol", BeamPage::Openings, "Len", "Opening width"),
        at(kBeamOpeningDepth, 11, "od [depth]=180", "od", BeamPage::Openings, "Ht", "Opening height"),
    };
    return lines;
}

const BeamFieldOnPage& PageFieldOf(const DeclaredField& f)
{
    for (const auto& [d, p] : BeamFieldLines())
        if (d.item == f.item && d.fileKey == f.fileKey)
            return p;
    static const BeamFieldOnPage none{};
    return none;
}

// A text typed into the field's box of the beam editor, checked as Apply checks its page (the
// page's own refusal of the field; one of a rule between fields, such as a pair of widths no
// section fits, is that rule's). An opening is checked in the domain the reader reads it in: the
// sizes the section at hand allows and the span are the page's and the check's, asked after it.
QString TypedOnBeamPage(TItemList&, const DeclaredField& f, const QString& typed)
{
    const BeamFieldOnPage& on = PageFieldOf(f);
    BeamEditModel model;
    if (!model.SetItemId(f.item))
        return QStringLiteral("(editor not bound)");
    PageFieldProblem p;
    switch (on.page) {
    case BeamPage::Steel:
        if (!model.StlGather())
            return QStringLiteral("(steel page not read)");
        model.Steel().Typed[on.pageKey] = typed;
        p = FirstSteelFieldProblem(model.Steel(), 7.0);
        break;
    case BeamPage::Bearings:
        if (!model.StlBearGather())
            return QStringLiteral("(bearings page not read)");
        model.Bearings().Typed[on.pageKey] = typed;
        p = FirstBearingFieldProblem(model.Bearings(), f.item);
        break;
    case BeamPage::Openings:
        if (!model.HoleGather())
            return QStringLiteral("(openings page not read)");
        model.Openings().Typed[on.pageKey] = typed;
        model.Openings().HasLimits = false;
        p = FirstOpeningFieldProblem(model.Openings(), 0.0);
        break;
    }
    return p.Refused() && p.key == on.pageKey && p.field == on.name ? p.Message() : QString();
}

FieldKindUnderTest SteelBeamKind()
{
    FieldKindUnderTest k;
    k.kind = "steel beam";
    for (const auto& [d, p] : BeamFieldLines())
        k.fields.push_back(d);
    k.typed = TypedOnBeamPage;
    return k;
}

using FieldDomainsBeam = FieldDomainSweep;

TEST_F(FieldDomainsBeam, EveryDeclaredBeamFieldIsReadInTheDomainItsPageTakes)
{
    // Driven from the declaration: every declared field has a line of the sample in the sweep.
    for (const FieldDomain* d : kBeamFieldDomains)
        EXPECT_TRUE(std::any_of(BeamFieldLines().begin(), BeamFieldLines().end(), [d](const auto& l) {
            return l.first.domain == d;
        })) << d->key;
    sweepInProcess(SteelBeamKind());
}

TEST(FieldDomainsBeamReportTool, EveryDeclaredBeamFieldIsNamedInTheReadWarningAsItsPageNamesIt)
{
    SweepFieldsThroughReportTool(SteelBeamKind());
}

// The page's Apply asks the declaration: a bearing width the reader took to 5 m and the page to
// 5 m gave "more than 5000 mm (allowed: 0 to 5000 mm)" typed and "is outside 0 to 5000 mm" read;
// an opening of 0 mm "0 mm: an opening needs a size" typed and "is 0 mm: ..." read.
TEST_F(FieldDomainsBeam, ThePagesNameARefusalInTheReadersWords)
{
    ASSERT_FALSE(readText(ReadShippedSample()).isEmpty());
    const struct {
        int item;
        const char* fileKey;
        const char* typed;
        const char* message;
    } cases[] = {
        {6, "bb2w", "5001", "R2 bearing width \"5001\": is outside 0 to 5000 mm"},
        {6, "bb2s", "0", "R2 masonry strength \"0\": is outside 0.01 to 20 N/mm2"},
        {4, "b?", "101", "Flag percentage \"101\": is outside 0 to 100 %"},
        {4, "bó", "12.5", "Maximum section width \"12.5\": is not a whole number (allowed: 0 to 10000 mm)"},
        {11, "ol", "0", "Opening width \"0\": is 0: an opening needs a size (allowed: 1 to 10000 mm)"},
        {11, "ox", "", "Opening position \"\": is empty (allowed: 0 to 1000 m)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        for (const auto& [d, p] : BeamFieldLines())
            if (d.item == c.item && d.fileKey == QString::fromUtf8(c.fileKey)) {
                EXPECT_EQ(TypedOnBeamPage(items, d, QString::fromLatin1(c.typed)),
                          QString::fromUtf8(c.message));
            }
    }
}

} // namespace
} // namespace vt::test
