#pragma once

// Running an item's script the way the script editor's "Test script" and the beam editor's notes
// Output tab do: the item's script values, "Output" and "Summary" as the script's lists, and every
// variable the item binds ("WindowTitle", "PrjMgrLine") bound to a scratch copy instead, so a
// trial run never changes the item's caption or project-manager line.

#include "platform/script/ScriptEngine.h"
#include "project/BaseItem.h"

#include <QStringList>

#include <deque>

namespace vt
{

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

// Clears the engine, registers the standard classes, the item's values (wmSetScripterVars with
// `itemId`, 0 the first beam), `output` (emptied first) and `summary` (kept) as "Output" and
// "Summary", sets the source and runs it. Throws script::ScriptError.
void RunScriptForItem(script::ScriptEngine& engine, int itemId, const QStringList& source,
                      QStringList& output, QStringList& summary);

} // namespace vt
