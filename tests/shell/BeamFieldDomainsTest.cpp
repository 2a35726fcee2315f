// One domain per input for a steel beam: every field declared in BeamFields.h (the span, the
// section widths, the flag percentage, the bearings' sizes, masonry strength and additional load
// description, the openings' position and sizes) is refused by the beam editor's pages (their Apply
// checks, through the editor's model) exactly where the project-file reader refuses it, with the
// same reason; a refused file value leaves the beam not designed and is saved back byte for byte as
// read; a value taken is used as read. The expression fields (loads, restraint positions,
// effective lengths, deflection limits, a bearing's additional load, an opening's level) are put
// through both paths with a probe set of their own.

#include "FieldDomainHarness.h"

#include "core/MainLink.h"
#include "core/PlainText.h"
#include "core/TypedNumber.h"
#include "loads/Beam.h"
#include "loads/LoadGrid.h"
#include "loads/SpanField.h"
#include "steelbeam/BeamEditChecks.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/BeamFields.h"
#include "steelbeam/BearingsEditPage.h"
#include "steelbeam/OpeningsEditPage.h"
#include "steelbeam/StlBeam.h"
#include "steelbeam/WebOpeningLimits.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vt::test
{
namespace
{

enum class BeamPage { Loads, Steel, Bearings, Openings };

struct BeamFieldOnPage {
    BeamPage page;
    QString pageKey; // the field's key among the page's typed texts
    QString name;    // the field as the page names it
};

// The sample's steel beams: item 4 (457x191x67 UB, 7 m), item 6 (a twin beam with a padstone at
// R1 and a plate at R2, 5 m) and item 11 (406x178x60 UB with two web openings, 7 m).
const std::vector<std::pair<DeclaredField, BeamFieldOnPage>>& BeamFieldLines()
{
    // `bound`: the item's own bound of a place on the span, the span of the sample's beam.
    const auto at = [](const FieldDomain& d, int item, const char* line, const char* fileKey, BeamPage page,
                       const char* pageKey, const char* name, double bound = std::nan("")) {
        return std::pair{
            DeclaredField{&d, item, QString::fromUtf8(line), QString::fromUtf8(fileKey), {}, bound},
            BeamFieldOnPage{page, QString::fromLatin1(pageKey), QString::fromLatin1(name)}};
    };
    static const std::vector<std::pair<DeclaredField, BeamFieldOnPage>> lines{
        at(kBeamSpan, 4, "L: [span]=7.000", "L:", BeamPage::Loads, "Span", "Span"),
        at(kBeamMinWidth, 4, "bò [min width]=0", "bò", BeamPage::Steel, "MinW", "Minimum section width"),
        at(kBeamMaxWidth, 4, "bó [max width]=500", "bó", BeamPage::Steel, "MaxW", "Maximum section width"),
        at(kBeamFlagPercent, 4, "b? [flag %]=99", "b?", BeamPage::Steel, "FlagIf", "Flag percentage"),
        at(kBeamBearingLoadDesc, 6, "bb1+ [add desc]=Beam 3 R2", "bb1+", BeamPage::Bearings, "R1.AddDesc",
           "R1 additional load description"),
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
        // (Its bound: the 7 m span less the opening's 400 mm.)
        at(kBeamOpeningPosition, 11, "ox [xpos]=2.500", "ox", BeamPage::Openings, "X1", "Opening position",
           6.6),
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
// section fits, is that rule's). An opening is checked in the domain the reader reads it in, its
// position up to the beam's span less its width (AnOpeningPositionIsHeldToTheSpanLessItsWidthOn-
// EveryPath): the sizes the section at hand allows are the page's and the check's, asked after it.
QString TypedOnBeamPage(TItemList&, const DeclaredField& f, const QString& typed)
{
    const BeamFieldOnPage& on = PageFieldOf(f);
    BeamEditModel model;
    if (!model.SetItemId(f.item))
        return QStringLiteral("(editor not bound)");
    PageFieldProblem p;
    switch (on.page) {
    case BeamPage::Loads: {
        // The loads page's Apply reads its span first, as the editor's model does.
        if (!model.LoadGather())
            return QStringLiteral("(loads page not read)");
        model.Loads().Span = typed;
        QString t = typed;
        return CheckSpanText(t) ? QString() : SpanRefusalText(typed);
    }
    case BeamPage::Steel:
        if (!model.StlGather())
            return QStringLiteral("(steel page not read)");
        model.Steel().Typed[on.pageKey] = typed;
        p = FirstSteelFieldProblem(model.Steel(), 7.0);
        break;
    case BeamPage::Bearings:
        if (!model.StlBearGather())
            return QStringLiteral("(bearings page not read)");
        if (on.pageKey.endsWith(QLatin1String("AddDesc")))
            model.Bearings().at(1).AddDesc = typed;
        else
            model.Bearings().Typed[on.pageKey] = typed;
        p = FirstBearingFieldProblem(model.Bearings(), f.item);
        break;
    case BeamPage::Openings:
        if (!model.HoleGather())
            return QStringLiteral("(openings page not read)");
        model.Openings().Typed[on.pageKey] = typed;
        model.Openings().HasLimits = false;
        p = FirstOpeningFieldProblem(model.Openings(), model.Openings().SpanMax);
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
    // A span of 0 typed by hand in a file is named (the editor takes a 0 as a cantilever and saves
    // it in the writer's own "0.000", which reads without a word).
    k.handWritten = [](const DeclaredField& f, const QString& probe) -> std::optional<QString> {
        double v = 0;
        if (f.domain != &kBeamSpan || !FieldFileProblem(kBeamSpan, probe, v).isEmpty())
            return std::nullopt;
        const QString why = SpanFileZeroProblem(probe, v);
        return why.isEmpty() ? std::nullopt : std::optional<QString>(why);
    };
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

// The expression fields of a steel beam (a load's value and positions, the restraint positions,
// the effective lengths, the deflection limits, a bearing's additional load, an opening's level)
// and its coded section types: each read from a project file exactly as its page's Apply takes it
// typed, refused with the same reason, the beam not designed and the line saved back as read.
struct BeamTextLine {
    const FieldDomain* domain; // the field's declaration
    int item;
    const char* line;    // as the sample holds it
    const char* warnKey; // the keys the read's warning names it by ("|" between two)
    BeamPage page;
    const char* pageKey; // the page's key of the field; a load cell: its grid column's
    int gridCol;         // the load grid's column (4 w1, 5 x1, 7 x2); 0 on the other pages
    // A field the sample's beams do not use: the item's lines `from` made `to` first (the line then
    // among them).
    const char* from = nullptr;
    const char* to = nullptr;
    // A place on the span: the span of the sample's beam, its own bound (NaN for none).
    double span = std::nan("");
};
const BeamTextLine kBeamTextLines[] = {
    {&kBeamDeflectionLimit, 4, "bl [span max def]=L/360", "bl", BeamPage::Steel, "SpanMaxDef", 0, nullptr,
     nullptr},
    {&kBeamCantEffLength, 4, "bf1 [R1 cant eff len]=2.5L", "bf1", BeamPage::Steel, "CantEffL1", 0, nullptr,
     nullptr},
    {&kBeamDeflectionLimit, 4, "bm2 [R2 cant max def]=L/180", "bm2", BeamPage::Steel, "CantMaxDef2", 0,
     nullptr, nullptr},
    {&kBeamRestraintPosition, 5, "bi2[restraint 2]=4", "bi2", BeamPage::Steel, "RestPos2", 0, nullptr,
     nullptr, 6.0},
    {&kBeamLoadValue, 4, "ld2w1 [load]=12", "load 2|ld2w1", BeamPage::Loads, "", 4, nullptr, nullptr},
    {&kBeamLoadPosition, 5, "ld4x1 [start pos]=7.5", "load 4 start position|load 4|ld4x1", BeamPage::Loads,
     "", 5, nullptr, nullptr},
    {&kBeamBearingAddLoad, 6, "bb1+dead [add dead]=#3R2D", "bb1+dead", BeamPage::Bearings, "R1.AddDead", 0,
     nullptr, nullptr},
    {&kBeamOpeningLevel, 11, "oy [ypos]==", "oy", BeamPage::Openings, "VPos", 0, nullptr, nullptr},
    {&kBeamUserEffLength, 4, "bil[eff len]=1.0L", "bil", BeamPage::Steel, "UserEffL", 0,
     "\r\nbif[fully restrained]\r\n", "\r\nbiu[user-entered LEff]\r\nbil[eff len]=1.0L\r\n"},
};

// The sample as the field's line stands in it.
QString SampleWithLine(const QString& sample, const BeamTextLine& f)
{
    if (!f.from)
        return sample;
    return WithItemLine(sample, f.item, QString::fromLatin1(f.from), QString::fromLatin1(f.to));
}

// Every declared expression field of a beam has a line in the sweep.
TEST(FieldDomainsBeamExpressions, EveryDeclaredExpressionFieldIsSwept)
{
    for (const FieldDomain* d : kBeamExprDomains) {
        EXPECT_TRUE(std::any_of(std::begin(kBeamTextLines), std::end(kBeamTextLines),
                                [d](const BeamTextLine& f) { return f.domain == d; }))
            << d->key << " " << d->field;
        EXPECT_EQ(d->form, FieldForm::Expression) << d->key;
    }
}

// The texts put through both paths: 0, -0, empty, the span symbol alone and in the usual forms, the
// numbers no field holds, a decimal comma, letters, "N/A", a mark for correction, one beyond any
// range and a centred opening's forms.
const char* const kBeamTextProbes[] = {"0",   "-0",  "",     "L",    "2.5L", "L/360", "1e308", "nan",
                                       "inf", "1,5", "abc",  "N/A",  "?",    "1000",  "-1",    "99999999999",
                                       "2*L", "=",   "==,5", "=100", "3.5",  "#3R2D"};

// The field's text typed into its page, checked as Apply checks it (nothing applied): the reason it
// is refused (the page's message), or empty when it is taken.
QString TypedTextOnBeamPage(const BeamTextLine& f, const QString& typed)
{
    BeamEditModel model;
    if (!model.SetItemId(f.item))
        return QStringLiteral("(editor not bound)");
    const QString key = QString::fromLatin1(f.pageKey);
    switch (f.page) {
    case BeamPage::Loads: {
        if (!model.LoadGather())
            return QStringLiteral("(loads page not read)");
        TLoadGrid& grid = model.Loads().Grid;
        const QString held = QString::fromUtf8(f.line).section(QLatin1Char('='), 1);
        for (int row = 1; row <= kLoadGridRows; ++row)
            if (grid.Cell(f.gridCol, row) == held) {
                grid.SetCell(f.gridCol, row, typed);
                QString span = model.Loads().Span;
                double spanM = 0;
                if (!CheckSpanText(span, &spanM))
                    return QStringLiteral("(span not read)");
                const LoadCellProblem p = grid.FirstUnreadableCell(spanM, f.item);
                return p.row == row && p.col == f.gridCol ? p.Message() : QString();
            }
        return QStringLiteral("(load cell not found)");
    }
    case BeamPage::Steel: {
        if (!model.StlGather())
            return QStringLiteral("(steel page not read)");
        SteelPageFields& s = model.Steel();
        QString* text = key == QLatin1String("SpanMaxDef")    ? &s.SpanMaxDef
                        : key == QLatin1String("CantEffL1")   ? &s.CantR1EffL
                        : key == QLatin1String("CantMaxDef2") ? &s.CantR2MaxDef
                        : key == QLatin1String("UserEffL")    ? &s.UserEffL
                                                              : &s.RestPos[2];
        *text = typed;
        QString span = QString();
        double spanM = 0;
        if (model.LoadGather()) {
            span = model.Loads().Span;
            CheckSpanText(span, &spanM);
        }
        const PageFieldProblem p = FirstSteelFieldProblem(s, spanM);
        return p.Refused() && p.key == key ? p.Message() : QString();
    }
    case BeamPage::Bearings: {
        if (!model.StlBearGather())
            return QStringLiteral("(bearings page not read)");
        model.Bearings().at(1).AddDead = typed;
        const PageFieldProblem p = FirstBearingFieldProblem(model.Bearings(), f.item);
        return p.Refused() && p.key == key ? p.Message() : QString();
    }
    case BeamPage::Openings: {
        if (!model.HoleGather())
            return QStringLiteral("(openings page not read)");
        model.Openings().VPos = typed;
        model.Openings().HasLimits = false;
        model.Openings().FixedD = 0;
        const PageFieldProblem p = FirstOpeningFieldProblem(model.Openings(), 0.0);
        return p.Refused() && p.key == key ? p.Message() : QString();
    }
    }
    return {};
}

// Where the page takes a text that a file names, and why: a bearing's additional load left empty is
// no load of that duration, which the calculation writes "0" (a file's empty value is a value lost);
// a restraint position left empty or showing "N/A" is a place not given, which the program never
// writes (a file's empty or "N/A" line is a place lost).
bool FileNamesWhatThePageTakes(const BeamTextLine& f, const QString& probe)
{
    const QString key = QString::fromLatin1(f.pageKey);
    const bool blank = probe.trimmed().isEmpty();
    if (key.endsWith(QLatin1String("AddDead")))
        return blank;
    if (key.startsWith(QLatin1String("RestPos")))
        return blank || probe.trimmed() == QLatin1String("N/A");
    return false;
}

// The reason a refusal gives after the field's name and text ("...\"abc\": not a number").
QString ReasonOf(const QString& message)
{
    const qsizetype at = message.indexOf(QStringLiteral("\": "));
    return at < 0 ? message : message.mid(at + 3);
}

using FieldDomainsBeamTexts = FieldDomainSweep;

TEST_F(FieldDomainsBeamTexts, EveryExpressionFieldIsReadAsItsPageTakesItTyped)
{
    const QString shipped = ReadShippedSample();
    ASSERT_FALSE(shipped.isEmpty());
    for (const BeamTextLine& f : kBeamTextLines) {
        const QString sample = SampleWithLine(shipped, f);
        const QString line = QString::fromUtf8(f.line);
        const QString head = line.left(line.indexOf(QLatin1Char('=')) + 1);
        const QStringList warnKeys = QString::fromLatin1(f.warnKey).split(QLatin1Char('|'));
        ASSERT_EQ(SampleItemLine(sample, f.item, head), line);
        // The editor, on the item as the sample holds it (typing checks, never applies).
        readAfresh(sample);
        // The beam's probes, then the declaration's own (FieldProbes: its form's) that a file holds
        // in a line of its own.
        QStringList probes;
        for (const char* probe : kBeamTextProbes)
            probes << QString::fromUtf8(probe);
        const qsizetype own = probes.size();
        for (const FieldProbe& p : FieldProbes(*f.domain))
            if (p.file && !p.text.contains(QLatin1Char(';')) && !probes.contains(p.text))
                probes << p.text;
        // A place on the span, either side of each end of it.
        for (const QString& p : ItemBoundProbes(f.span))
            if (!probes.contains(p))
                probes << p;
        QStringList typedAll;
        for (const QString& probe : probes)
            typedAll << TypedTextOnBeamPage(f, probe);
        for (qsizetype i = 0; i < typedAll.size(); ++i) {
            const QString p = probes.at(i);
            SCOPED_TRACE((QStringLiteral("item %1 ").arg(f.item) + head + p).toStdString());
            const QString& typed = typedAll.at(i);
            ASSERT_FALSE(typed.startsWith(QLatin1Char('('))) << qPrintable(typed);
            // What the declaration refuses (its form, its reading, its length, its range) the page
            // refuses; the page may refuse more (a place beyond the span, a limit of 0).
            if (i >= own && !p.trimmed().isEmpty() && !FieldTypedProblem(*f.domain, p).isEmpty()) {
                EXPECT_FALSE(typed.isEmpty()) << qPrintable(FieldTypedProblem(*f.domain, p));
            }
            const QString probed =
                WithItemLine(sample, f.item, QStringLiteral("\r\n") + line + QStringLiteral("\r\n"),
                             QStringLiteral("\r\n") + head + p + QStringLiteral("\r\n"));
            ASSERT_FALSE(probed.isEmpty());
            readAfresh(probed);
            std::optional<QString> why;
            for (const QString& key : warnKeys)
                if (!why)
                    why = FieldRefusalTold(DeclaredField{nullptr, f.item, line, key});
            const DeclaredField told{nullptr, f.item, line, warnKeys.first()};
            if (FileNamesWhatThePageTakes(f, p)) {
                EXPECT_TRUE(typed.isEmpty()) << qPrintable(typed);
                EXPECT_TRUE(why.has_value());
                continue;
            }
            EXPECT_EQ(why.has_value(), !typed.isEmpty())
                << "read: " << qPrintable(why.value_or(QString())) << "; typed: " << qPrintable(typed);
            if (!why || typed.isEmpty())
                continue;
            // (A load cell's reason is the load grid's; the reader words a value marked for
            // correction its own way: "value marked \"?\" is not read". A value or position outside
            // its declared range or length is named in the declaration's words on both paths.)
            EXPECT_TRUE(f.gridCol != 0 || why->endsWith(ReasonOf(typed)))
                << "read: " << qPrintable(*why) << "; typed: " << qPrintable(typed);
            for (const QString& declared :
                 {LoadValueOutsideReason(), LoadPositionOutsideReason(),
                  QStringLiteral("is longer than %1 characters").arg(f.domain->length)})
                if (f.gridCol != 0 && typed.endsWith(declared)) {
                    EXPECT_TRUE(why->endsWith(declared)) << "read: " << qPrintable(*why);
                }
            EXPECT_FALSE(ItemDesigned(items, told));
            EXPECT_TRUE(savedText().contains(QStringLiteral("\r\n") + head + p + QStringLiteral("\r\n")));
        }
    }
}

// The span's one wording: a span of 0 typed by hand in a file ("0", "-0") is named, where the loads
// page takes a typed 0 as a cantilever and saves it in the writer's own "0.000", which reads without
// a word (a new beam says its span is not entered yet). Fault pinned: a hand-written 0 was read as a
// 0.0 m cantilever and the save rewrote the own weight's header "ld1UD" as a cantilever's "ld1RD".
TEST_F(FieldDomainsBeam, ASpanOfZeroWrittenByHandIsNamedAndTheOwnWeightKeptAsRead)
{
    const QString sample = ReadShippedSample();
    const DeclaredField span{&kBeamSpan, 4, QStringLiteral("L: [span]=7.000"), QStringLiteral("L:")};
    for (const char* zero : {"0", "-0", "0.0"}) {
        SCOPED_TRACE(zero);
        readAfresh(
            WithItemLine(sample, 4, QStringLiteral("\r\nL: [span]=7.000\r\n"),
                         QStringLiteral("\r\nL: [span]=") + QLatin1String(zero) + QStringLiteral("\r\n")));
        EXPECT_EQ(
            FieldRefusalTold(span).value_or(QString()),
            QStringLiteral("\"") + QLatin1String(zero) +
                QStringLiteral("\": the span is 0: the beam's span is needed (a cantilever's span, or a "
                               "new beam's, is written 0.000)"));
        EXPECT_FALSE(ItemDesigned(items, span));
        const QString saved = savedText();
        EXPECT_TRUE(
            saved.contains(QStringLiteral("\r\nL: [span]=") + QLatin1String(zero) + QStringLiteral("\r\n")));
        EXPECT_EQ(SampleItemLine(saved, 4, QStringLiteral("ld1")), QStringLiteral("ld1UD [ow load]"));
        // Typed, the same 0 is a cantilever's span, written as the writer writes it.
        QString typed = QString::fromLatin1(zero);
        double v = -1;
        EXPECT_TRUE(CheckSpanText(typed, &v));
        EXPECT_EQ(v, 0.0);
    }
    // The writer's own form: a new beam with its own weight alone reads without a word and is not
    // designed until its span is entered.
    const QString fresh = [&] {
        const qsizetype at = sample.indexOf(QStringLiteral("\r\nItem 4="));
        const qsizetype from = sample.indexOf(QStringLiteral("\r\nld2UD [new load]"), at);
        const qsizetype to = sample.indexOf(QStringLiteral("\r\nlg [options]"), at);
        QString t = sample;
        t.remove(from, to - from);
        t = WithItemLine(t, 4, QStringLiteral("\r\nbo [check order]=0\r\n"),
                         QStringLiteral("\r\nbo [check order]=1\r\n"));
        t = WithItemLine(t, 4, QStringLiteral("\r\nbn [use section]=457x191x67 UB\r\n"),
                         QStringLiteral("\r\n"));
        return WithItemLine(t, 4, QStringLiteral("\r\nL: [span]=7.000\r\n"),
                            QStringLiteral("\r\nL: [span]=0.000\r\n"));
    }();
    readAfresh(fresh);
    EXPECT_FALSE(FieldRefusalTold(span).has_value());
    EXPECT_TRUE(LastProjectReadCheck().refused.isEmpty())
        << qPrintable(LastProjectReadCheck().refused.join('\n'));
    const QString prj = items.ItemId(4)->PrjMgrLine();
    EXPECT_FALSE(prj.startsWith(QStringLiteral("!!! "))) << qPrintable(prj);
    EXPECT_TRUE(prj.contains(QStringLiteral("not designed"), Qt::CaseInsensitive)) << qPrintable(prj);
}

// A restraint position left empty between two given is a place not given: the save writes the
// places given, each in its line, never an empty line the reader would name as a place lost.
TEST_F(FieldDomainsBeam, ARestraintPositionLeftEmptyIsNeverSavedAsAnEmptyLine)
{
    readAfresh(ReadShippedSample());
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(5));
    ASSERT_TRUE(model.StlGather());
    model.Steel().RestPos[1] = QStringLiteral("2");
    model.Steel().RestPos[2] = QString();
    model.Steel().RestPos[3] = QStringLiteral("5");
    model.SetChanged(bpSteel, true);
    ASSERT_TRUE(model.StlScatter());
    const QString saved = savedText();
    const QStringList lines = SampleItemLines(saved, 5, QStringLiteral("bi"));
    EXPECT_EQ(lines.join(QStringLiteral(" | ")).toStdString(), "bi1[restraint 1]=2 | bi2[restraint 2]=5");
    readAfresh(saved);
    EXPECT_TRUE(LastProjectReadCheck().refused.isEmpty())
        << qPrintable(LastProjectReadCheck().refused.join(QLatin1Char('\n')));
}

// A bearing's additional load description is free text: a ";" (a brought-forward location's, "Grid
// A; first floor") is written "`" and reads back as typed. Fault pinned: the description was written
// as typed, so its ";" split the line when the file was read and the beam was not designed.
TEST_F(FieldDomainsBeam, AnAdditionalLoadDescriptionKeepsItsSemicolon)
{
    readAfresh(ReadShippedSample());
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(6));
    ASSERT_TRUE(model.StlBearGather());
    const QString desc = QStringLiteral("Grid A; first flo: R2");
    model.Bearings().at(1).AddDesc = desc;
    EXPECT_FALSE(FirstBearingFieldProblem(model.Bearings(), 6).Refused());
    model.SetChanged(bpBearings, true);
    ASSERT_TRUE(model.StlBearScatter());
    const QString saved = savedText();
    EXPECT_EQ(SampleItemLine(saved, 6, QStringLiteral("bb1+ ")),
              QStringLiteral("bb1+ [add desc]=Grid A` first flo: R2"));
    readAfresh(saved);
    EXPECT_TRUE(LastProjectReadCheck().refused.isEmpty())
        << qPrintable(LastProjectReadCheck().refused.join(QLatin1Char('\n')));
    BeamEditModel again;
    ASSERT_TRUE(again.SetItemId(6));
    ASSERT_TRUE(again.StlBearGather());
    EXPECT_EQ(again.Bearings().at(1).AddDesc, desc);
    EXPECT_TRUE(ItemDesigned(items, DeclaredField{&kBeamBearingLoadDesc, 6, QString(), QString()}));
}

// The coded fields the page offers as choices (section types ticked, an opening centred with "="),
// read from a file only in their codes: any other form is named, kept and saved as read, never
// designed as the letters or the level it holds.
TEST_F(FieldDomainsBeam, CodedFieldsAreReadOnlyInTheirCodes)
{
    const QString sample = ReadShippedSample();
    const struct {
        int item;
        const char* line;
        const char* key;
        const char* probe;
        const char* told; // nullptr: taken
    } cases[] = {
        {4, "bu [use sections]=BC", "bu", "BC,5", "holds \",\", which is no section type"},
        {4, "bu [use sections]=BC", "bu", "nan", "holds \"n\", which is no section type"},
        {4, "bu [use sections]=BC", "bu", "3", "is an older file's set of section types (digits)"},
        {4, "bu [use sections]=BC", "bu", "", "is empty: the letters of the section types are needed"},
        {4, "bu [use sections]=BC", "bu", "BCJ", nullptr},
        {11, "oy [ypos]==", "oy", "==,5", "is not a level: \"=\" alone centres the opening"},
        {11, "oy [ypos]==", "oy", "=100", "is not a level: \"=\" alone centres the opening"},
        {11, "oy [ypos]==", "oy", "= (150)", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.probe);
        const QString line = QString::fromLatin1(c.line);
        const QString head = line.left(line.indexOf(QLatin1Char('=')) + 1);
        const QString probed = head + QString::fromLatin1(c.probe);
        readAfresh(WithItemLine(sample, c.item, QStringLiteral("\r\n") + line + QStringLiteral("\r\n"),
                                QStringLiteral("\r\n") + probed + QStringLiteral("\r\n")));
        const DeclaredField f{nullptr, c.item, line, QString::fromLatin1(c.key)};
        const std::optional<QString> why = FieldRefusalTold(f);
        EXPECT_EQ(why.has_value(), c.told != nullptr) << qPrintable(why.value_or(QString()));
        if (!c.told)
            continue;
        EXPECT_TRUE(why->contains(QString::fromLatin1(c.told))) << qPrintable(*why);
        EXPECT_FALSE(ItemDesigned(items, f));
        EXPECT_TRUE(savedText().contains(QStringLiteral("\r\n") + probed + QStringLiteral("\r\n")));
    }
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
        {4, "L:", "-3", "Invalid span entered. Span \"-3\": is outside 0 to 1000 m"},
        {4, "L:", "", "Invalid span entered. Span \"\": is empty (allowed: 0 to 1000 m)"},
        {6, "bb2w", "5001", "R2 bearing width \"5001\": is outside 0 to 5000 mm"},
        {6, "bb2s", "0", "R2 masonry strength \"0\": is outside 0.01 to 20 N/mm2"},
        {4, "b?", "101", "Flag percentage \"101\": is outside 0 to 100 %"},
        {4, "bó", "12.5", "Maximum section width \"12.5\": is not a whole number (allowed: 0 to 10000 mm)"},
        {11, "ol", "0", "Opening width \"0\": is 0: an opening needs a size (allowed: 1 to 10000 mm)"},
        {11, "ox", "",
         "Opening position \"\": is empty (allowed: 0 to 6.6 m, the span less the opening's width)"},
        {11, "ox", "6.601",
         "Opening position \"6.601\": is outside 0 to 6.6 m, the span less the opening's width"},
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

// The steel sheet of beam n as its window shows it, in plain text.
QString SteelSheet(TItemList& items, int n)
{
    auto* b = dynamic_cast<TBeam*>(items.ItemId(n));
    if (!b || !b->StlBeam())
        return {};
    QStringList plain;
    for (const QString& l : b->StlBeam()->DispLines)
        plain << MarkupToPlainText(l).trimmed();
    return plain.join(QLatin1Char('\n'));
}

// An opening lies on the span, one limit on every path: its position up to the span less its
// width, in the project file's reader (which reads the "ox" line before it may know the span and
// the width, and holds the position to them once the beam's block is read), the openings page's
// Apply (on the span the beam holds, in single precision as the editor applied it) and the beam's
// sheet, each in the words of the domain ("is outside 0 to 5.7 m, the span less the opening's
// width"); a position refused is saved back as read and the beam is not designed. Swept about
// each end on spans the float cannot hold exactly (6.1 m) and can (7 m, 8.25 m), on the sample's
// beam 11 (two openings: 400 mm at 2.5 m, 500 mm at 5.6 m). Fault pinned: the page's position
// arrows ran to the span where Apply took up to the span less the opening's width, and the reader
// took a position past it (the sheet then failed the opening).
TEST_F(FieldDomainsBeam, AnOpeningPositionIsHeldToTheSpanLessItsWidthOnEveryPath)
{
    const QString sample = ReadShippedSample();
    ASSERT_FALSE(sample.isEmpty());
    const DeclaredField ox{&kBeamOpeningPosition, 11, QStringLiteral("ox [xpos]=2.500"),
                           QStringLiteral("ox")};
    for (const char* spanText : {"6.100", "7.000", "8.250"}) {
        const double span = QString::fromLatin1(spanText).toDouble();
        const double bound = std::round((span - 0.4) * 1000.0) / 1000.0; // opening 1 is 400 mm wide
        const QString outside = QStringLiteral("is outside 0 to ") + QString::number(bound) +
                                QStringLiteral(" m, the span less the opening's width");
        const QString withSpan =
            WithItemLine(sample, 11, QStringLiteral("\r\nL: [span]=7.000\r\n"),
                         QStringLiteral("\r\nL: [span]=") + QLatin1String(spanText) + QStringLiteral("\r\n"));
        ASSERT_FALSE(withSpan.isEmpty());
        const QStringList probes =
            ItemBoundProbes(bound) + QStringList{QStringLiteral("3"), QString::number(span)};
        // By hand: before 0, just past the bound, at the span and far past it are outside; 0, 3 m
        // and the bound (the opening ending at R2) on it.
        const QStringList refused{QStringLiteral("-0.001"), ItemBoundProbes(bound).at(3),
                                  ItemBoundProbes(bound).at(4), QString::number(span)};
        for (const QString& probe : probes) {
            SCOPED_TRACE((QStringLiteral("span ") + QLatin1String(spanText) + QStringLiteral(", ox ") + probe)
                             .toStdString());
            const bool off = refused.contains(probe);
            double v = 0;
            EXPECT_EQ(FieldFileProblem(OpeningPositionDomain(span, 400), probe, v),
                      off ? outside : QString());

            // The page: typed into the first opening of the beam as read with the span.
            readAfresh(withSpan);
            {
                BeamEditModel model;
                ASSERT_TRUE(model.SetItemId(11));
                ASSERT_TRUE(model.HoleGather());
                ASSERT_EQ(model.Openings().Selected, 0);
                // As the page's box gives it: its text, and the value it reads.
                model.Openings().Typed[QStringLiteral("X1")] = probe;
                model.Openings().X1 = probe.toDouble();
                prompts.shown.clear();
                EXPECT_EQ(model.HoleScatter(), !off);
                if (off) {
                    EXPECT_EQ(shownHolding(QStringLiteral("Opening position \"") + probe +
                                           QStringLiteral("\": ") + outside),
                              1);
                }
            }

            // The reader, and the sheet of the beam as read.
            const QString probed =
                WithItemLine(withSpan, 11, QStringLiteral("\r\nox [xpos]=2.500\r\n"),
                             QStringLiteral("\r\nox [xpos]=") + probe + QStringLiteral("\r\n"));
            ASSERT_FALSE(probed.isEmpty());
            readAfresh(probed);
            const std::optional<QString> told = FieldRefusalTold(ox);
            EXPECT_EQ(told.has_value(), off) << qPrintable(told.value_or(QString()));
            const QString sheet = SteelSheet(items, 11);
            if (off) {
                EXPECT_EQ(told.value_or(QString()),
                          QStringLiteral("\"") + probe +
                              QStringLiteral("\": the opening 1 position (m from R1) ") + outside);
                EXPECT_TRUE(sheet.contains(QStringLiteral("the opening 1 position (m from R1) \"") + probe +
                                           QStringLiteral("\": ") + outside))
                    << qPrintable(sheet);
                EXPECT_TRUE(sheet.contains(QStringLiteral("Not designed"))) << qPrintable(sheet);
                EXPECT_FALSE(ItemDesigned(items, ox));
            } else {
                // Checked at its place (a beam of 8.25 m may fail it: its section is fixed).
                EXPECT_FALSE(sheet.contains(QStringLiteral("Not designed"))) << qPrintable(sheet);
                EXPECT_FALSE(sheet.contains(QStringLiteral("it runs past R2"))) << qPrintable(sheet);
                EXPECT_TRUE(sheet.contains(QStringLiteral("Moment capacity"))) << qPrintable(sheet);
            }
            // Saved back as read (a position taken in the writer's form).
            const QString written = off ? probe : QString::number(probe.toDouble(), 'f', 3);
            EXPECT_TRUE(SampleItemLines(savedText(), 11, QStringLiteral("ox "))
                            .contains(QStringLiteral("ox [xpos]=") + written));
        }
    }
}

// A span made shorter after the openings were placed (on the loads page, as the editor applies
// it) leaves an opening at a place of the beam that is not there: the sheet names its position in
// the domain's words and the beam is not designed; the position is kept and saved as it was, and
// read back it is refused in the same words. The span given back, the beam is designed again.
TEST_F(FieldDomainsBeam, AnOpeningLeftPastAShorterSpanIsNamedAndKept)
{
    readAfresh(ReadShippedSample());
    auto* beam = dynamic_cast<TBeam*>(items.ItemId(11));
    ASSERT_NE(beam, nullptr);
    const DeclaredField ox{&kBeamOpeningPosition, 11, QStringLiteral("ox [xpos]=5.600"),
                           QStringLiteral("ox")};
    ASSERT_TRUE(ItemDesigned(items, ox));
    // Opening 2, 500 mm wide, lies from 5.6 m: on a span of 6.1 m it ends at R2; on 6.099 m and
    // 5.6 m it runs past it.
    const struct {
        float span;
        const char* reason; // nullptr: the opening is on the span
    } cases[] = {
        {5.6f, "is outside 0 to 5.1 m, the span less the opening's width"},
        {6.099f, "is outside 0 to 5.599 m, the span less the opening's width"},
        {6.1f, nullptr},
        {7.0f, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.span);
        SendToMain(Msg::wmSetBeamSpan, 11, FloatResult(c.span));
        beam->SetEdited(true);
        beam->RedoAndNotify();
        const QString sheet = SteelSheet(items, 11);
        const QString named = QStringLiteral("the opening 2 position (m from R1) \"5.600\": ");
        EXPECT_EQ(sheet.contains(named), c.reason != nullptr) << qPrintable(sheet);
        if (!c.reason) {
            EXPECT_TRUE(ItemDesigned(items, ox)) << qPrintable(sheet);
            continue;
        }
        EXPECT_TRUE(sheet.contains(named + QString::fromLatin1(c.reason))) << qPrintable(sheet);
        EXPECT_FALSE(ItemDesigned(items, ox));
        const QString saved = savedText();
        EXPECT_TRUE(
            SampleItemLines(saved, 11, QStringLiteral("ox ")).contains(QStringLiteral("ox [xpos]=5.600")));
        // Read back: the reader refuses it in the sheet's words.
        readAfresh(saved);
        EXPECT_EQ(FieldRefusalTold(ox).value_or(QString()),
                  QStringLiteral("\"5.600\": the opening 2 position (m from R1) ") +
                      QString::fromLatin1(c.reason));
        readAfresh(ReadShippedSample());
        beam = dynamic_cast<TBeam*>(items.ItemId(11));
        ASSERT_NE(beam, nullptr);
    }
}

} // namespace
} // namespace vt::test
