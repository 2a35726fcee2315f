#include "platform/script/ScriptEngine.h"

#include "platform/script/ScriptParser.h"

namespace vt::script
{

namespace
{

Value FromVariant(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        return Value::Bool(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
        return Value::Int(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return Value::Float(v.toDouble());
    default:
        return Value::Str(v.toString());
    }
}

} // namespace

struct ScriptEngine::Impl {
    ScriptLimits limits;
    ScriptHost defaultHost;
    ScriptHost* host = &defaultHost;
    QStringList lines;
    bool standardClasses = false;
    struct Named {
        HostEntry::Kind kind;
        QString name;
        QVariant constant;
        QString* bound = nullptr;
        QStringList* list = nullptr;
    };
    std::vector<Named> named;
    qint64 stepsUsed = 0;

    void add(Named n)
    {
        // A name given again replaces the earlier value.
        for (Named& m : named) {
            if (m.name.compare(n.name, Qt::CaseInsensitive) == 0) {
                m = std::move(n);
                return;
            }
        }
        named.push_back(std::move(n));
    }
};

ScriptEngine::ScriptEngine() : d_(std::make_unique<Impl>()) {}
ScriptEngine::~ScriptEngine() = default;

void ScriptEngine::setLimits(const ScriptLimits& limits)
{
    d_->limits = limits;
}

const ScriptLimits& ScriptEngine::limits() const
{
    return d_->limits;
}

void ScriptEngine::setHost(ScriptHost* host)
{
    d_->host = host ? host : &d_->defaultHost;
}

void ScriptEngine::clear()
{
    d_->lines.clear();
    d_->named.clear();
    d_->standardClasses = false;
    d_->stepsUsed = 0;
}

void ScriptEngine::addStandardClasses()
{
    d_->standardClasses = true;
}

void ScriptEngine::setSource(const QStringList& lines)
{
    d_->lines = lines;
}

void ScriptEngine::addObject(const QString& name, QStringList* list)
{
    d_->add({HostEntry::Kind::Object, name, {}, nullptr, list});
}

void ScriptEngine::addConstant(const QString& name, const QVariant& value)
{
    d_->add({HostEntry::Kind::Constant, name, value, nullptr, nullptr});
}

void ScriptEngine::addVariable(const QString& name, QString* bound)
{
    d_->add({HostEntry::Kind::Variable, name, {}, bound, nullptr});
}

void ScriptEngine::execute()
{
    d_->stepsUsed = 0;
    // Compiling counts against the run's time limit: the clock starts before the source is read.
    const auto started = std::chrono::steady_clock::now();
    if (const qsizetype chars = ScriptSourceChars(d_->lines); chars > kMaxScriptSourceChars)
        throw ScriptError(ScriptTooLongMessage(chars), 1, 1);
    Ctx c;
    c.limits = d_->limits;
    c.host = d_->host;
    std::vector<std::unique_ptr<ListObj>> hostLists;
    std::vector<HostEntry> entries;
    for (const Impl::Named& n : d_->named) {
        HostEntry e;
        e.kind = n.kind;
        e.name = n.name;
        if (n.kind == HostEntry::Kind::Constant) {
            e.value = FromVariant(n.constant);
        } else if (n.kind == HostEntry::Kind::Variable) {
            e.index = int(c.hostVars.size());
            c.hostVars.push_back(n.bound);
        } else {
            auto l = std::make_unique<ListObj>();
            l->list = n.list;
            l->host = true;
            for (const QString& line : *n.list)
                l->bytes += LineBytes(line);
            c.listBytes += l->bytes;
            e.object = l.get();
            if (n.name.compare(QLatin1String("Output"), Qt::CaseInsensitive) == 0)
                c.output = l.get();
            hostLists.push_back(std::move(l));
        }
        entries.push_back(std::move(e));
    }
    TokenStream tokens(d_->lines);
    const std::unique_ptr<Program> prog =
        Parse(tokens, entries, d_->standardClasses,
              CompileLimits{started, c.limits.maxMilliseconds, c.limits.maxMemoryBytes});
    for (const TypeP& t : prog->globalTypes)
        c.arrayElements += ArrayElements(t.get());
    if (c.arrayElements > kMaxArrayElements)
        throw ScriptError(QStringLiteral("Script stopped: array size limit reached"), 1, 1);
    if (c.limits.maxMemoryBytes > 0 &&
        c.listBytes + c.arrayElements * qint64(sizeof(Value)) > c.limits.maxMemoryBytes)
        throw ScriptError(QStringLiteral("Script stopped: memory limit (%1 MB) reached")
                              .arg(c.limits.maxMemoryBytes / (1024 * 1024)),
                          1, 1);
    c.started = started;
    c.globals.reserve(prog->globalTypes.size());
    for (const TypeP& t : prog->globalTypes)
        c.globals.push_back(InitialValue(*t));
    for (auto& [slot, value] : prog->initials)
        c.globals[size_t(slot)] = value;
    try {
        prog->main->exec(c);
    } catch (const ScriptRaise& e) {
        d_->stepsUsed = c.steps;
        throw ScriptError(e.message, e.row, e.col);
    } catch (...) {
        d_->stepsUsed = c.steps;
        throw;
    }
    d_->stepsUsed = c.steps;
}

qint64 ScriptEngine::stepsUsed() const
{
    return d_->stepsUsed;
}

QStringList ScriptEngine::hostNames() const
{
    QStringList out;
    for (const Impl::Named& n : d_->named)
        out << n.name;
    return out;
}

QVariant ScriptEngine::hostValue(const QString& name) const
{
    for (const Impl::Named& n : d_->named) {
        if (n.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (n.kind == HostEntry::Kind::Constant)
            return n.constant;
        if (n.kind == HostEntry::Kind::Variable && n.bound)
            return *n.bound;
        return {};
    }
    return {};
}

} // namespace vt::script
