#pragma once

#include <QStringList>

class QWidget;

// The texts of a window that its widgets cut: a label, button or check box text, a group box
// title, a drop-down entry, a spin box text, a list entry, a table cell or a column heading
// wider (or a wrapped label taller) than the room its widget gives it, measured with the
// widget's own font, and pages whose rows are wider than the page. Only shown widgets are
// looked at. One line per text: object name, class, the text, the pixels
// it needs and the pixels it has.
QStringList cutTexts(QWidget *root);
