#include "loads/NotesScript.h"

#include "loads/CustomBeam.h"
#include "platform/script/ScriptEngine.h"

#include <algorithm>
#include <deque>

namespace vt
{

namespace
{

// The beam's values straight to the engine; its variables to scratch copies.
class ReportScriptScope : public ScriptScope
{
public:
    explicit ReportScriptScope(script::ScriptEngine& engine) : engine_(engine) {}
    void addConstant(const QString& name, const QVariant& value) override
    {
        engine_.addConstant(name, value);
    }
    void addVariable(const QString& name, QString* bound) override
    {
        scratch_.push_back(bound ? *bound : QString());
        engine_.addVariable(name, &scratch_.back());
    }

private:
    script::ScriptEngine& engine_;
    std::deque<QString> scratch_; // stable addresses while the script runs
};

} // namespace

QString ScriptStopMessage(const QString& message, int row, int col)
{
    static const QString kStopped = QStringLiteral("Script stopped: ");
    QString text = message.trimmed();
    if (!text.startsWith(kStopped, Qt::CaseInsensitive)) {
        // "Unknown identifier 'x'" reads on as "Script stopped: unknown identifier 'x'".
        if (text.size() > 1 && text.at(0).isUpper() && text.at(1).isLower())
            text[0] = text.at(0).toLower();
        text = kStopped + text;
    }
    if (row >= 1)
        text += QStringLiteral(" at line %1, column %2").arg(row).arg(std::max(col, 1));
    return text;
}

QString ScriptStopMessage(const std::exception& e)
{
    if (const auto* se = dynamic_cast<const script::ScriptError*>(&e))
        return ScriptStopMessage(se->message(), se->row(), se->col());
    return ScriptStopMessage(QString::fromUtf8(e.what()), 0, 0);
}

NotesScriptResult RunNotesScript(TCustomBeam& beam, const QStringList& source)
{
    NotesScriptResult r;
    try {
        script::ScriptEngine engine; // the default host: asks nothing
        ReportScriptScope scope(engine);
        QStringList summary;
        engine.addStandardClasses();
        beam.SetScripterVars(scope);
        engine.setSource(source);
        engine.addObject(QStringLiteral("Output"), &r.output);
        engine.addObject(QStringLiteral("Summary"), &summary);
        engine.execute();
        r.ok = true;
    } catch (const std::exception& e) {
        r.output.clear();
        r.error = ScriptStopMessage(e);
    }
    return r;
}

} // namespace vt
