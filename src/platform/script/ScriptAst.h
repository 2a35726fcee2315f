#pragma once

// The tree the parser builds and the interpreter walks. Names are resolved while parsing: a
// variable is a slot of the globals or of the running routine's frame, so running a statement
// looks nothing up by name.

#include "platform/script/ScriptEngine.h"
#include "platform/script/ScriptValue.h"

#include <chrono>
#include <memory>
#include <vector>

namespace vt::script
{

// A run-time error a script's try/except may catch (range check, division by zero, raise, a
// routine's failure). Limits stop a script with ScriptError, which no except catches.
struct ScriptRaise {
    QString message;
    int row = 0, col = 0;
};

enum class Flow { Normal, Break, Continue, Exit };

struct Routine;
struct Node;

struct Ctx {
    std::vector<Value> globals;
    Value* locals = nullptr;
    qint64 steps = 0;
    int depth = 0;
    ScriptLimits limits;
    ScriptHost* host = nullptr;
    std::vector<std::unique_ptr<ListObj>> lists; // lists the script created (freed at the end)
    ListObj* output = nullptr;                   // "Output", for Write and WriteLn
    qsizetype openLine = -1;                     // the line of Output a Write left open
    std::vector<QString*> hostVars;
    qint64 arrayElements = 0; // elements of the arrays alive (globals and every running routine's)
    QString lastError;        // the message of the exception being handled (for a bare raise)
    // The memory limit's account: text in string lists, strings held by variables and array
    // elements (ScriptLimits::maxMemoryBytes).
    qint64 listBytes = 0;
    qint64 heldBytes = 0;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

    // Stops the script ("Script stopped: time limit reached") once its wall-clock budget is spent.
    void checkTime(const Node& at) const;
    // Stops the script ("Script stopped: memory limit reached") when `bytes` more would take what
    // it holds beyond its memory budget; called before each allocation.
    void reserve(qint64 bytes, const Node& at) const;
    // A list's text changed by `delta` bytes (checked against the budget when it grows).
    void listGrew(ListObj& l, qint64 delta, const Node& at);
};

struct Node {
    int row = 0, col = 0;
    virtual ~Node() = default;
    [[noreturn]] void raise(const QString& message) const;
    [[noreturn]] void stop(const QString& limit) const; // "Script stopped: <limit> reached"
    void step(Ctx& c) const
    {
        if (++c.steps > c.limits.maxSteps)
            stop(QStringLiteral("step limit"));
        if ((c.steps & 255) == 0)
            c.checkTime(*this);
    }
};

struct Expr : Node {
    TypeP type; // the declared type of a variable, element or result; null when only known at run time
    virtual Value eval(Ctx& c) const = 0;
    // The storage a var parameter binds to; null when the expression is not a variable.
    virtual Value* address(Ctx&) const { return nullptr; }
    virtual bool isLValue() const { return false; }
    // Stores a value already converted to `type`.
    virtual void assign(Ctx&, Value) const { raise(QStringLiteral("Left side cannot be assigned to")); }
};
using ExprP = std::unique_ptr<Expr>;

struct Stmt : Node {
    virtual Flow exec(Ctx& c) const = 0;
};
using StmtP = std::unique_ptr<Stmt>;

struct Param {
    QString name;
    TypeP type;
    bool byVar = false;
};

struct Routine {
    QString name;
    bool isFunction = false;
    TypeP result;
    std::vector<Param> params; // slots 0..n-1; Result next; then the locals
    int resultSlot = -1;
    std::vector<TypeP> slotTypes; // every slot's type (parameters, Result, locals)
    StmtP body;
    int row = 0, col = 0;
    QString heading;
    qint64 arrayElements = 0; // elements of the arrays among its parameters and locals
};

// Arrays alive at once may hold this many elements in all (a recursive routine's local arrays
// count once per call).
constexpr qint64 kMaxArrayElements = 2'000'000;
// The elements of a variable of `type` (0 for anything but an array).
qint64 ArrayElements(const TypeInfo* type);

// Converts a value for storage in a variable of `type`: range checks, Single rounding, the
// string limit; raises "Incompatible types" when the value does not fit the type.
Value Coerce(Ctx& c, Value v, const TypeInfo* type, const Node& at);
// Stores into a variable; an array is copied into its existing storage. The strings the
// variable holds are counted against the memory limit (checked before they grow).
void Store(Ctx& c, Value& dst, Value v, const Node& at);
// The bytes of the strings a value holds (an array's elements included).
qint64 StrBytes(const Value& v);
// Text of a value for Write and string conversion of Variants.
QString ValueText(const Value& v);

// Expressions and statements built by the parser.
// The bytes of syntax tree made so far on this thread (each node as its size and its allocation's
// overhead, a literal text as its characters): compiling counts what it makes against the run's
// memory limit.
qint64& SyntaxBytesMade();
// Every node is made here.
template <typename T> std::unique_ptr<T> MakeNode(int row, int col)
{
    auto p = std::make_unique<T>();
    p->row = row;
    p->col = col;
    SyntaxBytesMade() += qint64(sizeof(T)) + 16;
    return p;
}

ExprP MakeLiteral(Value v, TypeP type, int row, int col);
ExprP MakeGlobal(int slot, TypeP type, int row, int col);
ExprP MakeLocal(int slot, TypeP type, int row, int col);
ExprP MakeHostVar(int index, int row, int col);
ExprP MakeIndex(ExprP base, ExprP index, int row, int col);
enum class Op {
    Add,
    Sub,
    Mul,
    Div,
    IntDiv,
    Mod,
    And,
    Or,
    Xor,
    Shl,
    Shr,
    Eq,
    Ne,
    Lt,
    Le,
    Gt,
    Ge,
    Neg,
    Not,
    Pos
};
ExprP MakeBinary(Op op, ExprP l, ExprP r, int row, int col);
ExprP MakeUnary(Op op, ExprP e, int row, int col);
ExprP MakeIn(ExprP e, std::vector<std::pair<ExprP, ExprP>> items, int row, int col);
ExprP MakeCall(const Routine* routine, std::vector<ExprP> args, int row, int col);
ExprP MakeOpenArray(std::vector<ExprP> items, int row, int col);
ExprP MakeNewList(int row, int col);
enum class ListMember { Free, Add, Insert, Delete, Clear, Count, Strings, Text, IndexOf, Sort, Sorted };
ExprP MakeMember(ExprP object, ListMember member, std::vector<ExprP> args, int row, int col);

StmtP MakeBlock(std::vector<StmtP> body, int row, int col);
StmtP MakeAssign(ExprP target, ExprP value, int row, int col);
StmtP MakeExprStmt(ExprP e, int row, int col);
StmtP MakeIf(ExprP cond, StmtP then, StmtP otherwise, int row, int col);
StmtP MakeWhile(ExprP cond, StmtP body, int row, int col);
StmtP MakeRepeat(std::vector<StmtP> body, ExprP cond, int row, int col);
StmtP MakeFor(ExprP var, ExprP from, ExprP to, bool down, StmtP body, int row, int col);
struct CaseArm {
    std::vector<std::pair<ExprP, ExprP>> labels; // value, or low and high of a range
    StmtP body;
};
StmtP MakeCase(ExprP selector, std::vector<CaseArm> arms, StmtP otherwise, int row, int col);
StmtP MakeTry(std::vector<StmtP> body, std::vector<StmtP> handler, bool isFinally, int row, int col);
StmtP MakeRaise(ExprP message, int row, int col); // null: raise the handled exception again
StmtP MakeFlow(Flow flow, ExprP exitValue, int resultSlot, const TypeInfo* resultType, int row, int col);

// The library routines (ScriptBuiltins.cpp).
struct BuiltinInfo {
    int id;
    int minArgs, maxArgs;
    unsigned varArgs; // bit n: argument n is a var parameter
    bool isFunction;
};
// Null when `lowerName` is not a library routine.
const BuiltinInfo* FindBuiltin(const QString& lowerName);
// Write / WriteLn arguments carry a width and decimals: args holds triples (value, width, decimals).
ExprP MakeBuiltin(const BuiltinInfo& info, std::vector<ExprP> args, int row, int col);
// The library's constants (ffFixed, ...); false when `lowerName` is none of them.
bool BuiltinConstant(const QString& lowerName, Value& out);

} // namespace vt::script
