// The catalogue reads the data file from its bytes. These tests hold it to the plain reading of
// the same file: every line decoded as Windows-1252 text, stripped, split into fields and read
// with QString's own number conversion, then sorted with Qt's case-insensitive comparison.

#include "project/SteelCatalogue.h"

#include "fakes/RecordingPrompts.h"
#include "platform/Cp1252.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>

namespace vt
{
namespace
{

const std::string kFields = VANTROSE_TEST_DATA_DIR "/steel/fields.dta";
const std::string kMixed = VANTROSE_TEST_DATA_DIR "/steel/mixed.dta";
const std::string kShippedData = VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta";

bool sameFloat(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
} // NaN and -0 included

// Every value a data line sets, as one comparable text.
QString describe(TBaseStlSection& s)
{
    QStringList out{s.SecFamily,
                    s.NomD,
                    s.NomW,
                    s.NomWt,
                    QString(s.SecCode()),
                    s.Name(),
                    QString::number(s.SizeIdx),
                    s.IsAdvance() ? "adv" : "-",
                    s.ZGoverns() ? "z" : "-",
                    s.BucklingFilledIn() ? "filled" : "-"};
    for (float v : {s.Wt, s.Depth, s.Width, s.WebT, s.FlangeT, s.IMajor, s.IMinor, s.SMajor, s.ZMajor,
                    s.RadMajor, s.RadMinor, s.RootRad, s.DBF, s.CSA, s.BuckP, s.TorsIdx, s.CentroidFmWeb}) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        out << QString::number(bits, 16);
    }
    return out.join(QLatin1Char('|'));
}

// The plain reading of one file: the sections of its accepted lines in file order.
struct PlainReading {
    std::vector<std::unique_ptr<TStlSection>> sections;
    int rejected = 0;
};

PlainReading readPlainly(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    PlainReading r;
    for (QString line : DecodeCp1252(f.readAll()).split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char(' '));
        line.remove(QLatin1Char('\r'));
        line.remove(QLatin1Char('\t'));
        const int fields = int(line.count(QLatin1Char(','))) + 1;
        TSteelDataFileFormat fmt = TSteelDataFileFormat::SDFUnknown;
        if (line.startsWith(QLatin1Char('>'))) {
            if (fields != 24)
                continue;
            fmt = TSteelDataFileFormat::SDF24;
            line = line.mid(line.indexOf(QLatin1Char(',')) + 1);
        } else if (fields == 20) {
            fmt = TSteelDataFileFormat::SDF20;
        } else {
            continue;
        }
        const QChar letter = SectionTypeLetter(line.left(line.indexOf(QLatin1Char(','))));
        if (letter.isNull() || ((letter == 'E' || letter == 'H') && line.contains(QLatin1Char('x'))))
            continue;
        auto sec = CreateStlSection(letter);
        if (!sec)
            continue;
        if (sec->ProcessFileDataLine(fmt, line))
            r.sections.push_back(std::move(sec));
        else
            ++r.rejected;
    }
    return r;
}

class SteelFileReadingTest : public ::testing::TestWithParam<std::string>
{
};

TEST_P(SteelFileReadingTest, CatalogueHoldsWhatThePlainReadingGives)
{
    test::RecordingPrompts prompts;
    TSteelCatalogue cat;
    cat.SetDefaultDataFile(QStringLiteral("/nonexistent/UKSections.dta"));
    QString path = QString::fromStdString(GetParam());
    cat.LoadSteelDataFile(path);
    ASSERT_TRUE(cat.SteelLoaded());

    PlainReading plain = readPlainly(QString::fromStdString(GetParam()));
    EXPECT_EQ(cat.RejectedLines(), plain.rejected);

    // By name, case-insensitively, the first of equal names kept, in file order.
    std::vector<TStlSection*> expected;
    for (auto& s : plain.sections) {
        bool seen = false;
        for (TStlSection* e : expected)
            seen = seen || QString::compare(e->Name(), s->Name(), Qt::CaseInsensitive) == 0;
        if (!seen)
            expected.push_back(s.get());
    }
    std::stable_sort(expected.begin(), expected.end(), [](TStlSection* a, TStlSection* b) {
        return QString::compare(a->Name(), b->Name(), Qt::CaseInsensitive) < 0;
    });
    ASSERT_EQ(cat.SectionCount(), int(expected.size()));
    for (int i = 0; i < cat.SectionCount(); ++i) {
        TStlSection* s = cat.SectionAt(i);
        EXPECT_EQ(describe(*s), describe(*expected[std::size_t(i)])) << i;
        EXPECT_EQ(s->IdxNo(), i);
    }

    // Each chain visits every section once, its keys in case-insensitive order, equal keys in
    // name order.
    for (TStlOrder o : {TStlOrder::soWeight, TStlOrder::soDepth, TStlOrder::soTable}) {
        SCOPED_TRACE(int(o));
        auto key = [o](TStlSection* s) {
            return o == TStlOrder::soWeight  ? s->SortNameWeight()
                   : o == TStlOrder::soDepth ? s->SortNameDepth()
                                             : s->SortNameTable() + "-" + s->Name();
        };
        int visited = 0;
        TStlSection* prev = nullptr;
        for (TBaseStlSection* b = cat.FirstSec(o); b; b = b->Next[std::size_t(o)]) {
            auto* s = static_cast<TStlSection*>(b);
            if (prev) {
                const int c = QString::compare(key(prev), key(s), Qt::CaseInsensitive);
                EXPECT_TRUE(c < 0 || (c == 0 && prev->IdxNo() < s->IdxNo()))
                    << key(prev).toStdString() << " / " << key(s).toStdString();
            }
            prev = s;
            ++visited;
        }
        EXPECT_EQ(visited, cat.SectionCount());
        EXPECT_EQ(cat.FirstSecIdx(o), cat.FirstSec(o)->IdxNo());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SteelFileReadingTest, ::testing::Values(kShippedData, kMixed, kFields),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             const std::string file = info.param.substr(info.param.rfind('/') + 1);
                             return file.substr(0, file.find('.'));
                         });

TEST(SteelDataReadingTest, BytesAndTextReadEveryFieldAlike)
{
    // Number forms beyond plain decimals, and Windows-1252 letters in the designations.
    const char* const numbers[] = {"7.6",
                                   "+7.6",
                                   ".5",
                                   "5.",
                                   "-.5",
                                   "1e1",
                                   "1E-1",
                                   "0x10",
                                   "inf",
                                   "-inf",
                                   "nan",
                                   "-0",
                                   "-0.0",
                                   "1.2.3",
                                   "12a",
                                   "",
                                   "-",
                                   ".",
                                   "00012.50",
                                   "123456789012345678901234567890.5",
                                   "0.1000000000000000055511151231257827",
                                   "\xA0",
                                   "1\x80"};
    for (const char* n : numbers) {
        for (int field : {4, 8, 17, 18}) { // D, r, u, x
            SCOPED_TRACE(std::string(n) + " in field " + std::to_string(field));
            QByteArrayList f = QByteArray("UB,127\xE9\x80,76,13,127,76,4,7.6,7.6,96.6,16.5,473,55.7,5.35,1."
                                          "84,74.6,84.2,0.894,16.3,0")
                                   .split(',');
            f[field] = n;
            const QByteArray line = f.join(',');
            auto fromText = CreateStlSection(QLatin1Char('B'));
            auto fromBytes = CreateStlSection(QLatin1Char('B'));
            const bool textOk =
                fromText->ProcessFileDataLine(TSteelDataFileFormat::SDF20, DecodeCp1252(line));
            const bool bytesOk = fromBytes->ProcessFileDataBytes(
                TSteelDataFileFormat::SDF20, std::string_view(line.constData(), line.size()));
            EXPECT_EQ(textOk, bytesOk);
            EXPECT_EQ(describe(*fromText), describe(*fromBytes));
            EXPECT_TRUE(sameFloat(fromText->Depth, fromBytes->Depth));
        }
    }
}

TEST(SteelDataReadingTest, ShortLinesAreRefusedByBothReadings)
{
    auto a = CreateStlSection(QLatin1Char('B'));
    EXPECT_FALSE(a->ProcessFileDataBytes(TSteelDataFileFormat::SDF20, "UB,127,76,13,127,76,4"));
    EXPECT_FALSE(a->ProcessFileDataBytes(TSteelDataFileFormat::SDF24,
                                         "UB,127,76,13,127,76,4,7.6,7.6,96.6,16.5,473,"
                                         "55.7,5.35,1.84,74.6,84.2,0.894,16.3,0"));
    EXPECT_FALSE(a->ProcessFileDataBytes(TSteelDataFileFormat::SDFUnknown,
                                         "UB,127,76,13,127,76,4,7.6,7.6,96.6,16.5,"
                                         "473,55.7,5.35,1.84,74.6,84.2,0.894,16.3,0"));
}

} // namespace
} // namespace vt
