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

#include "ProjectGenerator.h"
#include "SampleReadFixture.h"

#include "core/NumberLocale.h"
#include "fakes/ShippedSample.h"
#include "project/FieldDomain.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "steelbeam/BeamFields.h"
#include "steelbeam/WebOpeningLimits.h"

#include <QFile>
#include <QRegularExpression>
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
    // A field the sample's item writes no line for (a column's length above, written only for a
    // column that extends above): `line` is the line's head, and a probe's line is put after the
    // sample's whole line `after`.
    QString after = {};
    // The item's own bound of the field where its domain declares one (the span of the sample's
    // beam, for a place on it): the domain every path asks of the item (ItemBounded); NaN for none.
    double bound = std::nan("");

    // The domain the item's field is asked in: the declared one, ending at the item's own bound.
    FieldDomain asked() const { return ItemBounded(*domain, bound); }

    // The line up to and with its first "=" ("bb1w [width[=").
    QString head() const { return line.left(line.indexOf(QLatin1Char('=')) + 1); }
};

// The project text with the field's line of item n holding `value` (put after `after` for a field
// the sample writes no line for); empty when the item or the line is not there.
inline QString WithFieldValue(const QString& text, int n, const DeclaredField& f, const QString& value)
{
    const QString eol = QStringLiteral("\r\n");
    if (!f.after.isEmpty())
        return WithItemLine(text, n, eol + f.after + eol, eol + f.after + eol + f.head() + value + eol);
    return WithItemLine(text, n, eol + f.line + eol, eol + f.head() + value + eol);
}

// A text to put through both paths. `file`: it can be written to a project file as it stands (a
// character the file cannot hold can only be typed).
struct FieldProbe {
    QString text;
    bool file = true;
    // The text as a project file writes it, where that differs from the text typed (a ";" of a
    // free text is written "`").
    std::optional<QString> written = std::nullopt;

    QString inFile() const { return written.value_or(text); }
};

// The probe set of a field's form: 0, -0, empty, each end of the range and one beyond, 1e308,
// nan, inf, a decimal comma, ";", a fraction of a whole number and an overlong one; for an
// expression the same, and "L", "2L/3", "W", a reaction "#3R2D", a word, an unbalanced bracket, the
// longest text it takes and one beyond, and a character the file cannot hold; for a text,
// empty, the longest it takes and one beyond, a ";" (typed, and in the file's stand-in for it),
// the stand-in typed (which the file would give back as ";"), and a character a project file
// cannot hold.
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
    case FieldForm::Expression: {
        // The number probes, then an expression's: the symbol alone and in a formula, a reaction
        // brought forward (taken whole only where the field takes one), a word, an unbalanced
        // bracket and a text over the field's length.
        for (const QString& t :
             {QStringLiteral("0"), QStringLiteral("-0"), QString(), bound(d.lo), bound(d.hi),
              bound(d.lo - 0.001), bound(d.hi + 0.001), QStringLiteral("1e308"), QStringLiteral("nan"),
              QStringLiteral("inf"), QStringLiteral("1,5"), QStringLiteral("5;"), QStringLiteral("12.5"),
              QStringLiteral("99999999999"), QStringLiteral("abc"), QStringLiteral("L"), QStringLiteral("2L/3"),
              QStringLiteral("W"), QStringLiteral("#3R2D"), QStringLiteral("(2+3"), QStringLiteral("2*(3+4)")})
            p.push_back({t});
        if (d.length > 0) {
            p.push_back({QString(static_cast<qsizetype>(d.length), QLatin1Char('1'))});
            p.push_back({QString(static_cast<qsizetype>(d.length) + 1, QLatin1Char('1'))});
        }
        // A character a project file cannot hold, typed.
        p.push_back({QStringLiteral("5\u03A9"), false});
        break;
    }
    case FieldForm::Text: {
        const auto most = static_cast<qsizetype>(d.hi);
        p.push_back({QString()});
        p.push_back({QString(most, QLatin1Char('x'))});
        p.push_back({QString(most + 1, QLatin1Char('x'))});
        // A ";" typed is written in the form's stand-in; the stand-in itself cannot be typed.
        const QChar standIn =
            d.textForm == FileTextForm::Field ? QChar(kFieldSemicolon) : QChar(kFreeTextSemicolon);
        if (d.textForm == FileTextForm::Free || d.textForm == FileTextForm::Field)
            p.push_back(
                {QStringLiteral("B5 Services ;q"), true, QStringLiteral("B5 Services %1q").arg(standIn)});
        p.push_back({QStringLiteral("B5 Services %1q").arg(standIn), false});
        p.push_back({QStringLiteral("Grid \u03A9"), false});
        break;
    }
    case FieldForm::Codes:
        break;
    }
    return p;
}

// The places about an item's own bound `bound` (a span of 7 m): just before the range's start, its
// start, the bound itself, just past it and far past it ("-0.001", "0", "7", "7.001", "71"), each
// written as a file writes a place (to a thousandth of a metre); none where the bound is not known.
inline QStringList ItemBoundProbes(double bound)
{
    if (!std::isfinite(bound))
        return {};
    const auto at = [](double v) {
        QString t = QString::number(v, 'f', 3);
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
        return t;
    };
    return {at(-0.001), at(0.0), at(bound), at(bound + 0.001), at(10.0 * bound + 1.0)};
}

// The probes of a declared field: its form's, then the places about its item's own bound where it
// has one (a place on the span is probed either side of each end of the span, on every path).
inline std::vector<FieldProbe> FieldProbes(const DeclaredField& f)
{
    std::vector<FieldProbe> p = FieldProbes(*f.domain);
    for (const QString& t : ItemBoundProbes(f.bound))
        p.push_back({t});
    return p;
}

// A number written in a form no field reads is refused by its declared domain with the form's
// own reason, whichever path asks (an engineer is told why, not only "not a number"): the decimal
// comma probe "1,5" names the comma, "1e308" the exponent form. Other probes: no expectation here.
inline void ExpectNumberFormNamed(const FieldDomain& d, const FieldProbe& p, const QString& reason)
{
    // (A text longer than the field takes is refused for its length first.)
    if (d.form == FieldForm::Text || d.form == FieldForm::Codes || reason.isEmpty() ||
        reason.startsWith(QLatin1String("is longer than")))
        return;
    if (p.text == QLatin1String("1,5") && CurrentNumberLocale().decimalSeparator == QLatin1Char('.')) {
        EXPECT_TRUE(reason.contains(DecimalCommaReason())) << qPrintable(reason);
    }
    if (p.text == QLatin1String("1e308")) {
        EXPECT_TRUE(reason.contains(ExponentFormReason().mid(13))) << qPrintable(reason);
    }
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
    // A value within the field's range that a rule of the item's own refuses (one that is none of
    // the field's codes: a concrete grade, a bolt size; an effective length of 0): the editor and
    // the reader both refuse it, each in the rule's words.
    std::function<bool(const DeclaredField& f, const QString& probe)> ownRule;
    // A value the editor takes as its own form of another (a column's length of 0: "not entered
    // yet", saved as the writer's "0.000") that the reader names when a file holds it as written
    // by hand: the words the reader names it with; nothing where the reader takes what the editor
    // takes.
    std::function<std::optional<QString>(const DeclaredField& f, const QString& probe)> handWritten;
    // More probes for a field beyond its form's (a splice position's "2.500", "1e2").
    std::function<std::vector<FieldProbe>(const DeclaredField& f)> moreProbes;
};

// The reason a file gives for a probe the editor takes (FieldKindUnderTest::handWritten); empty when
// none.
inline QString FileOnlyReason(const FieldKindUnderTest& k, const DeclaredField& f, const QString& probe)
{
    return k.handWritten ? k.handWritten(f, probe).value_or(QString()) : QString();
}

// The probes of a field: its form's and the kind's more.
inline std::vector<FieldProbe> FieldProbes(const FieldKindUnderTest& k, const DeclaredField& f)
{
    std::vector<FieldProbe> p = FieldProbes(f);
    if (k.moreProbes)
        for (FieldProbe& more : k.moreProbes(f))
            p.push_back(std::move(more));
    return p;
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

// ---- the batched sweep: every probe of every field in one generated project ----
//
// One project holds the sample's items as they are (so that the values brought forward from them
// stay as the sample gives them) and then, for every probe the file can hold of every declared
// field, a copy of the field's item with the field's line holding the probe (its unique ID made
// its own). It is read once in process and once by the report tool, where the sweep above reads
// the sample afresh for each probe: the kinds with many fields and items (columns, splices) are
// swept so.

// One probe of the batched project: the field as the copy holds it (`field.item` the copy's
// number), the declared field and probe it comes from (by place in the kind's fields and in the
// field's probes), and the line as written.
struct BatchedProbe {
    DeclaredField field;
    std::size_t declared;
    std::size_t probe;
    FieldProbe value;
    QString line;
};

struct BatchedProbeProject {
    QString text;
    std::vector<BatchedProbe> probes;
};

inline BatchedProbeProject MakeBatchedProbeProject(const FieldKindUnderTest& k, const QString& sample)
{
    const ProjectBlocks parts = SplitProject(sample);
    BatchedProbeProject out;
    QStringList lines = parts.head;
    lines << QStringLiteral("{ ITEMS }") << QString() << QStringLiteral("{ITEM DATA}") << QString();
    const auto put = [&](const QStringList& block) {
        lines << QString() << QStringLiteral("{==================================================}")
              << QString() << block;
    };
    int n = 0;
    for (const auto& [item, block] : parts.blocks) {
        put(block);
        n = std::max(n, item);
    }
    static const QRegularExpression uniqueId(QStringLiteral("^[a-z]+# "));
    for (std::size_t fi = 0; fi < k.fields.size(); ++fi) {
        const DeclaredField& f = k.fields[fi];
        const auto from = parts.blocks.find(f.item);
        if (from == parts.blocks.end()) {
            ADD_FAILURE() << "no item " << f.item << " in the sample";
            continue;
        }
        const std::vector<FieldProbe> set = FieldProbes(k, f);
        for (std::size_t pi = 0; pi < set.size(); ++pi) {
            if (!set[pi].file)
                continue;
            QStringList block = from->second;
            ++n;
            block[0] = QStringLiteral("Item %1=").arg(n) + block[0].section(QLatin1Char('='), 1);
            for (QString& l : block)
                if (uniqueId.match(l).hasMatch())
                    l = l.left(l.indexOf(QLatin1Char('=')) + 1) + QString::number(5000 + n);
            const QString written = f.head() + set[pi].inFile();
            const qsizetype at = block.indexOf(f.after.isEmpty() ? f.line : f.after);
            if (at < 0) {
                ADD_FAILURE() << "no line " << qPrintable(f.after.isEmpty() ? f.line : f.after) << " in item "
                              << f.item;
                continue;
            }
            if (f.after.isEmpty())
                block[at] = written;
            else
                block.insert(at + 1, written);
            put(block);
            DeclaredField copy = f;
            copy.item = n;
            out.probes.push_back({copy, fi, pi, set[pi], written});
        }
    }
    lines << QString() << QStringLiteral("{==================================================}") << QString();
    lines << QStringLiteral("- END OF FILE - [%1 lines written]").arg(lines.size() + 1);
    out.text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return out;
}

// Why the reader should refuse a probe as the batched sweep expects it (the declaration's reason,
// ";" for a line the file splits, the kind's own words for a value that is none of the field's
// codes or a form the editor takes as its own); empty when it should take it. `own` is set when
// the reason is not the declaration's.
inline QString ExpectedFileRefusal(const FieldKindUnderTest& k, const DeclaredField& f, const FieldProbe& p,
                                   bool& own)
{
    own = false;
    const QString text = p.inFile();
    if (text.contains(QLatin1Char(';')))
        return QStringLiteral(";");
    double v = 0;
    if (QString why = FieldFileProblem(f.asked(), text, v); !why.isEmpty())
        return why;
    own = true;
    if (k.ownRule && k.ownRule(f, p.text))
        return QStringLiteral("(a rule of the item's own)");
    if (k.handWritten)
        if (const std::optional<QString> why = k.handWritten(f, p.text))
            return *why;
    own = false;
    return {};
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
            const FieldDomain d = f.asked();
            if (f.after.isEmpty()) {
                ASSERT_EQ(SampleItemLine(sample, f.item, f.head()), f.line) << qPrintable(f.line);
            }
            const std::vector<FieldProbe> probes = FieldProbes(f);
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
                ExpectNumberFormNamed(d, p, declaredTyped);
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
                const QString probed = WithFieldValue(sample, f.item, f, p.inFile());
                ASSERT_FALSE(probed.isEmpty());
                readAfresh(probed);
                const std::optional<QString> why = k.refused ? k.refused(items, f) : FieldRefusalTold(f);
                EXPECT_EQ(why.has_value(), !typed.isEmpty() || !fileOnly.isEmpty())
                    << qPrintable(why.value_or(QString()));
                const QString saved = savedText();
                if (why) {
                    if (!p.inFile().contains(QLatin1Char(';'))) {
                        EXPECT_TRUE(why->endsWith(fileOnly.isEmpty() ? declaredTyped : fileOnly))
                            << qPrintable(*why);
                    }
                    EXPECT_FALSE(k.designed ? k.designed(items, f) : ItemDesigned(items, f));
                    // Saved back byte for byte as read.
                    EXPECT_TRUE(saved.contains(QStringLiteral("\r\n") + f.head() + p.inFile() +
                                               QStringLiteral("\r\n")));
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
                        // A text or an expression is saved as typed.
                        same = same || (d.form == FieldForm::Text || d.form == FieldForm::Expression
                                            ? value == p.inFile()
                                            : FieldFileProblem(d, value, b).isEmpty() && a == b);
                    }
                    EXPECT_TRUE(same) << qPrintable(back.join(QStringLiteral(" | ")));
                }
            }
        }
    }
    // Every declared field of the kind, every probe of its form, in one batched project read once:
    // the editor (on the sample's item) takes exactly what the reader (on the probe's copy) takes,
    // each refusing in the declaration's words; a refused value leaves its copy not designed and
    // is saved back byte for byte as read; a value taken is saved as the same value.
    void sweepBatched(const FieldKindUnderTest& k)
    {
        const QString sample = ReadShippedSample();
        ASSERT_FALSE(sample.isEmpty());
        for (const DeclaredField& f : k.fields)
            if (f.after.isEmpty()) {
                ASSERT_TRUE(SampleItemLines(sample, f.item, f.head()).contains(f.line)) << qPrintable(f.line);
            }
        const BatchedProbeProject project = MakeBatchedProbeProject(k, sample);
        ASSERT_FALSE(project.probes.empty());
        readAfresh(project.text);
        const QString saved = savedText();
        ASSERT_FALSE(saved.isEmpty());
        // The editor, on each field's item as the sample holds it (typing checks, never applies).
        std::vector<QStringList> typedAll(k.fields.size());
        for (std::size_t fi = 0; fi < k.fields.size(); ++fi) {
            const DeclaredField& f = k.fields[fi];
            const std::vector<FieldProbe> set = FieldProbes(k, f);
            for (const FieldProbe& p : set) {
                SCOPED_TRACE(QStringLiteral("%1 item %2 %3%4 (typed)")
                                 .arg(QString::fromLatin1(k.kind))
                                 .arg(f.item)
                                 .arg(f.head(), p.text)
                                 .toStdString());
                const QString typed = k.typed(items, f, p.text);
                typedAll[fi] << typed;
                const QString declared = FieldTypedProblem(f.asked(), p.text);
                ExpectNumberFormNamed(*f.domain, p, declared);
                if (declared.isEmpty() && k.ownRule && k.ownRule(f, p.text)) {
                    EXPECT_FALSE(typed.isEmpty());
                    continue;
                }
                EXPECT_EQ(typed.isEmpty(), declared.isEmpty()) << qPrintable(typed);
                if (!declared.isEmpty()) {
                    EXPECT_TRUE(typed.contains(declared)) << qPrintable(typed);
                }
            }
        }
        // The reader, on each probe's copy.
        for (const BatchedProbe& b : project.probes) {
            const DeclaredField& g = b.field;
            SCOPED_TRACE(QStringLiteral("%1 item %2 %3")
                             .arg(QString::fromLatin1(k.kind))
                             .arg(g.item)
                             .arg(b.line)
                             .toStdString());
            const QString& typed = typedAll[b.declared].at(static_cast<qsizetype>(b.probe));
            bool own = false;
            QString expected = ExpectedFileRefusal(k, k.fields[b.declared], b.value, own);
            const std::optional<QString> why = k.refused ? k.refused(items, g) : FieldRefusalTold(g);
            EXPECT_EQ(why.has_value(), !expected.isEmpty()) << qPrintable(why.value_or(QString()));
            // The editor takes what the reader takes, but for a form it takes as its own.
            const bool handWritten = own && k.handWritten && k.handWritten(g, b.value.text).has_value();
            if (!handWritten) {
                EXPECT_EQ(typed.isEmpty(), expected.isEmpty()) << qPrintable(typed);
            }
            const QStringList back = SampleItemLines(saved, g.item, g.head());
            if (why) {
                if ((handWritten || !own) && expected != QLatin1String(";")) {
                    EXPECT_TRUE(why->contains(expected)) << qPrintable(*why);
                }
                EXPECT_FALSE(k.designed ? k.designed(items, g) : ItemDesigned(items, g));
                // Saved back byte for byte as read.
                EXPECT_TRUE(back.contains(b.line)) << qPrintable(back.join(QStringLiteral(" | ")));
                continue;
            }
            // (An expression taken is saved in the item's own form: "500" as "500.0 m".)
            if (k.laidOut && k.laidOut(g, b.value.text))
                continue;
            // Taken as read: the save holds the same value (in the writer's form).
            double a = 0;
            const FieldDomain& d = *g.domain;
            if (d.form != FieldForm::Text)
                FieldFileProblem(d, b.value.inFile(), a);
            bool same = false;
            for (const QString& l : back) {
                const QString value = l.mid(g.head().size());
                double v = 0;
                // A text or an expression is saved as typed.
                same = same || (d.form == FieldForm::Text || d.form == FieldForm::Expression
                                    ? value == b.value.inFile()
                                    : FieldFileProblem(d, value, v).isEmpty() && a == v);
            }
            EXPECT_TRUE(same) << qPrintable(back.join(QStringLiteral(" | ")));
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
        probes = std::max(probes, FieldProbes(f).size());
    for (std::size_t i = 0; i < probes; ++i) {
        QString text = sample;
        std::vector<std::pair<const DeclaredField*, QString>> put;
        for (const DeclaredField& f : k.fields) {
            const std::vector<FieldProbe> set = FieldProbes(f);
            if (i >= set.size() || !set[i].file)
                continue;
            const QString changed = WithFieldValue(text, f.item, f, set[i].inFile());
            ASSERT_FALSE(changed.isEmpty()) << qPrintable(f.line);
            text = changed;
            put.emplace_back(&f, set[i].inFile());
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
            // An opening's position is held to the span less its width as read in the same copy
            // (the span alone where the width is refused): the sample's beam 11 spans 7 m, its
            // first opening 400 mm wide.
            FieldDomain asked = field->asked();
            if (field->domain == &kBeamOpeningPosition) {
                int len = 400;
                for (const auto& [other, otherProbe] : put)
                    if (other->item == field->item && other->domain == &kBeamOpeningLength) {
                        double w = 0;
                        len = FieldFileProblem(kBeamOpeningLength, otherProbe, w).isEmpty() ? int(w) : 0;
                    }
                asked = OpeningPositionDomain(7.0, len);
            }
            const QString why = probe.contains(QLatin1Char(';')) ? QStringLiteral(";")
                                : !fileOnly.isEmpty()            ? fileOnly
                                                                 : FieldFileProblem(asked, probe, v);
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

// The batched project through the report tool (one run; `args` after the project's path and
// before "--save", such as "--item 7" to print one item): the read's warning names each refused
// probe by its copy and key with the reason expected (exit 3), and the save gives each probed line
// back as read; a probe taken is not named. The run and the project, for a kind's own checks of
// the printed sheets.
struct BatchedReportRun {
    ReportToolRun run;
    BatchedProbeProject project;
};

inline BatchedReportRun SweepBatchedThroughReportTool(const FieldKindUnderTest& k,
                                                      const QStringList& args = {})
{
    BatchedReportRun r;
    r.project = MakeBatchedProbeProject(k, ReadShippedSample());
    EXPECT_FALSE(r.project.probes.empty());
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("probes.vt7"));
    const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
    EXPECT_TRUE(WriteProjectText(path, r.project.text));
    r.run = RunReportTool(QStringList{path} + args + QStringList{QStringLiteral("--save"), saved});
    QFile f(saved);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << r.run.err.constData();
    const QString back = DecodeCp1252(f.readAll());
    const QString err = QString::fromUtf8(r.run.err);
    bool anyRefused = false;
    for (const BatchedProbe& b : r.project.probes) {
        SCOPED_TRACE(QStringLiteral("%1 item %2 %3")
                         .arg(QString::fromLatin1(k.kind))
                         .arg(b.field.item)
                         .arg(b.line)
                         .toStdString());
        bool own = false;
        const QString why = ExpectedFileRefusal(k, k.fields[b.declared], b.value, own);
        // The warning's entry of the copy (a line split at ";" is named by the line's own key).
        QString told;
        for (const QString& key : {b.field.fileKey, b.line.left(b.line.indexOf(QLatin1Char(' ')))}) {
            const QString head = QStringLiteral("item %1 \"%2\" ").arg(b.field.item).arg(key);
            if (const qsizetype at = err.indexOf(head); at >= 0 && told.isEmpty())
                told = err.mid(at, err.indexOf(QLatin1Char('\n'), at) - at);
        }
        if (why.isEmpty()) {
            EXPECT_TRUE(told.isEmpty()) << qPrintable(told);
            continue;
        }
        anyRefused = true;
        // The warning names the first values refused and counts the rest: each one it names is
        // named with its reason.
        if (!told.isEmpty() && !own && why != QLatin1String(";")) {
            EXPECT_TRUE(told.contains(why)) << qPrintable(told);
        }
        EXPECT_TRUE(SampleItemLines(back, b.field.item, b.field.head()).contains(b.line));
    }
    EXPECT_EQ(r.run.exitCode, anyRefused ? 3 : 0) << r.run.err.constData();
    return r;
}

} // namespace vt::test
