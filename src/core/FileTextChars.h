#pragma once

// The characters a typed text may hold so that a project file gives it back as typed. A project
// file stores Windows-1252 text, one value a line, and a ";" splits a line when it is read; so
// each kind of text is written with the ";" in another form, and that form cannot itself be typed:
//  - free text (a location, a description, an item's notes): ";" is written as "`", which reads
//    back as ";";
//  - the project details' fields ("jt" lines): ";" is written as "¬", which reads back as ";";
//  - a line value written as typed (the project's "started" text): a ";" would split it;
//  - a line's label, written between the key and the "=" ("jt1 [Site address]=", a project
//    field's name): a ";" would split the line and an "=" would end the label, and the label holds
//    no "`", the file's stand-in for ";" in its texts;
//  - a text-page line, written whole in quotes: any Windows-1252 character.
// Every text input of every window asks CharsFileCannotHold (through ui::KeepProjectTexts), and
// the writers use the stand-ins below.

#include <QList>
#include <QString>
#include <QStringView>

namespace vt
{

inline constexpr char16_t kFreeTextSemicolon = u'`';
inline constexpr char16_t kFieldSemicolon = 0x00AC; // "¬"

enum class FileTextForm { Free, Field, Raw, Lines, Label };

// The characters of `text` that the file cannot give back as typed in that form, each once, in
// the order they first appear: those Windows-1252 has no byte for, and the form's stand-in for
// ";" (";" itself for Raw; ";", "=" and "`" for a label).
QList<char32_t> CharsFileCannotHold(QStringView text, FileTextForm form);
// Why: "A project file cannot hold "Ω" (U+03A9) (it stores Windows-1252 text)" and, for the
// stand-in, "... "`" (U+0060) (the file writes ";" as "`", so it would come back as ";")".
QString FileCannotHoldReason(const QList<char32_t>& chars, FileTextForm form);

} // namespace vt
