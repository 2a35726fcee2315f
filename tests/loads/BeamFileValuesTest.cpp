// A beam's number fields as a damaged or hand-edited project file may hold them: a span that is
// not a plain number in the file's form, or over 1000 m, is refused, never read as another number.
// The beam is left undesigned with a report line naming the field and the text, one warning per
// beam, "? " in the project manager, no reactions for later beams, and the text saved back as read.
// A load value longer than its field is refused the same way and keeps all its digits. Each value
// refused is told once: in the read's warning (and on the sheet), never again in a notice of the
// item's own.

#include "core/MainLink.h"
#include "core/NumberLocale.h"
#include "core/PlainText.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "platform/Cp1252.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/ProjectWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

// The lines of a project file as written (Windows-1252, CR LF).
QStringList DecodeFileLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return DecodeCp1252(f.readAll()).split(QStringLiteral("\r\n"));
}

class BeamFileValues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SetNumberLocale(NumberLocale::english());
        PRJInfo() = TPRJInfo();
        ResetUniqueIdCounter();
        ClearPrjLines();
        RegisterBeamKinds(registry);
        MainLink::setCurrent(&link);
        RegisterBeamMessages(link, items);
        link.setHandler(Msg::wmGetItemType, [this](MsgParam w, MsgParam) -> MsgResult {
            TBaseItem* it = items.ItemId(static_cast<int>(w));
            return it ? it->What() : 0;
        });
    }
    void TearDown() override
    {
        items.ZapItems();
        ClearPrjLines();
        MainLink::setCurrent(nullptr);
    }

    // A project of one beam with this span and first load value, and a second beam carrying the
    // first one's R2 as a point load.
    static QStringList Project(const QString& span, const QString& load = QStringLiteral("10"))
    {
        return {QStringLiteral("\u00A1 Vantrose 7 project file created 1 Jan 2024 120000 by AB [unknown]"),
                QStringLiteral("Item 1=Loads only beam: A"),
                QStringLiteral("lz"),
                QStringLiteral("l# [Unique ID]=2001"),
                QStringLiteral("lj [location]=A"),
                QStringLiteral("L: [span]=") + span,
                QStringLiteral("ld1UD [new load]"),
                QStringLiteral("ld1de [load desc]=Floor"),
                QStringLiteral("ld1w1 [load]=") + load,
                QStringLiteral("lp [print ops]=2"),
                QStringLiteral("lv [recalculate]"),
                QStringLiteral("Item 2=Loads only beam: B"),
                QStringLiteral("lz"),
                QStringLiteral("l# [Unique ID]=2002"),
                QStringLiteral("lj [location]=B"),
                QStringLiteral("L: [span]=5.000"),
                QStringLiteral("ld1PD [new load]"),
                QStringLiteral("ld1de [load desc]=Beam 1 R2"),
                QStringLiteral("ld1w1 [load]=#1R2D"),
                QStringLiteral("ld1x1 [start pos]=2"),
                QStringLiteral("lv [recalculate]"),
                QStringLiteral("- END OF FILE -")};
    }

    QString Read(const QStringList& lines)
    {
        const QString fn = dir.filePath(QStringLiteral("job.vt7"));
        QFile f(fn);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EncodeFileLines(lines).bytes);
        f.close();
        items.ZapItems();
        PRJInfo() = TPRJInfo();
        ResetUniqueIdCounter();
        ClearPrjLines();
        EXPECT_TRUE(items.ReadProjectFile(fn));
        ProcessCommandLines(items);
        items.RefreshAll();
        return fn;
    }
    TBeam* beam(int index) const { return dynamic_cast<TBeam*>(items.GetItem(index)); }
    int warnings(const QString& part) const
    {
        int n = 0;
        for (const auto& s : prompts.shown)
            n += s.text.contains(part) ? 1 : 0;
        return n;
    }

    QTemporaryDir dir;
    test::FakeClock clock;
    test::RecordingPrompts prompts;
    ItemKindRegistry registry;
    MainLink link;
    TItemList items{registry};
};

TEST_F(BeamFileValues, SpansThatAreNotPlainNumbersAreRefused)
{
    const struct {
        const char* span;
        const char* source; // what the lenient reader made of it
    } rows[] = {
        {"1e3", "read as 1.0 m"},
        {"1e308", "read as 1.0 m"},
        {"6,5", "read as 65 m"},
        {"6.0.0", "read as 6 m"},
        {"1000000.000", "a span of 1e6 m: over the 1000 m limit"},
        {"1000.001", "just over the 1000 m limit"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.span);
        prompts.shown.clear();
        const QString span = QString::fromLatin1(r.span);
        const QString fn = Read(Project(span));
        ASSERT_EQ(items.ItemCount(), 2);
        TBeam* a = beam(0);
        EXPECT_TRUE(a->HasRefusedValues()) << r.source;
        // Undesigned, with a report line naming the field and the text.
        const QString report = a->DispLines.join(QLatin1Char('\n'));
        EXPECT_TRUE(report.contains(QStringLiteral("not designed"))) << qPrintable(report);
        EXPECT_TRUE(report.contains(QStringLiteral("The span \"") + span + QLatin1Char('"')))
            << qPrintable(report);
        EXPECT_FALSE(report.contains(QStringLiteral("R1")));
        // An input that could not be read fails the beam: "!!! " and the reason as its closing line.
        EXPECT_TRUE(a->PrjMgrLine().startsWith(QStringLiteral("!!! "))) << qPrintable(a->PrjMgrLine());
        EXPECT_TRUE(a->DispLines.last().contains(QStringLiteral("Member fails: Span \"") + span))
            << qPrintable(a->DispLines.last());
        EXPECT_TRUE(beam(1)->PrjMgrLine().startsWith(QStringLiteral("!!! ")))
            << qPrintable(beam(1)->PrjMgrLine());
        // Told once: the read's warning names it; the beam adds no notice of its own.
        EXPECT_EQ(warnings(QStringLiteral("item 1 \"L:\"")), 1);
        EXPECT_EQ(warnings(QStringLiteral("Item 1: the span")), 0);
        // Beam 2 gets no reaction from it: its load is marked, not taken as 0 without a word.
        EXPECT_FALSE(beam(1)->HasRefusedValues());
        EXPECT_TRUE(
            beam(1)->Loads().InvalidLoadLines().join(QLatin1Char('\n')).contains(QStringLiteral("invalid")));
        // Saving writes the text back as it was read.
        QStringList saved;
        a->AddSaveLines(saved);
        EXPECT_TRUE(saved.contains(QStringLiteral("L: [span]=") + span)) << qPrintable(saved.join('\n'));
        // The loads are kept as written: a span that is not known does not make them a
        // cantilever's (a UDL became a part UDL with its positions marked).
        EXPECT_TRUE(saved.contains(QStringLiteral("ld1UD [new load]"))) << qPrintable(saved.join('\n'));
        EXPECT_TRUE(saved.contains(QStringLiteral("ld1w1 [load]=10")));
        EXPECT_TRUE(a->PrjMgrLine().contains(QStringLiteral("[") + span)) << qPrintable(a->PrjMgrLine());
        (void)fn;
    }
}

TEST_F(BeamFileValues, PlainSpansReadAsWritten)
{
    for (const char* span : {"6.000", "1000.000", "0.500"}) {
        SCOPED_TRACE(span);
        Read(Project(QString::fromLatin1(span)));
        EXPECT_FALSE(beam(0)->HasRefusedValues());
        EXPECT_DOUBLE_EQ(beam(0)->Loads().Span(), QString::fromLatin1(span).toDouble());
    }
}

// A span given afterwards (the beam editor sends it) replaces the refused one: the beam designs.
TEST_F(BeamFileValues, SpanGivenLaterReplacesTheRefusedOne)
{
    Read(Project(QStringLiteral("6,5")));
    ASSERT_TRUE(beam(0)->HasRefusedValues());
    SendToMain(Msg::wmSetBeamSpan, 1, FloatResult(6.5f));
    items.RefreshAll();
    EXPECT_FALSE(beam(0)->HasRefusedValues());
    EXPECT_DOUBLE_EQ(beam(0)->Loads().Span(), 6.5);
    // 10 kN/m on 6.5 m: R1 = wL/2 = 32.5 kN unfactored (hand calculation).
    EXPECT_TRUE(beam(0)->DispLines.join('\n').contains(QStringLiteral("32.50")))
        << qPrintable(beam(0)->DispLines.join('\n'));
    QStringList saved;
    beam(0)->AddSaveLines(saved);
    EXPECT_TRUE(saved.contains(QStringLiteral("L: [span]=6.500")));
}

// Several bad fields in one beam: one warning for the beam, a report line for each field.
TEST_F(BeamFileValues, OneWarningPerBeam)
{
    QStringList lines = Project(QStringLiteral("6,5"));
    lines.replace(3, QStringLiteral("l# [Unique ID]=20x1"));
    lines.replace(9, QStringLiteral("lp [print ops]=2.5"));
    Read(lines);
    // One warning, the read's, names the three; the beam adds none of its own.
    int beamWarnings = 0, readWarnings = 0;
    for (const auto& s : prompts.shown) {
        beamWarnings += s.text.startsWith(QStringLiteral("Item 1:")) ? 1 : 0;
        readWarnings += s.text.contains(QStringLiteral("3 of its values were refused")) ? 1 : 0;
    }
    EXPECT_EQ(beamWarnings, 0);
    EXPECT_EQ(readWarnings, 1);
    const QString report = beam(0)->DispLines.join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains(QStringLiteral("\"6,5\"")));
    EXPECT_TRUE(report.contains(QStringLiteral("\"20x1\"")));
    EXPECT_TRUE(report.contains(QStringLiteral("\"2.5\"")));
}

// A load value of 38 digits was cut to the field's 24 characters, a different number; then it was
// kept behind a "? " mark, which the save wrote into the file. A value or position refused as it
// is read (longer than its field, beyond its physical range) now keeps the file's text unmarked:
// the load counts nowhere and the beam fails with the reason, told once (the read's warning, the
// sheet), and the save writes the line byte for byte as the file held it, again when saved from
// that save.
TEST_F(BeamFileValues, LoadValueRefusedOnReadIsSavedAsTheFileHeldIt)
{
    const struct {
        int lineIndex; // in Project()
        const char* line;
        int beam; // list index of the beam that holds it
        const char* refusal;
    } rows[] = {
        {8, "ld1w1 [load]=12345678901234567890123456789012345678", 0,
         "the value is longer than 24 characters"},
        {8, "ld1w1 [load]=1000001", 0, "the value is outside -1000000 to 1000000 kN (kN/m)"},
        {19, "ld1x1 [start pos]=-1000.5", 1, "the value is more than 1000 m beyond a support"},
        {19, "ld1x1 [start pos]=2.500000000000000", 1,
         "the value is longer than 14 characters"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        const QString line = QString::fromLatin1(r.line);
        const QString refusal = QString::fromLatin1(r.refusal);
        QStringList lines = Project(QStringLiteral("6.000"));
        lines.replace(r.lineIndex, line);
        prompts.shown.clear();
        Read(lines);
        TCustomBeamLoad* ld = beam(r.beam)->Loads().Load(0);
        const QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1);
        EXPECT_EQ(line.contains(QStringLiteral("x1")) ? ld->FromXP() : ld->Ld1XP(), value);
        EXPECT_TRUE(ld->IsInvalid());
        EXPECT_EQ(ld->InvalidReason(), refusal);
        // Told once: the read's warning, with the reason the sheet gives; no notice of the load's.
        EXPECT_EQ(warnings(refusal), 1);
        EXPECT_EQ(warnings(QStringLiteral("load 1: the value")), 0);
        EXPECT_TRUE(beam(r.beam)->DispLines.join(QLatin1Char('\n')).contains(refusal))
            << qPrintable(beam(r.beam)->DispLines.join(QLatin1Char('\n')));
        // Saved as read, twice over.
        const QString first = dir.filePath(QStringLiteral("first.vt7"));
        ASSERT_TRUE(items.SaveFile(first));
        const QStringList saved = DecodeFileLines(first);
        EXPECT_TRUE(saved.contains(line)) << qPrintable(saved.join(QLatin1Char('\n')));
        Read(saved);
        const QString second = dir.filePath(QStringLiteral("second.vt7"));
        ASSERT_TRUE(items.SaveFile(second));
        EXPECT_TRUE(DecodeFileLines(second).contains(line));
    }
}

// A loads-only beam with a load it cannot read gives no result computed without that load: its
// report shows the load table (the load marked invalid), says it is not analysed and closes with
// the reason; a beam whose loads all read gives its results as before.
TEST_F(BeamFileValues, UnreadableLoadStopsTheResults)
{
    const QStringList results{QStringLiteral("Maximum B.M."), QStringLiteral("Maximum S.F."),
                              QStringLiteral("Mid-span deflections")};
    struct Case {
        const char* load;
        bool readable;
    };
    for (const Case& c : {Case{"10", true}, Case{"abc", false}, Case{"1/0", false}, Case{"2^999", false}}) {
        Read(Project(QStringLiteral("6.000"), QString::fromLatin1(c.load)));
        for (const QStringList* lines : {&beam(0)->DispLines, &beam(0)->PrintLines}) {
            const QString report = lines->join(QLatin1Char('\n'));
            for (const QString& r : results)
                EXPECT_EQ(report.contains(r), c.readable) << c.load << " " << qPrintable(r);
            EXPECT_EQ(report.contains(QStringLiteral("Not analysed")), !c.readable) << c.load;
            EXPECT_EQ(lines->last().contains(QStringLiteral("Member fails: Load 1")), !c.readable)
                << c.load << " " << qPrintable(lines->last());
            // The load table is still shown.
            EXPECT_TRUE(report.contains(QStringLiteral("Floor"))) << c.load;
        }
    }
}

} // namespace
} // namespace vt
