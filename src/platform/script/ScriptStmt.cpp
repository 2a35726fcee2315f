// Statements of the script interpreter. Every statement executed and every loop test counts one
// step against the step limit.

#include "platform/script/ScriptAst.h"

namespace vt::script
{

namespace
{

template <typename T> std::unique_ptr<T> StmtAt(int row, int col)
{
    return MakeNode<T>(row, col);
}

bool Truth(const Node& at, const Value& v)
{
    if (v.k != VK::Bool)
        at.raise(QStringLiteral("Incompatible types: 'Boolean' and '%1'").arg(KindName(v)));
    return v.b;
}

Flow RunList(Ctx& c, const std::vector<StmtP>& body)
{
    for (const auto& s : body) {
        const Flow f = s->exec(c);
        if (f != Flow::Normal)
            return f;
    }
    return Flow::Normal;
}

struct Block : Stmt {
    std::vector<StmtP> body;
    Flow exec(Ctx& c) const override { return RunList(c, body); }
};

struct Assign : Stmt {
    ExprP target, value;
    Flow exec(Ctx& c) const override
    {
        step(c);
        target->assign(c, Coerce(c, value->eval(c), target->type.get(), *value));
        return Flow::Normal;
    }
};

struct ExprStmt : Stmt {
    ExprP e;
    Flow exec(Ctx& c) const override
    {
        step(c);
        e->eval(c);
        return Flow::Normal;
    }
};

struct If : Stmt {
    ExprP cond;
    StmtP then, otherwise;
    Flow exec(Ctx& c) const override
    {
        step(c);
        if (Truth(*cond, cond->eval(c)))
            return then ? then->exec(c) : Flow::Normal;
        return otherwise ? otherwise->exec(c) : Flow::Normal;
    }
};

struct While : Stmt {
    ExprP cond;
    StmtP body;
    Flow exec(Ctx& c) const override
    {
        for (;;) {
            step(c);
            if (!Truth(*cond, cond->eval(c)))
                return Flow::Normal;
            const Flow f = body ? body->exec(c) : Flow::Normal;
            if (f == Flow::Break)
                return Flow::Normal;
            if (f == Flow::Exit)
                return f;
        }
    }
};

struct Repeat : Stmt {
    std::vector<StmtP> body;
    ExprP cond;
    Flow exec(Ctx& c) const override
    {
        for (;;) {
            const Flow f = RunList(c, body);
            if (f == Flow::Break)
                return Flow::Normal;
            if (f == Flow::Exit)
                return f;
            step(c);
            if (Truth(*cond, cond->eval(c)))
                return Flow::Normal;
        }
    }
};

struct For : Stmt {
    ExprP var, from, to;
    bool down = false;
    StmtP body;
    Flow exec(Ctx& c) const override
    {
        step(c);
        const Value a = from->eval(c), b = to->eval(c);
        if (a.k != VK::Int || b.k != VK::Int)
            raise(QStringLiteral("For loop bounds must be integers"));
        if (down ? a.i < b.i : a.i > b.i)
            return Flow::Normal;
        for (qint64 i = a.i;; down ? --i : ++i) {
            step(c);
            var->assign(c, Coerce(c, Value::Int(i), var->type.get(), *var));
            const Flow f = body ? body->exec(c) : Flow::Normal;
            if (f == Flow::Break)
                break;
            if (f == Flow::Exit)
                return f;
            if (i == b.i)
                break;
        }
        return Flow::Normal;
    }
};

struct Case : Stmt {
    ExprP selector;
    std::vector<CaseArm> arms;
    StmtP otherwise;
    static bool Same(const Value& a, const Value& b)
    {
        if (a.k == VK::Int && b.k == VK::Int)
            return a.i == b.i;
        if (a.k == VK::Str && b.k == VK::Str)
            return a.s == b.s;
        if (a.k == VK::Bool && b.k == VK::Bool)
            return a.b == b.b;
        return false;
    }
    static bool Within(const Value& v, const Value& lo, const Value& hi)
    {
        if (v.k == VK::Int && lo.k == VK::Int && hi.k == VK::Int)
            return v.i >= lo.i && v.i <= hi.i;
        if (v.k == VK::Str && lo.k == VK::Str && hi.k == VK::Str)
            return v.s.compare(lo.s) >= 0 && v.s.compare(hi.s) <= 0;
        return false;
    }
    Flow exec(Ctx& c) const override
    {
        step(c);
        const Value v = selector->eval(c);
        if (v.k != VK::Int && v.k != VK::Str && v.k != VK::Bool)
            raise(QStringLiteral("Ordinal type required"));
        for (const CaseArm& arm : arms) {
            for (const auto& [lo, hi] : arm.labels) {
                const bool hit = hi ? Within(v, lo->eval(c), hi->eval(c)) : Same(v, lo->eval(c));
                if (hit)
                    return arm.body ? arm.body->exec(c) : Flow::Normal;
            }
        }
        return otherwise ? otherwise->exec(c) : Flow::Normal;
    }
};

struct Try : Stmt {
    std::vector<StmtP> body, handler;
    bool isFinally = false;
    Flow exec(Ctx& c) const override
    {
        step(c);
        const Value* frame = c.locals;
        const int depth = c.depth;
        if (isFinally) {
            Flow f = Flow::Normal;
            try {
                f = RunList(c, body);
            } catch (const ScriptRaise&) {
                c.locals = const_cast<Value*>(frame);
                c.depth = depth;
                const Flow g = RunList(c, handler);
                if (g != Flow::Normal)
                    return g; // leaving the finally block drops the exception, as Pascal does
                throw;
            }
            const Flow g = RunList(c, handler);
            return g != Flow::Normal ? g : f;
        }
        try {
            return RunList(c, body);
        } catch (const ScriptRaise& e) {
            c.locals = const_cast<Value*>(frame);
            c.depth = depth;
            const QString saved = c.lastError;
            c.lastError = e.message;
            const Flow f = RunList(c, handler);
            c.lastError = saved;
            return f;
        }
    }
};

// The message of "raise <value>": a text as written; anything else, or a text with nothing to
// read in it, as "Exception raised" with what can be told of the value, so that a script never
// stops without saying why.
QString RaisedMessage(const Value& raised)
{
    const Value& v = raised.k == VK::Ref ? *raised.ref : raised;
    const QString head = QStringLiteral("Exception raised");
    switch (v.k) {
    case VK::Str:
        if (!v.s.trimmed().isEmpty())
            return v.s;
        return head + (v.s.isEmpty() ? QStringLiteral(" with an empty text")
                                     : QStringLiteral(" with a blank text of %1 characters").arg(v.s.size()));
    case VK::Int:
    case VK::Float:
    case VK::Bool:
        return head + QStringLiteral(" with the %1 value %2").arg(KindName(v), ValueText(v));
    case VK::Obj:
        if (!v.o)
            return head + QStringLiteral(" with a list that is nil");
        if (v.o->freed)
            return head + QStringLiteral(" with a freed TStringList");
        return head + QStringLiteral(" with a TStringList of %1 lines").arg(v.o->list->size());
    case VK::Arr:
        return head + QStringLiteral(" with an array of %1 elements").arg(v.a ? qint64(v.a->size()) : 0);
    case VK::Empty:
    case VK::Ref:
        break;
    }
    return head + QStringLiteral(" with no value");
}

struct Raise : Stmt {
    ExprP message;
    Flow exec(Ctx& c) const override
    {
        step(c);
        if (!message) {
            if (c.lastError.isNull())
                raise(QStringLiteral("Raise outside an exception handler"));
            raise(c.lastError);
        }
        raise(RaisedMessage(message->eval(c)));
    }
};

struct FlowStmt : Stmt {
    Flow flow = Flow::Break;
    ExprP value;
    int resultSlot = -1;
    const TypeInfo* resultType = nullptr;
    Flow exec(Ctx& c) const override
    {
        step(c);
        if (value)
            Store(c, c.locals[resultSlot], Coerce(c, value->eval(c), resultType, *value), *this);
        return flow;
    }
};

} // namespace

StmtP MakeBlock(std::vector<StmtP> body, int row, int col)
{
    auto s = StmtAt<Block>(row, col);
    s->body = std::move(body);
    return s;
}

StmtP MakeAssign(ExprP target, ExprP value, int row, int col)
{
    auto s = StmtAt<Assign>(row, col);
    s->target = std::move(target);
    s->value = std::move(value);
    return s;
}

StmtP MakeExprStmt(ExprP e, int row, int col)
{
    auto s = StmtAt<ExprStmt>(row, col);
    s->e = std::move(e);
    return s;
}

StmtP MakeIf(ExprP cond, StmtP then, StmtP otherwise, int row, int col)
{
    auto s = StmtAt<If>(row, col);
    s->cond = std::move(cond);
    s->then = std::move(then);
    s->otherwise = std::move(otherwise);
    return s;
}

StmtP MakeWhile(ExprP cond, StmtP body, int row, int col)
{
    auto s = StmtAt<While>(row, col);
    s->cond = std::move(cond);
    s->body = std::move(body);
    return s;
}

StmtP MakeRepeat(std::vector<StmtP> body, ExprP cond, int row, int col)
{
    auto s = StmtAt<Repeat>(row, col);
    s->body = std::move(body);
    s->cond = std::move(cond);
    return s;
}

StmtP MakeFor(ExprP var, ExprP from, ExprP to, bool down, StmtP body, int row, int col)
{
    auto s = StmtAt<For>(row, col);
    s->var = std::move(var);
    s->from = std::move(from);
    s->to = std::move(to);
    s->down = down;
    s->body = std::move(body);
    return s;
}

StmtP MakeCase(ExprP selector, std::vector<CaseArm> arms, StmtP otherwise, int row, int col)
{
    auto s = StmtAt<Case>(row, col);
    s->selector = std::move(selector);
    s->arms = std::move(arms);
    s->otherwise = std::move(otherwise);
    return s;
}

StmtP MakeTry(std::vector<StmtP> body, std::vector<StmtP> handler, bool isFinally, int row, int col)
{
    auto s = StmtAt<Try>(row, col);
    s->body = std::move(body);
    s->handler = std::move(handler);
    s->isFinally = isFinally;
    return s;
}

StmtP MakeRaise(ExprP message, int row, int col)
{
    auto s = StmtAt<Raise>(row, col);
    s->message = std::move(message);
    return s;
}

StmtP MakeFlow(Flow flow, ExprP exitValue, int resultSlot, const TypeInfo* resultType, int row, int col)
{
    auto s = StmtAt<FlowStmt>(row, col);
    s->flow = flow;
    s->value = std::move(exitValue);
    s->resultSlot = resultSlot;
    s->resultType = resultType;
    return s;
}

} // namespace vt::script
