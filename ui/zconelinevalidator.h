#ifndef ZCONELINEVALIDATOR_H
#define ZCONELINEVALIDATOR_H

#include <QValidator>

// The validator of a one-line field: every character a line edit shows as a
// blank (line and paragraph breaks, tabs and the other control characters,
// the object replacement character) becomes a space as it comes in, typed,
// pasted, dropped or set, the cursor where it was; so the field holds, and
// gives, what it shows. Never refuses. A parent line edit gets a
// ZcOneLineInputFilter, so a cleaned paste keeps its undo step.
class ZcOneLineValidator : public QValidator
{
public:
    explicit ZcOneLineValidator(QObject* parent);

    State validate(QString& input, int& pos) const override;

    // Replaces those characters in text with spaces; true when there was one.
    static bool toOneLine(QString& text);
};

#endif
