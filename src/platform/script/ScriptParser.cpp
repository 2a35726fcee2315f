#include "platform/script/ScriptParser.h"

#include <QHash>

namespace vt::script
{

namespace
{

const QString kFileAccess = QStringLiteral("File access is not available to scripts");
constexpr int kMaxNesting = 200; // nested statements and brackets: keeps the parser's stack bounded
constexpr int kMaxChain = 1000;  // operators in one chain ("a + b + ..."), selectors of one name

struct Sym {
    enum class K { Global, Local, Const, HostVar, Routine, Type, ListClass, ExceptionClass, ExceptVar };
    K k = K::Const;
    int slot = -1;
    TypeP type;
    Value v;
    Routine* r = nullptr;
};

class Parser
{
public:
    Parser(const std::vector<Token>& t, const std::vector<HostEntry>& host, bool classes) : t_(t)
    {
        for (const HostEntry& h : host) {
            Sym s;
            if (h.kind == HostEntry::Kind::Constant) {
                s.k = Sym::K::Const;
                s.v = h.value;
            } else if (h.kind == HostEntry::Kind::Variable) {
                s.k = Sym::K::HostVar;
                s.slot = h.index;
                s.type = TypeOf(TK::String);
            } else {
                s.k = Sym::K::Const;
                s.v = Value::Obj(h.object);
                s.type = TypeOf(TK::List);
            }
            host_.insert(h.name.toLower(), s);
        }
        if (classes) {
            Sym s;
            s.k = Sym::K::ListClass;
            s.type = TypeOf(TK::List);
            host_.insert(QStringLiteral("tstringlist"), s);
        }
        Sym e;
        e.k = Sym::K::ExceptionClass;
        host_.insert(QStringLiteral("exception"), e);
    }

    std::unique_ptr<Program> run()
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
        const Token& first = cur();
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

private:
    // --- tokens ---
    const Token& cur() const { return t_[pos_]; }
    const Token& peekTok(int n = 1) const { return t_[std::min(pos_ + size_t(n), t_.size() - 1)]; }
    void next()
    {
        if (pos_ + 1 < t_.size())
            ++pos_;
    }
    bool isWord(const char* w) const
    {
        return cur().type == Token::Type::Ident && cur().lower == QLatin1String(w);
    }
    bool isSym(const char* s) const
    {
        return cur().type == Token::Type::Symbol && cur().text == QLatin1String(s);
    }
    bool accept(const char* s)
    {
        if (isSym(s) || isWord(s)) {
            next();
            return true;
        }
        return false;
    }
    [[noreturn]] static void fail(const QString& m, int row, int col) { throw ScriptError(m, row, col); }
    [[noreturn]] void fail(const QString& m) const { fail(m, cur().row, cur().col); }
    [[noreturn]] void expected(const char* what) const
    {
        const QString found = cur().type == Token::Type::End ? QStringLiteral("end of script")
                                                             : QStringLiteral("'%1'").arg(cur().text);
        fail(QStringLiteral("'%1' expected but %2 found").arg(QLatin1String(what), found));
    }
    void expect(const char* s)
    {
        if (!accept(s))
            expected(s);
    }
    QString ident()
    {
        if (cur().type != Token::Type::Ident || isReserved(cur().lower))
            expected("identifier");
        QString n = cur().text;
        next();
        return n;
    }
    static bool isReserved(const QString& w)
    {
        static const QStringList words = {
            QStringLiteral("and"),   QStringLiteral("array"),    QStringLiteral("begin"),
            QStringLiteral("case"),  QStringLiteral("const"),    QStringLiteral("div"),
            QStringLiteral("do"),    QStringLiteral("downto"),   QStringLiteral("else"),
            QStringLiteral("end"),   QStringLiteral("except"),   QStringLiteral("finally"),
            QStringLiteral("for"),   QStringLiteral("function"), QStringLiteral("if"),
            QStringLiteral("in"),    QStringLiteral("mod"),      QStringLiteral("not"),
            QStringLiteral("of"),    QStringLiteral("or"),       QStringLiteral("procedure"),
            QStringLiteral("raise"), QStringLiteral("repeat"),   QStringLiteral("shl"),
            QStringLiteral("shr"),   QStringLiteral("then"),     QStringLiteral("to"),
            QStringLiteral("try"),   QStringLiteral("until"),    QStringLiteral("var"),
            QStringLiteral("while"), QStringLiteral("xor"),      QStringLiteral("type"),
            QStringLiteral("file"),  QStringLiteral("uses"),     QStringLiteral("program"),
        };
        return words.contains(w);
    }

    struct Nest {
        Parser& p;
        explicit Nest(Parser& parser) : p(parser)
        {
            if (++p.depth_ > kMaxNesting)
                p.fail(QStringLiteral("Script nested too deeply"));
        }
        ~Nest() { --p.depth_; }
    };

    // --- names ---
    const Sym* find(const QString& lower) const
    {
        if (routine_) {
            if (auto it = locals_.find(lower); it != locals_.end())
                return &it.value();
        }
        if (auto it = globals_.find(lower); it != globals_.end())
            return &it.value();
        if (auto it = host_.find(lower); it != host_.end())
            return &it.value();
        return nullptr;
    }
    void declare(const Token& at, const QString& name, Sym s)
    {
        auto& scope = routine_ ? locals_ : globals_;
        const QString lower = name.toLower();
        if (scope.contains(lower))
            fail(QStringLiteral("Duplicate identifier '%1'").arg(name), at.row, at.col);
        scope.insert(lower, std::move(s));
    }
    Sym newVariable(const TypeP& type)
    {
        Sym s;
        s.type = type;
        if (routine_) {
            s.k = Sym::K::Local;
            s.slot = int(routine_->slotTypes.size());
            routine_->slotTypes.push_back(type);
        } else {
            s.k = Sym::K::Global;
            s.slot = int(prog_->globalTypes.size());
            prog_->globalTypes.push_back(type);
        }
        return s;
    }
    ExprP varExpr(const Sym& s, int row, int col) const
    {
        return s.k == Sym::K::Local ? MakeLocal(s.slot, s.type, row, col)
                                    : MakeGlobal(s.slot, s.type, row, col);
    }

    // --- declarations ---
    void declarations(bool topLevel)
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

    void constDecl()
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

    Value constant(const TypeP& t)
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

    void varDecl()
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

    TypeP type()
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
            if (lo.k != VK::Int || hi.k != VK::Int || hi.i < lo.i ||
                quint64(hi.i) - quint64(lo.i) >= 1'000'000 || (hi.i - lo.i + 1) * inner > 1'000'000)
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

    void routineDecl()
    {
        const bool isFunction = isWord("function");
        const size_t headStart = pos_;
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
        QStringList heading;
        for (size_t n = headStart; n < pos_; ++n)
            heading << t_[n].text;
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
                fail(QStringLiteral("Declaration of '%1' differs from previous declaration").arg(name),
                     at.row, at.col);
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

public:
    std::vector<std::pair<int, Value>> initials_;

private:
    // --- statements ---
    std::vector<StmtP> statementList(std::initializer_list<const char*> enders)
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

    StmtP statement()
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

    StmtP caseStatement(int row, int col)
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

    ExprP constExpr()
    {
        const Token at = cur();
        const Value v = constant(nullptr);
        return MakeLiteral(v, nullptr, at.row, at.col);
    }

    StmtP tryStatement(int row, int col)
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
                    arm.push_back(MakeAssign(
                        varExprAny(s, on.row, on.col),
                        MakeBuiltin(*FindBuiltin(QStringLiteral("$lasterror")), {}, on.row, on.col), on.row,
                        on.col));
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

    ExprP varExprAny(const Sym& s, int row, int col) const
    {
        return routine_ ? MakeLocal(s.slot, s.type, row, col) : MakeGlobal(s.slot, s.type, row, col);
    }

    // --- expressions ---
    ExprP expression()
    {
        Nest nest(*this);
        ExprP l = simple();
        static const std::pair<const char*, Op> rel[] = {{"=", Op::Eq},  {"<>", Op::Ne}, {"<", Op::Lt},
                                                         {"<=", Op::Le}, {">", Op::Gt},  {">=", Op::Ge}};
        for (const auto& [s, op] : rel) {
            if (isSym(s)) {
                const Token at = cur();
                next();
                return MakeBinary(op, std::move(l), simple(), at.row, at.col);
            }
        }
        if (isWord("in")) {
            const Token at = cur();
            next();
            expect("[");
            std::vector<std::pair<ExprP, ExprP>> items;
            if (!isSym("]")) {
                do {
                    ExprP lo = expression();
                    ExprP hi;
                    if (accept(".."))
                        hi = expression();
                    items.emplace_back(std::move(lo), std::move(hi));
                } while (accept(","));
            }
            expect("]");
            return MakeIn(std::move(l), std::move(items), at.row, at.col);
        }
        return l;
    }

    // Operator chains are evaluated recursively: a bound on their length bounds the stack.
    void chain(int& links) const
    {
        if (++links > kMaxChain)
            fail(QStringLiteral("Expression too complex"));
    }

    ExprP simple()
    {
        ExprP l = term();
        int links = 0;
        for (;;) {
            const Token at = cur();
            Op op;
            if (isSym("+"))
                op = Op::Add;
            else if (isSym("-"))
                op = Op::Sub;
            else if (isWord("or"))
                op = Op::Or;
            else if (isWord("xor"))
                op = Op::Xor;
            else
                return l;
            chain(links);
            next();
            l = MakeBinary(op, std::move(l), term(), at.row, at.col);
        }
    }

    ExprP term()
    {
        ExprP l = factor();
        int links = 0;
        for (;;) {
            const Token at = cur();
            Op op;
            if (isSym("*"))
                op = Op::Mul;
            else if (isSym("/"))
                op = Op::Div;
            else if (isWord("div"))
                op = Op::IntDiv;
            else if (isWord("mod"))
                op = Op::Mod;
            else if (isWord("and"))
                op = Op::And;
            else if (isWord("shl"))
                op = Op::Shl;
            else if (isWord("shr"))
                op = Op::Shr;
            else
                return l;
            chain(links);
            next();
            l = MakeBinary(op, std::move(l), factor(), at.row, at.col);
        }
    }

    ExprP factor()
    {
        Nest nest(*this);
        const Token at = cur();
        switch (at.type) {
        case Token::Type::Int:
            next();
            return MakeLiteral(Value::Int(at.i), nullptr, at.row, at.col);
        case Token::Type::Float:
            next();
            return MakeLiteral(Value::Float(at.d), nullptr, at.row, at.col);
        case Token::Type::String:
            next();
            return MakeLiteral(Value::Str(at.text), nullptr, at.row, at.col);
        case Token::Type::End:
            expected("expression");
        default:
            break;
        }
        if (accept("(")) {
            ExprP e = expression();
            expect(")");
            return e;
        }
        if (accept("not"))
            return MakeUnary(Op::Not, factor(), at.row, at.col);
        if (accept("-"))
            return MakeUnary(Op::Neg, factor(), at.row, at.col);
        if (accept("+"))
            return MakeUnary(Op::Pos, factor(), at.row, at.col);
        if (accept("[")) {
            std::vector<ExprP> items;
            if (!isSym("]")) {
                do
                    items.push_back(expression());
                while (accept(","));
            }
            expect("]");
            return MakeOpenArray(std::move(items), at.row, at.col);
        }
        if (at.type != Token::Type::Ident || isReserved(at.lower))
            expected("expression");
        return designator(false);
    }

    std::vector<ExprP> arguments()
    {
        std::vector<ExprP> args;
        if (accept("(")) {
            if (!isSym(")")) {
                do
                    args.push_back(expression());
                while (accept(","));
            }
            expect(")");
        }
        return args;
    }

    // A name with its selectors: calls, [index], .member.
    ExprP designator(bool statementPosition)
    {
        const Token at = cur();
        const QString lower = at.lower;
        next();
        ExprP e;
        const Sym* s = find(lower);
        if (s && constMode_ && s->k != Sym::K::Const)
            fail(QStringLiteral("Constant expression expected"), at.row, at.col);
        if (!s) {
            Value v;
            if (BuiltinConstant(lower, v)) {
                e = MakeLiteral(v, nullptr, at.row, at.col);
            } else if (const BuiltinInfo* b = FindBuiltin(lower)) {
                e = builtinCall(*b, at, statementPosition);
            } else {
                fail(QStringLiteral("Unknown identifier '%1'").arg(at.text), at.row, at.col);
            }
        } else {
            switch (s->k) {
            case Sym::K::Global:
            case Sym::K::Local:
                e = varExpr(*s, at.row, at.col);
                break;
            case Sym::K::ExceptVar:
                e = varExprAny(*s, at.row, at.col);
                if (accept(".")) {
                    const Token m = cur();
                    if (ident().toLower() != QLatin1String("message"))
                        fail(QStringLiteral("Unknown member '%1'").arg(m.text), m.row, m.col);
                }
                return e;
            case Sym::K::Const:
                e = MakeLiteral(s->v, s->type, at.row, at.col);
                break;
            case Sym::K::HostVar:
                e = MakeHostVar(s->slot, at.row, at.col);
                break;
            case Sym::K::Routine: {
                const Routine* r = s->r;
                std::vector<ExprP> args = arguments();
                if (args.size() != r->params.size())
                    fail(QStringLiteral("Wrong number of arguments for '%1'").arg(r->name), at.row, at.col);
                for (size_t n = 0; n < args.size(); ++n)
                    if (r->params[n].byVar && !args[n]->isLValue())
                        fail(QStringLiteral("Variable required"), args[n]->row, args[n]->col);
                if (!r->isFunction && !statementPosition)
                    fail(QStringLiteral("'%1' is a procedure and has no value").arg(r->name), at.row, at.col);
                e = MakeCall(r, std::move(args), at.row, at.col);
                break;
            }
            case Sym::K::ListClass:
            case Sym::K::ExceptionClass: {
                expect(".");
                const Token m = cur();
                const QString member = ident().toLower();
                if (s->k == Sym::K::ListClass && member == QLatin1String("create")) {
                    arguments();
                    e = MakeNewList(at.row, at.col);
                } else if (s->k == Sym::K::ExceptionClass && member == QLatin1String("create")) {
                    std::vector<ExprP> args = arguments();
                    if (args.size() != 1)
                        fail(QStringLiteral("Wrong number of arguments for 'Create'"), m.row, m.col);
                    e = std::move(args[0]);
                } else if (s->k == Sym::K::ExceptionClass && member == QLatin1String("createfmt")) {
                    std::vector<ExprP> args = arguments();
                    if (args.size() != 2)
                        fail(QStringLiteral("Wrong number of arguments for 'CreateFmt'"), m.row, m.col);
                    e = MakeBuiltin(*FindBuiltin(QStringLiteral("format")), std::move(args), m.row, m.col);
                } else {
                    fail(QStringLiteral("Unknown member '%1'").arg(m.text), m.row, m.col);
                }
                break;
            }
            case Sym::K::Type:
                fail(QStringLiteral("Type '%1' used as a value").arg(at.text), at.row, at.col);
            }
        }
        return selectors(std::move(e), statementPosition);
    }

    ExprP selectors(ExprP e, bool statementPosition)
    {
        int links = 0;
        for (;;) {
            const Token at = cur();
            if (isSym("[") || isSym("."))
                chain(links);
            if (accept("[")) {
                ExprP idx = expression();
                e = MakeIndex(std::move(e), std::move(idx), at.row, at.col);
                while (accept(",")) {
                    const Token more = cur();
                    e = MakeIndex(std::move(e), expression(), more.row, more.col);
                }
                expect("]");
            } else if (isSym(".") && peekTok().type == Token::Type::Ident) {
                next();
                e = member(std::move(e), statementPosition);
            } else {
                return e;
            }
        }
    }

    ExprP member(ExprP object, bool statementPosition)
    {
        const Token m = cur();
        const QString name = ident().toLower();
        static const QHash<QString, std::pair<ListMember, int>> members = {
            {QStringLiteral("free"), {ListMember::Free, 0}},
            {QStringLiteral("add"), {ListMember::Add, 1}},
            {QStringLiteral("append"), {ListMember::Add, 1}},
            {QStringLiteral("insert"), {ListMember::Insert, 2}},
            {QStringLiteral("delete"), {ListMember::Delete, 1}},
            {QStringLiteral("clear"), {ListMember::Clear, 0}},
            {QStringLiteral("count"), {ListMember::Count, 0}},
            {QStringLiteral("strings"), {ListMember::Strings, -1}},
            {QStringLiteral("text"), {ListMember::Text, 0}},
            {QStringLiteral("indexof"), {ListMember::IndexOf, 1}},
            {QStringLiteral("sort"), {ListMember::Sort, 0}},
            {QStringLiteral("sorted"), {ListMember::Sorted, 0}},
        };
        if (name == QLatin1String("loadfromfile") || name == QLatin1String("savetofile"))
            fail(kFileAccess, m.row, m.col);
        const auto it = members.find(name);
        if (it == members.end() ||
            (object->type && object->type->k != TK::List && object->type->k != TK::Variant))
            fail(QStringLiteral("Unknown member '%1'").arg(m.text), m.row, m.col);
        std::vector<ExprP> args;
        if (it->second == -1) {
            expect("[");
            args.push_back(expression());
            expect("]");
        } else {
            args = arguments();
            if (int(args.size()) != it->second)
                fail(QStringLiteral("Wrong number of arguments for '%1'").arg(m.text), m.row, m.col);
        }
        (void)statementPosition;
        return MakeMember(std::move(object), it->first, std::move(args), m.row, m.col);
    }

    ExprP builtinCall(const BuiltinInfo& b, const Token& at, bool statementPosition)
    {
        std::vector<ExprP> args;
        const bool isWrite = at.lower == QLatin1String("write") || at.lower == QLatin1String("writeln");
        if (at.lower == QLatin1String("reset") || at.lower == QLatin1String("rewrite"))
            fail(kFileAccess, at.row, at.col);
        if (accept("(")) {
            if (!isSym(")")) {
                do {
                    args.push_back(expression());
                    if (isWrite) {
                        // Write(x:width:decimals)
                        ExprP w, d;
                        if (accept(":")) {
                            w = expression();
                            if (accept(":"))
                                d = expression();
                        }
                        args.push_back(std::move(w));
                        args.push_back(std::move(d));
                    }
                } while (accept(","));
            }
            expect(")");
        }
        const int count = isWrite ? int(args.size() / 3) : int(args.size());
        if (!isWrite && (count < b.minArgs || count > b.maxArgs))
            fail(QStringLiteral("Wrong number of arguments for '%1'").arg(at.text), at.row, at.col);
        for (size_t n = 0; n < args.size() && n < 32; ++n)
            if ((b.varArgs >> n) & 1u)
                if (!args[n]->isLValue())
                    fail(QStringLiteral("Variable required"), args[n]->row, args[n]->col);
        if (!b.isFunction && !statementPosition)
            fail(QStringLiteral("'%1' is a procedure and has no value").arg(at.text), at.row, at.col);
        return MakeBuiltin(b, std::move(args), at.row, at.col);
    }

    const std::vector<Token>& t_;
    size_t pos_ = 0;
    std::unique_ptr<Program> prog_;
    QHash<QString, Sym> host_, globals_, locals_;
    Routine* routine_ = nullptr;
    int depth_ = 0;
    int loops_ = 0;
    bool constMode_ = false;
};

} // namespace

std::unique_ptr<Program> Parse(const std::vector<Token>& tokens, const std::vector<HostEntry>& host,
                               bool standardClasses)
{
    Parser p(tokens, host, standardClasses);
    auto prog = p.run();
    // Initialised globals: their initial values replace the type's.
    prog->initials = std::move(p.initials_);
    return prog;
}

} // namespace vt::script
