// TEMPORARY link stand-in until the interpreter branch is merged; removed before the final commit.
#include "platform/script/ScriptEngine.h"

#include <map>

namespace vt::script
{

std::vector<OutlineEntry> ScriptOutline(const QStringList& lines)
{
    std::vector<OutlineEntry> out;
    for (int i = 0; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed();
        if (t.startsWith(QLatin1String("function"), Qt::CaseInsensitive))
            out.push_back({OutlineEntry::Kind::Function, t, i + 1, {}});
        else if (t.compare(QLatin1String("begin"), Qt::CaseInsensitive) == 0)
            out.push_back({OutlineEntry::Kind::MainBlock, t, i + 1, {}});
    }
    return out;
}

struct ScriptEngine::Impl {
    ScriptLimits limits;
    QStringList source;
    std::vector<std::pair<QString, QVariant>> consts;
    std::vector<std::pair<QString, QString*>> vars;
    std::vector<std::pair<QString, QStringList*>> objects;
};

ScriptEngine::ScriptEngine() : d_(std::make_unique<Impl>()) {}
ScriptEngine::~ScriptEngine() = default;
void ScriptEngine::setLimits(const ScriptLimits& limits) { d_->limits = limits; }
const ScriptLimits& ScriptEngine::limits() const { return d_->limits; }
void ScriptEngine::setHost(ScriptHost*) {}
void ScriptEngine::clear()
{
    const ScriptLimits l = d_->limits;
    d_ = std::make_unique<Impl>();
    d_->limits = l;
}
void ScriptEngine::addStandardClasses() {}
void ScriptEngine::setSource(const QStringList& lines) { d_->source = lines; }
void ScriptEngine::addObject(const QString& name, QStringList* list) { d_->objects.emplace_back(name, list); }
void ScriptEngine::addConstant(const QString& name, const QVariant& value) { d_->consts.emplace_back(name, value); }
void ScriptEngine::addVariable(const QString& name, QString* bound) { d_->vars.emplace_back(name, bound); }
// Understands only: Output.Add('text'); WindowTitle := 'text'; anything else is an error.
void ScriptEngine::execute()
{
    for (int i = 0; i < d_->source.size(); ++i) {
        const QString t = d_->source[i].trimmed();
        if (t.isEmpty() || t == QLatin1String("begin") || t == QLatin1String("end.") || t.startsWith(QLatin1String("//")))
            continue;
        const qsizetype q1 = t.indexOf(QLatin1Char('\''));
        const qsizetype q2 = t.lastIndexOf(QLatin1Char('\''));
        const QString s = q1 >= 0 && q2 > q1 ? t.mid(q1 + 1, q2 - q1 - 1) : QString();
        if (t.startsWith(QLatin1String("Output.Add"), Qt::CaseInsensitive)) {
            for (auto& [n, l] : d_->objects)
                if (n == QLatin1String("Output"))
                    *l << s;
        } else if (t.contains(QLatin1String(":="))) {
            const QString name = t.left(t.indexOf(QLatin1String(":="))).trimmed();
            for (auto& [n, p] : d_->vars)
                if (n.compare(name, Qt::CaseInsensitive) == 0)
                    *p = s;
        } else {
            throw ScriptError(QStringLiteral("Unknown identifier"), i + 1, d_->source[i].indexOf(t.at(0)) + 1);
        }
    }
}
qint64 ScriptEngine::stepsUsed() const { return 0; }
QStringList ScriptEngine::hostNames() const
{
    QStringList out;
    for (auto& [n, v] : d_->consts)
        out << n;
    return out;
}
QVariant ScriptEngine::hostValue(const QString& name) const
{
    for (auto& [n, v] : d_->consts)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    for (auto& [n, p] : d_->vars)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return *p;
    return {};
}

} // namespace vt::script
