/*
 * Runs an item's script on trial: the item's values and two result lists are registered with an
 * engine, variables are redirected to private copies, and the script is executed.
 */
#include "notes/ScriptRun.h"

#include "core/UserPrompts.h"
#include "project/MsgCalls.h"

namespace vt
{

void ScratchScriptScope::addConstant(const QString& name, const QVariant& value)
{
    engine_.addConstant(name, value);
}

void ScratchScriptScope::addVariable(const QString& name, QString* bound)
{
    // A null `bound` starts as empty text; otherwise the copy starts with the item's current
    // value.
    scratch_.emplace_back(name, bound ? *bound : QString());
    engine_.addVariable(name, &scratch_.back().second);
}

QString ScratchScriptScope::scratchValue(const QString& name) const
{
    // The first match wins if a name was registered twice.
    for (const auto& [n, value] : scratch_)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

void PromptsScriptHost::showMessage(const QString& text)
{
    Prompts().messageDlgCentred(text, MsgDlgType::Custom, pbOk, 0);
}

bool PromptsScriptHost::inputQuery(const QString& caption, const QString& prompt, QString& value)
{
    return Prompts().inputQuery(caption, prompt, value);
}

void RunScriptForItem(script::ScriptEngine& engine, int itemId, const QStringList& source,
                      QStringList& output, QStringList& summary)
{
    static PromptsScriptHost host;
    output.clear();
    // Has to live until execute() returns, since the script's variables point into its copies.
    ScratchScriptScope scope(engine);
    // Has to come before the registrations below, which it would otherwise remove.
    engine.clear();
    engine.setHost(&host);
    engine.addStandardClasses();
    SetScripterVars(itemId, scope);
    engine.setSource(source);
    engine.addObject(QStringLiteral("Output"), &output);
    engine.addObject(QStringLiteral("Summary"), &summary);
    engine.execute();
}

QStringList RunItemScript(int itemId, const QStringList& source)
{
    script::ScriptEngine engine;
    QStringList output, summary;
    RunScriptForItem(engine, itemId, source, output, summary);
    return output;
}

} // namespace vt
