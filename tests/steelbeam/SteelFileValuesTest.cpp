// A steel beam's own values in a project file that cannot be read (not a whole number or a number,
// or outside their physical range): flag %, section widths, bearing widths, lengths, heights and
// masonry strength. The beam fails with the reason naming the input, no capacity is checked, one
// notice is given per beam and read, and the text is saved back as it was read. The shipped
// sample reads with none refused.

#include "SampleEditFixture.h"

#include "core/PlainText.h"
#include "loads/CustomBeam.h"
#include "project/ProjectValues.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/BeamSteelData.h"
#include "steelbeam/Bearings.h"
#include "steelbeam/BearingsEditPage.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>

namespace vt
{
namespace
{

class SteelFileValues : public test::SampleEditProject
{
protected:
    // The sample with the first line of item 6 (a steel beam with a padstone at R1 and a plate at
    // R2) that starts with `key` given `value`; the project read and recalculated.
    void readWith(const QByteArray& key, const QByteArray& value)
    {
        QFile in(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = in.readAll().split('\n');
        bool inItem = false, done = false;
        for (QByteArray& l : lines) {
            if (l.startsWith("Item "))
                inItem = l.startsWith("Item 6=");
            if (inItem && !done && l.startsWith(key)) {
                l = l.left(l.indexOf('=') + 1) + value + "\r";
                done = true;
            }
        }
        ASSERT_TRUE(done) << key.constData();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("job.vt7"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(lines.join('\n'));
        out.close();
        prompts.shown.clear();
        ASSERT_TRUE(open(path));
    }
    TCalcItem* steel() { return dynamic_cast<TCalcItem*>(beam(6)->StlBeam()); }
    QStringList saved()
    {
        QStringList ts;
        beam(6)->AddSaveLines(ts);
        return ts;
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(SteelFileValues, SampleReadsWithNoneRefused)
{
    for (int id = 1; id <= 20; ++id)
        if (TBeam* b = beam(id); b && b->StlBeam()) {
            auto* s = dynamic_cast<TCalcItem*>(b->StlBeam());
            ASSERT_NE(s, nullptr);
            EXPECT_FALSE(s->FailModes.contains(fmUnreadInput)) << id;
        }
}

TEST_F(SteelFileValues, UnreadableValueFailsTheBeamAndIsSavedAsRead)
{
    struct Case {
        const char* key;
        const char* value;
        const char* field;
        const char* why;
    };
    const Case cases[] = {
        {"b? ", "abc", "flag percentage", "is not a number (allowed: 0 to 100 %)"},
        {"b? ", "250", "flag percentage", "is outside 0 to 100 %"},
        {"b\xF3 ", "99999999999999", "maximum section width", "is outside 0 to 10000 mm"},
        {"b\xF2 ", "-5", "minimum section width", "is outside 0 to 10000 mm"},
        {"bb1w ", "wide", "R1 bearing width", "is not a number (allowed: 0 to 5000 mm)"},
        {"bb1l ", "2147483648", "R1 bearing length", "is outside 0 to 5000 mm"},
        {"bb1p ", "45.5", "R1 padstone height or plate thickness",
         "is not a whole number (allowed: 0 to 5000 mm)"},
        {"bb2p ", "5001", "R2 padstone height or plate thickness", "is outside 0 to 5000 mm"},
        {"bb2s ", "7,5", "R2 masonry strength",
         "has a decimal comma (decimals are written with \".\") (allowed: 0.01 to 20 N/mm2)"},
        // R1 has a masonry code: the strength is the code's, and the line is read down to 0.
        {"bb1s ", "50000", "R1 masonry strength", "is outside 0 to 20 N/mm2"},
        // Below the least the bearings calculation takes: refused, never replaced by 0.7 N/mm2.
        {"bb2s ", "0.009", "R2 masonry strength", "is outside 0.01 to 20 N/mm2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + c.value);
        readWith(QByteArray(c.key).trimmed(), c.value);
        ASSERT_NE(steel(), nullptr);
        const QString reason =
            QStringLiteral("the %1 \"%2\": %3")
                .arg(QString::fromLatin1(c.field), QString::fromLatin1(c.value), QString::fromLatin1(c.why));
        EXPECT_TRUE(steel()->FailModes.contains(fmUnreadInput));
        const QStringList plain = MarkupLinesToPlainText(steel()->DispLines);
        ASSERT_FALSE(plain.isEmpty());
        // The closing line begins the reason with a capital.
        EXPECT_EQ(plain.last(), QStringLiteral("Member fails: T") + reason.mid(1));
        EXPECT_TRUE(plain.filter(QStringLiteral("Input cannot be read")).size() == 1)
            << qPrintable(plain.join('\n'));
        EXPECT_TRUE(plain.filter(QStringLiteral("Moment capacity")).isEmpty());
        EXPECT_TRUE(beam(6)->PrjMgrLine().startsWith(QStringLiteral("!!! ")))
            << qPrintable(beam(6)->PrjMgrLine());
        // Told once: the read's warning names it with the reason the sheet gives; the beam raises no
        // notice of its own.
        int notices = 0, warned = 0;
        for (const auto& s : prompts.shown) {
            notices += s.text.contains(QStringLiteral("Item 6: the ")) ? 1 : 0;
            warned +=
                s.text.contains(QStringLiteral("item 6 \"%1\" \"%2\": the %3 %4")
                                    .arg(QString::fromLatin1(c.key).trimmed(), QString::fromLatin1(c.value),
                                         QString::fromLatin1(c.field), QString::fromLatin1(c.why)))
                    ? 1
                    : 0;
        }
        EXPECT_EQ(notices, 0);
        EXPECT_EQ(warned, 1);
        // Saved back as read.
        const QString key = QString::fromLatin1(c.key).trimmed();
        bool found = false;
        for (const QString& l : saved())
            if (l.startsWith(key) && l.indexOf(QLatin1Char('=')) > 0) { // key line
                EXPECT_EQ(l.mid(l.indexOf(QLatin1Char('=')) + 1), QString::fromLatin1(c.value));
                found = true;
            }
        EXPECT_TRUE(found);
    }
}

// The editor's steel and bearings pages, applied, replace a value the file held that could not be
// read: the beam is designed again.
TEST_F(SteelFileValues, EditorReplacesTheRefusedValue)
{
    readWith("bb1w", "wide");
    ASSERT_TRUE(steel()->FailModes.contains(fmUnreadInput));
    BeamEditModel model;
    ASSERT_TRUE(model.SetItemId(6));
    ASSERT_TRUE(model.ChangePage(bpBearings));
    model.Bearings().End[0].Wid = 100;
    model.SetChanged(bpBearings, true);
    ASSERT_TRUE(model.Apply());
    EXPECT_FALSE(steel()->FailModes.contains(fmUnreadInput));
    for (const QString& l : saved()) {
        if (l.startsWith(QStringLiteral("bb1w"))) {
            EXPECT_TRUE(l.endsWith(QStringLiteral("=100"))) << qPrintable(l);
        }
    }
}

// A bearing size in a file below the least the calculation takes is kept as read, and the sheet says
// what was used: item 6's R1 padstone read 200 mm long, its R2 plate read 5 mm thick (20 mm as
// shipped). By hand: R1 carries 121.7 kN on 100 mm of 2.825 N/mm2: 121700/(100 x 2.825) = 430.8 ->
// 431 mm -> 450 mm (50 mm steps from 230); the plate (650 x 215, twin b1 = 205.6 mm) carries 0.6819
// N/mm2 over c = 222.18 mm: 6m = 3 x 0.6819 x 222.18^2 = 100,986 Nmm/mm, 15 mm gives 449 > 275 N/mm2,
// 20 mm gives 252 <= 265 N/mm2 -> 20 mm. Saved, the file keeps 200
// and 5 (what was typed; the sizes used follow from them at every calculation); read again, the
// beam gives the same report, and saved again the same bytes.
TEST_F(SteelFileValues, SizeBelowTheLeastReadsAndSavesAsTyped)
{
    const auto bearings = [] {
        const MsgResult r = SendToMain(Msg::wmGetBeamBearings, 6);
        return r == 0 || r == -1 ? nullptr : ResultAsObject<TBearings>(r);
    };
    const auto report = [this] {
        auto* s = dynamic_cast<TCalcItem*>(beam(6)->StlBeam());
        return s ? s->DispLines + s->PrintLines : QStringList();
    };
    struct Case {
        const char* key;
        const char* value;
        const char* line;  // the file line as saved
        const char* taken; // what the sheet says
    } const cases[] = {
        {"bb1l", "200", "bb1l [length]=200",
         "Length: typed 200 mm, 450 mm used: the least the masonry takes"},
        {"bb2p", "5", "bb2p [plate thk]=5",
         "Plate thickness: typed 5 mm, 20 mm used: the least standard thickness that carries the plate's "
         "bending"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        readWith(c.key, c.value);
        ASSERT_NE(bearings(), nullptr);
        EXPECT_FALSE(steel()->FailModes.contains(fmUnreadInput));
        EXPECT_TRUE(steel()->MemberOK()) << qPrintable(steel()->FailMsg(0));
        const QStringList before = report();
        EXPECT_TRUE(before.contains(QString::fromLatin1(c.taken))) << qPrintable(before.join(u'\n'));
        EXPECT_TRUE(saved().contains(QString::fromLatin1(c.line)));
        // Read again: the same report; saved again: the same bytes.
        const QString first = dir.filePath(QStringLiteral("first.vt7"));
        const QString second = dir.filePath(QStringLiteral("second.vt7"));
        ASSERT_TRUE(items.SaveFile(first));
        ASSERT_TRUE(open(first));
        EXPECT_EQ(report().join(u'\n').toStdString(), before.join(u'\n').toStdString());
        ASSERT_TRUE(items.SaveFile(second));
        QFile a(first), b(second);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll().toStdString(), b.readAll().toStdString());
    }
}

// An unreinforced padstone is raised to cover its projection beyond the stiff bearing, and the
// project file must take back a height that high. Beam 4 (457x191x67 UB: t = 8.5, r = 10.2, T =
// 12.7) with R1 a padstone 100 mm wide on masonry of 0.7 N/mm2 (BS 5628-1 local design strength as
// entered): required length = R1 x 1000 / (100 x 0.7), about 1529 mm for 107 kN, rounded up to 1550
// mm (from 230 mm in 50 mm steps); stiff bearing b1 = t + 1.6r + 2T = 50.22 mm; projection c =
// (1550 - 50.22) / 2 = 749.89 mm; height 25 x ceil(749.89 / 25) = 750 mm. Typed 0 (the program
// sizes them), the boxes keep 0 and say what was used; typed 750, the height is the engineer's.
// Saved, read again and saved, the project gives the same bytes and the beam the same report, with
// nothing refused.
TEST_F(SteelFileValues, RaisedPadstoneReadsBackAsSaved)
{
    const auto bearings = [] {
        const MsgResult r = SendToMain(Msg::wmGetBeamBearings, 4);
        return r == 0 || r == -1 ? nullptr : ResultAsObject<TBearings>(r);
    };
    const auto report = [this] {
        auto* s = dynamic_cast<TCalcItem*>(beam(4)->StlBeam());
        return s ? s->DispLines + s->PrintLines : QStringList();
    };
    {
        BeamEditModel model;
        ASSERT_TRUE(model.SetItemId(4));
        ASSERT_TRUE(model.ChangePage(bpBearings));
        ChooseBearType(model.Bearings(), 1, kBearPadstone);
        BearingEndFields& r1 = model.Bearings().End[0];
        r1.Masonry = 0.7;
        r1.Wid = 100;
        r1.Len = 0;
        r1.Plate = 0;
        r1.Unreinf = true;
        model.SetChanged(bpBearings, true);
        ASSERT_TRUE(model.Apply()) << qPrintable(model.LastRefusal().field);
        // The page keeps what was typed and says what the calculation took; the height typed as
        // the calculation took it, with a note, is taken as it is.
        EXPECT_EQ(model.Bearings().End[0].Plate, 0);
        EXPECT_EQ(model.Bearings().End[0].Len, 0);
        EXPECT_TRUE(model.Bearings().End[0].Taken.contains(
            QStringLiteral("Padstone height: typed 0 mm, 750 mm used: the least that spreads the load at 45 "
                           "degrees over the projection (750 mm)")))
            << qPrintable(model.Bearings().End[0].Taken.join(u'|'));
        model.Bearings().End[0].Plate = 750;
        model.Bearings().End[0].Details = QStringList{QStringLiteral("Padstone cast in situ")};
        model.Bearings().Typed.insert(BearingKey(1, "Plate"), QStringLiteral("750"));
        model.SetChanged(bpBearings, true);
        prompts.shown.clear();
        EXPECT_TRUE(model.Apply()) << qPrintable(prompts.shown.empty() ? QString()
                                                                       : prompts.shown.back().text);
    }
    TBearings* b = bearings();
    ASSERT_NE(b, nullptr);
    const TBearingData& d = b->Data;
    ASSERT_NEAR(d.FactReact[0], 107.0f, 1.0f);
    // The length needed in whole millimetres, rounded up.
    const int reqd = static_cast<int>(std::ceil(d.FactReact[0] * 1000.0 / (100 * 0.7)));
    EXPECT_EQ(d.ReqdLen[0], reqd);
    EXPECT_EQ(d.BearLen[0], 0);
    EXPECT_EQ(d.UsedLen[0], 1550);
    EXPECT_NEAR(d.ReqdThk[0], (1550 - (8.5 + 1.6 * 10.2 + 2 * 12.7)) / 2, 0.01);
    EXPECT_EQ(d.BearHt[0], 750);
    EXPECT_EQ(d.UsedHt[0], 750);
    const QStringList before = report();
    ASSERT_TRUE(before.join(u'\n').contains(QStringLiteral("1550 x 100 x 750 mm Padstone")))
        << qPrintable(before.join(u'\n'));

    ASSERT_TRUE(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("first.vt7"));
    const QString second = dir.filePath(QStringLiteral("second.vt7"));
    ASSERT_TRUE(items.SaveFile(first));
    prompts.shown.clear();
    ASSERT_TRUE(open(first));
    for (const auto& shown : prompts.shown)
        EXPECT_FALSE(shown.text.contains(QStringLiteral("Item 4"))) << qPrintable(shown.text);
    auto* s = dynamic_cast<TCalcItem*>(beam(4)->StlBeam());
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->FailModes.contains(fmUnreadInput));
    ASSERT_NE(bearings(), nullptr);
    EXPECT_EQ(bearings()->Data.BearHt[0], 750);
    EXPECT_EQ(bearings()->Data.BearLen[0], 0);
    EXPECT_EQ(bearings()->Data.UsedLen[0], 1550);
    EXPECT_EQ(report().join(u'\n').toStdString(), before.join(u'\n').toStdString());
    ASSERT_TRUE(items.SaveFile(second));
    QFile a(first), c(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll().toStdString(), c.readAll().toStdString());
}

// A padstone height or a plate thickness typed beyond what the page takes is refused naming the
// range, and nothing of the page reaches the beam; a height the calculation can give is taken.
TEST_F(SteelFileValues, BearingHeightTypedBeyondTheRangeIsRefused)
{
    const struct {
        std::uint8_t type;
        const char* typed;
        const char* refusal; // empty: taken
    } cases[] = {
        {kBearPadstone, "5001", "R1 padstone height \"5001\": is outside 0 to 5000 mm"},
        {kBearPadstone, "99999999", "R1 padstone height \"99999999\": is outside 0 to 5000 mm"},
        {kBearPadstone, "-25", "R1 padstone height \"-25\": is outside 0 to 5000 mm"},
        {kBearPlate, "5001", "R1 plate thickness \"5001\": is outside 0 to 5000 mm"},
        {kBearPadstone, "750", ""},
        {kBearPadstone, "5000", ""},
        {kBearPlate, "50", ""},
        {kBearPlate, "69", ""}, // as the calculation sizes a plate on 0.7 N/mm2 masonry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QStringList itemBefore = [this] {
            QStringList ts;
            beam(4)->AddSaveLines(ts);
            return ts;
        }();
        BeamEditModel model;
        ASSERT_TRUE(model.SetItemId(4));
        ASSERT_TRUE(model.ChangePage(bpBearings));
        ChooseBearType(model.Bearings(), 1, c.type);
        model.Bearings().End[0].Masonry = 0.7;
        model.Bearings().End[0].Wid = 100;
        model.Bearings().End[0].Len = 2000;
        model.Bearings().Typed.insert(BearingKey(1, "Plate"), QString::fromLatin1(c.typed));
        model.SetChanged(bpBearings, true);
        prompts.shown.clear();
        const bool applied = model.Apply();
        QStringList itemAfter;
        beam(4)->AddSaveLines(itemAfter);
        if (*c.refusal) {
            EXPECT_FALSE(applied);
            ASSERT_FALSE(prompts.shown.empty());
            EXPECT_EQ(prompts.shown.back().text.toStdString(),
                      std::string("Invalid value entered. ") + c.refusal);
            EXPECT_EQ(model.LastRefusal().key.toStdString(), "R1.Plate");
            EXPECT_EQ(itemAfter.join(u'\n').toStdString(), itemBefore.join(u'\n').toStdString());
        } else {
            EXPECT_TRUE(applied) << qPrintable(prompts.shown.empty() ? QString() : prompts.shown.back().text);
            EXPECT_NE(itemAfter, itemBefore);
        }
        // Back to the sample's bearings for the next case.
        ASSERT_TRUE(open(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7")));
    }
}

} // namespace
} // namespace vt
