#include "platform/script/ScriptValue.h"

#include <QHash>

#include <limits>

namespace vt::script
{

namespace
{

TypeP Make(TK k, const char* name, qint64 lo = 0, qint64 hi = 0)
{
    auto t = std::make_shared<TypeInfo>();
    t->k = k;
    t->name = QString::fromLatin1(name);
    t->lo = lo;
    t->hi = hi;
    return t;
}

constexpr qint64 kMin64 = std::numeric_limits<qint64>::min();
constexpr qint64 kMax64 = std::numeric_limits<qint64>::max();

const QHash<QString, TypeP>& Types()
{
    static const QHash<QString, TypeP> types = [] {
        QHash<QString, TypeP> t;
        t.insert(QStringLiteral("boolean"), Make(TK::Bool, "Boolean"));
        t.insert(QStringLiteral("char"), Make(TK::Char, "Char"));
        t.insert(QStringLiteral("ansichar"), Make(TK::Char, "Char"));
        t.insert(QStringLiteral("widechar"), Make(TK::Char, "Char"));
        const TypeP str = Make(TK::String, "String");
        for (const char* n : {"string", "ansistring", "widestring", "shortstring", "unicodestring"})
            t.insert(QString::fromLatin1(n), str);
        t.insert(QStringLiteral("tdatetime"), Make(TK::Float, "TDateTime"));
        t.insert(QStringLiteral("datetime"), Make(TK::Float, "TDateTime"));
        t.insert(QStringLiteral("byte"), Make(TK::Int, "Byte", 0, 255));
        t.insert(QStringLiteral("shortint"), Make(TK::Int, "Shortint", -128, 127));
        t.insert(QStringLiteral("word"), Make(TK::Int, "Word", 0, 65535));
        t.insert(QStringLiteral("smallint"), Make(TK::Int, "Smallint", -32768, 32767));
        t.insert(QStringLiteral("integer"), Make(TK::Int, "Integer", -2147483648LL, 2147483647LL));
        t.insert(QStringLiteral("longint"), Make(TK::Int, "Longint", -2147483648LL, 2147483647LL));
        t.insert(QStringLiteral("cardinal"), Make(TK::Int, "Cardinal", 0, 4294967295LL));
        t.insert(QStringLiteral("longword"), Make(TK::Int, "Longword", 0, 4294967295LL));
        t.insert(QStringLiteral("int64"), Make(TK::Int, "Int64", kMin64, kMax64));
        t.insert(QStringLiteral("single"), Make(TK::Single, "Single"));
        t.insert(QStringLiteral("double"), Make(TK::Float, "Double"));
        t.insert(QStringLiteral("real"), Make(TK::Float, "Double"));
        t.insert(QStringLiteral("extended"), Make(TK::Float, "Extended"));
        t.insert(QStringLiteral("currency"), Make(TK::Float, "Currency"));
        t.insert(QStringLiteral("variant"), Make(TK::Variant, "Variant"));
        t.insert(QStringLiteral("pointer"), Make(TK::Variant, "Pointer"));
        t.insert(QStringLiteral("tstringlist"), Make(TK::List, "TStringList"));
        t.insert(QStringLiteral("tstrings"), t.value(QStringLiteral("tstringlist")));
        return t;
    }();
    return types;
}

} // namespace

TypeP BuiltinType(const QString& lowerName)
{
    if (lowerName == QLatin1String("tstringlist") || lowerName == QLatin1String("tstrings"))
        return nullptr; // only with the standard classes: the parser knows them then
    return Types().value(lowerName);
}

TypeP TypeOf(TK kind)
{
    switch (kind) {
    case TK::Int:
        return Types().value(QStringLiteral("int64"));
    case TK::Float:
        return Types().value(QStringLiteral("extended"));
    case TK::Single:
        return Types().value(QStringLiteral("single"));
    case TK::Bool:
        return Types().value(QStringLiteral("boolean"));
    case TK::Char:
        return Types().value(QStringLiteral("char"));
    case TK::String:
        return Types().value(QStringLiteral("string"));
    case TK::List:
        return Types().value(QStringLiteral("tstringlist"));
    case TK::Variant:
    case TK::Array:
        break;
    }
    return Types().value(QStringLiteral("variant"));
}

Value InitialValue(const TypeInfo& type)
{
    switch (type.k) {
    case TK::Int:
        return Value::Int(0);
    case TK::Float:
    case TK::Single:
        return Value::Float(0);
    case TK::Bool:
        return Value::Bool(false);
    case TK::Char:
        return Value::Str(QString(QChar(0)));
    case TK::String:
        return Value::Str(QString());
    case TK::Variant:
        return Value();
    case TK::List:
        return Value::Obj(nullptr);
    case TK::Array: {
        Value v;
        v.k = VK::Arr;
        v.i = type.lo;
        v.a = std::make_shared<ArrayData>();
        v.a->reserve(size_t(type.hi - type.lo + 1));
        for (qint64 n = type.lo; n <= type.hi; ++n)
            v.a->push_back(InitialValue(*type.elem));
        return v;
    }
    }
    return Value();
}

} // namespace vt::script
