#pragma once

// Running an item's script the way the script editor's "Test script" and the beam editor's notes
// Output tab do: the standard classes, the item's script values (wmSetScripterVars), "Output" and
// "Summary" as the script's lists, and every variable the item binds ("WindowTitle",
// "PrjMgrLine") bound to a scratch copy, so a trial run never changes the item's caption or
// project-manager line. ShowMessage and InputQuery go through Prompts().

#include "platform/script/ScriptEngine.h"
#include "project/BaseItem.h"

#include <QStringList>

#include <deque>

namespace vt
{

// An item's script values passed straight to the engine (variables bound to the item's own texts).
class ScriptScopeAdapter : public ScriptScope
{
public:
    explicit ScriptScopeAdapter(script::ScriptEngine& engine) : engine_(engine) {}
    void addConstant(const QString& name, const QVariant& value) override
    {
        engine_.addConstant(name, value);
    }
    void addVariable(const QString& name, QString* bound) override { engine_.addVariable(name, bound); }

private:
    script::ScriptEngine& engine_;
};

// What an item registers, passed to the engine; variables go to scratch copies of their values.
class ScratchScriptScope : public ScriptScope
{
public:
    explicit ScratchScriptScope(script::ScriptEngine& engine) : engine_(engine) {}
    void addConstant(const QString& name, const QVariant& value) override;
    void addVariable(const QString& name, QString* bound) override;
    // The scratch value of a variable after a run (empty when never registered).
    QString scratchValue(const QString& name) const;

private:
    script::ScriptEngine& engine_;
    std::deque<std::pair<QString, QString>> scratch_; // stable addresses for the engine
};

// ShowMessage as the standard message box with OK; InputQuery and ReadLn as the text question.
class PromptsScriptHost : public script::ScriptHost
{
public:
    void showMessage(const QString& text) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
};

// Clears the engine, registers the standard classes, the item's values (`itemId`, 0 the first
// beam), `output` (emptied first) and `summary` (kept) as "Output" and "Summary", asks through
// Prompts(), sets the source and runs it. Throws script::ScriptError.
void RunScriptForItem(script::ScriptEngine& engine, int itemId, const QStringList& source,
                      QStringList& output, QStringList& summary);
// The same with an engine of its own: the Output lines (Summary is dropped).
QStringList RunItemScript(int itemId, const QStringList& source);

} // namespace vt
