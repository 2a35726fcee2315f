#pragma once

// Values and types of the script interpreter. Integers are held in 64 bits and checked against
// their declared range on assignment; Single is rounded to single precision on assignment;
// Double, Extended, Currency and TDateTime are doubles; Variant holds any value.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace vt::script
{

// A string list seen by scripts: a TStringList the script created or a list of the host's.
struct ListObj {
    QStringList own;
    QStringList* list = &own; // the host's list for "Output" and "Summary"
    bool sorted = false;
    bool freed = false;
    bool host = false;
    qint64 bytes = 0; // the text it holds, as counted against the script's memory limit
};

// The bytes a line of text costs a list: its characters and the list's own slot.
inline qint64 LineBytes(const QString& s)
{
    return qint64(s.size()) * qint64(sizeof(QChar)) + qint64(sizeof(QString));
}

enum class VK : unsigned char { Empty, Int, Float, Bool, Str, Obj, Arr, Ref };

struct Value;
using ArrayData = std::vector<Value>;

struct Value {
    VK k = VK::Empty;
    union {
        qint64 i;
        double d;
        bool b;
        ListObj* o;
        Value* ref;
    };
    QString s;
    std::shared_ptr<ArrayData> a; // elements of an array; `i` holds the array's low bound

    Value() : i(0) {}
    static Value Int(qint64 v)
    {
        Value r;
        r.k = VK::Int;
        r.i = v;
        return r;
    }
    static Value Float(double v)
    {
        Value r;
        r.k = VK::Float;
        r.d = v;
        return r;
    }
    static Value Bool(bool v)
    {
        Value r;
        r.k = VK::Bool;
        r.b = v;
        return r;
    }
    static Value Str(QString v)
    {
        Value r;
        r.k = VK::Str;
        r.s = std::move(v);
        return r;
    }
    static Value Obj(ListObj* v)
    {
        Value r;
        r.k = VK::Obj;
        r.o = v;
        return r;
    }
    static Value Ref(Value* v)
    {
        Value r;
        r.k = VK::Ref;
        r.ref = v;
        return r;
    }
};

// The value a slot stands for (a var parameter's slot refers to the caller's variable).
inline Value& Deref(Value& v)
{
    return v.k == VK::Ref ? *v.ref : v;
}

enum class TK : unsigned char { Int, Float, Single, Bool, Char, String, Variant, List, Array };

struct TypeInfo;
using TypeP = std::shared_ptr<const TypeInfo>;

struct TypeInfo {
    TK k = TK::Variant;
    QString name;          // as the library pane names it ("Integer", "Single", ...)
    qint64 lo = 0, hi = 0; // an integer type's range; an array's bounds
    TypeP elem;            // an array's element type
};

// The named types scripts may declare ("integer", "tdatetime", ...); null when unknown.
TypeP BuiltinType(const QString& lowerName);
TypeP TypeOf(TK kind); // Variant, String, Bool, Extended (Float), Single, Int64 (Int), Char, List
// The initial value of a variable of `type` (0, '', false, an array of initial elements, nil).
Value InitialValue(const TypeInfo& type);
// The name of a value's kind in "Incompatible types" messages.
QString KindName(const Value& v);

} // namespace vt::script
