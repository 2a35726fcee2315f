#include "shell/ui/ScriptRun.h"

#include "shell/MsgCalls.h"

namespace vt
{

void ScratchScriptScope::addConstant(const QString& name, const QVariant& value)
{
    engine_.addConstant(name, value);
}

void ScratchScriptScope::addVariable(const QString& name, QString* bound)
{
    scratch_.emplace_back(name, bound ? *bound : QString());
    engine_.addVariable(name, &scratch_.back().second);
}

QString ScratchScriptScope::scratchValue(const QString& name) const
{
    for (const auto& [n, value] : scratch_)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

void RunScriptForItem(script::ScriptEngine& engine, int itemId, const QStringList& source,
                      QStringList& output, QStringList& summary)
{
    output.clear();
    ScratchScriptScope scope(engine);
    engine.clear();
    engine.addStandardClasses();
    SetScripterVars(itemId, scope);
    engine.setSource(source);
    engine.addObject(QStringLiteral("Output"), &output);
    engine.addObject(QStringLiteral("Summary"), &summary);
    // The engine forgets the scratch texts and lists before they go out of scope.
    try {
        engine.execute();
    } catch (...) {
        engine.clear();
        throw;
    }
    engine.clear();
}

} // namespace vt
