#pragma once

// The parser of the script language: the whole source becomes one Program with every name
// resolved. Compile errors throw ScriptError at the offending token.

#include "platform/script/ScriptAst.h"
#include "platform/script/ScriptLexer.h"

#include <chrono>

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

// What compiling may take: it counts against the run's time limit, from the run's start, and the
// syntax tree it makes against the run's memory limit.
struct CompileLimits {
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    qint64 maxMilliseconds = 0; // 0: no limit
    qint64 maxMemoryBytes = 0;  // 0: no limit
};

// Reads the tokens as it needs them. Throws ScriptError for a compile error, and "Script stopped:
// time limit (<n> s) reached" or "Script stopped: memory limit (<n> MB) reached" when a limit is
// spent while compiling (checked every few hundred tokens).
std::unique_ptr<Program> Parse(TokenStream& tokens, const std::vector<HostEntry>& host, bool standardClasses,
                               const CompileLimits& limits = {});

} // namespace vt::script
