// The parser's expressions: operators by precedence, names with their selectors, calls of
// routines, members of string lists and the library routines.

#include "platform/script/ScriptParserImpl.h"

namespace vt::script::detail
{

// --- expressions ---
ExprP Parser::expression()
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

ExprP Parser::simple()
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

ExprP Parser::term()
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

ExprP Parser::factor()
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

std::vector<ExprP> Parser::arguments()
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
ExprP Parser::designator(bool statementPosition)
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

ExprP Parser::selectors(ExprP e, bool statementPosition)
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

ExprP Parser::member(ExprP object, bool statementPosition)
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

ExprP Parser::builtinCall(const BuiltinInfo& b, const Token& at, bool statementPosition)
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

} // namespace vt::script::detail
