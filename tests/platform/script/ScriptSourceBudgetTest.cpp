// A script source is read within the run's budgets: a source over 1 MB is refused before it is
// read, a long source below that compiles in memory in proportion to its length, and compiling
// counts against the run's time limit. Each case runs in a child process, which measures the time
// it takes and the growth of its memory at its peak (tests/support/ChildMemory.h; the figures are
// printed).

#include "ChildMemory.h"

#include "platform/script/ScriptEngine.h"
#include "platform/script/ScriptLexer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using vt::script::ScriptEngine;
using vt::script::ScriptError;
using vt::script::ScriptLimits;
using vt::test::ChildRun;
using vt::test::RunInChild;

namespace
{

// One line "i := 1+1+...+1;" of `chars` characters inside a program.
QStringList OneLongExpression(qsizetype chars)
{
    QString line = QStringLiteral("i := 1");
    line.reserve(chars + 2);
    while (line.size() + 2 <= chars)
        line += QStringLiteral("+1");
    return {QStringLiteral("var i: integer;"), QStringLiteral("begin"), line + QLatin1Char(';'),
            QStringLiteral("end.")};
}

// `lines` short statements of the same text.
QStringList ManyLines(qsizetype lines, const QString& statement)
{
    QStringList out{QStringLiteral("var i: integer;"), QStringLiteral("begin")};
    out.reserve(lines + 3);
    for (qsizetype n = 0; n < lines; ++n)
        out << statement;
    out << QStringLiteral("end.");
    return out;
}

// Runs the source with the limits in a fresh engine; the error text, or "ran" when it ran.
std::string RunSource(const QStringList& source, const ScriptLimits& limits = {})
{
    try {
        ScriptEngine e;
        e.setLimits(limits);
        e.addStandardClasses();
        e.setSource(source);
        e.execute();
        return "ran";
    } catch (const ScriptError& err) {
        return err.text().toStdString();
    } catch (const std::exception& err) {
        return std::string("other error: ") + err.what();
    }
}

struct SourceCase {
    const char* what;
    std::function<QStringList()> source;
    const char* expectedStart; // the start of the error text ("ran" when it runs)
    const char* orStart;       // another start that is right (null: none)
    double mostSeconds;        // the run's time limit is 3 s; the rest is room for a loaded machine
    long mostGrowthMb;
};

// The 10 MB sources that took 16-20 s and 1.1-1.6 GB when the whole source was read into tokens
// first, a source just under the limit of each kind, and an empty one.
const SourceCase kSources[] = {
    {"10 MB on one line (5,000,000 terms)", [] { return OneLongExpression(10'000'000); },
     "Script too long: 10,000,0", nullptr, 1.0, 100},
    {"1,000,000 short lines", [] { return ManyLines(1'000'000, QStringLiteral("i := 1;")); },
     "Script too long: 8,000,0", nullptr, 1.0, 100},
    {"just under 1 MB on one line: its chain of terms is refused as it is read",
     [] { return OneLongExpression(1'040'000); }, "Expression too complex at position 3,", nullptr, 5.0, 100},
    // Compiled and run in a fraction of the time limit by an optimised build; a build with the
    // sanitizers, on a loaded machine, may reach the limit while it compiles.
    {"just under 1 MB of short statements", [] { return ManyLines(85'000, QStringLiteral("i := i + 1;")); },
     "ran", "Script stopped: time limit (3 s) reached at position ", 5.0, 100},
    {"nothing", [] { return QStringList(); }, "ran", nullptr, 1.0, 20},
};

TEST(ScriptSourceBudget, LongSourcesStopWithinTheBudgetsAndInBoundedMemory)
{
    for (const SourceCase& c : kSources) {
        const QStringList source = c.source();
        const ChildRun run = RunInChild([&] { return RunSource(source); });
        ASSERT_TRUE(run.ran) << c.what;
        std::printf("[ figures  ] %s: %lld characters, %.2f s, memory growth at its peak: heap %.1f MB, "
                    "resident %.1f MB: %s\n",
                    c.what, static_cast<long long>(vt::script::ScriptSourceChars(source)), run.seconds,
                    run.heapGrowthKb / 1024.0, run.peakGrowthKb / 1024.0, run.result.substr(0, 90).c_str());
        EXPECT_TRUE(run.result.rfind(c.expectedStart, 0) == 0 ||
                    (c.orStart && run.result.rfind(c.orStart, 0) == 0))
            << c.what << ": " << run.result;
        EXPECT_LT(run.seconds, c.mostSeconds) << c.what;
        EXPECT_LT(run.growthKb(), c.mostGrowthMb * 1024) << c.what;
    }
}

// The refusal names the source's size and the limit; a source of exactly the limit is read.
TEST(ScriptSourceBudget, TheLimitIsOneMegabyteOfText)
{
    using vt::script::kMaxScriptSourceChars;
    // "begin end." and a comment that fills the source to the limit, line breaks counted.
    const auto ofSize = [](qsizetype chars) {
        const QString head = QStringLiteral("begin end.");
        return QStringList{head, QStringLiteral("//") + QString(chars - head.size() - 3, QLatin1Char('x'))};
    };
    EXPECT_EQ(vt::script::ScriptSourceChars(ofSize(kMaxScriptSourceChars)), kMaxScriptSourceChars);
    EXPECT_EQ(RunSource(ofSize(kMaxScriptSourceChars)), "ran");
    EXPECT_EQ(RunSource(ofSize(kMaxScriptSourceChars + 1)),
              "Script too long: 1,048,577 characters, more than the 1,048,576 (1 MB) a script may have at "
              "position 1,1");
}

// Compiling counts against the run's limits: a long source given a run of 1 ms, or 1 MB of
// memory, stops while it is compiled, at the token reached, with the run's own message.
TEST(ScriptSourceBudget, CompilingCountsAgainstTheLimits)
{
    const QStringList source = ManyLines(85'000, QStringLiteral("i := i + 1;"));
    const struct {
        qint64 ms, bytes;
        const char* start;
    } rows[] = {
        {1, 64LL * 1024 * 1024, "Script stopped: time limit (0.001 s) reached at position "},
        {60'000, 1024 * 1024, "Script stopped: memory limit (1 MB) reached at position "},
    };
    for (const auto& r : rows) {
        ScriptLimits limits;
        limits.maxMilliseconds = r.ms;
        limits.maxMemoryBytes = r.bytes;
        const std::string error = RunSource(source, limits);
        EXPECT_EQ(error.rfind(r.start, 0), 0u) << error;
        // Stopped while compiling: the position is inside the statements, not at the start.
        EXPECT_EQ(error.find("at position 1,"), std::string::npos) << error;
    }
}

// Tokens are read as the parser comes to them: the text after "end." is not read, and a character
// that cannot be read stops the compilation where it stands, after the errors before it.
TEST(ScriptSourceBudget, TokensAreReadAsTheParserComesToThem)
{
    EXPECT_EQ(RunSource({QStringLiteral("begin end."), QStringLiteral("'not closed")}), "ran");
    EXPECT_EQ(RunSource({QStringLiteral("begin i := ; 'not closed"), QStringLiteral("end.")}),
              "Unknown identifier 'i' at position 1,7");
    EXPECT_EQ(RunSource({QStringLiteral("var i: integer;"), QStringLiteral("begin i := 1 ? 2 end.")}),
              "Unexpected character '?' at position 2,14");
}

} // namespace
