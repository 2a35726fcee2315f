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

#include <QFile>
#include <QTemporaryDir>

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
        {"b? ", "abc", "flag percentage", "is not a whole number"},
        {"b? ", "250", "flag percentage", "is outside 0 to 100 %"},
        {"b\xF3 ", "99999999999999", "maximum section width", "is outside 0 to 10000 mm"},
        {"b\xF2 ", "-5", "minimum section width", "is outside 0 to 10000 mm"},
        {"bb1w ", "wide", "R1 bearing width", "is not a whole number"},
        {"bb1l ", "2147483648", "R1 bearing length", "is outside 0 to 5000 mm"},
        {"bb1p ", "45.5", "R1 padstone height or plate thickness", "is not a whole number"},
        {"bb2p ", "501", "R2 padstone height or plate thickness", "is outside 0 to 500 mm"},
        {"bb2s ", "7,5", "R2 masonry strength", "is not a number"},
        {"bb1s ", "50000", "R1 masonry strength", "is outside 0 to 20 N/mm2"},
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
        // One notice for the beam in this read.
        int notices = 0;
        for (const auto& s : prompts.shown)
            notices += s.text.contains(QStringLiteral("Item 6: the ")) ? 1 : 0;
        EXPECT_EQ(notices, 1);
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

} // namespace
} // namespace vt
