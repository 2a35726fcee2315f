// The shipped sample's connections read, checked and saved as the program opens a project, with one
// line of a connection changed: a bottom notch typed is checked and saved as typed; a connection
// whose member item is no member it can take is refused by name and saved line for line as read;
// a section name the file gives for a member item is no notice of a substitution.
#include "SampleReadFixture.h"
#include "columns/ColumnMessages.h"
#include "connections/BaseConnect.h"
#include "core/MainLink.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SampleDetails.h"
#include "fakes/SavedSettings.h"
#include "fakes/ShippedSample.h"
#include "loads/BeamMessages.h"
#include "platform/Cp1252.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/SteelCatalogue.h"
#include "shell/MainWindowPort.h"
#include "shell/ProgramKinds.h"
#include "shell/SectionMessages.h"
#include "splices/SpliceMessages.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace
{

class ConnSample : public SampleReadTest
{
protected:
    // The text read as the program opens a project; false when it does not read.
    bool read(const QString& text) { return !readText(text).isEmpty(); }
    // The project saved, line by line (the date of the save left out).
    QStringList savedLines()
    {
        const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
        if (!items.SaveFile(saved))
            return {};
        QFile f(saved);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return withoutDates(DecodeCp1252(f.readAll()));
    }
    static QStringList withoutDates(QString text)
    {
        text.replace(QRegularExpression(QStringLiteral("project file created [^\r\n]* by")),
                     QStringLiteral("project file created (date) by"));
        text.replace(QRegularExpression(QStringLiteral("\\[last saved\\]=[^\r\n]*")),
                     QStringLiteral("[last saved]=(date)"));
        return text.split(QStringLiteral("\r\n"));
    }
    // Every line saved is the line read.
    void expectSavedLineForLine(const QString& input)
    {
        const QStringList want = withoutDates(input), got = savedLines();
        ASSERT_EQ(got.size(), want.size());
        for (qsizetype i = 0; i < want.size(); ++i)
            EXPECT_EQ(got.at(i), want.at(i)) << "line " << i + 1;
    }
    TBaseConnect* conn(int n) { return dynamic_cast<TBaseConnect*>(items.ItemId(n)); }
    QStringList plainPrintLines(int n)
    {
        QStringList plain;
        for (const QString& l : conn(n)->PrintLines)
            plain << MarkupToPlainText(l).trimmed();
        return plain;
    }
};

// Item 10, an end plate onto the web of a 533x210x92 UB (D 533.1, T 15.6, r 12.7) carrying beam 4's
// R2, with a bottom notch of 40 mm: the beam (457x191x67 UB, D 453.4, t 8.5, T 12.7) needs none
// (453.4 <= 533.1 - 28.3), and it was dropped: the sheet checked the top notch alone,
// "(453.4 - 30) x 8.5", and the save wrote 0. Kept, checked with both notches (BS 5950-1 4.2.3:
// the web left, 453.4 - 30 - 40 = 383.4 mm, a plate with Av = 0.9 x 383.4 x 8.5 = 2933.0 mm2,
// PvN = 0.6 x 275 x 2933.0/1000 = 483.9 kN; Zn = 8.5 x 383.4^2/6000 = 208.2 cm3; P212 check 6 with
// a bottom notch: depth limit D/5 = 90.68 mm) and saved as typed, the whole file line for line.
TEST_F(ConnSample, ATypedBottomNotchIsCheckedAndSavedAsTyped)
{
    const QString text = WithItemLine(ReadShippedSample(), 10, QStringLiteral("f- [notch depth bottom]=0"),
                                      QStringLiteral("f- [notch depth bottom]=40"));
    ASSERT_TRUE(read(text));
    TBaseConnect* c = conn(10);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->BeamStlSec, nullptr);
    EXPECT_EQ(c->BeamStlSec->Name(), QStringLiteral("457x191x67 UB"));
    EXPECT_EQ(c->Data.NDB, 40);
    const QStringList lines = plainPrintLines(10);
    EXPECT_TRUE(lines.contains(QStringLiteral("Notch dimensions: Top: 96 x 30 mm   Bottom: 96 x 40mm")))
        << qPrintable(lines.join('\n'));
    EXPECT_TRUE(
        lines.join('\n').contains(QStringLiteral("Pv,N = 0.6 x 275 x 0.9 x (453.4 - 30 - 40) x 8.5/1000 = ")))
        << qPrintable(lines.join('\n'));
    EXPECT_NEAR(c->Notch.PvN, 483.95, 0.005);
    EXPECT_NEAR(c->Zn, 208.24, 0.005);
    EXPECT_NEAR(c->Notch.depthLimit, 90.68, 0.005);
    EXPECT_FALSE(lines.join('\n').contains(QStringLiteral("mm typed"))) << "nothing was taken otherwise";
    expectSavedLineForLine(text);
}

// A connection whose fb or fs names no member it can take is refused by name: its report says
// which and why, nothing is checked, no catalogue section stands in, one notice is given when the
// project is read, and the project saves line for line as read (fb=0 or fs=0 and the stand-in's
// name were written over the links and the names).
TEST_F(ConnSample, LinksToNoMemberAreRefusedByNameAndSavedAsRead)
{
    // An item after the connection is refused as later, whatever it is: while the project is read
    // it is not there yet, and the reason is the same during and after the read. A number beyond
    // the project's items names no item at all (the file says how many it holds).
    const struct {
        const char* source;
        const char* from;
        const char* to;
        const char* listed; // the project's item list names the links
        const char* why;
    } rows[] = {
        {"no item 99", "fb [supported beam]=4", "fb [supported beam]=99", "[99-0]",
         "Supported beam: there is no item 99"},
        {"itself", "fb [supported beam]=4", "fb [supported beam]=10", "[10-0]",
         "Supported beam: item 10 is this connection"},
        {"a text page", "fb [supported beam]=4", "fb [supported beam]=12", "[12-0]",
         "Supported beam: item 12 comes after item 10"},
        {"a splice", "fb [supported beam]=4", "fb [supported beam]=14", "[14-0]",
         "Supported beam: item 14 comes after item 10"},
        {"a later beam", "fb [supported beam]=4", "fb [supported beam]=11", "[11-0]",
         "Supported beam: item 11 comes after item 10"},
        {"another connection", "fb [supported beam]=4", "fb [supported beam]=9", "[9-0]",
         "Supported beam: item 9 is a connection, not a steel beam"},
        {"a loads-only beam", "fb [supported beam]=4", "fb [supported beam]=1", "[1-0]",
         "Supported beam: item 1 is a loads-only beam, not a steel beam"},
        {"a column as the supported beam", "fb [supported beam]=4", "fb [supported beam]=7", "[7-0]",
         "Supported beam: item 7 is a steel column, not a steel beam"},
        {"a column as the supporting beam", "fs [supporting beam]=0; ff=Beam web",
         "fs [supporting beam]=7; ff=Beam web", "[4-7]",
         "Supporting member: item 7 is a steel column, not a steel beam"},
        {"a beam as the column", "fs [supporting beam]=0; ff=Beam web", "fs [supporting column]=5; ff=Flange",
         "[4-5]", "Supporting member: item 5 is a steel beam, not a steel column"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        prompts.shown.clear();
        QString text =
            WithItemLine(ReadShippedSample(), 10, QString::fromLatin1(r.from), QString::fromLatin1(r.to));
        text.replace(QStringLiteral("{10: End plate connection [4-0]}"),
                     QStringLiteral("{10: End plate connection ") + QString::fromLatin1(r.listed) +
                         QLatin1Char('}'));
        ASSERT_TRUE(read(text));
        TBaseConnect* c = conn(10);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->GetCaption().startsWith(QStringLiteral("!!! "))) << qPrintable(c->GetCaption());
        EXPECT_TRUE(c->PrjMgrLine().startsWith(QStringLiteral("!!! ")));
        const QString why = QString::fromLatin1(r.why);
        EXPECT_EQ(c->UnreadLoadFailMsg(), QStringLiteral("Member fails: ") + why);
        const QStringList lines = plainPrintLines(10);
        EXPECT_EQ(lines.last(), QStringLiteral("Member fails: ") + why);
        const QString all = lines.join('\n');
        EXPECT_FALSE(all.contains(QStringLiteral("Connection capacity"))) << qPrintable(all);
        EXPECT_FALSE(all.contains(SteelCatalogue().FirstSec(TStlOrder::soTable)->Name())) << qPrintable(all);
        EXPECT_EQ(shownHolding(why), 1);
        // The other connections are not touched.
        for (int n : {8, 9})
            EXPECT_FALSE(conn(n)->PrjMgrLine().startsWith(QStringLiteral("!!! "))) << n;
        expectSavedLineForLine(text);
    }
}

// Item 9 takes its beam from item 5, and the file names a section the tables do not hold for it:
// the beam's own section is checked and saved, nothing is substituted, so no notice says "will be
// substituted" (it named the catalogue's default, checked nowhere).
TEST_F(ConnSample, ASectionNameForAMemberItemIsNoNoticeOfASubstitution)
{
    const QString sample = ReadShippedSample();
    const qsizetype at = sample.indexOf(QStringLiteral("\r\nItem 9="));
    ASSERT_GE(at, 0);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("fu1 \\[beam\\]=([^\r\n]*)")).match(sample, at);
    ASSERT_TRUE(m.hasMatch());
    const QString text =
        WithItemLine(sample, 9, m.captured(0), QStringLiteral("fu1 [beam]=<b>203x133x25 UB"));
    ASSERT_TRUE(read(text));
    EXPECT_EQ(shownHolding(QStringLiteral("substituted")), 0);
    EXPECT_EQ(shownHolding(QStringLiteral("203x133x25 UB")), 0);
    TBaseConnect* c = conn(9);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->BeamStlSec, nullptr);
    EXPECT_EQ(c->Data.SupportedSecName, c->BeamStlSec->Name());
    EXPECT_FALSE(c->PrjMgrLine().startsWith(QStringLiteral("!!! ")));
    // Saved as the sample: the section the beam gives.
    expectSavedLineForLine(sample);
}

// A plate or cleat length of 0 on each of the sample's connections (cleats, fin plate, end plate),
// 10, 20 and 50 mm below the beam's top, read as the program opens a project: the length laid out
// passes every check of its sheet, which says so with the length and bolts used, or the sheet says
// that no length within the limit fits, with the length needed and the limit. The save writes the
// length checked, its comment saying the program laid it out; read again, the sheet is the same and
// so is the next save. Fault pinned: item 9 at 20 mm was laid out 170 mm long and its sheet said
// "Plate/cleat extends 3 mm beyond beam lower root" and "Fin plate calculation cannot be done".
TEST_F(ConnSample, ALengthOfZeroIsLaidOutToPassOrSaidNotToFitAndKeptThroughASave)
{
    const struct {
        int item;
        const char* length;
        const char* top;
    } items[] = {
        {8, "fl [plate/cleat length]=300", "ft [top of beam - top of connection]=50"},
        {9, "fl [plate/cleat length]=160", "ft [top of beam - top of connection]=20"},
        {10, "fl [plate/cleat length]=300", "ft [top of beam - top of connection]=50"},
    };
    int laidOut = 0, noneFits = 0;
    for (const int top : {10, 20, 50}) {
        // The three connections at once, each with a length of 0 at this top clearance.
        QString text = ReadShippedSample();
        for (const auto& it : items) {
            text = WithItemLine(text, it.item, QString::fromLatin1(it.length),
                                QStringLiteral("fl [plate/cleat length]=0"));
            text = WithItemLine(text, it.item, QString::fromLatin1(it.top),
                                QStringLiteral("ft [top of beam - top of connection]=%1").arg(top));
        }
        ASSERT_TRUE(read(text));
        std::map<int, QStringList> sheets;
        for (const auto& it : items) {
            SCOPED_TRACE(QStringLiteral("item %1, %2 mm below the top").arg(it.item).arg(top).toStdString());
            TBaseConnect* c = conn(it.item);
            ASSERT_NE(c, nullptr);
            const QString note = c->Data.LaidOutNote;
            const QStringList lines = plainPrintLines(it.item);
            const QString all = lines.join('\n');
            sheets[it.item] = lines;
            EXPECT_TRUE(lines.contains(note)) << qPrintable(all);
            if (note.contains(QStringLiteral("laid out by the program"))) {
                ++laidOut;
                EXPECT_FALSE(c->Fails()) << qPrintable(all);
                EXPECT_FALSE(all.contains(QStringLiteral("cannot be done")));
                EXPECT_FALSE(c->PrjMgrLine().startsWith(QStringLiteral("!!! ")));
            } else {
                ++noneFits;
                EXPECT_TRUE(note.contains(QStringLiteral(": no length"))) << qPrintable(note);
                EXPECT_TRUE(note.contains(QStringLiteral(" mm possible")));
                EXPECT_TRUE(c->PrjMgrLine().startsWith(QStringLiteral("!!! ")));
            }
        }
        const QStringList saved = savedLines();
        for (const auto& it : items)
            EXPECT_TRUE(
                saved.contains(QStringLiteral("fl [plate/cleat length: 0 typed, laid out by the program]=") +
                               QString::number(conn(it.item)->Data.PlateLen)))
                << it.item << qPrintable(saved.join('\n'));
        // Read again: laid out again, and said, as before; saved the same.
        ASSERT_TRUE(read(saved.join(QStringLiteral("\r\n"))));
        for (const auto& it : items)
            EXPECT_EQ(plainPrintLines(it.item), sheets[it.item]) << it.item;
        EXPECT_EQ(savedLines(), saved);
    }
    EXPECT_GT(laidOut, 0);
    EXPECT_GT(noneFits, 0);
}

// A location typed with markup characters prints as typed, and a control character read from the
// file prints by its code.
TEST_F(ConnSample, TheLocationPrintsAsTyped)
{
    const QString text =
        WithItemLine(ReadShippedSample(), 10, QStringLiteral("fj [location]=Grid D2` beam G"),
                     QStringLiteral("fj [location]=Bay <2> & <b>north</b> x<y\x01"));
    ASSERT_TRUE(read(text));
    const QStringList lines = plainPrintLines(10);
    EXPECT_TRUE(lines.contains(QStringLiteral("Location: Bay <2> & <b>north</b> x<y#1")))
        << qPrintable(lines.join('\n'));
    QStringList display;
    for (const QString& l : conn(10)->DispLines)
        display << MarkupToPlainText(l).trimmed();
    EXPECT_TRUE(display.contains(QStringLiteral("Location: Bay <2> & <b>north</b> x<y#1")));
}

} // namespace
