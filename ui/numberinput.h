#pragma once

class QWidget;

// Number fields take what is typed at face value. In a decimal field both "." and "," mean the
// decimal separator of the field's number format (the keypad's key differs between keyboards),
// and no field takes a group separator, so "1,5" can never be read as 15 nor "1.5" as 15 in a
// German number format. Applies to every spin box below the widget.
void guardNumberInput(QWidget *root);
