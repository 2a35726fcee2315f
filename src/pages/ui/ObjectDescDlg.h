#pragma once

// The dialog that changes the description of an embedded or linked object (kOleDescDomain: one
// line of at most 60 characters, written to the project file as typed). Its line edit is held to
// the description's domain where it is typed, as every text box of the program is: a character the
// file cannot give back (";", which would split the line; one Windows-1252 has no byte for) and a
// key or paste that would make the text longer than 60 characters are refused at the key with a
// notice that says why, the keys typed after them go in and the caret stays. OK asks the domain
// once more: a changed text outside it (a description a project file gave longer, lengthened) is
// refused with its reason and the dialog stays open with the text; an unchanged one is kept.

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;

namespace vt
{

class TObjectDescDlg : public QDialog
{
    Q_OBJECT
public:
    TObjectDescDlg(const QString& description, QWidget* parent = nullptr);

    QLineEdit* Edit() const { return edit_; }
    QString Description() const;

    void accept() override;

private:
    QString given_;
    QLineEdit* edit_ = nullptr;
};

// Shows the dialog over `parent`: the description as OK took it, nothing when cancelled.
std::optional<QString> AskObjectDescription(QWidget* parent, const QString& description);

} // namespace vt
