#pragma once

// Script time shared by the runs nobody asked for. Reading a project (its lines and the refresh
// after them), recalculating the items that follow a changed one and printing run the beams'
// notes scripts for their reports; all those runs of one such operation share one budget of
// script time, so a project full of scripts that never end is read or printed in about that time,
// not in that time per script. A run the user asks for (a notes Output view, the script editor)
// has its own time limit and does not use this budget.
//
// Opening a budget while one is open joins it (the outer operation's budget goes on); the budget
// ends when the last opener closes it. Header only: the project reader opens and closes it
// without depending on the interpreter.

#include <QtGlobal>

#include <algorithm>

namespace vt::script
{

// Script time allowed in total for the runs of one read, recalculation or print (ms).
inline constexpr qint64 kSharedScriptMilliseconds = 3'000;

class SharedScriptBudget
{
public:
    explicit SharedScriptBudget(qint64 milliseconds = kSharedScriptMilliseconds) { Open(milliseconds); }
    ~SharedScriptBudget() { Close(); }
    SharedScriptBudget(const SharedScriptBudget&) = delete;
    SharedScriptBudget& operator=(const SharedScriptBudget&) = delete;

    // The same without a scope, for operations that start and end in different functions. Each
    // Open needs one Close.
    static void Open(qint64 milliseconds = kSharedScriptMilliseconds)
    {
        State& s = state();
        if (s.depth++ == 0)
            s.remaining = std::max<qint64>(milliseconds, 0);
    }
    static void Close()
    {
        State& s = state();
        if (s.depth > 0 && --s.depth == 0)
            s.remaining = 0;
    }
    // True while a budget is open.
    static bool Active() { return state().depth > 0; }
    // What is left of the open budget (ms; 0 when used up or none is open).
    static qint64 RemainingMs() { return state().depth > 0 ? state().remaining : 0; }
    // Takes the time a run used from the open budget (nothing when none is open).
    static void Spend(qint64 milliseconds)
    {
        State& s = state();
        if (s.depth > 0)
            s.remaining = std::max<qint64>(s.remaining - std::max<qint64>(milliseconds, 0), 0);
    }

private:
    struct State {
        int depth = 0;
        qint64 remaining = 0;
    };
    static State& state()
    {
        static State s;
        return s;
    }
};

} // namespace vt::script
