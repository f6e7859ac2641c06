/*
 * Checks the text typed into number fields before the spin box does. guardNumberInput gives each
 * integer or decimal spin box below a widget its own validator, which rewrites separators in place
 * and leaves range and format to the box's own validate and fixup.
 */
#include "numberinput.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QValidator>

namespace {

// Stands in front of the spin box's own validation on its line edit.
class NumberInputValidator : public QValidator
{
public:
    explicit NumberInputValidator(QAbstractSpinBox *box) : QValidator(box), box(box) {}

    State validate(QString &input, int &pos) const override
    {
        if (input == box->specialValueText())
            return box->validate(input, pos);
        const QString prefix = box->property("prefix").toString();
        const QString suffix = box->property("suffix").toString();
        // Only the number between prefix and suffix is scanned, so a dot in a unit is left alone.
        // The length test keeps the two from overlapping.
        const int begin = input.startsWith(prefix) ? int(prefix.size()) : 0;
        int end = int(input.size());
        if (input.endsWith(suffix) && end - int(suffix.size()) >= begin)
            end -= int(suffix.size());
        const bool decimal = qobject_cast<QDoubleSpinBox *>(box) != nullptr;
        const QString point = box->locale().decimalPoint();
        const QString group = box->locale().groupSeparator();
        int points = 0;
        for (int i = begin; i < end; ++i) {
            const QChar c = input.at(i);
            const bool grouping = group.size() == 1 && c == group.at(0);
            if (c != QLatin1Char('.') && c != QLatin1Char(',') && !grouping)
                continue;
            if (!decimal || point.size() != 1)
                return Invalid;
            // One character replaces one, so the cursor position stays valid. In a German field
            // "1.5" becomes "1,5", while "1.234,5" is refused at its second separator.
            input[i] = point.at(0);
            if (++points > 1)
                return Invalid;
        }
        return box->validate(input, pos);
    }

    void fixup(QString &input) const override { box->fixup(input); }

private:
    QAbstractSpinBox *box;
};

} // namespace

void guardNumberInput(QWidget *root)
{
    for (QAbstractSpinBox *box : root->findChildren<QAbstractSpinBox *>()) {
        // Date and time fields are also QAbstractSpinBox and need their own separators.
        if (!qobject_cast<QSpinBox *>(box) && !qobject_cast<QDoubleSpinBox *>(box))
            continue;
        // The box is the validator's parent and deletes it.
        if (auto *edit = box->findChild<QLineEdit *>())
            edit->setValidator(new NumberInputValidator(box));
    }
}
