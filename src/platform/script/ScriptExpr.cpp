// Expressions of the script interpreter: variables, indexing, operators and calls.

#include "platform/script/ScriptAst.h"
#include "platform/script/ScriptRuntime.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace vt::script
{

void Node::raise(const QString& message) const
{
    throw ScriptRaise{message, row, col};
}

void Node::stop(const QString& limit) const
{
    throw ScriptError(QStringLiteral("Script stopped: %1 reached").arg(limit), row, col);
}

QString KindName(const Value& v)
{
    switch (v.k) {
    case VK::Empty:
        return QStringLiteral("Variant");
    case VK::Int:
        return QStringLiteral("Integer");
    case VK::Float:
        return QStringLiteral("Extended");
    case VK::Bool:
        return QStringLiteral("Boolean");
    case VK::Str:
        return QStringLiteral("String");
    case VK::Obj:
        return QStringLiteral("TStringList");
    case VK::Arr:
        return QStringLiteral("Array");
    case VK::Ref:
        return KindName(*v.ref);
    }
    return {};
}

namespace
{

[[noreturn]] void Incompatible(const Node& at, const QString& a, const QString& b)
{
    at.raise(QStringLiteral("Incompatible types: '%1' and '%2'").arg(a, b));
}

double CheckFloat(double d, const Node& at)
{
    if (std::isnan(d))
        at.raise(QStringLiteral("Invalid floating point operation"));
    if (std::isinf(d))
        at.raise(QStringLiteral("Floating point overflow"));
    return d;
}

Value DeepCopy(const Value& v)
{
    if (v.k != VK::Arr || !v.a)
        return v;
    Value r = v;
    r.a = std::make_shared<ArrayData>();
    r.a->reserve(v.a->size());
    for (const Value& e : *v.a)
        r.a->push_back(DeepCopy(e));
    return r;
}

} // namespace

qint64 ArrayElements(const TypeInfo* type)
{
    qint64 n = 0;
    for (qint64 outer = 1; type && type->k == TK::Array; type = type->elem.get()) {
        outer *= type->hi - type->lo + 1;
        n = outer;
    }
    return n;
}

qint64 StrBytes(const Value& v)
{
    if (v.k == VK::Str)
        return qint64(v.s.size()) * qint64(sizeof(QChar));
    qint64 n = 0;
    if (v.k == VK::Arr && v.a)
        for (const Value& e : *v.a)
            n += StrBytes(e);
    return n;
}

namespace
{
void StoreRaw(Value& dst, Value v)
{
    // An array keeps its storage, so a var parameter bound to one of its elements stays valid.
    if (dst.k == VK::Arr && v.k == VK::Arr && dst.a && v.a && dst.a->size() == v.a->size()) {
        for (size_t n = 0; n < v.a->size(); ++n)
            StoreRaw((*dst.a)[n], (*v.a)[n]);
        return;
    }
    dst = std::move(v);
}
} // namespace

void Store(Ctx& c, Value& dst, Value v, const Node& at)
{
    const qint64 before = StrBytes(dst), after = StrBytes(v);
    if (after > before)
        c.reserve(after - before, at);
    StoreRaw(dst, std::move(v));
    c.heldBytes += after - before;
}

void Ctx::checkTime(const Node& at) const
{
    if (limits.maxMilliseconds <= 0)
        return;
    const auto spent = std::chrono::steady_clock::now() - started;
    if (spent > std::chrono::milliseconds(limits.maxMilliseconds))
        at.stop(QStringLiteral("time limit (%1 s)").arg(double(limits.maxMilliseconds) / 1000.0));
}

void Ctx::reserve(qint64 bytes, const Node& at) const
{
    if (limits.maxMemoryBytes <= 0)
        return;
    const qint64 arrays = arrayElements * qint64(sizeof(Value));
    if (bytes > limits.maxMemoryBytes || listBytes + heldBytes + arrays > limits.maxMemoryBytes - bytes)
        at.stop(QStringLiteral("memory limit (%1 MB)").arg(limits.maxMemoryBytes / (1024 * 1024)));
}

void Ctx::listGrew(ListObj& l, qint64 delta, const Node& at)
{
    if (delta > 0)
        reserve(delta, at);
    l.bytes += delta;
    listBytes += delta;
}

Value Coerce(Ctx& c, Value v, const TypeInfo* t, const Node& at)
{
    if (v.k == VK::Ref)
        v = *v.ref;
    if (!t)
        return DeepCopy(v);
    switch (t->k) {
    case TK::Int:
        if (v.k != VK::Int)
            Incompatible(at, t->name, KindName(v));
        if (v.i < t->lo || v.i > t->hi)
            at.raise(QStringLiteral("Range check error"));
        return v;
    case TK::Float:
        if (v.k == VK::Int)
            return Value::Float(double(v.i));
        if (v.k != VK::Float)
            Incompatible(at, t->name, KindName(v));
        return v;
    case TK::Single: {
        double d = 0;
        if (v.k == VK::Int)
            d = double(v.i);
        else if (v.k == VK::Float)
            d = v.d;
        else
            Incompatible(at, t->name, KindName(v));
        if (std::fabs(d) > double(FLT_MAX))
            at.raise(QStringLiteral("Floating point overflow"));
        return Value::Float(double(float(d)));
    }
    case TK::Bool:
        if (v.k != VK::Bool)
            Incompatible(at, t->name, KindName(v));
        return v;
    case TK::Char:
        if (v.k != VK::Str || v.s.size() != 1)
            Incompatible(at, t->name, KindName(v));
        return v;
    case TK::String:
        if (v.k != VK::Str)
            Incompatible(at, t->name, KindName(v));
        if (v.s.size() > c.limits.maxStringLength)
            at.stop(QStringLiteral("string length limit"));
        return v;
    case TK::Variant:
        if (v.k == VK::Arr)
            Incompatible(at, t->name, KindName(v));
        if (v.k == VK::Str && v.s.size() > c.limits.maxStringLength)
            at.stop(QStringLiteral("string length limit"));
        return DeepCopy(v);
    case TK::List:
        if (v.k != VK::Obj)
            Incompatible(at, t->name, KindName(v));
        return v;
    case TK::Array:
        if (v.k != VK::Arr || !v.a || qint64(v.a->size()) != t->hi - t->lo + 1 || v.i != t->lo)
            Incompatible(at, t->name, KindName(v));
        return DeepCopy(v);
    }
    return v;
}

QString ValueText(const Value& v)
{
    switch (v.k) {
    case VK::Int:
        return QString::number(v.i);
    case VK::Float:
        return rt::FloatToStr(v.d); // as FloatToStr: general format, 15 digits
    case VK::Bool:
        return v.b ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case VK::Str:
        return v.s;
    case VK::Ref:
        return ValueText(*v.ref);
    default:
        return {};
    }
}

namespace
{

struct Literal : Expr {
    Value v;
    Value eval(Ctx&) const override { return v; }
};

struct GlobalVar : Expr {
    int slot = 0;
    Value eval(Ctx& c) const override { return Deref(c.globals[slot]); }
    Value* address(Ctx& c) const override { return &Deref(c.globals[slot]); }
    bool isLValue() const override { return true; }
    void assign(Ctx& c, Value v) const override { Store(c, Deref(c.globals[slot]), std::move(v), *this); }
};

struct LocalVar : Expr {
    int slot = 0;
    Value eval(Ctx& c) const override { return Deref(c.locals[slot]); }
    Value* address(Ctx& c) const override { return &Deref(c.locals[slot]); }
    bool isLValue() const override { return true; }
    void assign(Ctx& c, Value v) const override { Store(c, Deref(c.locals[slot]), std::move(v), *this); }
};

struct HostVar : Expr {
    int index = 0;
    Value eval(Ctx& c) const override { return Value::Str(*c.hostVars[index]); }
    bool isLValue() const override { return true; }
    void assign(Ctx& c, Value v) const override { *c.hostVars[index] = v.s; }
};

qint64 ListIndex(const Node& at, const ListObj& l, const Value& idx)
{
    if (idx.k != VK::Int)
        Incompatible(at, QStringLiteral("Integer"), KindName(idx));
    if (idx.i < 0 || idx.i >= l.list->size())
        at.raise(QStringLiteral("List index out of bounds (%1)").arg(idx.i));
    return idx.i;
}

ListObj& LiveList(const Node& at, const Value& v)
{
    if (v.k != VK::Obj)
        Incompatible(at, QStringLiteral("TStringList"), KindName(v));
    if (!v.o || v.o->freed)
        at.raise(QStringLiteral("Access violation: the list is nil or freed"));
    return *v.o;
}

// a[i] of an array, s[i] of a string (1-based), l[i] of a string list.
struct Index : Expr {
    ExprP base, index;
    bool isLValue() const override { return base->isLValue() || (base->type && base->type->k == TK::List); }

    Value* element(Ctx& c, Value& arr) const
    {
        const Value idx = index->eval(c);
        if (idx.k != VK::Int)
            Incompatible(*this, QStringLiteral("Integer"), KindName(idx));
        const qint64 n = idx.i - arr.i;
        if (!arr.a || n < 0 || n >= qint64(arr.a->size()))
            raise(QStringLiteral("Range check error"));
        return &(*arr.a)[size_t(n)];
    }
    qint64 charIndex(Ctx& c, const QString& s) const
    {
        const Value idx = index->eval(c);
        if (idx.k != VK::Int)
            Incompatible(*this, QStringLiteral("Integer"), KindName(idx));
        if (idx.i < 1 || idx.i > s.size())
            raise(QStringLiteral("Range check error"));
        return idx.i - 1;
    }

    Value eval(Ctx& c) const override
    {
        if (Value* p = base->address(c); p && p->k == VK::Arr)
            return *element(c, *p);
        const Value b = base->eval(c);
        if (b.k == VK::Str)
            return Value::Str(QString(b.s[charIndex(c, b.s)]));
        if (b.k == VK::Obj) {
            const ListObj& l = LiveList(*this, b);
            return Value::Str(l.list->at(ListIndex(*this, l, index->eval(c))));
        }
        raise(QStringLiteral("Array type required"));
    }
    Value* address(Ctx& c) const override
    {
        Value* p = base->address(c);
        if (p && p->k == VK::Arr)
            return element(c, *p);
        return nullptr;
    }
    void assign(Ctx& c, Value v) const override
    {
        Value* p = base->address(c);
        if (p && p->k == VK::Arr) {
            Store(c, *element(c, *p), std::move(v), *this);
            return;
        }
        Value b = p ? *p : base->eval(c);
        if (b.k == VK::Obj) {
            ListObj& l = LiveList(*this, b);
            QString& line = (*l.list)[ListIndex(*this, l, index->eval(c))];
            c.listGrew(l, LineBytes(v.s) - LineBytes(line), *this);
            line = v.s;
            return;
        }
        if (b.k != VK::Str)
            raise(QStringLiteral("Array type required"));
        if (v.k != VK::Str || v.s.size() != 1)
            Incompatible(*this, QStringLiteral("Char"), KindName(v));
        if (p) {
            p->s[charIndex(c, p->s)] = v.s[0];
            return;
        }
        b.s[charIndex(c, b.s)] = v.s[0];
        base->assign(c, b);
    }
};

qint64 IntOf(const Node& at, const Value& v)
{
    if (v.k != VK::Int)
        Incompatible(at, QStringLiteral("Integer"), KindName(v));
    return v.i;
}

bool Numeric(const Value& v)
{
    return v.k == VK::Int || v.k == VK::Float;
}

double FloatOf(const Value& v)
{
    return v.k == VK::Int ? double(v.i) : v.d;
}

int Compare(const Node& at, const Value& a, const Value& b)
{
    if (a.k == VK::Int && b.k == VK::Int)
        return a.i < b.i ? -1 : a.i > b.i ? 1 : 0;
    if (Numeric(a) && Numeric(b)) {
        const double x = FloatOf(a), y = FloatOf(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (a.k == VK::Str && b.k == VK::Str)
        return a.s.compare(b.s) < 0 ? -1 : a.s == b.s ? 0 : 1;
    if (a.k == VK::Bool && b.k == VK::Bool)
        return int(a.b) - int(b.b);
    if (a.k == VK::Obj && b.k == VK::Obj)
        return a.o == b.o ? 0 : 1;
    Incompatible(at, KindName(a), KindName(b));
}

Value Arith(const Node& at, Op op, const Value& a, const Value& b, Ctx& c)
{
    if (a.k == VK::Int && b.k == VK::Int) {
        qint64 r = 0;
        switch (op) {
        case Op::Add:
            if (__builtin_add_overflow(a.i, b.i, &r))
                at.raise(QStringLiteral("Integer overflow"));
            return Value::Int(r);
        case Op::Sub:
            if (__builtin_sub_overflow(a.i, b.i, &r))
                at.raise(QStringLiteral("Integer overflow"));
            return Value::Int(r);
        case Op::Mul:
            if (__builtin_mul_overflow(a.i, b.i, &r))
                at.raise(QStringLiteral("Integer overflow"));
            return Value::Int(r);
        case Op::Div:
            if (b.i == 0)
                at.raise(QStringLiteral("Division by zero"));
            return Value::Float(double(a.i) / double(b.i));
        case Op::IntDiv:
        case Op::Mod:
            if (b.i == 0)
                at.raise(QStringLiteral("Division by zero"));
            if (b.i == -1) // also keeps the lowest integer divided by -1 defined
                return Value::Int(op == Op::Mod ? 0 : qint64(0ULL - quint64(a.i)));
            return Value::Int(op == Op::Mod ? a.i % b.i : a.i / b.i);
        case Op::And:
            return Value::Int(a.i & b.i);
        case Op::Or:
            return Value::Int(a.i | b.i);
        case Op::Xor:
            return Value::Int(a.i ^ b.i);
        case Op::Shl:
            return Value::Int(qint64(quint64(a.i) << (b.i & 63)));
        case Op::Shr:
            return Value::Int(qint64(quint64(a.i) >> (b.i & 63)));
        default:
            break;
        }
    }
    if (Numeric(a) && Numeric(b)) {
        const double x = FloatOf(a), y = FloatOf(b);
        switch (op) {
        case Op::Add:
            return Value::Float(CheckFloat(x + y, at));
        case Op::Sub:
            return Value::Float(CheckFloat(x - y, at));
        case Op::Mul:
            return Value::Float(CheckFloat(x * y, at));
        case Op::Div:
            if (y == 0)
                at.raise(QStringLiteral("Division by zero"));
            return Value::Float(CheckFloat(x / y, at));
        default:
            break;
        }
    }
    if (a.k == VK::Str && b.k == VK::Str && op == Op::Add) {
        if (a.s.size() + b.s.size() > c.limits.maxStringLength)
            at.stop(QStringLiteral("string length limit"));
        c.reserve((a.s.size() + b.s.size()) * qint64(sizeof(QChar)), at);
        return Value::Str(a.s + b.s);
    }
    if (a.k == VK::Bool && b.k == VK::Bool && op == Op::Xor)
        return Value::Bool(a.b != b.b);
    Incompatible(at, KindName(a), KindName(b));
}

struct Binary : Expr {
    Op op = Op::Add;
    ExprP l, r;
    Value eval(Ctx& c) const override
    {
        Value a = l->eval(c);
        if (a.k == VK::Bool && (op == Op::And || op == Op::Or)) {
            // Short-circuit evaluation of Boolean and/or.
            if (op == Op::And && !a.b)
                return a;
            if (op == Op::Or && a.b)
                return a;
            Value b = r->eval(c);
            if (b.k != VK::Bool)
                Incompatible(*this, KindName(a), KindName(b));
            return b;
        }
        const Value b = r->eval(c);
        switch (op) {
        case Op::Eq:
            return Value::Bool(Compare(*this, a, b) == 0);
        case Op::Ne:
            return Value::Bool(Compare(*this, a, b) != 0);
        case Op::Lt:
            return Value::Bool(Compare(*this, a, b) < 0);
        case Op::Le:
            return Value::Bool(Compare(*this, a, b) <= 0);
        case Op::Gt:
            return Value::Bool(Compare(*this, a, b) > 0);
        case Op::Ge:
            return Value::Bool(Compare(*this, a, b) >= 0);
        default:
            return Arith(*this, op, a, b, c);
        }
    }
};

struct Unary : Expr {
    Op op = Op::Neg;
    ExprP e;
    Value eval(Ctx& c) const override
    {
        Value v = e->eval(c);
        if (op == Op::Not) {
            if (v.k == VK::Bool)
                return Value::Bool(!v.b);
            return Value::Int(~IntOf(*this, v));
        }
        if (v.k == VK::Int) {
            if (op == Op::Neg && v.i == std::numeric_limits<qint64>::min())
                raise(QStringLiteral("Integer overflow"));
            return op == Op::Neg ? Value::Int(-v.i) : v;
        }
        if (v.k == VK::Float)
            return op == Op::Neg ? Value::Float(-v.d) : v;
        Incompatible(*this, QStringLiteral("Extended"), KindName(v));
    }
};

struct InSet : Expr {
    ExprP e;
    std::vector<std::pair<ExprP, ExprP>> items;
    Value eval(Ctx& c) const override
    {
        const Value v = e->eval(c);
        for (const auto& [lo, hi] : items) {
            const Value a = lo->eval(c);
            if (!hi) {
                if (Compare(*this, v, a) == 0)
                    return Value::Bool(true);
            } else if (Compare(*this, v, a) >= 0 && Compare(*this, v, hi->eval(c)) <= 0) {
                return Value::Bool(true);
            }
        }
        return Value::Bool(false);
    }
};

// The strings of a frame's own slots (a var parameter's slot refers to the caller's variable).
qint64 FrameStrBytes(const std::vector<Value>& frame)
{
    qint64 n = 0;
    for (const Value& v : frame)
        if (v.k != VK::Ref)
            n += StrBytes(v);
    return n;
}

struct FrameGuard {
    Ctx& c;
    Value* saved;
    qint64 elements;
    const std::vector<Value>& frameSlots;
    FrameGuard(Ctx& ctx, std::vector<Value>& frame, qint64 arrayElements)
        : c(ctx), saved(ctx.locals), elements(arrayElements), frameSlots(frame)
    {
        c.locals = frame.data();
        ++c.depth;
        c.arrayElements += elements;
        c.heldBytes += FrameStrBytes(frameSlots);
    }
    ~FrameGuard()
    {
        c.locals = saved;
        --c.depth;
        c.arrayElements -= elements;
        c.heldBytes -= FrameStrBytes(frameSlots);
    }
};

struct Call : Expr {
    const Routine* r = nullptr;
    std::vector<ExprP> args;
    Value eval(Ctx& c) const override
    {
        if (c.depth >= c.limits.maxCallDepth)
            stop(QStringLiteral("call depth limit"));
        std::vector<Value> frame(r->slotTypes.size());
        // Arguments that are not addressable variables are copied in and, for var parameters, back.
        std::vector<std::pair<size_t, Value>> copyBack;
        for (size_t n = 0; n < args.size(); ++n) {
            const Param& p = r->params[n];
            if (p.byVar) {
                if (Value* a = args[n]->address(c)) {
                    frame[n] = Value::Ref(a);
                } else {
                    frame[n] = args[n]->eval(c);
                    copyBack.emplace_back(n, Value());
                }
            } else {
                frame[n] = Coerce(c, args[n]->eval(c), p.type.get(), *args[n]);
            }
        }
        if (c.arrayElements + r->arrayElements > kMaxArrayElements)
            stop(QStringLiteral("array size limit"));
        c.reserve(r->arrayElements * qint64(sizeof(Value)) + FrameStrBytes(frame), *this);
        for (size_t n = args.size(); n < frame.size(); ++n)
            frame[n] = InitialValue(*r->slotTypes[n]);
        {
            FrameGuard guard(c, frame, r->arrayElements);
            r->body->exec(c);
        }
        for (auto& [n, unused] : copyBack)
            args[n]->assign(c, Coerce(c, frame[n], args[n]->type.get(), *args[n]));
        return r->isFunction ? frame[size_t(r->resultSlot)] : Value();
    }
};

struct OpenArray : Expr {
    std::vector<ExprP> items;
    Value eval(Ctx& c) const override
    {
        Value v;
        v.k = VK::Arr;
        v.i = 0;
        v.a = std::make_shared<ArrayData>();
        for (const auto& e : items)
            v.a->push_back(e->eval(c));
        return v;
    }
};

struct NewList : Expr {
    Value eval(Ctx& c) const override
    {
        c.lists.push_back(std::make_unique<ListObj>());
        return Value::Obj(c.lists.back().get());
    }
};

struct Member : Expr {
    ExprP object;
    ListMember m = ListMember::Count;
    std::vector<ExprP> args;
    bool isLValue() const override
    {
        return m == ListMember::Text || m == ListMember::Sorted || m == ListMember::Strings;
    }

    void checkLines(Ctx& c, const ListObj& l, qsizetype extra) const
    {
        if (l.list->size() + extra > c.limits.maxListLines)
            stop(QStringLiteral("list size limit"));
    }
    // A string list compares its lines without regard to case, as Pascal's does.
    static bool Less(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }
    static void sortList(ListObj& l) { std::stable_sort(l.list->begin(), l.list->end(), Less); }
    QString text(Ctx& c, size_t n) const
    {
        const Value v = args[n]->eval(c);
        if (v.k != VK::Str)
            Incompatible(*args[n], QStringLiteral("String"), KindName(v));
        return v.s;
    }

    Value eval(Ctx& c) const override
    {
        const Value o = object->eval(c);
        if (m == ListMember::Free) {
            if (o.k == VK::Obj && o.o && !o.o->host)
                o.o->freed = true;
            return Value();
        }
        ListObj& l = LiveList(*this, o);
        switch (m) {
        case ListMember::Add: {
            checkLines(c, l, 1);
            const QString s = text(c, 0);
            c.listGrew(l, LineBytes(s), *this);
            if (l.sorted) {
                const auto at = std::upper_bound(l.list->begin(), l.list->end(), s, Less);
                const qint64 n = at - l.list->begin();
                l.list->insert(n, s);
                return Value::Int(n);
            }
            l.list->append(s);
            return Value::Int(l.list->size() - 1);
        }
        case ListMember::Insert: {
            checkLines(c, l, 1);
            const qint64 n = IntOf(*this, args[0]->eval(c));
            if (n < 0 || n > l.list->size())
                raise(QStringLiteral("List index out of bounds (%1)").arg(n));
            const QString s = text(c, 1);
            c.listGrew(l, LineBytes(s), *this);
            l.list->insert(n, s);
            return Value();
        }
        case ListMember::Delete: {
            const qint64 n = ListIndex(*this, l, args[0]->eval(c));
            c.listGrew(l, -LineBytes(l.list->at(n)), *this);
            l.list->removeAt(n);
            return Value();
        }
        case ListMember::Clear:
            c.listGrew(l, -l.bytes, *this);
            l.list->clear();
            return Value();
        case ListMember::Count:
            return Value::Int(l.list->size());
        case ListMember::Strings:
            return Value::Str(l.list->at(ListIndex(*this, l, args[0]->eval(c))));
        case ListMember::Text: {
            // The size first: the text is refused before it is built when it would pass the
            // string or memory limit.
            qint64 size = 0;
            for (const QString& s : *l.list)
                size += s.size() + 2;
            if (size > c.limits.maxStringLength)
                stop(QStringLiteral("string length limit"));
            c.reserve(size * qint64(sizeof(QChar)), *this);
            c.checkTime(*this);
            QString t;
            t.reserve(size);
            for (const QString& s : *l.list)
                t += s + QStringLiteral("\r\n");
            return Value::Str(t);
        }
        case ListMember::IndexOf: {
            const QString s = text(c, 0);
            for (qsizetype n = 0; n < l.list->size(); ++n) {
                if ((n & 4095) == 4095)
                    c.checkTime(*this);
                if (l.list->at(n).compare(s, Qt::CaseInsensitive) == 0)
                    return Value::Int(n);
            }
            return Value::Int(-1);
        }
        case ListMember::Sort:
            c.checkTime(*this);
            sortList(l);
            c.checkTime(*this);
            return Value();
        case ListMember::Sorted:
            return Value::Bool(l.sorted);
        case ListMember::Free:
            break;
        }
        return Value();
    }
    void assign(Ctx& c, Value v) const override
    {
        ListObj& l = LiveList(*this, object->eval(c));
        if (m == ListMember::Strings) {
            QString& line = (*l.list)[ListIndex(*this, l, args[0]->eval(c))];
            c.listGrew(l, LineBytes(v.s) - LineBytes(line), *this);
            line = v.s;
        } else if (m == ListMember::Sorted) {
            l.sorted = v.b;
            if (l.sorted)
                sortList(l);
        } else if (m == ListMember::Text) {
            c.reserve(qint64(v.s.size()) * qint64(sizeof(QChar)) * 2, *this); // the copy and its lines
            QString t = v.s;
            t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                .replace(QLatin1Char('\r'), QLatin1Char('\n'));
            QStringList lines = t.split(QLatin1Char('\n'));
            if (t.endsWith(QLatin1Char('\n')) || t.isEmpty())
                lines.removeLast();
            if (lines.size() > c.limits.maxListLines)
                stop(QStringLiteral("list size limit"));
            qint64 bytes = 0;
            for (const QString& line : lines)
                bytes += LineBytes(line);
            c.listGrew(l, bytes - l.bytes, *this);
            *l.list = lines;
            if (l.sorted)
                sortList(l);
        }
    }
};

template <typename T> std::unique_ptr<T> At(int row, int col)
{
    return MakeNode<T>(row, col);
}

} // namespace

qint64& SyntaxBytesMade()
{
    static thread_local qint64 bytes = 0;
    return bytes;
}

ExprP MakeLiteral(Value v, TypeP type, int row, int col)
{
    auto e = At<Literal>(row, col);
    SyntaxBytesMade() += qint64(v.s.size()) * qint64(sizeof(QChar));
    e->v = std::move(v);
    e->type = std::move(type);
    return e;
}

ExprP MakeGlobal(int slot, TypeP type, int row, int col)
{
    auto e = At<GlobalVar>(row, col);
    e->slot = slot;
    e->type = std::move(type);
    return e;
}

ExprP MakeLocal(int slot, TypeP type, int row, int col)
{
    auto e = At<LocalVar>(row, col);
    e->slot = slot;
    e->type = std::move(type);
    return e;
}

ExprP MakeHostVar(int index, int row, int col)
{
    auto e = At<HostVar>(row, col);
    e->index = index;
    e->type = TypeOf(TK::String);
    return e;
}

ExprP MakeIndex(ExprP base, ExprP index, int row, int col)
{
    auto e = At<Index>(row, col);
    if (base->type && base->type->k == TK::Array)
        e->type = base->type->elem;
    else if (base->type && (base->type->k == TK::String || base->type->k == TK::List))
        e->type = base->type->k == TK::String ? TypeOf(TK::Char) : TypeOf(TK::String);
    e->base = std::move(base);
    e->index = std::move(index);
    return e;
}

ExprP MakeBinary(Op op, ExprP l, ExprP r, int row, int col)
{
    auto e = At<Binary>(row, col);
    e->op = op;
    e->l = std::move(l);
    e->r = std::move(r);
    return e;
}

ExprP MakeUnary(Op op, ExprP x, int row, int col)
{
    auto e = At<Unary>(row, col);
    e->op = op;
    e->e = std::move(x);
    return e;
}

ExprP MakeIn(ExprP x, std::vector<std::pair<ExprP, ExprP>> items, int row, int col)
{
    auto e = At<InSet>(row, col);
    e->e = std::move(x);
    e->items = std::move(items);
    return e;
}

ExprP MakeCall(const Routine* routine, std::vector<ExprP> args, int row, int col)
{
    auto e = At<Call>(row, col);
    e->r = routine;
    e->type = routine->result;
    e->args = std::move(args);
    return e;
}

ExprP MakeOpenArray(std::vector<ExprP> items, int row, int col)
{
    auto e = At<OpenArray>(row, col);
    e->items = std::move(items);
    return e;
}

ExprP MakeNewList(int row, int col)
{
    auto e = At<NewList>(row, col);
    e->type = TypeOf(TK::List);
    return e;
}

ExprP MakeMember(ExprP object, ListMember member, std::vector<ExprP> args, int row, int col)
{
    auto e = At<Member>(row, col);
    e->object = std::move(object);
    e->m = member;
    e->args = std::move(args);
    switch (member) {
    case ListMember::Add:
    case ListMember::Count:
    case ListMember::IndexOf:
        e->type = TypeOf(TK::Int);
        break;
    case ListMember::Strings:
    case ListMember::Text:
        e->type = TypeOf(TK::String);
        break;
    case ListMember::Sorted:
        e->type = TypeOf(TK::Bool);
        break;
    default:
        break;
    }
    return e;
}

} // namespace vt::script
