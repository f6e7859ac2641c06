/*
 * Finds texts that need more room than their widgets give them and returns one message for each.
 * cutTexts passes the visible widgets of a tree to a single Checker, which picks a measurement by
 * widget class. Most measurements work out a Span in the widget's own coordinates and leave the
 * verdict to report, which also allows for clipping by ancestors; label heights and the rows of a
 * scroll area are compared directly. Geometry is read as it stands, so the tree must be shown and
 * laid out before the call.
 */
#include "textfit.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTreeView>

namespace {

// Where a text sits in its widget, in the widget's own coordinates: it starts at `start`, needs
// `needed` pixels and may reach as far as `end`.
struct Span
{
    int start = 0;
    int needed = 0;
    // Exclusive, so that end - start is the room. QRect::right() is the last pixel inside a
    // rectangle, which is why callers add 1 to it where the whole rectangle is usable.
    int end = 0;
};

// How far into the widget its ancestors let it show: a scroll area's viewport or a dialog
// narrower than the widget hides what lies beyond its right edge.
int visibleEnd(const QWidget *w)
{
    int end = w->width();
    int offset = 0;
    const QWidget *child = w;
    // offset is the position of w inside p, so p->width() - offset is the right edge of p as w
    // sees it. A widget 300 wide at x 20 in a parent 200 wide ends at 180. The walk stops at a
    // window, whose x() is a position on the screen and not in its parent. The result is negative
    // when w lies wholly beyond an edge.
    for (const QWidget *p = w->parentWidget(); p && !child->isWindow(); p = p->parentWidget()) {
        offset += child->x();
        end = qMin(end, p->width() - offset);
        child = p;
    }
    return end;
}

// The widest line of a text, without its mnemonic marks when it has them.
int textWidth(const QFontMetrics &fm, QString text, bool mnemonics)
{
    if (mnemonics) {
        // A doubled ampersand stands for a real one, so it is parked as \x01 while the single
        // marks are removed: "Save && &Close" is measured as "Save & Close".
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

// A widget's object name, or for one without (a view's heading) the name of the nearest
// ancestor that has one: "in faultHistoryList".
QString nameOf(const QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (!p->objectName().isEmpty())
            return QStringLiteral("in ") + p->objectName();
    }
    return QStringLiteral("(unnamed)");
}

// Gathers its messages in cuts over any number of check calls, so one instance serves a whole
// widget tree.
class Checker
{
public:
    QStringList cuts;

    void check(QWidget *w)
    {
        // The first match wins, so the order matters: list views and headers are item views too
        // and must be tested before QAbstractItemView. A widget of any other class is passed over.
        if (auto *label = qobject_cast<QLabel *>(w))
            checkLabel(label);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            checkButton(button);
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            checkGroupBox(box);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            checkComboBox(combo);
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            checkSpinBox(spin);
        else if (auto *list = qobject_cast<QListView *>(w))
            checkListView(list);
        else if (auto *header = qobject_cast<QHeaderView *>(w)) // an item view as well
            checkHeader(header);
        else if (auto *view = qobject_cast<QAbstractItemView *>(w))
            checkCells(view);
        else if (auto *area = qobject_cast<QScrollArea *>(w))
            checkScrollArea(area);
    }

private:
    void report(const QWidget *w, const QString &text, Span span, const QString &what = QString())
    {
        // The nearer of the span's end and the visible edge counts. With start 10, end 100 and a
        // visible edge at 120 the room is 90: a text of 90 passes, one of 95 is reported.
        const int room = qMin(span.end, visibleEnd(w)) - span.start;
        if (span.needed <= room)
            return;
        cuts << QStringLiteral("%1 (%2%3): \"%4\" needs %5 px, has %6")
                    .arg(nameOf(w), QLatin1String(w->metaObject()->className()),
                         what.isEmpty() ? QString() : QStringLiteral(", ") + what, text)
                    .arg(span.needed)
                    .arg(room);
    }

    void reportHeight(const QLabel *label, int needed)
    {
        if (needed > label->height())
            cuts << QStringLiteral("%1 (QLabel): \"%2\" needs %3 px in height, has %4")
                        .arg(nameOf(label), label->text())
                        .arg(needed)
                        .arg(label->height());
    }

    void checkLabel(const QLabel *label)
    {
        if (label->text().isEmpty())
            return;
        if (label->wordWrap()) {
            // Wrapped to its width: cut when taller than the label, or wider than what shows.
            reportHeight(label, label->heightForWidth(label->width()));
            // Needed width and end are both the label's width, so this reports only when an
            // ancestor hides part of the label.
            report(label, label->text(), {0, label->width(), label->width()});
            return;
        }
        const QSize needed = label->sizeHint();
        Span span{0, needed.width(), label->width()};
        // Alignment moves the text only when there is room to spare. A text of 60 in a label of
        // 100 starts at 40 when right-aligned and at 20 when centred; if an ancestor shows just 90
        // pixels, the right-aligned one has 50 and is reported. A text wider than the label starts
        // at 0.
        const int spare = qMax(0, label->width() - needed.width());
        if (label->alignment() & Qt::AlignRight)
            span.start = spare;
        else if (label->alignment() & Qt::AlignHCenter)
            span.start = spare / 2;
        report(label, label->text(), span);
        reportHeight(label, needed.height());
    }

    void checkButton(QAbstractButton *button)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents;
        if (qobject_cast<QCheckBox *>(button)) {
            contents = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<QRadioButton *>(button)) {
            contents = QStyle::SE_RadioButtonContents;
        } else if (auto *push = qobject_cast<QPushButton *>(button)) {
            contents = QStyle::SE_PushButtonContents;
            // A style may keep a margin free around a button that can become the default, which
            // narrows the contents rectangle asked for below.
            if (push->autoDefault() || push->isDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
        } else {
            // Other buttons, tool buttons among them, are not measured.
            return;
        }
        const QRect room = button->style()->subElementRect(contents, &option, button);
        int needed = textWidth(button->fontMetrics(), button->text(), true);
        // The icon takes its own width and a gap of 4 pixels from the room for the text.
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        // A push button centres its text; the others start it after the indicator.
        const int start = contents == QStyle::SE_PushButtonContents
                              ? room.left() + qMax(0, room.width() - needed) / 2
                              : room.left();
        // For a push button with contents from 10 to 109, a text of 60 starts at 30 and has 80
        // pixels. One of 120 starts at 10 and has 100, so it is reported.
        report(button, button->text(), {start, needed, room.right() + 1});
    }

    void checkGroupBox(QGroupBox *box)
    {
        if (box->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (box->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        // The larger width counts, so a label rectangle narrower than the text cannot hide a cut.
        // The room runs to the edge of the box, not to the end of that rectangle.
        const int needed = qMax(label.width(), textWidth(box->fontMetrics(), box->title(), true));
        report(box, box->title(), {label.left(), needed, box->width()}, QStringLiteral("title"));
    }

    void checkComboBox(QComboBox *combo)
    {
        // An editable box shows its text in a line edit, so the field geometry below would not
        // apply.
        if (combo->isEditable())
            return;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.frame = combo->hasFrame();
        option.iconSize = combo->iconSize();
        option.currentText = combo->currentText();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        // The entry is drawn one pixel inside the field on each side.
        for (int i = 0; i < combo->count(); ++i) {
            // Every entry is measured, not just the current one, because each can be chosen later.
            const QString text = combo->itemText(i);
            int needed = combo->fontMetrics().horizontalAdvance(text);
            if (!combo->itemIcon(i).isNull())
                needed += combo->iconSize().width() + 4;
            // right() without the usual + 1 leaves out the last pixel: a field from 10 to 109
            // gives start 11, end 109 and 98 pixels of room.
            report(combo, text, {field.left() + 1, needed, field.right()},
                   QStringLiteral("entry %1").arg(i));
        }
    }

    void checkSpinBox(QAbstractSpinBox *spin)
    {
        auto *edit = spin->findChild<QLineEdit *>();
        if (!edit)
            return;
        // A line edit keeps two pixels free on each side of its text.
        const QRect field = edit->contentsRect().marginsRemoved(edit->textMargins());
        // Adding edit->x() turns the line edit's coordinates into those of the spin box. A field
        // 80 wide at 0 gives start 2 and end 78, so 76 pixels remain.
        const int start = edit->x() + field.left() + 2;
        const int end = edit->x() + field.right() - 1;
        QStringList texts{spin->text()};
        // The special text replaces the number at the minimum, so it is measured even while a
        // number is shown.
        if (!spin->specialValueText().isEmpty() && spin->specialValueText() != spin->text())
            texts << spin->specialValueText();
        for (const QString &text : texts)
            report(spin, text, {start, spin->fontMetrics().horizontalAdvance(text), end});
    }

    // An entry of a list is cut to its cell, less a margin on each side.
    void checkListView(QListView *list)
    {
        const int margin =
            list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        QAbstractItemModel *model = list->model();
        if (!model)
            return;
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, list->modelColumn(), list->rootIndex());
            const QRect cell = list->visualRect(index);
            // Hidden rows and rows without a rectangle have no place on screen to measure against.
            if (list->isRowHidden(row) || cell.isEmpty())
                continue;
            const QString text = index.data(Qt::DisplayRole).toString();
            int needed = list->fontMetrics().horizontalAdvance(text) + 2 * margin;
            // Only list mode puts the icon beside the text, where it takes width from it; in icon
            // mode the text sits below.
            const bool besideIcon =
                list->viewMode() == QListView::ListMode && !index.data(Qt::DecorationRole).isNull();
            // The icon has margins of its own: a text of 50 with margin 3 and an icon of 16 needs
            // 50 + 6 + 16 + 6 = 78.
            if (besideIcon)
                needed += list->iconSize().width() + 2 * margin;
            const int left = list->viewport()->x() + cell.left();
            // visualRect is relative to the viewport, hence the shift by its x(). The cap at the
            // viewport's right edge is needed because report knows only the width of the list,
            // which includes a vertical scroll bar.
            const int end = qMin(list->viewport()->x() + cell.right() + 1,
                                 list->viewport()->x() + list->viewport()->width());
            report(list, text, {left, needed, end}, QStringLiteral("entry %1").arg(row));
        }
    }

    // A page whose rows are wider than the page hides their ends until scrolled sideways.
    void checkScrollArea(const QScrollArea *area)
    {
        const QWidget *rows = area->widget();
        if (!rows || area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            return;
        // A resizable area fits its widget to the viewport but not below its minimum size, so the
        // minimum hint decides; otherwise the widget keeps its own width.
        const int needed =
            area->widgetResizable() ? rows->minimumSizeHint().width() : rows->width();
        if (needed > area->viewport()->width())
            cuts << QStringLiteral("%1 (QScrollArea): its rows need %2 px, the page has %3")
                        .arg(nameOf(area))
                        .arg(needed)
                        .arg(area->viewport()->width());
    }

    // The cells of a table or tree are cut to their column unless the view wraps them.
    void checkCells(QAbstractItemView *view)
    {
        QAbstractItemModel *model = view->model();
        const auto *tree = qobject_cast<QTreeView *>(view);
        const auto *table = qobject_cast<QTableView *>(view);
        // Table views wrap by default, so a table is measured only once wrapping is turned off.
        // Item views that are neither tree nor table are left out.
        if (!model || (tree && tree->wordWrap()) || (table && table->wordWrap()) ||
            (!tree && !table))
            return;
        const int margin =
            view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QWidget *port = view->viewport();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                const QRect cell = view->visualRect(index);
                const QString text = index.data(Qt::DisplayRole).toString();
                // Cell positions are relative to the viewport: a negative bottom means scrolled
                // out above, a top past the height means below. Neither is on screen, so neither
                // is reported.
                if (cell.isEmpty() || text.isEmpty() || cell.bottom() < 0 ||
                    cell.top() > port->height())
                    continue;
                // The right edge is capped at the viewport, so a column that runs past it has only
                // its visible part as room.
                report(view, text,
                       {port->x() + cell.left(),
                        view->fontMetrics().horizontalAdvance(text) + 2 * margin,
                        port->x() + qMin(cell.right() + 1, port->width())},
                       QStringLiteral("row %1, column %2").arg(row).arg(column));
            }
        }
    }

    void checkHeader(QHeaderView *header)
    {
        // In a vertical header the sections run downwards, so their size is a height and says
        // nothing about the width of a text.
        if (header->orientation() != Qt::Horizontal || !header->model())
            return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text =
                header->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            const int left = header->sectionViewportPosition(section);
            // Positions go by logical index, so moved columns are still measured where they stand.
            // A section of 80 at 120 with margin 4 and a text of 75 needs 83 and is reported.
            report(header, text,
                   {left, header->fontMetrics().horizontalAdvance(text) + 2 * margin,
                    left + header->sectionSize(section)},
                   QStringLiteral("column %1").arg(section));
        }
    }
};

} // namespace

QStringList cutTexts(QWidget *root)
{
    Checker checker;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    // findChildren returns descendants only, so the root is added by hand. It must not be null.
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        // isVisible() also needs every ancestor to be shown, so widgets on a hidden tab page are
        // skipped, and a root not yet shown gives an empty list.
        if (w->isVisible())
            checker.check(w);
    }
    return checker.cuts;
}
