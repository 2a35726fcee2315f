// Parses and runs arbitrary text as a script with a budget of 100,000 steps and small string and
// list limits. Fails on a crash, a hang (libFuzzer's -timeout), a leak, or an error that is not
// one ScriptError with a position inside the text.

#include "platform/script/ScriptEngine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        QString::fromUtf8(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    vt::script::ScriptLimits limits;
    limits.maxSteps = 100'000;
    limits.maxStringLength = 100'000;
    limits.maxListLines = 10'000;
    vt::script::ScriptEngine engine;
    engine.setLimits(limits);
    QStringList output, summary;
    QString title = QStringLiteral("B1");
    engine.addStandardClasses();
    engine.addConstant(QStringLiteral("pi"), 3.1415926535897932385);
    engine.addConstant(QStringLiteral("mrYes"), 6);
    engine.addVariable(QStringLiteral("WindowTitle"), &title);
    engine.addObject(QStringLiteral("Output"), &output);
    engine.addObject(QStringLiteral("Summary"), &summary);
    engine.setSource(text.split(QLatin1Char('\n')));
    try {
        engine.execute();
    } catch (const vt::script::ScriptError& e) {
        if (e.row() < 1 || e.col() < 1 || e.message().isEmpty())
            std::abort();
    }
    if (engine.stepsUsed() > limits.maxSteps + 1)
        std::abort();
    vt::script::ScriptOutline(text.split(QLatin1Char('\n')));
    return 0;
}
