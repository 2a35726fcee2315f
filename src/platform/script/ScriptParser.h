#pragma once

// The parser of the script language: the whole source becomes one Program with every name
// resolved. Compile errors throw ScriptError at the offending token.

#include "platform/script/ScriptAst.h"
#include "platform/script/ScriptLexer.h"

namespace vt::script
{

// A name the host gives the script.
struct HostEntry {
    enum class Kind { Constant, Variable, Object };
    Kind kind = Kind::Constant;
    QString name;
    Value value;    // a constant's value
    int index = -1; // a variable's index in Ctx::hostVars
    ListObj* object = nullptr;
};

struct Program {
    std::vector<std::unique_ptr<Routine>> routines;
    std::vector<TypeP> globalTypes;
    StmtP main;
    std::vector<std::pair<int, Value>> initials; // initialised global variables (slot, value)
};

std::unique_ptr<Program> Parse(const std::vector<Token>& tokens, const std::vector<HostEntry>& host,
                               bool standardClasses);

} // namespace vt::script
