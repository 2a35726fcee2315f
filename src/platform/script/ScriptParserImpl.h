#pragma once

// The parser's state and its helpers, shared by the files that parse declarations and statements
// (ScriptParser.cpp) and expressions (ScriptParserExpr.cpp).

#include "platform/script/ScriptParser.h"

#include <QHash>

#include <deque>

namespace vt::script::detail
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
    Parser(TokenStream& t, const std::vector<HostEntry>& host, bool classes, const CompileLimits& limits)
        : src_(t), limits_(limits)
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

    std::unique_ptr<Program> run();

private:
    // --- tokens ---
    // Tokens are read from the source as the parser comes to them: the current one and at most
    // one ahead are held. A token is read only when it is looked at, so nothing after "end." is
    // read.
    const Token& cur() const
    {
        if (ahead_.empty())
            ahead_.push_back(src_.next());
        return ahead_.front();
    }
    const Token& peekTok(int n = 1) const
    {
        cur();
        while (qsizetype(ahead_.size()) <= n && ahead_.back().type != Token::Type::End)
            ahead_.push_back(src_.next());
        return ahead_[std::min(size_t(n), ahead_.size() - 1)];
    }
    // Moves on to the next token (the end stays the end). Every few hundred tokens the time the
    // compilation has taken and the syntax tree it has made are checked against the run's limits.
    void next()
    {
        if (cur().type == Token::Type::End)
            return;
        if ((++taken_ & 255) == 0)
            checkBudget();
        if (record_)
            *record_ << ahead_.front().text;
        ahead_.pop_front();
    }
    void checkBudget() const;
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
    void declarations(bool topLevel);

    void constDecl();

    Value constant(const TypeP& t);

    void varDecl();

    TypeP type();

    void routineDecl();

public:
    std::vector<std::pair<int, Value>> initials_;

private:
    // --- statements ---
    std::vector<StmtP> statementList(std::initializer_list<const char*> enders);

    StmtP statement();

    StmtP caseStatement(int row, int col);

    ExprP constExpr();

    StmtP tryStatement(int row, int col);

    ExprP varExprAny(const Sym& s, int row, int col) const
    {
        return routine_ ? MakeLocal(s.slot, s.type, row, col) : MakeGlobal(s.slot, s.type, row, col);
    }

    // --- expressions ---
    ExprP expression();

    // Operator chains are evaluated recursively: a bound on their length bounds the stack.
    void chain(int& links) const
    {
        if (++links > kMaxChain)
            fail(QStringLiteral("Expression too complex"));
    }

    ExprP simple();

    ExprP term();

    ExprP factor();

    std::vector<ExprP> arguments();

    // A name with its selectors: calls, [index], .member.
    ExprP designator(bool statementPosition);

    ExprP selectors(ExprP e, bool statementPosition);

    ExprP member(ExprP object, bool statementPosition);

    ExprP builtinCall(const BuiltinInfo& b, const Token& at, bool statementPosition);

    TokenStream& src_;
    mutable std::deque<Token> ahead_; // the current token first
    QStringList* record_ = nullptr;   // where the texts of the tokens passed go (a routine's heading)
    qint64 taken_ = 0;
    CompileLimits limits_;
    qint64 bytesAtStart_ = SyntaxBytesMade();
    std::unique_ptr<Program> prog_;
    QHash<QString, Sym> host_, globals_, locals_;
    Routine* routine_ = nullptr;
    int depth_ = 0;
    int loops_ = 0;
    bool constMode_ = false;
};

} // namespace vt::script::detail
