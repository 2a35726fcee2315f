// The projects the benchmarks read are files the program reads whole: the report tool's test of
// the file finds nothing (it would exit 2) and the read names nothing wrong (it would exit 3).
// The generated 1,000-item project said it held 3 lines more than it did, and the grown sample
// kept the sample's line count: both were read with a warning.
#include "SampleReadFixture.h"

#include "platform/Cp1252.h"
#include "project/ProjectReader.h"

#include "GeneratedProjects.h"

#include <gtest/gtest.h>

namespace vt::test
{
namespace
{

class BenchProjects : public SampleReadTest
{
};

TEST_F(BenchProjects, AreReadWholeWithoutAWarning)
{
    const QString sample = ReadShippedSample();
    ASSERT_FALSE(sample.isEmpty());
    const struct {
        const char* what;
        QByteArray bytes;
        int items; // -1: as many as the sample holds
    } rows[] = {
        {"the generated project (one group of ten items)",
         EncodeCp1252(bench::GeneratedProjectLines(sample, 1).join(QStringLiteral("\r\n")) +
                      QStringLiteral("\r\n"))
             .bytes,
         10},
        {"the sample grown to 1 MB", bench::GrownProject(EncodeCp1252(sample).bytes, 1), -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const QString path = dir.filePath(QStringLiteral("bench.vt7"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(r.bytes);
        f.close();
        prompts.shown.clear();
        const QString problem = ProjectFileProblem(path);
        EXPECT_TRUE(problem.isEmpty()) << qPrintable(problem);
        ASSERT_TRUE(readFile(path));
        EXPECT_TRUE(LastProjectReadCheck().Problem().isEmpty())
            << qPrintable(LastProjectReadCheck().Problem());
        EXPECT_FALSE(items.ReadWithErrors);
        // No box (a flash note of the sample's embedded document, kept beside the shipped file,
        // is no warning about the file).
        for (const RecordingPrompts::Shown& shown : prompts.shown)
            EXPECT_EQ(shown.kind, RecordingPrompts::Shown::Flash) << qPrintable(shown.text);
        if (r.items >= 0) {
            EXPECT_EQ(items.ItemCount(), r.items);
        } else {
            EXPECT_EQ(items.ItemCount(), sample.count(QStringLiteral("\r\nItem ")));
        }
    }
}

} // namespace
} // namespace vt::test
