#pragma once

// The program's own interpreter of the Pascal subset that load-notes scripts are written in.
// Scripts arrive inside downloaded projects and run when a beam's notes are shown, so the
// interpreter has no external routines, no file access and hard limits on steps, call depth,
// string length and list size.
//
// Use: setSource, addStandardClasses, addObject for the host's lists ("Output", "Summary"),
// addConstant / addVariable for the item's values, then execute. Every compile or run error is
// one ScriptError whose text ends " at position <row>,<col>" (1-based, the offending token's
// first character).

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <stdexcept>
#include <vector>

namespace vt::script
{

class ScriptError : public std::runtime_error
{
public:
    // `message` without the position; what() and text() add " at position <row>,<col>".
    ScriptError(const QString& message, int row, int col);
    int row() const { return row_; }
    int col() const { return col_; }
    // The message without the position.
    const QString& message() const { return message_; }
    // The full text (the message and its position).
    QString text() const;

private:
    QString message_;
    int row_;
    int col_;
};

struct ScriptLimits {
    qint64 maxSteps = 10'000'000; // statements executed and loop tests
    int maxCallDepth = 1000;      // nested routine calls
    qint64 maxStringLength = 1'000'000;
    int maxListLines = 100'000; // lines of one string list
    // Wall-clock time of one run (ms): one step may be a long string or list operation, so the
    // step limit alone does not bound the time. Checked every few steps and inside long list
    // operations; 0 means no time limit.
    qint64 maxMilliseconds = 3'000;
    // What the script holds at once (bytes): the text of its string lists (the host's included),
    // the strings in its variables and array elements, its arrays' elements, and each new string
    // before it is made. 0 means no memory limit.
    qint64 maxMemoryBytes = 64LL * 1024 * 1024;
};

// What a script may ask of the user: ShowMessage, InputQuery and ReadLn. The default shows
// nothing and answers InputQuery with false (the value unchanged).
class ScriptHost
{
public:
    virtual ~ScriptHost() = default;
    virtual void showMessage(const QString& text) {}
    virtual bool inputQuery(const QString& caption, const QString& prompt, QString& value) { return false; }
};

// One entry of a source's outline (the editor's tree): sections, routines and the main block.
struct OutlineEntry {
    enum class Kind { Constants, Variables, Function, Procedure, MainBlock };
    Kind kind = Kind::MainBlock;
    QString text; // "const", "var", the routine's heading ("function Str2DP(x: single): string"), "begin"
    int row = 0;  // 1-based line of the entry
    std::vector<OutlineEntry> children; // a section's names; a routine's own const/var names
};

// The outline of a source, best effort: never throws, stops at the first text it cannot read.
std::vector<OutlineEntry> ScriptOutline(const QStringList& lines);

class ScriptEngine
{
public:
    ScriptEngine();
    ~ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    void setLimits(const ScriptLimits& limits);
    const ScriptLimits& limits() const;
    // Not owned; null returns to the default host.
    void setHost(ScriptHost* host);

    // Forgets the source, objects, constants and variables (keeps the limits and the host).
    void clear();
    // The class TStringList (Create, Free, Add, Insert, Delete, Clear, Count, Strings[], Text,
    // IndexOf, Sort, Sorted).
    void addStandardClasses();
    void setSource(const QStringList& lines);
    // A host list seen by the script as a TStringList under `name`; not owned, must outlive execute.
    void addObject(const QString& name, QStringList* list);
    // A read-only value (bool, integer, double or text).
    void addConstant(const QString& name, const QVariant& value);
    // A text variable the script reads and writes; assignments go to `*bound`, which must outlive
    // execute.
    void addVariable(const QString& name, QString* bound);

    // Compiles and runs the source. Throws ScriptError.
    void execute();
    // Steps used by the last execute.
    qint64 stepsUsed() const;

    // Names the engine knows besides the script's own (constants, variables, objects), in the
    // order added: for the editor's variables pane.
    QStringList hostNames() const;
    // The current value of a host constant or variable (case ignored); invalid when unknown.
    QVariant hostValue(const QString& name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace vt::script
