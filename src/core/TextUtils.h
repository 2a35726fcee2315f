#pragma once

// Text helpers used everywhere: searching and cutting texts by character, comma fields and
// blank-separated words, cleaning file names and recognising script text.
//
// Character positions count from 1; 0 means "not found". Comparisons are exact (case-sensitive).
// "Blank" is the space character U+0020 only. No function here throws on bad input: searches
// answer 0 or an empty text.

#include <QChar>
#include <QString>
#include <QStringList>

namespace vt
{

// ---- Characters and positions ----

// First or last character; U+0000 for an empty text.
QChar FirstChar(const QString& s);
QChar LastChar(const QString& s);
bool CharInStr(QChar c, const QString& s);
// First position of c (1-based), 0 when absent.
int CharPos(QChar c, const QString& s);
// First position of c at or after start (a start below 1 counts as 1), 0 when absent.
int CharPosFrom(QChar c, const QString& s, int start);
int LastCharPos(QChar c, const QString& s);
int CharCount(QChar c, const QString& s);
// Position of the n-th occurrence of c; 0 when there are fewer, when n < 1 or the text is empty.
int NthCharPos(QChar c, int n, const QString& s);
// The last n characters; the whole text when it is shorter; empty for n < 1.
QString RightChars(const QString& s, int n);
// "" for 1, "s" for any other count.
QString PluralS(int n);
void SwapStrings(QString& a, QString& b);
// A..Z lowered to a..z; every other character unchanged.
QChar LowerCaseChar(QChar c);

// ---- Trimming, replacing, filtering ----

QString TrimCharLeft(QChar c, const QString& s);
QString TrimCharRight(QChar c, const QString& s);
QString TrimChar(QChar c, const QString& s);
QString ReplaceChar(QChar oldChar, QChar newChar, const QString& s);
// Replaces occurrences of oldText by newText. Every start position from the last possible one
// (length of s - length of oldText + 1) down to 1 is tested in the text as changed so far, and a
// match there is replaced; so "aa" by "a" in "aaaa" gives "a".
QString ReplaceAllStr(const QString& oldText, const QString& newText, const QString& s);
QString RemoveChar(QChar c, const QString& s);
// A text for a message or report line: every control character (U+0000..U+001F, U+007F..U+009F,
// the last also the bytes a Windows-1252 file leaves undefined) shown by its code as "#" + the
// code in decimal ("#0" for NUL, "#129" for 0x81), so that none is printed raw or ends a text
// early.
QString ShowControlChars(const QString& s);
// A text the program did not write (a project file's value, a load's name or expression) set into
// a report line so that it prints as itself: control characters by their code (ShowControlChars),
// and every "<" followed by kMarkupBreak, so that no "<c>" of the text is read as a markup code
// ("<B>43</B>" prints as those eight characters, not as a box round 43). The break takes no
// width; the plain-text reducer drops it again.
inline constexpr char16_t kMarkupBreak = 0x2060; // WORD JOINER
QString ReportQuoted(const QString& s);
// The width a text of the engineer's takes on a printed sheet, in the report's character widths
// (the tab stops' unit: the mean advance of "1234567890eettaaooiinshrl"), rounded up: each
// character at its advance in the report's proportional font (Arial, whose advances Liberation
// Sans shares), a character outside printable ASCII at the widest letter's ("W"). A table column
// of texts takes the widest of them, so that a text of the longest its field takes ("WWW...") never
// runs into the next column. `text` as the engineer typed it (not quoted for the report).
int PrintedWidthInChars(QStringView text);
// Left-pads with c to width; unchanged when already as long.
QString PadLeft(const QString& s, int width, QChar c);
// Keeps only 0-9, A-Z and a-z, in order.
QString AlphaNumOnly(const QString& s);
// Blanks, "." and "," removed, then A-Z lowered (a compact lookup key).
QString CompactLowerKey(const QString& s);

// ---- Comma fields and words ----

// 0 for an empty text, else the number of commas + 1.
int CommaFieldCount(const QString& s);
// The n-th comma-separated field (1-based), trimmed of blanks; empty when there are fewer fields.
QString CommaField(const QString& s, int n);
// The text after the last comma; the whole text when it has none.
QString AfterLastComma(const QString& s);
// field := the text before the first delimiter, and text loses everything up to and including
// the delimiter. Without a delimiter field := the whole text and text becomes empty.
void SplitOffField(QString& text, QChar delimiter, QString& field);
// Splits off the first comma field and reads it with StrToIntOrZero.
int IntFromFirstField(QString& text);
// The text up to the end of its n-th blank-separated word (leading blanks kept); the whole text
// when it has fewer words; empty for n < 1 or an empty text.
QString FirstWords(int n, const QString& s);
// Returns FirstWords(n, text) and leaves in text the rest without its leading blanks. For n < 1
// or an empty text returns empty and leaves text unchanged.
QString CutFirstWords(int n, QString& text);
// Number of runs of non-blank characters.
int WordCount(const QString& s);

// ---- Bang lines (tab-stop lines of reports) ----

bool StartsWithBang(const QString& s);
// True when s begins with "!" and every further character is a digit, blank, comma or "-".
bool IsBangNumber(const QString& s);

// ---- Other ----

// A file-name part safe for saving: empty for an empty text and for the device names "CON",
// "PRN", "AUX", "NUL", "COMn" and "LPTn" (n one digit); otherwise the nine characters
// : \ / < > " | ? * are removed and the result trimmed of blanks.
QString ValidFileName(const QString& s);
// True when some line is script text: upper-cased and trimmed of blanks, it begins with "//",
// holds ":=" at the second character or later, or holds "OUTPUT.ADD".
bool TextHasScript(const QStringList& lines);

} // namespace vt
