// The library routines scripts call by name. The conversions of numbers, texts and dates are
// the run-time routines of ScriptRuntime.h; this file checks the arguments and binds them.

#include "platform/script/ScriptAst.h"
#include "platform/script/ScriptRuntime.h"

#include <QHash>

#include <cmath>
#include <limits>

namespace vt::script
{

namespace
{

enum B {
    bAbs,
    bArcTan,
    bChr,
    bCopy,
    bCos,
    bDate,
    bDateTimeToStr,
    bDateToStr,
    bDayOfWeek,
    bDec,
    bDecodeDate,
    bDecodeTime,
    bDelete,
    bEncodeDate,
    bEncodeTime,
    bExp,
    bFloatToStr,
    bFormat,
    bFormatDateTime,
    bFormatFloat,
    bFrac,
    bInc,
    bIncMonth,
    bInputQuery,
    bInsert,
    bInt,
    bIntToHex,
    bIntToStr,
    bIsLeapYear,
    bLength,
    bLn,
    bLow,
    bLowerCase,
    bNow,
    bOdd,
    bOrd,
    bPos,
    bRandom,
    bReadLn,
    bReset,
    bRewrite,
    bRound,
    bShowMessage,
    bSin,
    bSqr,
    bSqrt,
    bStrToDate,
    bStrToDateTime,
    bStrToFloat,
    bStrToInt,
    bStrToIntDef,
    bStrToTime,
    bTime,
    bTimeToStr,
    bTrim,
    bTrimLeft,
    bTrimRight,
    bTrunc,
    bUpperCase,
    bWrite,
    bWriteLn,
    bHigh,
    bFloatToStrF,
    bRandomize,
    bAssigned,
    bLastError
};

struct Entry {
    const char* name;
    BuiltinInfo info;
};

constexpr unsigned kAll = 0xFFFFFFFFu;

// name, id, min and max arguments, var arguments, function
const Entry kEntries[] = {
    {"abs", {bAbs, 1, 1, 0, true}},
    {"arctan", {bArcTan, 1, 1, 0, true}},
    {"chr", {bChr, 1, 1, 0, true}},
    {"copy", {bCopy, 3, 3, 0, true}},
    {"cos", {bCos, 1, 1, 0, true}},
    {"date", {bDate, 0, 0, 0, true}},
    {"datetimetostr", {bDateTimeToStr, 1, 1, 0, true}},
    {"datetostr", {bDateToStr, 1, 1, 0, true}},
    {"dayofweek", {bDayOfWeek, 1, 1, 0, true}},
    {"dec", {bDec, 1, 2, 1, false}},
    {"decodedate", {bDecodeDate, 4, 4, 0xE, false}},
    {"decodetime", {bDecodeTime, 5, 5, 0x1E, false}},
    {"delete", {bDelete, 3, 3, 1, false}},
    {"encodedate", {bEncodeDate, 3, 3, 0, true}},
    {"encodetime", {bEncodeTime, 4, 4, 0, true}},
    {"exp", {bExp, 1, 1, 0, true}},
    {"floattostr", {bFloatToStr, 1, 1, 0, true}},
    {"format", {bFormat, 2, 2, 0, true}},
    {"formatdatetime", {bFormatDateTime, 2, 2, 0, true}},
    {"formatfloat", {bFormatFloat, 2, 2, 0, true}},
    {"frac", {bFrac, 1, 1, 0, true}},
    {"inc", {bInc, 1, 2, 1, false}},
    {"incmonth", {bIncMonth, 1, 2, 0, true}},
    {"inputquery", {bInputQuery, 3, 3, 4, true}},
    {"insert", {bInsert, 3, 3, 2, false}},
    {"int", {bInt, 1, 1, 0, true}},
    {"inttohex", {bIntToHex, 2, 2, 0, true}},
    {"inttostr", {bIntToStr, 1, 1, 0, true}},
    {"isleapyear", {bIsLeapYear, 1, 1, 0, true}},
    {"length", {bLength, 1, 1, 0, true}},
    {"ln", {bLn, 1, 1, 0, true}},
    {"low", {bLow, 1, 1, 0, true}},
    {"lowercase", {bLowerCase, 1, 1, 0, true}},
    {"now", {bNow, 0, 0, 0, true}},
    {"odd", {bOdd, 1, 1, 0, true}},
    {"ord", {bOrd, 1, 1, 0, true}},
    {"pos", {bPos, 2, 2, 0, true}},
    {"random", {bRandom, 0, 1, 0, true}},
    {"readln", {bReadLn, 0, 16, kAll, false}},
    {"reset", {bReset, 0, 16, 0, false}},
    {"rewrite", {bRewrite, 0, 16, 0, false}},
    {"round", {bRound, 1, 1, 0, true}},
    {"showmessage", {bShowMessage, 1, 1, 0, false}},
    {"sin", {bSin, 1, 1, 0, true}},
    {"sqr", {bSqr, 1, 1, 0, true}},
    {"sqrt", {bSqrt, 1, 1, 0, true}},
    {"strtodate", {bStrToDate, 1, 1, 0, true}},
    {"strtodatetime", {bStrToDateTime, 1, 1, 0, true}},
    {"strtofloat", {bStrToFloat, 1, 1, 0, true}},
    {"strtoint", {bStrToInt, 1, 1, 0, true}},
    {"strtointdef", {bStrToIntDef, 2, 2, 0, true}},
    {"strtotime", {bStrToTime, 1, 1, 0, true}},
    {"time", {bTime, 0, 0, 0, true}},
    {"timetostr", {bTimeToStr, 1, 1, 0, true}},
    {"trim", {bTrim, 1, 1, 0, true}},
    {"trimleft", {bTrimLeft, 1, 1, 0, true}},
    {"trimright", {bTrimRight, 1, 1, 0, true}},
    {"trunc", {bTrunc, 1, 1, 0, true}},
    {"uppercase", {bUpperCase, 1, 1, 0, true}},
    {"write", {bWrite, 0, 64, 0, false}},
    {"writeln", {bWriteLn, 0, 64, 0, false}},
    {"high", {bHigh, 1, 1, 0, true}},
    {"floattostrf", {bFloatToStrF, 4, 4, 0, true}},
    {"randomize", {bRandomize, 0, 0, 0, false}},
    {"assigned", {bAssigned, 1, 1, 0, true}},
    {"$lasterror", {bLastError, 0, 0, 0, true}},
};

[[noreturn]] void Wrong(const Node& at, const QString& want, const Value& got)
{
    at.raise(QStringLiteral("Incompatible types: '%1' and '%2'").arg(want, KindName(got)));
}

double Checked(const Node& at, double d)
{
    if (std::isnan(d))
        at.raise(QStringLiteral("Invalid floating point operation"));
    if (std::isinf(d))
        at.raise(QStringLiteral("Floating point overflow"));
    return d;
}

struct Builtin : Expr {
    int id = 0;
    std::vector<ExprP> args;

    Value arg(Ctx& c, size_t n) const
    {
        Value v = args[n]->eval(c);
        return v.k == VK::Ref ? *v.ref : v;
    }
    qint64 argInt(Ctx& c, size_t n) const
    {
        const Value v = arg(c, n);
        if (v.k != VK::Int)
            Wrong(*args[n], QStringLiteral("Integer"), v);
        return v.i;
    }
    int argSmall(Ctx& c, size_t n) const
    {
        const qint64 v = argInt(c, n);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            args[n]->raise(QStringLiteral("Range check error"));
        return int(v);
    }
    double argFloat(Ctx& c, size_t n) const
    {
        const Value v = arg(c, n);
        if (v.k == VK::Int)
            return double(v.i);
        if (v.k != VK::Float)
            Wrong(*args[n], QStringLiteral("Extended"), v);
        return v.d;
    }
    QString argStr(Ctx& c, size_t n) const
    {
        const Value v = arg(c, n);
        if (v.k != VK::Str)
            Wrong(*args[n], QStringLiteral("String"), v);
        if (v.s.size() > 4096) {
            // A long string operation follows (a result up to the argument's size): the time and
            // memory limits are checked before it, as for a step.
            c.checkTime(*this);
            c.reserve(qint64(v.s.size()) * qint64(sizeof(QChar)), *this);
        }
        return v.s;
    }
    void store(Ctx& c, size_t n, Value v) const
    {
        args[n]->assign(c, Coerce(c, std::move(v), args[n]->type.get(), *args[n]));
    }
    Value str(Ctx& c, QString s) const
    {
        if (s.size() > c.limits.maxStringLength)
            stop(QStringLiteral("string length limit"));
        return Value::Str(std::move(s));
    }

    void write(Ctx& c, bool endLine) const
    {
        QString text;
        for (size_t n = 0; n + 2 < args.size(); n += 3) {
            const Value v = arg(c, n);
            QString piece;
            if (args[n + 2] && v.k != VK::Str) {
                const double d = argFloat(c, n);
                const qint64 decimals = argInt(c, n + 2);
                if (decimals < 0 || decimals > 18)
                    args[n + 2]->raise(QStringLiteral("Range check error"));
                piece = QString::number(d, 'f', int(decimals));
            } else {
                piece = ValueText(v);
            }
            if (args[n + 1]) {
                const qint64 width = argInt(c, n + 1);
                if (width > c.limits.maxStringLength)
                    stop(QStringLiteral("string length limit"));
                if (width > piece.size())
                    piece = QString(width - piece.size(), QLatin1Char(' ')) + piece;
            }
            text += piece;
        }
        if (!c.output)
            return;
        QStringList& out = *c.output->list;
        if (c.openLine < 0 || c.openLine != out.size() - 1) {
            if (out.size() >= c.limits.maxListLines)
                stop(QStringLiteral("list size limit"));
            c.listGrew(*c.output, LineBytes(QString()), *this);
            out.append(QString());
            c.openLine = out.size() - 1;
        }
        if (out.last().size() + text.size() > c.limits.maxStringLength)
            stop(QStringLiteral("string length limit"));
        c.listGrew(*c.output, qint64(text.size()) * qint64(sizeof(QChar)), *this);
        out.last() += text;
        if (endLine)
            c.openLine = -1;
    }

    Value ordinal(Ctx& c) const
    {
        const Value v = arg(c, 0);
        if (v.k == VK::Int)
            return v;
        if (v.k == VK::Bool)
            return Value::Int(v.b ? 1 : 0);
        if (v.k == VK::Str && v.s.size() == 1)
            return Value::Int(v.s[0].unicode());
        Wrong(*args[0], QStringLiteral("Ordinal"), v);
    }

    Value bound(Ctx& c, bool high) const
    {
        const Value v = arg(c, 0);
        if (v.k == VK::Arr && v.a)
            return Value::Int(high ? v.i + qint64(v.a->size()) - 1 : v.i);
        if (v.k == VK::Str)
            return Value::Int(high ? v.s.size() : 1);
        Wrong(*args[0], QStringLiteral("Array"), v);
    }

    Value incDec(Ctx& c, int sign) const
    {
        const Value v = arg(c, 0);
        const qint64 by = args.size() > 1 ? argInt(c, 1) : 1;
        if (v.k != VK::Int)
            Wrong(*args[0], QStringLiteral("Integer"), v);
        qint64 r = 0;
        if (sign > 0 ? __builtin_add_overflow(v.i, by, &r) : __builtin_sub_overflow(v.i, by, &r))
            raise(QStringLiteral("Integer overflow"));
        store(c, 0, Value::Int(r));
        return Value();
    }

    Value eval(Ctx& c) const override;
    Value runtime(Ctx& c) const;
};

Value Builtin::eval(Ctx& c) const
{
    switch (id) {
    case bAbs: {
        const Value v = arg(c, 0);
        if (v.k == VK::Int) {
            if (v.i == std::numeric_limits<qint64>::min())
                raise(QStringLiteral("Integer overflow"));
            return Value::Int(v.i < 0 ? -v.i : v.i);
        }
        return Value::Float(std::fabs(argFloat(c, 0)));
    }
    case bSqr: {
        const Value v = arg(c, 0);
        if (v.k == VK::Int) {
            qint64 r = 0;
            if (__builtin_mul_overflow(v.i, v.i, &r))
                raise(QStringLiteral("Integer overflow"));
            return Value::Int(r);
        }
        const double d = argFloat(c, 0);
        return Value::Float(Checked(*this, d * d));
    }
    case bArcTan:
        return Value::Float(std::atan(argFloat(c, 0)));
    case bSin:
        return Value::Float(Checked(*this, std::sin(argFloat(c, 0))));
    case bCos:
        return Value::Float(Checked(*this, std::cos(argFloat(c, 0))));
    case bExp:
        return Value::Float(Checked(*this, std::exp(argFloat(c, 0))));
    case bLn: {
        const double d = argFloat(c, 0);
        if (!(d > 0))
            raise(QStringLiteral("Invalid floating point operation"));
        return Value::Float(std::log(d));
    }
    case bSqrt: {
        const double d = argFloat(c, 0);
        if (d < 0)
            raise(QStringLiteral("Invalid floating point operation"));
        return Value::Float(std::sqrt(d));
    }
    case bChr: {
        const qint64 n = argInt(c, 0);
        if (n < 0 || n > 0xFFFF)
            raise(QStringLiteral("Range check error"));
        return Value::Str(QString(QChar(char16_t(n))));
    }
    case bOrd:
        return ordinal(c);
    case bOdd:
        return Value::Bool((argInt(c, 0) & 1) != 0);
    case bLength: {
        const Value v = arg(c, 0);
        if (v.k == VK::Str)
            return Value::Int(v.s.size());
        if (v.k == VK::Arr && v.a)
            return Value::Int(qint64(v.a->size()));
        Wrong(*args[0], QStringLiteral("String"), v);
    }
    case bLow:
        return bound(c, false);
    case bHigh:
        return bound(c, true);
    case bInc:
        return incDec(c, 1);
    case bDec:
        return incDec(c, -1);
    case bWrite:
    case bWriteLn:
        write(c, id == bWriteLn);
        return Value();
    case bShowMessage:
        if (c.host)
            c.host->showMessage(ValueText(arg(c, 0)));
        return Value();
    case bInputQuery: {
        const QString caption = argStr(c, 0), prompt = argStr(c, 1);
        QString value = ValueText(arg(c, 2));
        if (!c.host || !c.host->inputQuery(caption, prompt, value))
            return Value::Bool(false);
        store(c, 2, str(c, value));
        return Value::Bool(true);
    }
    case bReadLn:
        // Scripts read no files: each variable is asked for through the input prompt.
        for (size_t n = 0; n < args.size(); ++n) {
            QString value = ValueText(arg(c, n));
            if (!c.host || !c.host->inputQuery(QStringLiteral("Script input"), QString(), value))
                continue;
            const TypeInfo* t = args[n]->type.get();
            if (t && t->k == TK::Int)
                store(c, n, Value::Int(rt::StrToInt(value)));
            else if (t && (t->k == TK::Float || t->k == TK::Single))
                store(c, n, Value::Float(rt::StrToFloat(value)));
            else
                store(c, n, str(c, value));
        }
        return Value();
    case bReset:
    case bRewrite:
        raise(QStringLiteral("File access is not available to scripts"));
    case bRandomize:
        return Value();
    case bAssigned: {
        const Value v = arg(c, 0);
        return Value::Bool(v.k == VK::Obj && v.o);
    }
    case bLastError:
        return Value::Str(c.lastError);
    default:
        return runtime(c);
    }
}

Value Builtin::runtime(Ctx& c) const
{
    switch (id) {
    case bRound:
        return Value::Int(rt::Round(argFloat(c, 0)));
    case bTrunc:
        return Value::Int(rt::Trunc(argFloat(c, 0)));
    case bInt:
        return Value::Float(rt::Int(argFloat(c, 0)));
    case bFrac:
        return Value::Float(rt::Frac(argFloat(c, 0)));
    case bIntToHex:
        return str(c, rt::IntToHex(argInt(c, 0), argSmall(c, 1)));
    case bIntToStr:
        return Value::Str(rt::IntToStr(argInt(c, 0)));
    case bStrToInt:
        return Value::Int(rt::StrToInt(argStr(c, 0)));
    case bStrToIntDef:
        return Value::Int(rt::StrToIntDef(argStr(c, 0), argInt(c, 1)));
    case bStrToFloat:
        return Value::Float(Checked(*this, rt::StrToFloat(argStr(c, 0))));
    case bFloatToStr:
        return Value::Str(rt::FloatToStr(argFloat(c, 0)));
    case bFloatToStrF: {
        const qint64 f = argInt(c, 1);
        if (f < 0 || f > 4)
            args[1]->raise(QStringLiteral("Range check error"));
        return str(c, rt::FloatToStrF(argFloat(c, 0), rt::FloatFormat(f), argSmall(c, 2), argSmall(c, 3)));
    }
    case bFormatFloat:
        return str(c, rt::FormatFloat(argStr(c, 0), argFloat(c, 1)));
    case bFormat: {
        const QString fmt = argStr(c, 0);
        const Value list = arg(c, 1);
        std::vector<rt::FormatArg> fa;
        if (list.k != VK::Arr || !list.a)
            Wrong(*args[1], QStringLiteral("array of const"), list);
        for (const Value& v : *list.a) {
            rt::FormatArg a;
            switch (v.k) {
            case VK::Int:
                a.kind = rt::FormatArg::Kind::Integer;
                a.i = v.i;
                break;
            case VK::Float:
                a.kind = rt::FormatArg::Kind::Float;
                a.d = v.d;
                break;
            case VK::Bool:
                a.kind = rt::FormatArg::Kind::Boolean;
                a.i = v.b ? 1 : 0;
                break;
            case VK::Str:
                a.kind = rt::FormatArg::Kind::String;
                a.s = v.s;
                break;
            default:
                Wrong(*args[1], QStringLiteral("array of const"), v);
            }
            fa.push_back(std::move(a));
        }
        // A width or precision taken from the arguments ("%*d") may not build a text beyond the limit.
        if (fmt.contains(QLatin1Char('*')))
            for (const rt::FormatArg& a : fa)
                if (a.kind == rt::FormatArg::Kind::Integer &&
                    (a.i > c.limits.maxStringLength || a.i < -c.limits.maxStringLength))
                    stop(QStringLiteral("string length limit"));
        return str(c, rt::Format(fmt, fa));
    }
    case bTrim:
        return Value::Str(rt::Trim(argStr(c, 0)));
    case bTrimLeft:
        return Value::Str(rt::TrimLeft(argStr(c, 0)));
    case bTrimRight:
        return Value::Str(rt::TrimRight(argStr(c, 0)));
    case bUpperCase:
        return Value::Str(rt::UpperCase(argStr(c, 0)));
    case bLowerCase:
        return Value::Str(rt::LowerCase(argStr(c, 0)));
    case bPos:
        return Value::Int(rt::Pos(argStr(c, 0), argStr(c, 1)));
    case bCopy:
        return Value::Str(rt::Copy(argStr(c, 0), argInt(c, 1), argInt(c, 2)));
    case bDelete: {
        QString s = argStr(c, 0);
        rt::Delete(s, argInt(c, 1), argInt(c, 2));
        store(c, 0, Value::Str(s));
        return Value();
    }
    case bInsert: {
        QString s = argStr(c, 1);
        const QString src = argStr(c, 0);
        if (s.size() + src.size() > c.limits.maxStringLength)
            stop(QStringLiteral("string length limit"));
        rt::Insert(src, s, argInt(c, 2));
        store(c, 1, Value::Str(s));
        return Value();
    }
    case bIsLeapYear:
        return Value::Bool(rt::IsLeapYear(argSmall(c, 0)));
    case bEncodeDate:
        return Value::Float(rt::EncodeDate(argSmall(c, 0), argSmall(c, 1), argSmall(c, 2)));
    case bEncodeTime:
        return Value::Float(rt::EncodeTime(argSmall(c, 0), argSmall(c, 1), argSmall(c, 2), argSmall(c, 3)));
    case bDecodeDate: {
        int y = 0, m = 0, d = 0;
        rt::DecodeDate(argFloat(c, 0), y, m, d);
        store(c, 1, Value::Int(y));
        store(c, 2, Value::Int(m));
        store(c, 3, Value::Int(d));
        return Value();
    }
    case bDecodeTime: {
        int h = 0, n = 0, s = 0, ms = 0;
        rt::DecodeTime(argFloat(c, 0), h, n, s, ms);
        store(c, 1, Value::Int(h));
        store(c, 2, Value::Int(n));
        store(c, 3, Value::Int(s));
        store(c, 4, Value::Int(ms));
        return Value();
    }
    case bDayOfWeek:
        return Value::Int(rt::DayOfWeek(argFloat(c, 0)));
    case bIncMonth:
        return Value::Float(rt::IncMonth(argFloat(c, 0), args.size() > 1 ? argSmall(c, 1) : 1));
    case bDateToStr:
        return Value::Str(rt::DateToStr(argFloat(c, 0)));
    case bTimeToStr:
        return Value::Str(rt::TimeToStr(argFloat(c, 0)));
    case bDateTimeToStr:
        return Value::Str(rt::DateTimeToStr(argFloat(c, 0)));
    case bFormatDateTime:
        return str(c, rt::FormatDateTime(argStr(c, 0), argFloat(c, 1)));
    case bStrToDate:
        return Value::Float(rt::StrToDate(argStr(c, 0)));
    case bStrToTime:
        return Value::Float(rt::StrToTime(argStr(c, 0)));
    case bStrToDateTime:
        return Value::Float(rt::StrToDateTime(argStr(c, 0)));
    case bNow:
        return Value::Float(rt::Now());
    case bDate:
        return Value::Float(rt::Date());
    case bTime:
        return Value::Float(rt::Time());
    case bRandom:
        if (args.empty())
            return Value::Float(rt::Random());
        return Value::Int(rt::Random(argInt(c, 0)));
    default:
        raise(QStringLiteral("Unknown routine"));
    }
}

// A run-time routine's failure becomes a script exception at the call.
struct GuardedBuiltin : Builtin {
    Value eval(Ctx& c) const override
    {
        try {
            return Builtin::eval(c);
        } catch (const rt::RuntimeError& e) {
            raise(e.message());
        }
    }
};

} // namespace

const BuiltinInfo* FindBuiltin(const QString& lowerName)
{
    static const QHash<QString, const BuiltinInfo*> table = [] {
        QHash<QString, const BuiltinInfo*> t;
        for (const Entry& e : kEntries)
            t.insert(QString::fromLatin1(e.name), &e.info);
        return t;
    }();
    return table.value(lowerName, nullptr);
}

ExprP MakeBuiltin(const BuiltinInfo& info, std::vector<ExprP> args, int row, int col)
{
    auto e = std::make_unique<GuardedBuiltin>();
    e->row = row;
    e->col = col;
    e->id = info.id;
    e->args = std::move(args);
    switch (info.id) {
    case bAbs:
    case bSqr:
        break; // as the argument
    case bRound:
    case bTrunc:
    case bOrd:
    case bLength:
    case bLow:
    case bHigh:
    case bPos:
    case bStrToInt:
    case bStrToIntDef:
    case bDayOfWeek:
    case bRandom:
        e->type = info.id == bRandom && e->args.empty() ? TypeOf(TK::Float) : TypeOf(TK::Int);
        break;
    case bOdd:
    case bIsLeapYear:
    case bInputQuery:
    case bAssigned:
        e->type = TypeOf(TK::Bool);
        break;
    default:
        break;
    }
    return e;
}

bool BuiltinConstant(const QString& lowerName, Value& out)
{
    static const QHash<QString, Value> table = {
        {QStringLiteral("true"), Value::Bool(true)},   {QStringLiteral("false"), Value::Bool(false)},
        {QStringLiteral("nil"), Value::Obj(nullptr)},  {QStringLiteral("maxint"), Value::Int(2147483647)},
        {QStringLiteral("ffgeneral"), Value::Int(0)},  {QStringLiteral("ffexponent"), Value::Int(1)},
        {QStringLiteral("fffixed"), Value::Int(2)},    {QStringLiteral("ffnumber"), Value::Int(3)},
        {QStringLiteral("ffcurrency"), Value::Int(4)},
    };
    const auto it = table.find(lowerName);
    if (it == table.end())
        return false;
    out = it.value();
    return true;
}

} // namespace vt::script
