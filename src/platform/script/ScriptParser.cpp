#include "platform/script/ScriptParserImpl.h"

namespace vt::script::detail
{

std::unique_ptr<Program> Parser::run()
{
    prog_ = std::make_unique<Program>();
    if (isWord("program")) {
        next();
        ident();
        expect(";");
    }
    if (isWord("uses")) {
        next();
        do
            ident();
        while (accept(","));
        expect(";");
    }
    declarations(true);
    const Token first = cur();
    std::vector<StmtP> body;
    while (cur().type != Token::Type::End) {
        const bool compound = isWord("begin");
        body.push_back(statement());
        if (compound && isSym(".")) {
            next();
            break; // the text after "end." is not read
        }
        if (cur().type == Token::Type::End)
            break;
        expect(";");
    }
    for (const auto& r : prog_->routines)
        if (!r->body)
            fail(QStringLiteral("Unsatisfied forward declaration '%1'").arg(r->name), r->row, r->col);
    prog_->main = MakeBlock(std::move(body), first.row, first.col);
    return std::move(prog_);
}

void Parser::checkBudget() const
{
    if (limits_.maxMilliseconds > 0 && std::chrono::steady_clock::now() - limits_.started >
                                           std::chrono::milliseconds(limits_.maxMilliseconds))
        fail(QStringLiteral("Script stopped: time limit (%1 s) reached")
                 .arg(double(limits_.maxMilliseconds) / 1000.0));
    if (limits_.maxMemoryBytes > 0 && SyntaxBytesMade() - bytesAtStart_ > limits_.maxMemoryBytes)
        fail(QStringLiteral("Script stopped: memory limit (%1 MB) reached")
                 .arg(limits_.maxMemoryBytes / (1024 * 1024)));
}

// --- declarations ---
void Parser::declarations(bool topLevel)
{
    for (;;) {
        if (isWord("const")) {
            next();
            while (cur().type == Token::Type::Ident && !isReserved(cur().lower))
                constDecl();
        } else if (isWord("var")) {
            next();
            while (cur().type == Token::Type::Ident && !isReserved(cur().lower))
                varDecl();
        } else if (isWord("type")) {
            next();
            while (cur().type == Token::Type::Ident && !isReserved(cur().lower)) {
                const Token at = cur();
                const QString name = ident();
                expect("=");
                Sym s;
                s.k = Sym::K::Type;
                s.type = type();
                declare(at, name, s);
                expect(";");
            }
        } else if (topLevel && (isWord("function") || isWord("procedure"))) {
            routineDecl();
        } else if (!topLevel && (isWord("function") || isWord("procedure"))) {
            fail(QStringLiteral("Nested routines are not supported"));
        } else {
            return;
        }
    }
}

void Parser::constDecl()
{
    const Token at = cur();
    const QString name = ident();
    TypeP t;
    if (accept(":"))
        t = type();
    expect("=");
    Sym s;
    s.k = Sym::K::Const;
    s.v = constant(t);
    s.type = t;
    declare(at, name, s);
    expect(";");
}

Value Parser::constant(const TypeP& t)
{
    const Token at = cur();
    constMode_ = true;
    ExprP e = expression();
    constMode_ = false;
    Ctx c;
    try {
        return Coerce(c, e->eval(c), t.get(), *e);
    } catch (const ScriptRaise& r) {
        fail(r.message, at.row, at.col);
    }
}

void Parser::varDecl()
{
    std::vector<std::pair<Token, QString>> names;
    do {
        const Token at = cur();
        names.emplace_back(at, ident());
    } while (accept(","));
    expect(":");
    const TypeP t = type();
    std::vector<Sym> made;
    for (const auto& [at, name] : names) {
        Sym s = newVariable(t);
        declare(at, name, s);
        made.push_back(s);
    }
    if (accept("=")) {
        // An initialised variable: its value is stored as the variable's initial value.
        if (names.size() != 1 || routine_)
            fail(QStringLiteral("Only a single global variable can be initialised"));
        initials_.emplace_back(made[0].slot, constant(t));
    }
    expect(";");
}

TypeP Parser::type()
{
    Nest nest(*this);
    const Token at = cur();
    if (isWord("array")) {
        next();
        if (!isSym("["))
            fail(QStringLiteral("Open arrays are not supported"));
        next();
        const Value lo = constant(nullptr);
        expect("..");
        const Value hi = constant(nullptr);
        expect("]");
        if (!isWord("of"))
            expected("of");
        next();
        const TypeP elem = type();
        qint64 inner = 1;
        for (const TypeInfo* e = elem.get(); e && e->k == TK::Array; e = e->elem.get())
            inner *= e->hi - e->lo + 1;
        if (lo.k != VK::Int || hi.k != VK::Int || hi.i < lo.i || quint64(hi.i) - quint64(lo.i) >= 1'000'000 ||
            (hi.i - lo.i + 1) * inner > 1'000'000)
            fail(QStringLiteral("Invalid array bounds"), at.row, at.col);
        auto a = std::make_shared<TypeInfo>();
        a->k = TK::Array;
        a->name = QStringLiteral("Array");
        a->lo = lo.i;
        a->hi = hi.i;
        a->elem = elem;
        return a;
    }
    if (isWord("file") || isWord("textfile") || isWord("text"))
        fail(kFileAccess);
    if (cur().type != Token::Type::Ident)
        expected("type");
    const QString lower = cur().lower;
    next();
    if (lower == QLatin1String("string") && isSym("[")) {
        next();
        constant(nullptr);
        expect("]");
    }
    if (TypeP t = BuiltinType(lower))
        return t;
    if (const Sym* s = find(lower)) {
        if (s->k == Sym::K::Type || s->k == Sym::K::ListClass)
            return s->type;
    }
    fail(QStringLiteral("Unknown type '%1'").arg(at.text), at.row, at.col);
}

void Parser::routineDecl()
{
    const bool isFunction = isWord("function");
    QStringList heading;
    record_ = &heading; // the heading's tokens as written, up to the ";" after it
    next();
    const Token at = cur();
    const QString name = ident();
    auto r = std::make_unique<Routine>();
    r->name = name;
    r->isFunction = isFunction;
    r->row = at.row;
    r->col = at.col;
    routine_ = r.get();
    locals_.clear();
    if (accept("(")) {
        if (!isSym(")")) {
            do {
                bool byVar = false;
                if (isWord("var") || isWord("out")) {
                    byVar = true;
                    next();
                } else if (isWord("const")) {
                    next();
                }
                std::vector<std::pair<Token, QString>> names;
                do {
                    const Token pt = cur();
                    names.emplace_back(pt, ident());
                } while (accept(","));
                TypeP t = TypeOf(TK::Variant);
                if (accept(":"))
                    t = type();
                for (const auto& [pt, pname] : names) {
                    r->params.push_back(Param{pname, t, byVar});
                    declare(pt, pname, newVariable(t));
                }
            } while (accept(";"));
        }
        expect(")");
    }
    if (isFunction) {
        expect(":");
        r->result = type();
        r->resultSlot = int(r->slotTypes.size());
        r->slotTypes.push_back(r->result);
        Sym s;
        s.k = Sym::K::Local;
        s.slot = r->resultSlot;
        s.type = r->result;
        locals_.insert(QStringLiteral("result"), s);
    }
    record_ = nullptr;
    r->heading = heading.join(QLatin1Char(' '));
    expect(";");
    // A forward declaration, or the body of one declared before.
    Routine* target = r.get();
    bool bodyOfForward = false;
    if (auto it = globals_.find(name.toLower()); it != globals_.end()) {
        if (it->k != Sym::K::Routine || it->r->body)
            fail(QStringLiteral("Duplicate identifier '%1'").arg(name), at.row, at.col);
        target = it->r;
        bodyOfForward = true;
        if (target->params.size() != r->params.size())
            fail(QStringLiteral("Declaration of '%1' differs from previous declaration").arg(name), at.row,
                 at.col);
    } else {
        Sym s;
        s.k = Sym::K::Routine;
        s.r = r.get();
        globals_.insert(name.toLower(), s);
        prog_->routines.push_back(std::move(r));
    }
    bool forward = false;
    for (;;) {
        if (isWord("external"))
            fail(QStringLiteral("External routines are not supported"));
        if (isWord("forward")) {
            forward = true;
        } else if (!(isWord("stdcall") || isWord("cdecl") || isWord("register") || isWord("overload") ||
                     isWord("pascal") || isWord("safecall"))) {
            break;
        }
        next();
        expect(";");
    }
    if (forward) {
        routine_ = nullptr;
        return;
    }
    if (bodyOfForward) {
        // The body of a forward-declared routine: it uses the new heading's frame.
        target->slotTypes = r->slotTypes;
        target->params = r->params;
        target->resultSlot = r->resultSlot;
        target->result = r->result;
        routine_ = target;
    }
    declarations(false);
    target->arrayElements = 0;
    for (const TypeP& t : target->slotTypes)
        target->arrayElements += ArrayElements(t.get());
    if (!isWord("begin"))
        expected("begin");
    StmtP body = statement();
    expect(";");
    target->body = std::move(body);
    routine_ = nullptr;
    locals_.clear();
}

// --- statements ---
std::vector<StmtP> Parser::statementList(std::initializer_list<const char*> enders)
{
    std::vector<StmtP> out;
    auto atEnd = [&] {
        for (const char* e : enders)
            if (isWord(e))
                return true;
        return cur().type == Token::Type::End;
    };
    while (!atEnd()) {
        if (accept(";"))
            continue;
        out.push_back(statement());
        if (!atEnd() && !isSym(";"))
            expected(";");
    }
    return out;
}

StmtP Parser::statement()
{
    Nest nest(*this);
    const Token at = cur();
    const int row = at.row, col = at.col;
    if (isSym(";") || isWord("end") || isWord("else") || isWord("until") || isWord("except") ||
        isWord("finally"))
        return MakeBlock({}, row, col);
    if (accept("begin")) {
        auto body = statementList({"end"});
        expect("end");
        return MakeBlock(std::move(body), row, col);
    }
    if (accept("if")) {
        ExprP c = expression();
        expect("then");
        StmtP then = statement();
        StmtP otherwise;
        if (accept("else"))
            otherwise = statement();
        return MakeIf(std::move(c), std::move(then), std::move(otherwise), row, col);
    }
    if (accept("while")) {
        ExprP c = expression();
        expect("do");
        ++loops_;
        StmtP body = statement();
        --loops_;
        return MakeWhile(std::move(c), std::move(body), row, col);
    }
    if (accept("repeat")) {
        ++loops_;
        auto body = statementList({"until"});
        --loops_;
        expect("until");
        return MakeRepeat(std::move(body), expression(), row, col);
    }
    if (accept("for")) {
        const Token vt = cur();
        ExprP var = designator(false);
        if (!var->isLValue() || !var->type || var->type->k != TK::Int)
            fail(QStringLiteral("For loop control variable must be an integer variable"), vt.row, vt.col);
        expect(":=");
        ExprP from = expression();
        bool down = false;
        if (accept("downto"))
            down = true;
        else
            expect("to");
        ExprP to = expression();
        expect("do");
        ++loops_;
        StmtP body = statement();
        --loops_;
        return MakeFor(std::move(var), std::move(from), std::move(to), down, std::move(body), row, col);
    }
    if (accept("case"))
        return caseStatement(row, col);
    if (accept("try"))
        return tryStatement(row, col);
    if (accept("raise")) {
        if (isSym(";") || isWord("end") || isWord("else") || cur().type == Token::Type::End)
            return MakeRaise(nullptr, row, col);
        return MakeRaise(expression(), row, col);
    }
    if (isWord("break") || isWord("continue")) {
        if (!loops_)
            fail(QStringLiteral("'%1' outside a loop").arg(at.text));
        const Flow f = isWord("break") ? Flow::Break : Flow::Continue;
        next();
        return MakeFlow(f, nullptr, -1, nullptr, row, col);
    }
    if (isWord("exit") && !find(QStringLiteral("exit"))) {
        next();
        ExprP value;
        if (accept("(")) {
            if (!routine_ || !routine_->isFunction)
                fail(QStringLiteral("Exit with a value outside a function"), row, col);
            value = expression();
            expect(")");
        }
        return MakeFlow(Flow::Exit, std::move(value), routine_ ? routine_->resultSlot : -1,
                        routine_ && routine_->result ? routine_->result.get() : nullptr, row, col);
    }
    // Assignment to the function's own name sets its result.
    if (routine_ && routine_->isFunction && cur().type == Token::Type::Ident &&
        cur().lower == routine_->name.toLower() && peekTok().text == QLatin1String(":=")) {
        next();
        next();
        ExprP target = MakeLocal(routine_->resultSlot, routine_->result, row, col);
        return MakeAssign(std::move(target), expression(), row, col);
    }
    if (cur().type != Token::Type::Ident || isReserved(cur().lower))
        expected("statement");
    ExprP d = designator(true);
    if (isSym(":=")) {
        const Token op = cur();
        if (!d->isLValue())
            fail(QStringLiteral("Left side cannot be assigned to"), row, col);
        next();
        return MakeAssign(std::move(d), expression(), op.row, op.col);
    }
    return MakeExprStmt(std::move(d), row, col);
}

StmtP Parser::caseStatement(int row, int col)
{
    ExprP sel = expression();
    expect("of");
    std::vector<CaseArm> arms;
    StmtP otherwise;
    while (!isWord("end") && !isWord("else")) {
        if (cur().type == Token::Type::End)
            expected("end");
        CaseArm arm;
        do {
            ExprP lo = constExpr();
            ExprP hi;
            if (accept(".."))
                hi = constExpr();
            arm.labels.emplace_back(std::move(lo), std::move(hi));
        } while (accept(","));
        expect(":");
        arm.body = statement();
        arms.push_back(std::move(arm));
        if (!accept(";"))
            break;
    }
    if (isWord("else") || isWord("otherwise")) {
        const Token e = cur();
        next();
        otherwise = MakeBlock(statementList({"end"}), e.row, e.col);
    }
    expect("end");
    return MakeCase(std::move(sel), std::move(arms), std::move(otherwise), row, col);
}

ExprP Parser::constExpr()
{
    const Token at = cur();
    const Value v = constant(nullptr);
    return MakeLiteral(v, nullptr, at.row, at.col);
}

StmtP Parser::tryStatement(int row, int col)
{
    auto body = statementList({"except", "finally"});
    if (accept("finally")) {
        auto handler = statementList({"end"});
        expect("end");
        return MakeTry(std::move(body), std::move(handler), true, row, col);
    }
    expect("except");
    std::vector<StmtP> handler;
    if (isWord("on")) {
        // on E: Exception do ...; every exception is an Exception, so the first handler runs.
        std::vector<StmtP> chosen;
        bool first = true;
        while (isWord("on")) {
            const Token on = cur();
            next();
            QString var;
            if (peekTok().text == QLatin1String(":")) {
                var = ident();
                next();
            }
            ident();
            expect("do");
            std::vector<StmtP> arm;
            auto& scope = routine_ ? locals_ : globals_;
            const QString lower = var.toLower();
            const bool shadows = !var.isEmpty() && scope.contains(lower);
            const Sym saved = shadows ? scope.value(lower) : Sym();
            if (!var.isEmpty()) {
                Sym s = newVariable(TypeOf(TK::String));
                s.k = Sym::K::ExceptVar;
                scope.insert(lower, s);
                arm.push_back(
                    MakeAssign(varExprAny(s, on.row, on.col),
                               MakeBuiltin(*FindBuiltin(QStringLiteral("$lasterror")), {}, on.row, on.col),
                               on.row, on.col));
            }
            arm.push_back(statement());
            if (shadows)
                scope.insert(lower, saved);
            else if (!var.isEmpty())
                scope.remove(lower);
            if (first)
                chosen = std::move(arm);
            first = false;
            accept(";");
        }
        if (accept("else"))
            statementList({"end"});
        handler = std::move(chosen);
    } else {
        handler = statementList({"end"});
    }
    expect("end");
    return MakeTry(std::move(body), std::move(handler), false, row, col);
}

} // namespace vt::script::detail

namespace vt::script
{

using detail::Parser;

std::unique_ptr<Program> Parse(TokenStream& tokens, const std::vector<HostEntry>& host, bool standardClasses,
                               const CompileLimits& limits)
{
    Parser p(tokens, host, standardClasses, limits);
    auto prog = p.run();
    // Initialised globals: their initial values replace the type's.
    prog->initials = std::move(p.initials_);
    return prog;
}

} // namespace vt::script
