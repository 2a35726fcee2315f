#pragma once

// The sweep of one domain per input, driven from the declaration: a kind of item gives its
// declared fields (each with the line the sample holds for it), how a text typed into a field goes
// through its editor's model, and how to tell that the item holds a file's value as read; the
// sweep puts a probe set of each field's form through the editor and through the project-file
// reader (in process, and batched through the report tool) and checks that
//  - the editor refuses exactly what the reader refuses,
//  - both give the same reason (the declaration's: FieldTypedProblem and FieldFileProblem),
//  - a refused file value leaves the item not designed and is saved back byte for byte as read,
//  - a value taken is used as read: the save gives back the same value, nothing in its place.

#include "SampleReadFixture.h"

#include "fakes/ShippedSample.h"
#include "project/FieldDomain.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace vt::test
{

// One declared field as the shipped sample holds it.
struct DeclaredField {
    const FieldDomain* domain;
    int item;        // the sample's item that holds the line
    QString line;    // the sample's line of the field, whole ("fp [pitch]=70")
    QString fileKey; // the key the read's warning names it by ("fp", "bb1w")

    // The line up to and with its first "=" ("bb1w [width[=").
    QString head() const { return line.left(line.indexOf(QLatin1Char('=')) + 1); }
};

// A text to put through both paths. `file`: it can be written to a project file as it stands (a
// character the file cannot hold can only be typed).
struct FieldProbe {
    QString text;
    bool file = true;
};

// The probe set of a field's form: 0, -0, empty, each end of the range and one beyond, 1e308,
// nan, inf, a decimal comma, ";", a fraction of a whole number and an overlong one; for a text,
// the longest it takes and one beyond, ";", the file's stand-in for ";" ("`"), and a character a
// project file cannot hold.
inline std::vector<FieldProbe> FieldProbes(const FieldDomain& d)
{
    std::vector<FieldProbe> p;
    const auto bound = [](double v) { return QString::number(v, 'f', v == std::trunc(v) ? 0 : 3); };
    switch (d.form) {
    case FieldForm::WholeNumber:
    case FieldForm::Number: {
        const double step = d.form == FieldForm::WholeNumber ? 1.0 : 0.001;
        for (const QString& t :
             {QStringLiteral("0"), QStringLiteral("-0"), QString(), bound(d.lo), bound(d.hi),
              bound(d.lo - step), bound(d.hi + step), QStringLiteral("1e308"), QStringLiteral("nan"),
              QStringLiteral("inf"), QStringLiteral("1,5"), QStringLiteral("5;"), QStringLiteral("12.5"),
              QStringLiteral("99999999999"), QStringLiteral("abc")})
            p.push_back({t});
        break;
    }
    case FieldForm::Text: {
        const auto most = static_cast<qsizetype>(d.hi);
        p.push_back({QString()});
        p.push_back({QString(most, QLatin1Char('x'))});
        p.push_back({QString(most + 1, QLatin1Char('x'))});
        // In a file of free text "`" is the writer's stand-in for ";" (it reads back as ";"): typed
        // alone there, where it is refused.
        p.push_back({QStringLiteral("B5 Services `q"), d.textForm != FileTextForm::Free});
        p.push_back({QStringLiteral("Grid \u03A9"), false});
        break;
    }
    case FieldForm::Codes:
        break;
    }
    return p;
}

// A kind of item under the sweep.
struct FieldKindUnderTest {
    const char* kind;
    std::vector<DeclaredField> fields;
    // The editor's refusal of `typed` in the field of the item as the sample holds it (read into
    // `items`), through the kind's editor model: the message as the editor words it; empty when
    // the editor takes it.
    std::function<QString(TItemList& items, const DeclaredField& f, const QString& typed)> typed;
    // After a read: what is told of the field's value held as read (ending with the reason);
    // nothing when the item took it. By default the read's warning entry of the field's item and
    // key (FieldRefusalTold).
    std::function<std::optional<QString>(TItemList& items, const DeclaredField& f)> refused;
    // The item is designed (false while it stops on a refused value); by default, its line in the
    // project manager is not marked "!!!".
    std::function<bool(TItemList& items, const DeclaredField& f)> designed;
    // A value taken that the item lays out itself, saying on its sheet what was typed and what it
    // used (a connection's notches, a plate length or width of 0): not saved back as read.
    std::function<bool(const DeclaredField& f, const QString& probe)> laidOut;
    // A value the editor takes that a project file names all the same, with the reason the read
    // gives (a beam's span of 0 typed by hand, which the editor takes as a cantilever and saves in
    // the writer's own "0.000"); empty for every other probe. Such a value is refused by the reader
    // as any other: the item not designed, the line saved back as read.
    std::function<QString(const DeclaredField& f, const QString& probe)> fileNames;
};

// The reason a file gives for a probe the editor takes (FieldKindUnderTest::fileNames); empty when
// none.
inline QString FileOnlyReason(const FieldKindUnderTest& k, const DeclaredField& f, const QString& probe)
{
    return k.fileNames ? k.fileNames(f, probe) : QString();
}

// The read's warning entry of the field ("item 9 \"fp\" \"0\": the bolt pitch is outside 1 to
// 990 mm"), from its text on; nothing when the last read refused no value of its item and key.
inline std::optional<QString> FieldRefusalTold(const DeclaredField& f)
{
    const QString head = QStringLiteral("item %1 \"%2\" ").arg(f.item).arg(f.fileKey);
    for (const QString& e : LastProjectReadCheck().refused)
        if (e.startsWith(head))
            return e.mid(head.size());
    return std::nullopt;
}

inline bool ItemDesigned(TItemList& items, const DeclaredField& f)
{
    TBaseItem* item = items.ItemId(f.item);
    return item && !item->PrjMgrLine().startsWith(QStringLiteral("!!! "));
}

// Every line of item n that starts with `head`, whole (without its line end).
inline QStringList SampleItemLines(const QString& text, int n, const QString& head)
{
    QStringList lines;
    const qsizetype start = text.indexOf(QStringLiteral("\r\nItem %1=").arg(n));
    if (start < 0)
        return lines;
    const qsizetype next = text.indexOf(QStringLiteral("\r\nItem "), start + 2);
    for (qsizetype at = text.indexOf(QStringLiteral("\r\n") + head, start);
         at >= 0 && (next < 0 || at < next); at = text.indexOf(QStringLiteral("\r\n") + head, at + 2)) {
        const qsizetype end = text.indexOf(QStringLiteral("\r\n"), at + 2);
        lines << text.mid(at + 2, end - at - 2);
    }
    return lines;
}

// The whole line of item n that starts with `head` (without its line end); empty when none.
inline QString SampleItemLine(const QString& text, int n, const QString& head)
{
    const qsizetype start = text.indexOf(QStringLiteral("\r\nItem %1=").arg(n));
    if (start < 0)
        return {};
    const qsizetype at = text.indexOf(QStringLiteral("\r\n") + head, start);
    const qsizetype next = text.indexOf(QStringLiteral("\r\nItem "), start + 2);
    if (at < 0 || (next >= 0 && at > next))
        return {};
    const qsizetype end = text.indexOf(QStringLiteral("\r\n"), at + 2);
    return text.mid(at + 2, end - at - 2);
}

class FieldDomainSweep : public SampleReadTest
{
protected:
    // The text of the project saved now, decoded.
    QString savedText()
    {
        const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
        if (!items.SaveFile(saved))
            return {};
        QFile f(saved);
        return f.open(QIODevice::ReadOnly) ? DecodeCp1252(f.readAll()) : QString();
    }

    void readAfresh(const QString& text)
    {
        items.ZapItems();
        ClearPrjLines();
        EndReadNotices();
        ASSERT_FALSE(readText(text).isEmpty());
    }

    // Every declared field of the kind, every probe of its form, in process.
    void sweepInProcess(const FieldKindUnderTest& k)
    {
        const QString sample = ReadShippedSample();
        ASSERT_FALSE(sample.isEmpty());
        for (const DeclaredField& f : k.fields) {
            const FieldDomain& d = *f.domain;
            ASSERT_EQ(SampleItemLine(sample, f.item, f.head()), f.line) << qPrintable(f.line);
            const std::vector<FieldProbe> probes = FieldProbes(d);
            // The editor, on the item as the sample holds it (typing checks, never applies).
            readAfresh(sample);
            QStringList typedAll;
            for (const FieldProbe& p : probes)
                typedAll << k.typed(items, f, p.text);
            for (std::size_t i = 0; i < probes.size(); ++i) {
                const FieldProbe& p = probes[i];
                SCOPED_TRACE(QStringLiteral("%1 item %2 %3%4")
                                 .arg(QString::fromLatin1(k.kind))
                                 .arg(f.item)
                                 .arg(f.head(), p.text)
                                 .toStdString());
                // The declaration gives one reason whichever way the value comes (a ";" splits a
                // file's line before any field sees it, and a character the file cannot hold is
                // never in a file).
                double v = 0;
                const QString declaredTyped = FieldTypedProblem(d, p.text);
                if (p.file && !p.text.contains(QLatin1Char(';')) && d.form != FieldForm::Text) {
                    EXPECT_EQ(declaredTyped, FieldFileProblem(d, p.text, v));
                }

                const QString& typed = typedAll.at(static_cast<qsizetype>(i));
                EXPECT_EQ(typed.isEmpty(), declaredTyped.isEmpty()) << qPrintable(typed);
                const QString fileOnly = p.file ? FileOnlyReason(k, f, p.text) : QString();
                if (!declaredTyped.isEmpty()) {
                    EXPECT_TRUE(typed.contains(declaredTyped)) << qPrintable(typed);
                }
                if (!p.file)
                    continue;

                // The reader.
                const QString probed =
                    WithItemLine(sample, f.item, QStringLiteral("\r\n") + f.line + QStringLiteral("\r\n"),
                                 QStringLiteral("\r\n") + f.head() + p.text + QStringLiteral("\r\n"));
                ASSERT_FALSE(probed.isEmpty());
                readAfresh(probed);
                const std::optional<QString> why = k.refused ? k.refused(items, f) : FieldRefusalTold(f);
                EXPECT_EQ(why.has_value(), !typed.isEmpty() || !fileOnly.isEmpty())
                    << qPrintable(why.value_or(QString()));
                const QString saved = savedText();
                if (why) {
                    if (!p.text.contains(QLatin1Char(';'))) {
                        EXPECT_TRUE(why->endsWith(fileOnly.isEmpty() ? declaredTyped : fileOnly))
                            << qPrintable(*why);
                    }
                    EXPECT_FALSE(k.designed ? k.designed(items, f) : ItemDesigned(items, f));
                    // Saved back byte for byte as read.
                    EXPECT_TRUE(
                        saved.contains(QStringLiteral("\r\n") + f.head() + p.text + QStringLiteral("\r\n")));
                } else {
                    // Taken as read: the save holds the same value (in the writer's form), on a
                    // line of the item with the field's head (the item may order its lines, as
                    // a beam orders its openings by position).
                    if (k.laidOut && k.laidOut(f, p.text))
                        continue;
                    double a = 0;
                    if (d.form != FieldForm::Text) {
                        EXPECT_TRUE(FieldFileProblem(d, p.text, a).isEmpty());
                    }
                    bool same = false;
                    const QStringList back = SampleItemLines(saved, f.item, f.head());
                    for (const QString& l : back) {
                        const QString value = l.mid(f.head().size());
                        double b = 0;
                        same = same || (d.form == FieldForm::Text
                                            ? value == p.text
                                            : FieldFileProblem(d, value, b).isEmpty() && a == b);
                    }
                    EXPECT_TRUE(same) << qPrintable(back.join(QStringLiteral(" | ")));
                }
            }
        }
    }
};

// The report tool: for each probe, one copy of the sample with every declared field of the kind
// given the probe; the read's warning names each field refused with the declaration's reason
// (exit 3), and the save gives each probed line back as read. A field taken is not named.
inline void SweepFieldsThroughReportTool(const FieldKindUnderTest& k)
{
    const QString sample = ReadShippedSample();
    ASSERT_FALSE(sample.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The probe sets of the kind's forms, by place (every field of a form has as many).
    std::size_t probes = 0;
    for (const DeclaredField& f : k.fields)
        probes = std::max(probes, FieldProbes(*f.domain).size());
    for (std::size_t i = 0; i < probes; ++i) {
        QString text = sample;
        std::vector<std::pair<const DeclaredField*, QString>> put;
        for (const DeclaredField& f : k.fields) {
            const std::vector<FieldProbe> set = FieldProbes(*f.domain);
            if (i >= set.size() || !set[i].file)
                continue;
            const QString changed =
                WithItemLine(text, f.item, QStringLiteral("\r\n") + f.line + QStringLiteral("\r\n"),
                             QStringLiteral("\r\n") + f.head() + set[i].text + QStringLiteral("\r\n"));
            ASSERT_FALSE(changed.isEmpty()) << qPrintable(f.line);
            text = changed;
            put.emplace_back(&f, set[i].text);
        }
        if (put.empty())
            continue;
        const QString path = dir.filePath(QStringLiteral("case.vt7"));
        const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
        ASSERT_TRUE(WriteProjectText(path, text));
        QFile::remove(saved);
        const ReportToolRun run = RunReportTool({path, QStringLiteral("--save"), saved});
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << run.err.constData();
        const QString back = DecodeCp1252(f.readAll());
        const QString err = QString::fromUtf8(run.err);
        bool anyRefused = false;
        for (const auto& [field, probe] : put) {
            SCOPED_TRACE(QStringLiteral("%1 item %2 %3%4")
                             .arg(QString::fromLatin1(k.kind))
                             .arg(field->item)
                             .arg(field->head(), probe)
                             .toStdString());
            double v = 0;
            const QString fileOnly = FileOnlyReason(k, *field, probe);
            const QString why = probe.contains(QLatin1Char(';')) ? QStringLiteral(";")
                                : !fileOnly.isEmpty()            ? fileOnly
                                                                 : FieldFileProblem(*field->domain, probe, v);
            const QString head = QStringLiteral("item %1 \"%2\" ").arg(field->item).arg(field->fileKey);
            const qsizetype at = err.indexOf(head);
            const QString told = at < 0 ? QString() : err.mid(at, err.indexOf(QLatin1Char('\n'), at) - at);
            if (why.isEmpty()) {
                EXPECT_TRUE(told.isEmpty()) << qPrintable(told);
                continue;
            }
            anyRefused = true;
            EXPECT_TRUE(told.contains(why)) << qPrintable(err);
            EXPECT_TRUE(
                back.contains(QStringLiteral("\r\n") + field->head() + probe + QStringLiteral("\r\n")));
        }
        EXPECT_EQ(run.exitCode, anyRefused ? 3 : 0) << run.err.constData();
    }
}

} // namespace vt::test
