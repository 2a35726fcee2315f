#include "loads/NotesScript.h"

#include "core/PlainText.h"
#include "core/TextUtils.h"
#include "loads/CustomBeam.h"
#include "platform/script/ScriptBudget.h"
#include "platform/script/ScriptEngine.h"
#include "project/BaseItem.h"

#include <QCryptographicHash>
#include <QElapsedTimer>

#include <algorithm>
#include <deque>
#include <vector>

namespace vt
{

namespace
{

// The names and values the beam gives its script, in order, so that a run can be keyed by them
// before an engine is made.
class RecordingScope : public ScriptScope
{
public:
    struct Entry {
        bool variable = false;
        QString name;
        QVariant value;
    };
    void addConstant(const QString& name, const QVariant& value) override
    {
        entries.push_back({false, name, value});
    }
    void addVariable(const QString& name, QString* bound) override
    {
        entries.push_back({true, name, QVariant(bound ? *bound : QString())});
    }
    // A digest of the source and the values (a change in either changes it): a long source is
    // not copied to be compared, nor kept with the beam's cached output.
    QString key(const QStringList& source) const
    {
        QCryptographicHash h(QCryptographicHash::Sha256);
        const auto add = [&h](const QString& text) {
            const qint64 n = text.size();
            h.addData(QByteArrayView(reinterpret_cast<const char*>(&n), sizeof n));
            h.addData(
                QByteArrayView(reinterpret_cast<const char*>(text.utf16()), n * qint64(sizeof(char16_t))));
        };
        add(QString::number(source.size()));
        for (const QString& line : source)
            add(line);
        for (const Entry& e : entries) {
            add(e.variable ? QStringLiteral("v") : QStringLiteral("c"));
            add(e.name);
            add(QString::fromLatin1(e.value.typeName()));
            add(e.value.toString());
        }
        return QString::fromLatin1(h.result().toHex());
    }
    // The values to the engine; the variables to scratch copies (a report run changes nothing).
    void giveTo(script::ScriptEngine& engine)
    {
        for (const Entry& e : entries) {
            if (e.variable) {
                scratch_.push_back(e.value.toString());
                engine.addVariable(e.name, &scratch_.back());
            } else {
                engine.addConstant(e.name, e.value);
            }
        }
    }
    std::vector<Entry> entries;

private:
    std::deque<QString> scratch_; // stable addresses while the script runs
};

qint64& runCount()
{
    static qint64 n = 0;
    return n;
}

} // namespace

QString ScriptStopMessage(const QString& message, int row, int col)
{
    static const QString kStopped = QStringLiteral("Script stopped: ");
    // A script may raise any text: control characters are shown by their code, never printed raw.
    QString text = ShowControlChars(message.trimmed());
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

QStringList ScriptOutputLines(const QStringList& output)
{
    QStringList lines = output;
    TrimNotes(lines);
    if (LinesHaveMarkupCode(lines))
        return lines;
    for (QString& line : lines)
        if (!line.trimmed().isEmpty())
            line = QStringLiteral("<n><@>") + line;
        else
            line.clear();
    return lines;
}

QString ScriptStopMessage(const std::exception& e)
{
    if (const auto* se = dynamic_cast<const script::ScriptError*>(&e))
        return ScriptStopMessage(se->message(), se->row(), se->col());
    return ScriptStopMessage(QString::fromUtf8(e.what()), 0, 0);
}

const QString kNotesScriptNotRun = QStringLiteral(
    "Script not run: the time allowed for scripts while reading or printing is used up; open the "
    "beam's notes to run it");
const QString kNotesScriptCutShort = QStringLiteral(
    "Script stopped: the time allowed for scripts while reading or printing is used up; open the "
    "beam's notes to run it");

NotesScriptResult RunNotesScript(TCustomBeam& beam, const QStringList& source, NotesScriptCache* cache)
{
    NotesScriptResult r;
    RecordingScope scope;
    QString key;
    try {
        beam.SetScripterVars(scope);
        key = scope.key(source);
    } catch (const std::exception& e) {
        r.error = ScriptStopMessage(e);
        return r;
    }
    if (cache && cache->valid && cache->key == key)
        return cache->result;

    script::ScriptLimits limits; // the script's own limits
    const bool shared = script::SharedScriptBudget::Active();
    if (shared) {
        const qint64 left = script::SharedScriptBudget::RemainingMs();
        if (left <= 0) {
            r.error = kNotesScriptNotRun;
            return r;
        }
        limits.maxMilliseconds = std::min(limits.maxMilliseconds, left);
    }
    const qint64 ownLimit = script::ScriptLimits{}.maxMilliseconds;
    bool cutShort = false;
    QElapsedTimer clock;
    clock.start();
    ++runCount();
    try {
        script::ScriptEngine engine; // the default host: asks nothing
        engine.setLimits(limits);
        QStringList summary;
        engine.addStandardClasses();
        scope.giveTo(engine);
        engine.setSource(source);
        engine.addObject(QStringLiteral("Output"), &r.output);
        engine.addObject(QStringLiteral("Summary"), &summary);
        engine.execute();
        r.ok = true;
    } catch (const std::exception& e) {
        r.output.clear();
        const auto* se = dynamic_cast<const script::ScriptError*>(&e);
        cutShort = shared && limits.maxMilliseconds < ownLimit && se &&
                   se->message().contains(QStringLiteral("time limit"), Qt::CaseInsensitive);
        r.error = cutShort ? kNotesScriptCutShort : ScriptStopMessage(e);
    }
    if (shared)
        script::SharedScriptBudget::Spend(clock.elapsed());
    if (cache && !cutShort) {
        cache->valid = true;
        cache->key = key;
        cache->result = r;
    }
    return r;
}

qint64 NotesScriptRunCount()
{
    return runCount();
}

} // namespace vt
